#pragma once

#include "game/player/DataAcces.h"
#include "scenes/Player.h"
#include "scenes/Scenes.h"
#include "ui/Label.h"
#include "ui/Stage.h"

#include <gmock/gmock.h>

/// The whole game on a fake world, at the very start of its first launch.
class MenuFixture : public testing::Test
{
protected:
    void AwaitScene(std::string_view name)
    {
        ASSERT_TRUE(app.RunUntil([name] { return SceneManager::ActiveName() == name; }, 20)) << name;
    }

    /// Runs until the menu's intro has ended, and whatever that opened has settled.
    void AwaitMenu()
    {
        AwaitScene("Menu");
        app.Run(2.5f);
    }

    void ReloadMenu()
    {
        SceneManager::Load("Menu");
        AwaitMenu();
    }

    void RelaunchAfter(std::chrono::hours absence)
    {
        app.clock.SetUtcNow(app.clock.UtcNow() + absence);
        app.Relaunch(Scenes::All());
        AwaitMenu();
    }

    /// Waits for the button to be within reach, taps it, and lets a popup open or close.
    void Tap(std::string_view button)
    {
        ASSERT_TRUE(app.RunUntil([&] { return app.CanTap(button); }, 30)) << button;
        app.Tap(button);
        app.Run(0.7f);
    }

    /// The texts that can be seen on the object of that name and below it.
    std::vector<std::string> TextsOf(std::string_view name) const
    {
        std::vector<std::string> texts;
        for (const Label* label : app.Find(name).GetInChildren<Label>())
            if (app.GetStage().IsVisible(*label))
                texts.push_back(label->GetPlainText());
        return texts;
    }

    bool IsShown(std::string_view popup) const { return !TextsOf(popup).empty(); }

    Player app{Scenes::All()};
};
