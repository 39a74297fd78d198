/*
 * Checks what finding words brings besides the win: coins from the coins word, and the cards of
 * the secret words. The coins word shows its first letter and hides the others behind coins, which
 * are paid out as they land or at the latest when the scene or the run ends. Secret words are not
 * on the list. Each has a masked card in the book, which is uncovered when the word is swiped on
 * the board.
 */
#include "scenes/game/BoardTest.h"

using namespace testing;

namespace
{
class CoinsWordTest : public BoardTest
{
protected:
    CoinsWordTest() { SetFirstLevel(SMALL_LEVEL, 1); }

    static Lettergrid::Word& Star() { return *GetBoard()._wordColumn->EntryOf("STAR"); }

    // Counts what can be seen on the stage, so a coin that has flown off no longer counts.
    int CoinsShown() const
    {
        return static_cast<int>(
            std::ranges::count_if(Star()._coins, [this](const auto& coin) { return GetStage().IsVisible(*coin); }));
    }

    void DealStarAsCoinsWord()
    {
        SetFirstLevel("MIXED@STAR#FIG@0#1#2#3%6#12#18@STARQPFQQOEQIQWAQQG", 2);
        // The draw between the two words is repeated until it falls on STAR, so that finding it does not win. Twenty
        // misses in a row mean that no coins word is dealt at all.
        int draws = 0;
        do
        {
            ASSERT_LT(draws++, 20) << "STAR is never the coins word";
            // The longest gap between two coins words is seven boards, so with six counted the
            // next board must have one.
            settings.SetInt(DataAcces::MatchesWithCoinsWord, 6);
            ASSERT_TRUE(Open());
        } while (Star()._wordCoinsFirst->GetText() != "S");
    }

    void FindCoinsWord()
    {
        // A fatal failure in a helper returns from that helper alone. The wrapper makes the caller
        // stop as well.
        ASSERT_NO_FATAL_FAILURE(DealStarAsCoinsWord());
        Swipe("STAR");
    }
};

TEST_F(CoinsWordTest, ComesOnEveryFifthToSeventhBoard)
{
    std::set<int> intervals;
    // The exchange yields the board of the previous coins word. With coins words on boards 6 and
    // 11 the set receives 6 and then 5. A gap outside the range would stay in the set and fail the
    // comparison.
    for (int board = 1, last = 0; board <= 120 && intervals.size() < 3; ++board)
    {
        Load();
        ASSERT_TRUE(RunUntil([] { return GetBoard().IsGameActive(); }));
        // The coins word keeps its text in another label, so its ordinary one is empty.
        if (Star()._wordText->GetText().empty())
            intervals.insert(board - std::exchange(last, board));
    }
    EXPECT_THAT(intervals, ElementsAre(5, 6, 7));
}

TEST_F(CoinsWordTest, TheBoardsSinceTheLastOneAreCountedInTheSave)
{
    // Looks at the latest save at the time of the call and not at the live settings, so a count
    // that was never saved makes the test fail.
    const auto onDisk = [this] { return settings.saves.back().at("wdk4/81YLXk"); };
    ASSERT_TRUE(Open());
    EXPECT_FALSE(Star()._wordText->GetText().empty());
    EXPECT_EQ(onDisk(), Fake::Settings::Value{1});

    settings.SetInt("wdk4/81YLXk", 6);
    ASSERT_TRUE(Open());
    EXPECT_TRUE(Star()._wordText->GetText().empty());
    EXPECT_EQ(onDisk(), Fake::Settings::Value{0});
}

TEST_F(CoinsWordTest, PaysACoinForEachHiddenLetterAsItLands)
{
    ASSERT_NO_FATAL_FAILURE(DealStarAsCoinsWord());
    EXPECT_EQ(CoinsShown(), 3);
    Swipe("STAR");
    // S was visible from the start, so STA means that two of the three coins have left, while none
    // has reached the balance yet.
    Run(0.25f);
    EXPECT_EQ(Star()._wordCoinsFirst->GetText(), "STA");
    EXPECT_EQ(CoinsShown(), 1);
    EXPECT_EQ(DataAcces::GetCurrentCoins(), 0);
    Run(2);
    EXPECT_EQ(Star()._wordCoinsFirst->GetText(), "STAR");
    EXPECT_EQ(CoinsShown(), 0);
    EXPECT_EQ(Star()._wordCoinsFirst->GetColor(), GetBoard()._wordColumn->_crossColor);
    EXPECT_TRUE(Star()._line->Object().IsActive());
    EXPECT_EQ(DataAcces::GetCurrentCoins(), 3);
}

TEST_F(CoinsWordTest, PaysInFullAndOnceWhenCutShort)
{
    int expected = 0;
    // The scene is left right after the swipe, early in the flight and late in it. The sum grows
    // by 3 each time, to 3, 6 and 9, so no coin is lost or paid twice.
    for (const float seconds : {0.0f, 0.2f, 0.8f})
    {
        ASSERT_NO_FATAL_FAILURE(FindCoinsWord());
        Run(seconds);
        SceneManager::Load("Menu");
        Run(1);
        EXPECT_EQ(DataAcces::GetCurrentCoins(), expected += 3) << seconds;
    }

    ASSERT_NO_FATAL_FAILURE(FindCoinsWord());
    Run(0.2f);
    // Here the whole run ends during the flight, and the three coins must be there in the next
    // one, which makes 12.
    Relaunch({{"Loader", Scenes::AddManagers}});
    EXPECT_EQ(DataAcces::GetCurrentCoins(), expected + 3);
}

class SecretWordsTest : public BoardTest
{
protected:
    void SetUp() override
    {
        SetFirstLevel();
        ASSERT_TRUE(Open());
    }

