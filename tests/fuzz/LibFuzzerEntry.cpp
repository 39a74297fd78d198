/*
 * Passes each libFuzzer input to the target without copying it. A broken promise aborts in
 * Require, so the return value is always 0.
 */
#include "fuzz/Fuzz.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Fuzz({reinterpret_cast<const char*>(data), size});
    return 0;
}
