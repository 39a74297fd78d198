#pragma once

#include "desktop/services/AssetFolder.h"

#include <map>
#include <string>

namespace Desktop
{
/// Finds the .ogg file of a clip.
class ClipFiles
{
public:
    explicit ClipFiles(AssetFolder assets) : _assets(std::move(assets)) {}

    bool Has(const std::string& clip) const { return _assets.Find(clip, {".ogg"}).has_value(); }
    /// For a clip that is about to be played. Asks the disk once for each, and logs a missing one then.
    const std::optional<std::filesystem::path>& Find(const std::string& clip);

private:
    AssetFolder _assets;
    std::map<std::string, std::optional<std::filesystem::path>> _files;
};
} // namespace Desktop
