#pragma once

#include "game/board/Board.h"
#include "rules/Letters.h"
#include "support/TestApp.h"
#include "ui/Stage.h"

/// Someone at the game's real scenes, who reads labels and swipes words.
class Player : public TestApp
{
public:
    using TestApp::TestApp;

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
