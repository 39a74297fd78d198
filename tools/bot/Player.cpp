/*
 * Plays by looking: Win takes a fresh look, hands it to Move, runs the game for a moment and
 * begins again until the result is shown. Move first searches for a button that leads on, and
 * reads the puzzle only when there is none. The last diagonal is kept between calls, so drawing
 * waits until two readings of the grid agree.
 */
#include "bot/Player.h"

#include <fmt/core.h>

#include <utility>

using Playtest::SeenObject;

namespace Bot
{
namespace
{
constexpr double SECONDS_AFTER_A_WORD = 0.1;
constexpr double SECONDS_OF_WAITING = 0.5;
// At half a second a wait, 400 moves come to 200 seconds of waiting before Win gives up.
constexpr int MOST_MOVES = 400;

const SeenObject* FirstTappable(const SeenObject& screen, std::initializer_list<std::string_view> names)
{
    // The order of the names decides, not the place on the screen.
    for (const std::string_view name : names)
        if (const auto* found = screen.Find([name](const SeenObject& it) { return it.tappable && it.name == name; }))
            return found;
    return nullptr;
}

const SeenObject* WayPastObstacle(const SeenObject& screen)
{
    return FirstTappable(screen, {"TutorialOverlay", "AcceptButton", "ClaimButton", "CloseButton", "ContinueButton",
                                  "StayButton", "DeclineButton", "CollapseButton"});
}

const SeenObject* WayOn(const SeenObject& screen, GameMode mode)
{
    const bool daily = mode == GameMode::Daily;
    // Looked for before the obstacles, so that a screen with both a StartButton and a CloseButton
    // is started, not closed.
    if (const SeenObject* start = daily ? FirstTappable(screen, {"StartButton"}) : nullptr)
        return start;
    if (const SeenObject* way = WayPastObstacle(screen))
        return way;
    return daily ? FirstTappable(screen, {"DailyButton", "MenuButton"})
                 : FirstTappable(screen, {"PlayButton", "NextLevelButton"});
}

std::string Describe(const SeenObject& object)
{
    std::string description;
    if (object.text && !object.text->empty())
        description += " \"" + *object.text + '"';
    if (object.tappable && object.name != "Token")
        description += " [" + object.name + ']';
    for (const SeenObject& child : object.children)
        description += Describe(child);
    return description;
}
} // namespace

void Player::Win(GameMode mode)
{
    bool hasDrawn = false;
    for (int moves = 0; moves < MOST_MOVES; ++moves)
    {
        const SeenObject screen = _game.Look();
        // Before a word has been drawn, this button belongs to an earlier win, as when WinLevels
        // calls again straight after one.
        if (hasDrawn && FirstTappable(screen, {"NextLevelButton"}))
            return;
        const bool drew = Move(screen, mode);
        hasDrawn = hasDrawn || drew;
        _game.GetDriver().Run(drew ? SECONDS_AFTER_A_WORD : SECONDS_OF_WAITING);
    }
    throw Failure(
        fmt::format("Stuck in the scene {}, which shows:{}", _game.GetDriver().GetScene(), Describe(_game.Look())));
}

bool Player::Move(const SeenObject& screen, GameMode mode)
{
    if (const SeenObject* button = WayOn(screen, mode))
    {
        _game.Tap(*button);
        return false;
    }

    const std::optional<Puzzle> puzzle = Puzzle::Read(screen);
    if (!puzzle)
        return false;
    // The new diagonal is stored even when it differs, so the next look has something to compare
    // with.
    const bool isStill = std::exchange(_lastDiagonal, puzzle->Diagonal()) == puzzle->Diagonal();
    if (!isStill || puzzle->Clues().empty())
        return false;

    // With hidden letters several runs may fit, so each of them is drawn.
    for (const Stroke& run : puzzle->RunsThatFit(puzzle->Clues().front()))
        _game.Draw(run);
    return true;
}
} // namespace Bot
