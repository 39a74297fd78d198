/*
 * Caches the look-ups in a map where an empty result is kept too, so a missing clip is searched
 * for once.
 */
#include "desktop/services/ClipFiles.h"

#include "engine/Log.h"

namespace Desktop
{
const std::optional<std::filesystem::path>& ClipFiles::Find(const std::string& clip)
{
    const auto [entry, isNew] = _files.try_emplace(clip);
    if (isNew)
    {
        entry->second = _assets.Find(clip, {".ogg"});
        if (!entry->second)
            Log::Warning("The clip {} is missing", clip);
    }
    // The reference stays good as clips are added: a map does not move its entries.
    return entry->second;
}
} // namespace Desktop
