#include "bot/Monkey.h"

using Playtest::SeenObject;
using Notice = Playtest::Driver::Notice;

namespace Bot
{
namespace
{
/// A look costs as much as many frames.
constexpr int ACTS_TO_A_LOOK = 8;
/// A picture costs far more still, so only a small screen is ever drawn.
constexpr int ACTS_TO_A_PICTURE = 100;
constexpr float MOST_PIXELS_DRAWN = 500'000;
} // namespace

Monkey::Monkey(Game& game, Rules::Random& random, Vec2 screenSize)
    : _game(game), _driver(game.GetDriver()), _random(random), _player(game), _screenSize(screenSize)
{
}

double Monkey::Play(double seconds)
{
    const bool isDrawn = _screenSize.x * _screenSize.y <= MOST_PIXELS_DRAWN;
    const double start = _driver.GetSecondsRun();
    for (int acts = 0; !_driver.HasQuit() && _driver.GetSecondsRun() - start < seconds; ++acts)
    {
        if (acts % ACTS_TO_A_LOOK == 0)
            Look();
        Act();
        if (isDrawn && acts % ACTS_TO_A_PICTURE == ACTS_TO_A_PICTURE - 1)
            _driver.Shot();
        _game.CheckSave();
        // Half of the acts follow at once, as the second tap of a double tap does.
        if (_random.Range(0, 2) == 0)
            _driver.Run(_random.Range(0.0f, 1.2f));
    }
    _driver.Up();
    return _driver.GetSecondsRun() - start;
}

void Monkey::Act()
{
    const int roll = _random.Range(0, 100);
    if (roll < 50)
    {
        const Vec2 spot = roll < 30 ? OneOf(_buttons) : Anywhere();
        _game.Draw({spot, spot});
    }
    else if (roll < 75)
        Drag();
    else if (roll < 82)
        PressKey();
    else if (roll < 88)
        Interrupt(Notice::Pause, Notice::Resume);
    else if (roll < 94)
        Interrupt(Notice::Blur, Notice::Focus);
    else if (roll < 99)
        _driver.Up();
    else
        _driver.Notify(Notice::LowMemory);
}

void Monkey::Look()
{
    const SeenObject screen = _game.Look();
    _buttons.clear();
    _cells.clear();
    NoteTargets(screen);
    if (_random.Range(0, 3) > 0)
        _player.Move(screen, _random.Range(0, 5) == 0 ? GameMode::Daily : GameMode::Normal);
}

void Monkey::NoteTargets(const SeenObject& object)
{
    // The way out of a level is left to chance, or few levels would be played for long.
    if (object.tappable && object.name != "BackButton")
        (object.name == "Token" ? _cells : _buttons).push_back(object.rect.Centre());
    for (const SeenObject& child : object.children)
        NoteTargets(child);
}

void Monkey::Drag()
{
    _driver.Down(OneOf(_random.Range(0, 4) == 0 ? _buttons : _cells));
    for (int moves = _random.Range(0, 6); moves > 0; --moves)
        _driver.Move(_random.Range(0, 4) == 0 ? Anywhere() : OneOf(_cells));
    // Otherwise the next act comes with the finger still down.
    if (_random.Range(0, 3) > 0)
        _driver.Up();
}

void Monkey::Interrupt(Notice away, Notice back)
{
    _driver.Notify(away);
    _driver.Run(_random.Range(0.0f, 1.0f));
    _driver.Notify(back);
}

void Monkey::PressKey()
{
    constexpr Key KEYS[] = {Key::Escape, Key::Return, Key::L};
    _driver.Press(_random.Pick(KEYS));
}

Vec2 Monkey::Anywhere()
{
    // A held mouse button also reports from beyond the window.
    const float x = _random.Range(-0.02f, 1.02f);
    const float y = _random.Range(-0.02f, 1.02f);
    return Vec2{x, y} * _screenSize;
}

Vec2 Monkey::OneOf(const std::vector<Vec2>& targets)
{
    return targets.empty() ? Anywhere() : _random.Pick(targets);
}
} // namespace Bot
