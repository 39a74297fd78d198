#pragma once

#include "desktop/services/Continuations.h"
#include "packages/localization/Localization.h"
#include "support/TestApp.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string_view>

namespace Desktop
{
/// The game's screen with the texts loaded, on which the house ads and the consent dialog draw, and their answers that
/// wait for the next frame.
class HouseScreen : public testing::Test
{
protected:
    HouseScreen() { app.Add<Fennrook::Localization>(); }

    void Step()
    {
        continuations.RunWaiting();
        app.Step();
    }

    void Run(float seconds)
    {
        for (long frames = std::lround(seconds * 60); frames > 0; --frames)
            Step();
    }

    static bool Shows(std::string_view name)
    {
        const GameObject* found = SceneRoot().Find(name);
        return found && found->IsActiveInHierarchy();
    }

    TestApp app;
    Continuations continuations;
};
} // namespace Desktop
