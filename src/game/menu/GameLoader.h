#pragma once

#include "engine/Component.h"

/// Records the launch in the player's data, gives the services a bounded time to get ready, and moves on to the menu.
class GameLoader : public Component
{
public:
    /// For developers: overwrites the player's score and stocks with the test values, if `useTestConfig` allows it.
    void TestConfig() const;

    // Set by the scene.
    std::string _SceneToGo = "Menu";
    bool useTestConfig = false;
    int currentProgress = 0;
    int currentCoins = 0;
    int currentBombs = 0;
    int currentHints = 0;
    int currentFans = 0;

private:
    void Start() override { StartRoutine(Launch()); }

    Routine Launch();
    static void RecordLaunch();
    static void PlayerActivity();
    void LoadScene() const;
};
