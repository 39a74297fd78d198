#pragma once

#include "bot/Player.h"
#include "rules/Random.h"

namespace Bot
{
/// Taps, drags, presses keys and takes the focus away at random. Now and then it makes a sensible move, so that its
/// mischief also reaches the screens that lie behind a won level.
class Monkey
{
public:
    Monkey(Game& game, Rules::Random& random, Vec2 screenSize);

    /// Plays for that long, or until the game quits, and answers the seconds that it took. It leaves the game running
    /// and in focus, with no finger down.
    double Play(double seconds);

private:
    void Act();
    void Look();
    void Drag();
    void Interrupt(Playtest::Driver::Notice away, Playtest::Driver::Notice back);
    void PressKey();
    Vec2 Anywhere();
    /// Where something could be touched at the last look.
    Vec2 OneOf(const std::vector<Vec2>& targets);
    void NoteTargets(const Playtest::SeenObject& object);

    Game& _game;
    Playtest::Driver& _driver;
    Rules::Random& _random;
    Player _player;
    Vec2 _screenSize;
    std::vector<Vec2> _buttons;
    std::vector<Vec2> _cells;
};
} // namespace Bot
