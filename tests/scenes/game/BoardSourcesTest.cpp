/*
 * Checks where a board comes from: a line of the level file, the generator with its word list, or
 * the shared daily document. Each test puts texts or documents into the fakes of the player, opens
 * the game scene and reads the words, the category and the events that result. Faulty input must
 * still end in a playable board, or in a notice that leads back to the menu. The last test goes
 * the other way and writes a board out as a level line.
 */
#include "scenes/game/BoardTest.h"

#include "packages/localization/Localization.h"

#include <set>

using namespace testing;

namespace
{
// The key joins the language and the day, so each language has a daily document of its own.
constexpr const char* TODAY = "daily_English/3_7_2026";
// Ten words, one more than the nine that a daily board lists.
constexpr const char* STORED_WORDS = "CAT#DOG#COW#PIG#HEN#OWL#FOX#BAT#ELK#YAK#";

class BoardSourcesTest : public BoardTest
{
protected:
    // Replaces the whole language text: a name, a line of letters, then `categories`, where a line
    // with # opens a category and its words follow one to a line.
    void SetWordList(const std::string& categories)
    {
        resources.texts["Languages/language0"] = "Test\nABCDEFGHIJ\n" + categories + "\n#LAST\n";
    }

    bool ShowsNotice() const { return CanTap("NoBoardMenuButton"); }
};

TEST_F(BoardSourcesTest, EverySourceCanBeWonInEveryLanguage)
{
    const auto localization = Fennrook::Localization::Instance();
    ASSERT_THAT(localization->languages(), SizeIs(8));
    for (const SystemLanguage language : localization->languages())
    {
        localization->SetLanguage(language);
        // Level 500 is still read from the file and 501 is the first to be generated. The daily
        // board is searched for too, as its document does not exist yet in that language.
        for (const auto& [level, mode] :
             {std::pair{500, GameMode::Normal}, {501, GameMode::Normal}, {501, GameMode::Daily}})
        {
            SCOPED_TRACE(ToString(language) + " " + std::to_string(level));
            // The log grows over all the rounds, so only the change since this count tells whether
            // a search ran.
            const int searches = Logged("HOLA");
            ASSERT_TRUE(Open(level, mode));
            EXPECT_EQ(Logged("HOLA") > searches, level > 500);
            EXPECT_TRUE(Solve());
        }
        EXPECT_TRUE(documents.stored.contains("daily_" + ToString(language) + "/3_7_2026"));
    }
}

// With a goal of 1 only STAR stays listed. FIG and PEAR give their 3 + 4 cells to the 8 fillers,
// which makes 15, while OWL and CAT stay secret and keep theirs. The fan's target is half of 15,
// rounded up to 8.
TEST_F(BoardSourcesTest, ALevelLineIsCutToItsGoalAndTheRestIsFiller)
{
    SetFirstLevel(SMALL_LEVEL, 1);
    ASSERT_TRUE(Open());
    EXPECT_THAT(WordsLeft(), ElementsAre("STAR"));
    EXPECT_EQ(GetBoard().Words().HintPoolSize(), 1);
    EXPECT_EQ(GetBoard()._letterGrid->FillerCount(), 15);
    EXPECT_EQ(GetBoard()._letterGrid->WindableTarget(), 8);
    EXPECT_THAT(Sent("start_level").at(0), ElementsAre("1", "MIXED", "STAR\n", "5*5"));
}

TEST_F(BoardSourcesTest, ABadLevelLineIsLoggedAndGenerated)
{
    // None of these can fill 5 x 5 with three words: the first is empty, the second has one word
    // and four letters, and the third names cell 99 on a board of 25.
    for (const char* line : {"", "MIXED@STAR@0#1#2#3@STAR", "MIXED@STAR#FIG#PEAR@0#1#2#99%6%5@STAR"})
    {
        SCOPED_TRACE(line);
        log.clear();
        SetFirstLevel(line);
        ASSERT_TRUE(Open());
        EXPECT_EQ(Logged("GenBoard/language0"), 1);
        EXPECT_THAT(WordsLeft(), SizeIs(3));
        EXPECT_FALSE(CanTap("SecretWordsButton"));

        // Cleared in each round, so that the single end_level below belongs to this board. `Open`
        // also sets the level back to 1, from which the win must lead to 2.
        analytics.events.clear();
        EXPECT_TRUE(Solve());
        Run(2);
        EXPECT_THAT(Sent("end_level"), SizeIs(1));
        SceneManager::Load("Menu");
        Step();
        EXPECT_EQ(DataAcces::GetCurrentLevel(), 2);
    }
}

TEST_F(BoardSourcesTest, AGeneratedLevelHasSecretWordsAndAnExtraPoint)
{
    ASSERT_TRUE(Open(501));
    EXPECT_THAT(WordsLeft(), SizeIs(9));
    // One more than the nine listed words.
    EXPECT_EQ(GetBoard().FindGoal(), 10);
    // The column flickered through the category while the board was sought.
    std::vector<std::string> listed;
    for (const auto& entry : GetBoard()._wordColumn->_shownWords)
        if (entry->Object().IsActive())
            listed.push_back(entry->_wordText->GetText());
    EXPECT_THAT(listed, UnorderedElementsAreArray(WordsLeft()));
    EXPECT_TRUE(CanTap("SecretWordsButton"));

    const auto cards = SecretWordPowerUp::Instance()->_secretWordParent->GetInChildren<SecretWord>(true);
    ASSERT_THAT(cards, Not(IsEmpty()));
    for (const SecretWord* card : cards)
        Swipe(card->WordHidden());
    EXPECT_EQ(SecretWordPowerUp::Instance()->GetSecretsWordsFound(), std::ssize(cards));
}

TEST_F(BoardSourcesTest, AGeneratedBoardSharesHalfItsSidesInLetters)
{
    // Past the level file the board is 7 x 7; the daily one is 8 x 8.
    for (const auto& [mode, sharedLetters] : {std::pair{GameMode::Normal, 7}, {GameMode::Daily, 8}})
    {
        for (int board = 0; board < 3; ++board)
        {
            // Without this the second daily board would be played from the document that the first
            // one stored, and nothing would be generated.
            documents.stored.clear();
            // `Load` runs a single frame, which leaves time to listen before the board is found.
            // `Open` would return too late.
            Load(501, mode);
            // Stays below both limits if the generator never reports, so a missing call fails the
            // test.
            int shared = -1;
            GetBoard()._generator->onGenerated.Add(this, [&shared](const Rules::Level& level) {
                std::set<int> cells;
                int letters = 0;
                for (const auto* words : {&level.words, &level.secretWords})
                    for (const Rules::PlacedWord& placed : *words)
                    {
                        letters += std::ssize(placed.cells);
                        cells.insert(placed.cells.begin(), placed.cells.end());
                    }
                // Letters of all words less the distinct cells they cover: two words of four
                // letters that cross once give 8 - 7 = 1.
                shared = letters - std::ssize(cells);
            });
            ASSERT_TRUE(RunUntil([] { return GetBoard().IsGameActive(); }));
            EXPECT_GE(shared, sharedLetters) << (mode == GameMode::Daily ? "daily" : "normal") << " board " << board;
        }
    }
}

TEST_F(BoardSourcesTest, TheGeneratorPassesOverCategoriesThatYieldNoBoard)
{
    // On 5 x 5 there is no room for six words of five letters that share none.
    SetWordList("#FEW\nCAT\n#CROWDED\nAAAAA\nBBBBB\nCCCCC\nDDDDD\nEEEEE\nFFFFF\n#GOOD\nAB\nBC\nCD\nDE\nEF\nFG");
    SetFirstLevel("", 6);
    // The category is drawn at random, so one good round could be luck.
    for (int board = 0; board < 3; ++board)
    {
        ASSERT_TRUE(Open());
        EXPECT_EQ(TextOf("Category"), "GOOD");
    }

    Load();
    // Pins the search to the crowded category, so that GOOD cannot rescue it and the notice has to
    // come.
    GetBoard()._generator->_random = false;
    GetBoard()._generator->_category = "CROWDED";
    log.clear();
    EXPECT_TRUE(RunUntil([this] { return ShowsNotice(); }));
    EXPECT_EQ(Logged("HOLA"), 2) << "the bans are cleared once";
}

TEST_F(BoardSourcesTest, ANamedCategoryIsUsed)
{
    // The generator is set up after the first frame, while its search is still to be done.
    Load(501);
    GetBoard()._generator->_random = false;
    GetBoard()._generator->_category = "CAMPING";
    ASSERT_TRUE(RunUntil([] { return GetBoard().IsGameActive(); }));
    EXPECT_EQ(TextOf("Category"), "CAMPING");
}

TEST_F(BoardSourcesTest, WithoutWordsThePlayerIsToldAndCanGoBack)
{
    // Once the word list is missing altogether, and once it holds a single word. Level 501 has no
    // line in the level file to use instead.
    for (const auto& list : {std::optional<std::string>{}, {"Test\nABC\n#FEW\nCAT\n#LAST\n"}})
    {
        resources.texts["Languages/language0"] = list;
        Load(501);
        Run(2);
        ASSERT_TRUE(ShowsNotice());
        Tap("NoBoardMenuButton");
        Run(1);
        EXPECT_EQ(SceneManager::ActiveName(), "Menu");
    }
}

TEST_F(BoardSourcesTest, TheFirstDailyPlayerStoresEveryPlacedWordAndTheNextPlaysThem)
{
    ASSERT_TRUE(Open(20, GameMode::Daily));
    // A copy, so that the comparison after the second opening can show a change.
    const auto stored = documents.stored.at(TODAY);
    EXPECT_EQ(stored.at("CATEGORY"), TextOf("Category"));
    const auto pool = Rules::Split(stored.at("WORDS"), '#');
    EXPECT_GT(pool.size(), 10u);
    EXPECT_EQ(GetBoard().FindGoal(), 9);
    EXPECT_EQ(GetBoard().Words().HintPoolSize(), 9);
    EXPECT_FALSE(CanTap("SecretWordsButton"));

    ASSERT_TRUE(Open(20, GameMode::Daily));
    EXPECT_EQ(TextOf("Category"), stored.at("CATEGORY"));
    EXPECT_THAT(WordsLeft(), AllOf(SizeIs(9), IsSubsetOf(pool)));
    EXPECT_EQ(documents.stored.at(TODAY), stored);
    // Index 1 is the second opening. It reports the stored category, and 0 where a normal start
    // reports its level.
    EXPECT_THAT(Sent("start_daily").at(1), ElementsAre("0", stored.at("CATEGORY"), "8*8"));
}

TEST_F(BoardSourcesTest, AFailedReadCreatesTheDocumentButNeverReplacesIt)
{
    documents.readsFail = true;
    ASSERT_TRUE(Open(1, GameMode::Daily));
    EXPECT_TRUE(documents.stored.contains(TODAY));

    // Reads still fail here, so the player cannot know that the document exists. Creating it must
    // then leave the stored one as it is.
    documents.stored[TODAY] = {{"CATEGORY", "SHARED"}, {"WORDS", STORED_WORDS}};
    ASSERT_TRUE(Open(1, GameMode::Daily));
    EXPECT_EQ(documents.stored[TODAY]["CATEGORY"], "SHARED");
}

TEST_F(BoardSourcesTest, TheDailyDocumentIsOutsideInput)
{
    // The list holds an empty word, one of 12 letters for a board 8 wide, one with markup, and CAT
    // twice. The subset check pairs words one to one, so a CAT listed twice would fail it.
    documents.stored[TODAY] = {{"CATEGORY", "<wiggle>A</wiggle>"},
                               {"WORDS", std::string("#CAT#HIPPOPOTAMUS#<B>#") + STORED_WORDS}};
    ASSERT_TRUE(Open(1, GameMode::Daily));
    EXPECT_EQ(TextOf("Category"), "<wiggle>A</wiggle>");
    EXPECT_THAT(WordsLeft(), IsSubsetOf(Rules::Split(STORED_WORDS, '#')));
    EXPECT_TRUE(Solve());

    // Two distinct words, or no fields at all, are too little for a board. The player still gets
    // nine words, and the document is not repaired.
    for (const Platform::Documents::Fields& useless :
         {Platform::Documents::Fields{{"CATEGORY", "FEW"}, {"WORDS", "CAT#CAT#DOG#"}}, {}})
    {
        documents.stored[TODAY] = useless;
        ASSERT_TRUE(Open(1, GameMode::Daily));
        EXPECT_THAT(WordsLeft(), SizeIs(9));
        EXPECT_EQ(documents.stored[TODAY], useless);
    }
}

TEST_F(BoardSourcesTest, TheExporterWritesTheWholeBoardAndAdvancesOnlyThen)
{
    SetFirstLevel();
    ASSERT_TRUE(Open());
    EXPECT_FALSE(CanTap("ExportButton"));

    config.exporter = {.enabled = true, .folder = "out"};
    ASSERT_TRUE(Open());
    // A found word must be exported like the others, so one is found first.
    Swipe("STAR");
    resources.writable = false;
    Tap("ExportButton");
    EXPECT_EQ(Logged("out/language2.txt"), 1);
    EXPECT_EQ(DataAcces::GetCurrentLevel(), 1);

    resources.writable = true;
    Tap("ExportButton");
    EXPECT_EQ(DataAcces::GetCurrentLevel(), 2);
    Rules::Level expected = *Rules::ParseLevelLine(SMALL_LEVEL, {5, 5}, 3);
    // The level line has Q in its filler cells, so the expected letters are taken from the grid
    // that the player sees.
    expected.letters = GetBoard()._letterGrid->Letters();
    EXPECT_THAT(resources.appended["out/language2.txt"], ElementsAre(Rules::FormatLevelLine(expected)));
}
} // namespace
