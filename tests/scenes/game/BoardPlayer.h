#pragma once

#include "game/board/Board.h"
#include "game/player/DataAcces.h"
#include "rules/Letters.h"
#include "scenes/Scenes.h"
#include "scenes/launch/Managers.h"
#include "support/TestApp.h"
#include "ui/Stage.h"

/// A player at the real game scene, with the long-lived managers behind it and an empty menu to go back to.
class BoardPlayer : public TestApp
{
public:
    /// A board of 5 x 5. OWL and CAT are secret, and the dots are fillers.
    ///
    ///     S T A R .
    ///     P F . . O
    ///     E . I . W
    ///     A . . G L
    ///     R C A T .
    static constexpr std::string_view SMALL_LEVEL =
        "MIXED@STAR#FIG#PEAR@0#1#2#3%6#12#18%5#10#15#20@STARQPFQQOEQIQWAQQGLRCATQ@OWL#CAT@9#14#19%21#22#23";

    explicit BoardPlayer(std::uint64_t seed = 1)
        : TestApp({{"Loader", Scenes::AddManagers}, {"Menu", [](GameObject&) {}}, {"Game", Scenes::BuildGame}}, seed)
    {
        SceneManager::Load("Loader");
        Run(0.5f);
    }

    /// Makes `line` the first level, on 5 x 5 with `goal` words.
    void SetFirstLevel(std::string_view line = SMALL_LEVEL, int goal = 3)
    {
        resources.texts["GenBoard/language0"] = std::string(line);
        resources.texts["BoardDifficulty"] =
            Rules::FormatBoardDifficulty({.boardDifficultyLevels = {{5, 5, 1.25f, goal}}});
    }

    /// Loads the scene and runs its first frame.
    void Load(int level = 1, GameMode mode = GameMode::Normal)
    {
        DataAcces::SetCurrentLevel(level);
        DataAcces::SetCurrentGameMode(mode);
        SceneManager::Load("Game");
        Step();
    }

    /// Loads the scene and waits until the board has slid in. False when it does not become active.
    bool Open(int level = 1, GameMode mode = GameMode::Normal)
    {
        Load(level, mode);
        Run(1.8f);
        return RunUntil([] { return GetBoard().IsGameActive(); }, 20);
    }

    static Board& GetBoard() { return *Board::Instance(); }
    static Lettergrid::Token& Cell(int index) { return GetBoard()._letterGrid->At(index); }
    static std::vector<std::string> WordsLeft() { return GetBoard().Words().WordsToFind(); }
    Vec2 PlaceOf(int cell) const { return CentreOf(Cell(cell).Object()); }
    std::string TextOf(std::string_view name) const { return Find(name).Get<Label>()->GetPlainText(); }

    /// Presses on one cell and moves to another, leaving the finger down.
    void Drag(int from, int to)
    {
        Down(PlaceOf(from));
        Move(PlaceOf(to));
    }

    void Swipe(int from, int to)
    {
        Drag(from, to);
        Up();
    }

    /// Looks for the word in the grid and swipes it. False when it is not there.
    bool Swipe(const std::string& word)
    {
        const Rules::GridSize size = GetBoard()._letterGrid->Size();
        const std::u32string letters = Rules::Decode(word);
        for (int start = 0; start < size.CellCount(); ++start)
            for (const Rules::Cell step : Rules::STEPS)
            {
                const auto cells = Rules::CellsAlong(size, size.CellAt(start), step, static_cast<int>(letters.size()));
                if (std::ranges::equal(cells, letters, {}, [](int cell) { return Cell(cell).GetChar(); }))
                {
                    Swipe(cells.front(), cells.back());
                    return true;
                }
            }
        return false;
    }

    /// Swipes every listed word. True when that has won the level.
    bool Solve()
    {
        for (const std::string& word : WordsLeft())
            Swipe(word);
        return WordsLeft().empty() && !GetBoard().IsGameActive();
    }

    /// The parameters' values of each analytics event of that name.
    std::vector<std::vector<std::string>> Sent(std::string_view name) const
    {
        std::vector<std::vector<std::string>> sent;
        for (const Fake::SentEvent& event : analytics.events)
        {
            if (event.name != name)
                continue;
            sent.emplace_back();
            for (const auto& [key, value] : event.parameters)
                sent.back().push_back(std::get<std::string>(value));
        }
        return sent;
    }
};
