/*
 * Prepares a level, judges the player's selections and plays the end. Init picks the source: a
 * stored file for early levels, the daily store for the daily puzzle, and the generator otherwise
 * or when nothing is stored. All of them end in SetLevel, which fills the list and the grid and
 * then opens the board to input. ReleaseCheck takes words from the tally until none are left; Win
 * then closes the board, and ValidSolution reports the result after the last animation.
 */
#include "game/board/Board.h"

#include "engine/Input.h"
#include "engine/Log.h"
#include "game/board/BoardEvents.h"
#include "game/board/GameManager.h"
#include "game/board/LevelFiles.h"
#include "game/player/DataAcces.h"

using Lettergrid::GameManager;

void Board::Awake()
{
    Singleton::Awake();
    _boardDifficultyLevels = LevelFiles::LoadDifficulty(_boardDifficultyLevelsJsonFile);
    if (!_parser)
        _parser = FindInScene<Lettergrid::IOParser>();

    _generator->onCategoryChosen.Add(this, &Board::ShowCandidates);
    _generator->onGenerated.Add(this, &Board::SetLevel);
    _generator->onFailed.Add(this, [this] { onUnbuildable.Raise(); });
}

void Board::Update()
{
    if (_gameActive && _gamemode == GameMode::Normal && Input::KeyDown(Key::Return))
    {
        // Win clears `_gameActive`, so the condition above fails from the next frame on and the
        // key starts one end sequence only.
        Win();
        StartRoutine(ValidSolution());
    }
}

void Board::Init(GameMode mode)
{
    _gamemode = mode;
    if (mode == GameMode::Daily)
    {
        _shape = Rules::DAILY_BOARD;
        // Generate is called when the read is done, with today's stored category or with nothing.
        // Until then the board stays inactive.
        if (BuildBoard())
            _dailyStore.LoadDbData(_shape.Size(), Bind(this, &Board::Generate));
        return;
    }

    Log::Info("_gamemode NORMAL");
    const int level = DataAcces::GetCurrentLevel();
    CalculateBoard(level);
    if (!BuildBoard())
        return;
    if (level <= Rules::PRE_GENERATED_LEVELS_COUNT)
    {
        Log::Info("_findGoal: {}", _findGoal);
        if (const auto stored = LevelFiles::LoadLevelFromFile(level, _shape.Size(), _findGoal))
        {
            SetLevel(*stored);
            return;
        }
    }
    // Also reached by an early level whose file could not be loaded.
    Generate(std::nullopt);
}

void Board::CalculateBoard(int level)
{
    _shape = _boardDifficultyLevels.ForLevel(level);
    _letterGrid->FitCard(_shape.Size());
}

bool Board::BuildBoard()
{
    _findGoal = _shape.WordsToFindCount;
    const std::u32string alphabet = _parser->GetAlphabetLetters();
    // The goal has to lie between 1 and what the word column can hold. On failure the event is
    // raised here, so callers only need to stop.
    if (alphabet.empty() || !_letterGrid->CanHold(_shape) || _findGoal < 1 || _findGoal > _wordColumn->Capacity())
    {
        Log::Error("[Board.BuildBoard] Cannot build {}*{} with {} words from an alphabet of {} letters",
                   _shape.BoardWidth, _shape.BoardHeight, _findGoal, alphabet.size());
        onUnbuildable.Raise();
        return false;
    }

    _letterGrid->BuildBoard(_shape, alphabet);
    _selection->SetScale(_shape.BoardScale);
    return true;
}

void Board::Generate(std::optional<Rules::Category> first)
{
    const BoardGenerator::Order order{.size = _shape.Size(),
                                      .listed = _shape.WordsToFindCount,
                                      .secretWords =
                                          _gamemode == GameMode::Normal &&
                                          DataAcces::GetCurrentLevel() >= Rules::FIRST_LEVEL_WITH_SECRET_WORDS};
    // Replaces the goal set by BuildBoard: 8 listed words with secret words on make a goal of 9.
    _findGoal = order.Goal();
    _generator->Generate(order, std::move(first));
}

void Board::ShowCandidates(const Rules::Category& category)
{
    _wordColumn->ShowCategory(category.name);
    _wordColumn->SetWordsColumn(category.words, _shape.WordsToFindCount);
}

