#pragma once

#include "engine/AudioSource.h"
#include "engine/SystemLanguage.h"
#include "packages/foundation/Singleton.h"

#include <map>
#include <vector>

namespace Fennrook
{
/// Clips by key, from the current language's folder or else from the default language's.
class LocalizedAudios : public Singleton<LocalizedAudios>
{
public:
    /// An empty clip when there is none.
    AudioClip Get(const std::string& key) const;

    // Set by the scene.
    std::string _localizedAudiosDirectoryName = "LocalizedAudios";
    SystemLanguage _defaultLanguage = SystemLanguage::English;
    std::vector<std::string> _keysList;
    /// Each key's path within a language's folder. A key beyond the end of this list is not loaded.
    std::vector<std::string> _pathsList;

private:
    void Start() override;
    void LoadClips();
    AudioClip LoadClip(const std::string& key, const std::string& path) const;
    AudioClip FindClip(SystemLanguage language, const std::string& path) const;

    std::map<std::string, AudioClip> _localizedAudiosDictionary;
};
} // namespace Fennrook
