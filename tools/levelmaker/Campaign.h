#pragma once

#include "Curve.h"
#include "Draft.h"

#include "rules/LevelFile.h"
#include "rules/Random.h"
#include "rules/WordList.h"

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace LevelMaker
{

/// Makes one language's levels in order, and remembers them so that categories and words take turns.
class Campaign
{
public:
    /// Equal lists and seeds give equal levels.
    Campaign(const Rules::WordList& list, uint64_t seed);

    /// The next level, from level 1 on; none when no category that is due can meet its plan.
    std::optional<Rules::Level> NextLevel();

private:
    struct Theme
    {
        std::string name;
        std::vector<std::u32string> words;
        int uses = 0;
        int lastLevel = 0;
    };

    std::vector<Theme*> ThemesByTurn();
    std::vector<std::u32string> WordsByTurn(const Theme& theme, const LevelPlan& plan);
    std::optional<Rules::Level> TryLevel(const Theme& theme, const LevelPlan& plan, int secretWords);
    Rules::Level Finish(const Draft& draft, const Theme& theme, int goal);
    void Remember(const Rules::Level& level, Theme& theme);

    Rules::Random _random;
    std::u32string _alphabet;
    std::vector<Theme> _themes;
    int _level = 0;
    std::map<std::u32string, int> _wordUses;
    std::set<std::set<std::string>> _listedSets;
};

} // namespace LevelMaker
