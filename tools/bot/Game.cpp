/*
 * Lets a bot look at the running game and draw strokes on it, and acts as referee meanwhile by
 * throwing a Failure when something is wrong. Looking and quitting run the checks; a stroke only
 * sends input, so the trouble it causes surfaces at the next of these.
 */
#include "bot/Game.h"

#include "engine/Log.h"
#include "game/player/DataAcces.h"

#include <fstream>

using Playtest::SeenObject;

namespace Bot
{
namespace
{
// Matches only objects that have a text, which is why Look may dereference the label's text
// unchecked.
bool ShowsMissingText(const SeenObject& object)
{
    return object.text && (object.text->find("' NOT FOUND") != std::string::npos ||
                           object.text->find("' not valid SystemLanguage") != std::string::npos);
}

// An empty result means no error was found, and a log that cannot be opened gives the same.
std::string FirstErrorIn(const std::filesystem::path& logFile)
{
    std::ifstream log(logFile);
    for (std::string line; std::getline(log, line);)
        if (line.find("[error]") != std::string::npos)
            return line;
    return "";
}
} // namespace

// An error from the launch is stored rather than thrown here, so the first Look reports it.
Game::Game(const Playtest::Driver::Options& options) : _driver(std::in_place, options)
{
    // The launch logs to its file; from here on the log comes to the referee.
    _firstError = FirstErrorIn(options.dataFolder / "lettergrid.log");
    Log::SetSink([this](Log::Level level, std::string_view line) {
        // Only the first error is kept; later ones may be mere consequences of it.
        if (level == Log::Level::Error && _firstError.empty())
            _firstError = line;
    });
    _reached = GetProgress();
}

void Game::SkipToLevel(int level)
{
    // The mark of what was reached moves along, or else a skip to an earlier level would count as
    // lost progress.
    DataAcces::SetCurrentLevel(level);
    _reached = GetProgress();
}

void Game::Quit()
{
    CheckSave();
    // Ends the driver before the last look at the log, so errors from closing down count too.
    // Neither Look nor Draw may be called afterwards.
    _driver.reset();
    CheckLog();
}

SeenObject Game::Look()
{
    // The log comes first, so a logged error is reported ahead of any damage it did to the save.
    CheckLog();
    CheckSave();
    SeenObject screen = _driver->Look();
    if (const SeenObject* label = screen.Find(ShowsMissingText))
        throw Failure(fmt::format("The label {} shows: {}", label->name, *label->text));
    if (onLook)
        onLook();
    return screen;
}

void Game::Draw(Stroke stroke)
{
    if (onStroke)
        onStroke(stroke);
    _driver->Down(stroke.from);
    // A stroke that ends where it began is a plain tap and sends no move.
    if (stroke.to != stroke.from)
        _driver->Move(stroke.to);
    _driver->Up();
}

Game::Progress Game::GetProgress() const
{
    return {DataAcces::GetCurrentLevel(), DataAcces::GetCurrentScore()};
}

bool Game::IsDailyDone() const
{
    return !DataAcces::IstDailyAvailable();
}

void Game::CheckSave()
{
    const std::pair<std::string_view, int> holdings[] = {{"coins", DataAcces::GetCurrentCoins()},
                                                         {"hints", DataAcces::GetCurrentHints()},
                                                         {"fans", DataAcces::GetCurrentFans()},
                                                         {"bombs", DataAcces::GetCurrentBombs()}};
    for (const auto& [name, count] : holdings)
        if (count < 0)
            throw Failure(fmt::format("The player has {} {}", count, name));

    const Progress now = GetProgress();
    if (now.IsBehind(_reached))
        throw Failure(fmt::format("Level {} and score {} went back to {} and {}", _reached.level, _reached.score,
                                  now.level, now.score));
    // Advances only after every check has passed, so each call compares with the last good state.
    _reached = now;
}

// Nothing here clears the stored error, so once one is logged every later check fails as well.
void Game::CheckLog() const
{
    if (!_firstError.empty())
        throw Failure("The game logged an error: " + _firstError);
}
} // namespace Bot
