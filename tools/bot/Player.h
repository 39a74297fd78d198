#pragma once

#include "bot/Game.h"
#include "game/player/GameMode.h"

namespace Bot
{
/// Plays as a person would who never misses a word: it reads the screen and answers with touches.
class Player
{
public:
    explicit Player(Game& game) : _game(game) {}

    /// From wherever the game is, gets past what is in the way, solves a puzzle and waits for its result to be shown in
    /// full. `mode` is what it chooses when it comes by the menu. Throws Failure when that takes minutes.
    void Win(GameMode mode = GameMode::Normal);

    /// Does the one thing that leads on from this screen, if there is one. True when that was to draw a word.
    bool Move(const Playtest::SeenObject& screen, GameMode mode);

private:
    Game& _game;
    Stroke _lastDiagonal;
};
} // namespace Bot
