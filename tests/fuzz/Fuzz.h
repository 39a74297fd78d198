#pragma once

#include <cstdio>
#include <cstdlib>
#include <string_view>

/// Each target defines this. It hands `input`, which may be any bytes, to a reader, and requires what that promises.
void Fuzz(std::string_view input);

/// Crashes when `holds` is false, which is how a fuzzer learns of a fault.
inline void Require(bool holds, const char* promise)
{
    if (holds)
        return;
    std::fprintf(stderr, "Not true: %s\n", promise);
    std::abort();
}
