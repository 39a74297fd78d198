#pragma once

#include "engine/Event.h"
#include "game/board/IOParser.h"
#include "rules/LevelFile.h"

/// Lays a board out on the device, a slice a frame. A category that does not yield a board is banned and another one
/// drawn. It ends in `onGenerated` or in `onFailed`.
class BoardGenerator : public Component
{
public:
    struct Order
    {
        Rules::GridSize size;
        /// The number of words to list.
        int listed = 0;
        /// Whether at least one more is to be placed, and all beyond the listed ones are secret.
        bool secretWords = false;

        int Goal() const { return listed + (secretWords ? 1 : 0); }
    };

    /// Makes a board, trying the words of `first` before any of the language's own.
    void Generate(Order order, std::optional<Rules::Category> first = std::nullopt);

    /// Raised as the search in a category begins.
    Event<const Rules::Category&> onCategoryChosen;
    /// Without secret words the level holds all words that were placed, which may be more than are to be listed.
    Event<const Rules::Level&> onGenerated;
    Event<> onFailed;

    // Set by the scene.
    Ref<Lettergrid::IOParser> _parser;
    /// When false, `_category` is the only category to draw from.
    bool _random = true;
    std::string _category;

private:
    Routine Run();
    Routine LoadWords();
    Routine GenerateBoard();
    std::optional<Rules::Category> DrawCategory();

    Order _order;
    std::optional<Rules::Category> _candidates;
    std::optional<Rules::Level> _level;
    std::vector<std::string> _bannedCategories;
    bool _bansCleared = false;
};
