#pragma once

#include "scenes/Player.h"
#include "scenes/common/CoinCounter.h"
#include "scenes/common/SceneManagers.h"
#include "scenes/launch/Managers.h"

#include <gmock/gmock.h>

/// A scene of nothing but what the menu and the game share.
struct SharedScene : testing::Test
{
    static std::vector<Scene> Build()
    {
        return {{"Game", [](GameObject& root) {
                     Scenes::AddManagers(root);
                     Scenes::AddSceneManagers(root);
                     Scenes::AddCoinCounter(root, "games");
                 }}};
    }

    static PopUpManager_Lettergrid& Queue() { return *PopUpManager_Lettergrid::Instance(); }

    /// Long enough for any popup to come or go.
    void Settle() { app.Run(0.8f); }

    void TapAndSettle(std::string_view name)
    {
        app.Tap(name);
        Settle();
    }

    void SetUp() override { Settle(); }

    Player app{Build()};
};
