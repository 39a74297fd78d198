#pragma once

#include "scenes/common/CoinCounter.h"
#include "scenes/common/SceneManagers.h"
#include "scenes/launch/Managers.h"
#include "support/TestApp.h"

#include <gtest/gtest.h>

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

    /// How many events of that name have been sent with that first parameter, or with none.
    int Sent(const std::string& name, const std::string& first = {}) const
    {
        return static_cast<int>(std::ranges::count_if(app.analytics.events, [&](const Fake::SentEvent& event) {
            return event.name == name &&
                   first == (event.parameters.empty() ? "" : std::get<std::string>(event.parameters[0].value));
        }));
    }

    void SetUp() override { Settle(); }

    TestApp app{Build()};
};