    static SecretWordPowerUp& Book() { return *SecretWordPowerUp::Instance(); }

    // The cards come in the order of the book, with OWL before CAT, and not in the order of
    // finding.
    static std::vector<std::string> Cards()
    {
        std::vector<std::string> texts;
        for (const SecretWord* card : Book()._secretWordParent->GetInChildren<SecretWord>(true))
            texts.push_back(card->_word->GetText());
        return texts;
    }
};

TEST_F(SecretWordsTest, AreRevealedCountedAndCelebrated)
{
    EXPECT_THAT(Cards(), ElementsAre("_W_", "_A_"));
    EXPECT_EQ(Book()._secretWordsCounter->GetText(), "2");

    // Both directions cover the cells of CAT, but the counter may drop just once, from 2 to 1.
    Swipe(23, 21);
    Swipe(21, 23);
    Run(1);
    EXPECT_THAT(Cards(), ElementsAre("_W_", "CAT"));
    EXPECT_EQ(Book()._secretWordsCounter->GetText(), "1");
    EXPECT_EQ(Book()._secretWordsCounterFill->GetFill(), 0.5f);
    EXPECT_FALSE(Book()._secretWordsCompleted->IsActive());

    Swipe("OWL");
    // The celebration waits for the card: it is absent after 0.3 seconds and present after 0.6.
    Run(0.3f);
    EXPECT_FALSE(SceneRoot().Find("SecretWordsCelebration"));
    Run(0.3f);
    EXPECT_THAT(Book().GetWords(), ElementsAre("CAT", "OWL"));
    // The words on the list are untouched by the secret ones.
    EXPECT_THAT(WordsLeft(), SizeIs(3));
    EXPECT_TRUE(Book()._secretWordsCompleted->IsActive());
    EXPECT_EQ(Book()._secretWordsCounter->GetText(), "");
    EXPECT_TRUE(SceneRoot().Find("SecretWordsCelebration"));
    EXPECT_EQ(audio.oneShots.back().clip, "Audio/Effects/all_secrets");
    Run(Book()._animationLength + 0.7f);
    EXPECT_FALSE(SceneRoot().Find("SecretWordsCelebration"));
}

TEST_F(SecretWordsTest, TheCounterTellsHowManyAreLeftAndTheFillHowManyAreFound)
{
    // SMALL_LEVEL with RYE hidden down the fourth column.
    SetFirstLevel("MIXED@STAR#FIG#PEAR@0#1#2#3%6#12#18%5#10#15#20@STARQPFQYOEQIEWAQQGLRCATQ@OWL#CAT#RYE@"
                  "9#14#19%21#22#23%3#8#13");
    ASSERT_TRUE(Open());
    EXPECT_EQ(Book()._secretWordsCounter->GetText(), "3");

    // With three secret words the counter runs down as the fill runs up: after CAT it shows 2 and
    // a third, after RYE 1 and two thirds.
    const struct
    {
        const char* word;
        const char* left;
        float fill;
    } finds[] = {{"CAT", "2", 1 / 3.0f}, {"RYE", "1", 2 / 3.0f}};
    for (const auto& [word, left, fill] : finds)
    {
        ASSERT_TRUE(Swipe(word));
        Run(0.6f);
        EXPECT_EQ(Book()._secretWordsCounter->GetText(), left) << word;
        EXPECT_FLOAT_EQ(Book()._secretWordsCounterFill->GetFill(), fill) << word;
    }
    EXPECT_FALSE(Book()._secretWordsCompleted->IsActive());
}

TEST_F(SecretWordsTest, GetOneCardEachMaskedByLetter)
{
    // OWL already has a card, so it is refused and no second one appears.
    EXPECT_FALSE(Book().SetSecretWords("OWL"));
    for (const char* word : {"A", "OX", "ЁЖИК"})
        EXPECT_TRUE(Book().SetSecretWords(word));
    // Words of one or two letters are masked completely, while longer ones show one inner letter.
    // The Cyrillic word has four letters in eight bytes, so masking by bytes would tear its
    // letters apart.
    EXPECT_THAT(Cards(), ElementsAre("_W_", "_A_", "_", "__", AnyOf("_Ж__", "__И_")));
}

TEST_F(SecretWordsTest, ThePanelCoversTheBoardUntilItIsClosedOrTheLevelWon)
{
    Tap("SecretWordsButton");
    Run(0.6f);
    EXPECT_FALSE(CanTap("Token"));
    Tap("CloseButton");
    Run(0.6f);
    EXPECT_TRUE(CanTap("Token"));

    Tap("SecretWordsButton");
    // Return wins the level while the panel is open. The panel has to close, and the button must
    // not bring it back.
    Press(Key::Return);
    Run(0.6f);
    Tap("SecretWordsButton");
    EXPECT_FALSE(Find("SecretWordsPanel").IsActive());
}
} // namespace
