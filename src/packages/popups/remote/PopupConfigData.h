#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Fennrook
{
/// When a popup qualifies at one moment: all parts must hold, and a negative number leaves its part out.
struct Conditions
{
    std::string game_moment;
    /// Holds in exactly this session and, with a step of 1 or more, in every step-th session after it.
    int session_count = -1;
    int session_step = -1;
    /// Holds from this many minutes with focus on, over all runs.
    int time_minutes = -1;
    /// As the two for sessions.
    int games_played = -1;
    int games_step = -1;
};

struct PopupConfigData
{
    std::string name;
    std::vector<Conditions> anyConditions;
};

/// The document that says which popups open when. The fields here are named as its keys.
struct PopupConfigDataContainer
{
    /// Nothing when the text is not such a document.
    static std::optional<PopupConfigDataContainer> Parse(std::string_view text);

    /// The first record of that name, or null.
    const PopupConfigData* Find(std::string_view name) const;

    std::vector<PopupConfigData> popups;
};
} // namespace Fennrook
