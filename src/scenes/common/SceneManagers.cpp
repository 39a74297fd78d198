/*
 * Sets up the managers of a scene and fills their tables. AddSceneManagers puts the manager
 * components and the popup queue on one child object, while the popups that it builds go under the
 * root itself. The queue is given the reward, rewarded-coins and reminder popups; the remote rate
 * popup is not assigned to it.
 */
#include "scenes/common/SceneManagers.h"

#include "engine/Application.h"
#include "game/player/AudioManager.h"
#include "game/player/BackgroundManager.h"
#include "game/player/StickersManager.h"
#include "game/popups/RateNativo.h"
#include "platform/AppConfig.h"
#include "scenes/common/RatePopups.h"
#include "scenes/common/RewardPopup.h"
#include "scenes/common/RewardedCoinsPopup.h"

namespace Scenes
{
namespace
{
// Pairs a picture's name with its level, in ascending order. The name is used in both the
// background and the thumbnail folder, so a new entry needs a picture in each.
constexpr std::pair<const char*, int> BACKGROUND_LEVELS[] = {
    {"meadow", 0}, {"coast", 5},    {"forest", 12},   {"desert", 20},  {"snow", 35},    {"city", 55},
    {"reef", 85},  {"autumn", 130}, {"blossom", 190}, {"canyon", 270}, {"aurora", 370}, {"space", 500}};

// Each name stands for three pictures: the plain one, "_locked" and "_empty".
constexpr const char* STICKERS[] = {"fox",    "owl",    "frog",  "bee",     "cat",   "penguin",
                                    "rabbit", "turtle", "panda", "octopus", "whale", "dragon"};

void AddAudio(GameObject& object)
{
    auto& audio = object.Add<AudioManager>();
    // The two sources sit on children of their own, and only the music is set to loop.
    audio._musicJuke = object.AddChild("Music").Add<AudioSource>();
    audio._musicJuke->loop = true;
    audio._sfxJuke = object.AddChild("Effects").Add<AudioSource>();
}

void AddStickers(GameObject& object)
{
    auto& stickers = object.Add<StickersManager>();
    for (const char* name : STICKERS)
    {
        // The three lists grow in step, so one index means the same sticker in each: index 0 is
        // "fox", "fox_locked" and "fox_empty".
        const std::string path = std::string("Art/Stickers/") + name;
        stickers._stickers.emplace_back(path);
        stickers._stickersLocked.emplace_back(path + "_locked");
        stickers._stickersEmpty.emplace_back(path + "_empty");
    }
}
} // namespace

void AddBackgrounds(GameObject& object)
{
    auto& backgrounds = object.Add<BackgroundManager>();
    for (const auto& [name, level] : BACKGROUND_LEVELS)
        backgrounds._objects.push_back({._background = std::string("Art/Backgrounds/") + name,
                                        ._level = level,
                                        ._thumbnail = std::string("Art/Thumbnails/") + name});
}

PopUpManager_Lettergrid& AddSceneManagers(GameObject& root)
{
    GameObject& managers = root.AddChild("SceneManagers");
    AddAudio(managers);
    AddBackgrounds(managers);
    AddStickers(managers);
    managers.Add<RateNativo>().androidRateUrl = Services().config.links.storePrefix;

    auto& queue = managers.Add<PopUpManager_Lettergrid>();
    // The reward popup is handed over as a template, whereas the next two are built under the root
    // at once.
    queue._PopUpGeneralReward = RewardPopupTemplate();
    queue._popUpRewardedCoins = AddRewardedCoinsPopup(root);
    queue._PopUpRateReminder = AddRateReminder(root);
    AddRemoteRatePopup(root);
    return queue;
}
} // namespace Scenes
