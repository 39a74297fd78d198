/*
 * Alternates between finding a category with enough words and searching for a layout of them,
 * until a level exists or no category is left. LoadWords fills `_candidates`, and GenerateBoard
 * either fills `_level` or bans the category and empties `_candidates`, which sends Run round
 * again.
 */
#include "game/board/BoardGenerator.h"

#include "engine/Log.h"
#include "engine/Random.h"
#include "rules/Letters.h"
#include "rules/PlacementSearch.h"

#include <algorithm>

void BoardGenerator::Generate(Order order, std::optional<Rules::Category> first)
{
    _order = order;
    _candidates = std::move(first);
    StartRoutine(Run());
}

Routine BoardGenerator::Run()
{
    while (!_level)
    {
        co_await LoadWords();
        if (!_candidates)
        {
            Log::Error("[BoardGenerator] No category yields {} words on {}*{}", _order.Goal(), _order.size.width,
                       _order.size.height);
            onFailed.Raise();
            co_return;
        }
        onCategoryChosen.Raise(*_candidates);
        co_await GenerateBoard();
    }
    onGenerated.Raise(*_level);
}

Routine BoardGenerator::LoadWords()
{
    // With a goal of 9, a category of 7 words is banned and another drawn.
    while (!_candidates || std::ssize(_candidates->words) < _order.Goal())
    {
        if (_candidates)
            _bannedCategories.push_back(_candidates->name);
        _candidates = DrawCategory();
        // The first time nothing can be drawn, the bans are lifted and every category gets another
        // chance. The flag stays set, so the next time the candidates stay empty and Run reports
        // failure.
        if (!_candidates && !std::exchange(_bansCleared, true))
        {
            _bannedCategories.clear();
            _candidates = DrawCategory();
        }
        if (!_candidates)
            co_return;
        co_await NextFrame();
    }
}

Routine BoardGenerator::GenerateBoard()
{
    Rules::PlacementSearch search(_order.size, _candidates->words, _order.Goal(), Rules::MinOverlaps(_order.size));
    while (!search.IsFinished())
    {
        search.RunPass(Random());
        // Passes run in batches with a frame between them, so a long search does not hold up the
        // display.
        if (search.Passes() % Rules::PlacementSearch::PASSES_PER_FRAME == 0)
            co_await NextFrame();
    }
    co_await RealSeconds(0.5f);
    Log::Info("HOLAAAAAAAAAAAA");

    if (!search.HasSucceeded())
    {
        _bannedCategories.push_back(_candidates->name);
        _candidates.reset();
        co_return;
    }

    Rules::Level& level = _level.emplace();
    level.category = _candidates->name;
    level.letters = search.Letters();
    level.words = search.PlacedWords();
    if (_order.secretWords)
    {
        // The surplus is copied before the list is cut. With 8 listed and 10 placed, the last 2
        // become secret.
        level.secretWords.assign(level.words.begin() + _order.listed, level.words.end());
        level.words.resize(_order.listed);
    }
}

std::optional<Rules::Category> BoardGenerator::DrawCategory()
{
    const int maxSize = _order.size.LongestSide();
    if (_random)
        return _parser->GetRandomWords(maxSize, _bannedCategories);

    // A fixed category is drawn at most twice: once at first and once more after LoadWords has
    // lifted the bans.
    const std::string name = Rules::ToUpper(_category);
    if (std::ranges::find(_bannedCategories, name) != _bannedCategories.end())
        return std::nullopt;
    return Rules::Category{name, _parser->GetWords(name, maxSize)};
}
