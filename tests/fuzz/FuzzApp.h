#pragma once

#include "engine/Guard.h"
#include "fuzz/Fuzz.h"
#include "support/TestApp.h"

/// A TestApp for use outside a test: a component that throws is a crash.
struct FuzzApp : TestApp
{
    using TestApp::TestApp;
    ~FuzzApp() { Require(Logged(EXCEPTION_MARK) == 0, "no component throws"); }
};
