#pragma once

#include "game/player/DataAcces.h"
#include "scenes/Player.h"
#include "scenes/Scenes.h"
#include "scenes/launch/Managers.h"

/// A player at the real game scene, with the long-lived managers behind it and an empty menu to go back to.
class BoardPlayer : public Player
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

    /// `remotePopups`, if given, is the remote document of popups that the launch reads.
    explicit BoardPlayer(std::uint64_t seed = 1, std::string_view remotePopups = {})
        : Player({{"Loader", Scenes::AddManagers}, {"Menu", [](GameObject&) {}}, {"Game", Scenes::BuildGame}}, seed)
    {
        if (!remotePopups.empty())
            remoteConfig.values["popups"] = std::string(remotePopups);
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
};
