#pragma once

#include "engine/Guard.h"
#include "fuzz/Fuzz.h"
#include "support/TestApp.h"

/// A TestApp for use outside a test: a component that throws is a crash.
struct FuzzApp : TestApp
{
    explicit FuzzApp(std::vector<Scene> scenes = {}) : TestApp(std::move(scenes))
    {
        // Lines quote the input, where a fuzzer soon learns to write the mark. It counts only after "[Class.Step] ".
        Log::SetSink([](Log::Level, std::string_view line) {
            const bool threw = line.starts_with('[') && line.find(EXCEPTION_MARK) == line.find("] ") + 2;
            Require(!threw, "no component throws");
        });
    }
};
