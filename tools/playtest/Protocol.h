#pragma once

#include <iosfwd>
#include <string_view>

namespace Playtest
{
class Driver;

inline constexpr std::string_view COMMAND_HELP = R"(Commands, one a line, each answered with one line of JSON:
  run SECONDS                 let that much real time pass
  down X Y, move X Y, up      the finger, in pixels from the top left; one frame each
  key Escape|Return|L         one press; one frame
  app pause|resume|blur|focus|lowmemory
                              that notice; one frame
  shot FILE                   a PNG from the real renderer
  look                        adds "objects", the tree of active objects)";

/// Answers each line with a JSON object that holds "scene" or, for a command that was not carried out, "error". Goes on
/// until either stream ends or the game quits, which its last answer tells with "quit".
void Serve(Driver& driver, std::istream& commands, std::ostream& answers);
} // namespace Playtest
