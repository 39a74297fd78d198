#pragma once

#include "bot/Puzzle.h"
#include "playtest/Driver.h"

#include <stdexcept>

namespace Bot
{
/// What a run throws when the game has done something that it never should.
class Failure : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

/// One launch of the game under a referee's eye. Each look, and the quit, throws Failure if an error has been logged, a
/// label shows a missing text, coins or stocks are negative, or the level or the score has gone back.
class Game
{
public:
    struct Progress
    {
        int level = 1;
        int score = 0;

        bool IsBehind(const Progress& other) const { return level < other.level || score < other.score; }
        bool operator==(const Progress&) const = default;
    };

    explicit Game(const Playtest::Driver::Options& options);

    /// Writes the level into the save. Only straight after the launch, while nothing has read it.
    void SkipToLevel(int level);
    /// Nothing may be done with the game after this.
    void Quit();

    Playtest::Driver& GetDriver() { return *_driver; }
    Playtest::SeenObject Look();
    void Draw(Stroke stroke);
    void Tap(const Playtest::SeenObject& object) { Draw({object.rect.Centre(), object.rect.Centre()}); }

    /// From the save. They are for judging a run; no player decides by them.
    Progress GetProgress() const;
    bool IsDailyDone() const;
    void CheckSave();

    std::function<void()> onLook;
    std::function<void(Stroke)> onStroke;

private:
    void CheckLog() const;

    std::string _firstError;
    Progress _reached;
    // Last, because it logs while it is being destroyed.
    std::optional<Playtest::Driver> _driver;
};
} // namespace Bot