void Board::SetLevel(const Rules::Level& level)
{
    // A generated daily level holds more words than are listed. All of them are shared, and all stay on the grid.
    _dailyStore.SetDbData(level);
    // Only this copy is cut to the listed words. If 12 were placed and 10 are listed, the store
    // and the grid get 12, while 10 are tallied and needed to win.
    _level = level;
    _level.words.resize(_shape.WordsToFindCount);
    _words = WordTally(_level);

    ShowSecretWords();
    ShowWords();
    SetFinalBoard(level);
}

void Board::ShowSecretWords()
{
    int count = 0;
    // Only words that the power-up accepts are counted, and with none accepted its button is
    // hidden.
    for (const Rules::PlacedWord& secret : _level.secretWords)
        count += _secretWordsPowerUp->SetSecretWords(secret.word) ? 1 : 0;
    _secretWordsPowerUp->SecretWordsToFind(count);
    _secretWordsPowerUpButton->SetActive(count > 0);
}

void Board::ShowWords()
{
    _wordColumn->ShowCategory(_level.category);
    _wordColumn->ShowWords(_words.WordsToFind());
    BoardEvents::SendStart(_gamemode, _level, _shape.Size());
}

void Board::SetFinalBoard(const Rules::Level& level)
{
    _letterGrid->SetFinalBoard(level, _parser->GetAlphabetLetters());
    // Comes last, once the tally, the list and the letters are in place, because input is judged
    // against them.
    _gameActive = true;
}

void Board::SaveBoard()
{
    if (_level.words.empty())
        return;
    // The letters are read back from the grid, so the file gets what is shown. The player moves on
    // only if the export succeeded.
    _level.letters = _letterGrid->Letters();
    if (LevelFiles::Export(_level, saveFile))
        DataAcces::NextLevel();
}

void Board::ReleaseCheck()
{
    if (!IsPressing())
        return;

    const std::string letters = _selection->Letters();
    // Listed words are tried before secret ones. In both cases Keep hands the cells over to the
    // routine, while a miss discards the selection.
    if (const auto word = _words.TakeWord(letters))
    {
        _wordColumn->Cross(*word);
        GameManager::Instance()->NextWord();
        StartRoutine(SetWordCorrect(_selection->Keep()));
    }
    else if (const auto secret = _words.TakeSecretWord(letters))
    {
        _secretWordsPowerUp->RevealSecretWord(*secret, _selection->ActiveColor());
        StartRoutine(SetTokensCorrect(_selection->Keep()));
        GameManager::Instance()->SecretWord();
    }
    else
        _selection->Discard();
}

void Board::Win()
{
    _gameActive = false;
    _selection->Discard();
    onWon.Raise();
}

// The cells are taken by value because the routine outlives the call that started it.
Routine Board::SetWordCorrect(Selection::Cells cells)
{
    // Input ends as soon as the last word is taken, before its cells have animated.
    if (_words.WordsToFind().empty())
        Win();
    co_await SetTokensCorrect(cells);
    // A long word may still be animating when a short last one is done; the end waits for all of them.
    if (++_wordsFound == std::ssize(_level.words))
        co_await ValidSolution();
}

Routine Board::SetTokensCorrect(Selection::Cells cells)
{
    for (std::size_t i = 0; i < cells.size(); ++i)
    {
        // True for the first and the last cell. At 0.05 seconds a cell, a ten-letter word takes
        // half a second.
        cells[i]->SetCorrect(i == 0 || i + 1 == cells.size());
        co_await RealSeconds(0.05f);
    }
}

Routine Board::ValidSolution()
{
    co_await RealSeconds(0.5f);
    for (const Ref<Lettergrid::Token>& token : _letterGrid->Tokens())
        token->NormalColor();
    co_await RealSeconds(1);

    GameManager::Instance()->LevelCompleted();
    BoardEvents::SendEnd(_gamemode, _level, _shape.Size(), _powerUpUses, _secretWordsPowerUp->GetSecretsWordsFound());
    co_await _selection->CloseLines();
    _wordColumn->Clear();
    co_await RealSeconds(1.25f);
    // Comes after 2.75 seconds of fixed waits plus the time the lines take to close.
    GameManager::Instance()->FinishGame();
}
