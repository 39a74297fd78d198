/*
 * Fills a dictionary of clips by key at the start and again at each change of language, so Get is
 * a plain lookup. Localization must have woken before Start runs.
 */
#include "packages/localization/LocalizedAudios.h"

#include "engine/Application.h"
#include "engine/Log.h"
#include "packages/localization/Localization.h"

namespace Fennrook
{
void LocalizedAudios::Start()
{
    LoadClips();
    Localization::Instance()->OnChangeLanguage.Add(this, &LocalizedAudios::LoadClips);
}

AudioClip LocalizedAudios::Get(const std::string& key) const
{
    if (const auto found = _localizedAudiosDictionary.find(key); found != _localizedAudiosDictionary.end())
        return found->second;
    Log::Warning("Localized Audio with key \"{}\" not found.", key);
    return {};
}

void LocalizedAudios::LoadClips()
{
    // Each key is overwritten in place, so after a reload it holds the new language's clip; of
    // duplicate keys, the last counts.
    for (std::size_t i = 0; i < std::min(_keysList.size(), _pathsList.size()); ++i)
        _localizedAudiosDictionary[_keysList[i]] = LoadClip(_keysList[i], _pathsList[i]);
}

AudioClip LocalizedAudios::LoadClip(const std::string& key, const std::string& path) const
{
    const SystemLanguage language = Localization::Instance()->language();
    AudioClip clip = FindClip(language, path);
    if (!clip.empty())
        return clip;

    Log::Warning("AudioClip with key \"{}\" and path \"{}\" does not exist in {}. Getting AudioClip in {}.", key, path,
                 ToString(language), ToString(_defaultLanguage));
    // The default language is tried only once the current one has no clip. If this fails too, the
    // empty clip is still stored, and Get returns it without its own warning.
    clip = FindClip(_defaultLanguage, path);
    if (clip.empty())
        Log::Error("AudioClip with key \"{}\" was deleted. Please use 'Load Audio Paths' Editor Button.", key);
    return clip;
}

AudioClip LocalizedAudios::FindClip(SystemLanguage language, const std::string& path) const
{
    // The clip is named directory/language/path, and an empty one stands for a name that the audio
    // service does not have.
    const AudioClip clip = fmt::format("{0}/{1}/{2}", _localizedAudiosDirectoryName, ToString(language), path);
    return Services().audio.HasClip(clip) ? clip : AudioClip{};
}
} // namespace Fennrook
