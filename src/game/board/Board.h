#pragma once

#include "game/board/BoardGenerator.h"
#include "game/board/DailyStore.h"
#include "game/board/Selection.h"
#include "game/board/WordColumn.h"
#include "game/board/WordTally.h"
#include "game/player/GameMode.h"
#include "game/secretwords/SecretWordPowerUp.h"
#include "packages/foundation/Singleton.h"

/// One level from its set-up to its win. It picks the level's source, judges each selection and plays the end; the
/// cells, the drag and the list are its parts' business. The next level gets a new board with a new scene.
class Board : public Singleton<Board>
{
public:
    /// Builds the daily puzzle, or the player's current level. The board may take some frames to become active.
    void Init(GameMode mode);

    /// Whether the board takes input: from when its letters are final until its last word is found.
    bool IsGameActive() const { return _gameActive; }
    int GetBoardWidth() const { return _letterGrid->Size().width; }
    int GetBoardHeight() const { return _letterGrid->Size().height; }
    /// The number of listed words, plus one on a generated board with secret words.
    int FindGoal() const { return _findGoal; }
    void FindGoal(int goal) { _findGoal = goal; }

    /// The drag, as the cells report it; see Selection.
    void SetFirst(Lettergrid::Token& cell) { _selection->SetFirst(cell); }
    bool SetLast(Lettergrid::Token& cell) { return _selection->SetLast(cell); }
    Rules::Cell GetFirst() const { return _selection->GetFirst(); }
    bool IsPressing() const { return _selection->IsPressing(); }
    void Clear() { _selection->Clear(); }
    /// Ends the drag, if there is one, and judges its letters.
    void ReleaseCheck();

    /// For the power-ups: the words left and the hint pool, and the count of uses that the end of the level reports.
    WordTally& Words() { return _words; }
    const WordTally& Words() const { return _words; }
    void CountPowerUpUse() { ++_powerUpUses; }

    /// For authors: appends the board to `saveFile` as a level line and moves the player on by one level.
    void SaveBoard();

    /// Raised once, the moment the level is won, well before the end sequence reports to the game manager.
    Event<> onWon;
    /// Raised when no board can be built; it then never becomes active.
    Event<> onUnbuildable;

    // Set by the scene.
    Ref<LetterGrid> _letterGrid;
    Ref<Selection> _selection;
    Ref<WordColumn> _wordColumn;
    Ref<BoardGenerator> _generator;
    Ref<Lettergrid::IOParser> _parser;
    Ref<SecretWordPowerUp> _secretWordsPowerUp;
    Ref<GameObject> _secretWordsPowerUpButton;
    std::string _boardDifficultyLevelsJsonFile = "BoardDifficulty";
    std::string saveFile = "language2";

private:
    void Awake() override;
    void Update() override;

    void CalculateBoard(int level);
    bool BuildBoard();
    void Generate(std::optional<Rules::Category> first);
    void ShowCandidates(const Rules::Category& category);
    void SetLevel(const Rules::Level& level);
    void ShowSecretWords();
    void ShowWords();
    void SetFinalBoard(const Rules::Level& level);

    void Win();
    Routine SetWordCorrect(Selection::Cells cells);
    Routine SetTokensCorrect(Selection::Cells cells);
    Routine ValidSolution();

    Rules::BoardDifficultyLevelsFile _boardDifficultyLevels;
    DailyStore _dailyStore;
    GameMode _gamemode = GameMode::Normal;
    Rules::BoardDifficultyLevel _shape;
    Rules::Level _level;
    WordTally _words;
    int _findGoal = 15;
    int _wordsFound = 0;
    int _powerUpUses = 0;
    bool _gameActive = false;
};
