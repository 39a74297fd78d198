#pragma once

#include <stdexcept>

namespace Desktop
{
/// A reason why the program cannot start. `what()` is one line, meant for the player.
class StartupError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};
} // namespace Desktop
