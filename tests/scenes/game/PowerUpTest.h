#pragma once

#include "game/powerups/PowerUps.h"
#include "scenes/game/BoardTest.h"

/// A player who has all three power-ups, and knows them.
class PowerUpTest : public BoardTest
{
protected:
    /// From a paid press until its effect, and a little more.
    static constexpr float OVERLAY_SECONDS = 1.1f;

    /// Opens `level` with the small board, which has three listed words and eight fillers.
    void OpenSmall(int level = 10)
    {
        std::string lines;
        for (int i = 0; i < level; ++i)
            lines += std::string(SMALL_LEVEL) + "\n";
        resources.texts["GenBoard/language0"] = lines;
        resources.texts["BoardDifficulty"] = Rules::FormatBoardDifficulty(
            {.boardDifficultyLevels = std::vector<Rules::BoardDifficultyLevel>(level, {5, 5, 1.25f, 3})});
        ASSERT_TRUE(Open(level));
    }

    static void Own(int charges, int coins)
    {
        DataAcces::SetCurrentHints(charges);
        DataAcces::SetCurrentFans(charges);
        DataAcces::SetCurrentBombs(charges);
        DataAcces::SetCurrentCoins(coins);
    }

    static std::vector<int> Stocks()
    {
        return {DataAcces::GetCurrentHints(), DataAcces::GetCurrentFans(), DataAcces::GetCurrentBombs()};
    }

    /// Taps the button, and waits until everything that comes of it is over.
    void Use(std::string_view button)
    {
        Tap(button);
        Run(OVERLAY_SECONDS + 3.1f);
    }

    /// What the button's visible badges say: "2", "150 coins" or "ad".
    std::string BadgeOf(std::string_view button) const
    {
        const PowerUp& powerUp = *Find(button).Get<PowerUp>();
        std::string badges;
        if (powerUp._amountText->Object().IsActiveInHierarchy())
            badges += powerUp._amountText->GetText();
        if (powerUp._priceObj->IsActiveInHierarchy())
            badges += powerUp._priceText->GetText() + " coins";
        if (powerUp._adObj->IsActiveInHierarchy())
            badges += "ad";
        return badges;
    }

    static std::vector<int> Hinted()
    {
        return CellsThat([](const Lettergrid::Token& cell) { return cell._hintImage->IsActive(); });
    }
    static std::vector<int> Bombed()
    {
        return CellsThat([](const Lettergrid::Token& cell) { return cell._bombImage->IsActive(); });
    }
    static std::vector<int> Blown() { return CellsThat(&Lettergrid::Token::Winded); }

private:
    static std::vector<int> CellsThat(const std::function<bool(const Lettergrid::Token&)>& test)
    {
        std::vector<int> cells;
        for (int index = 0; index < GetBoard()._letterGrid->Size().CellCount(); ++index)
            if (test(Cell(index)))
                cells.push_back(index);
        return cells;
    }
};
