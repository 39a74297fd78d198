/*
 * Starts the built programs through a shell in the sandbox folder and judges them by exit status,
 * output, errors and the files they leave. Run() turns a command line and its input into an
 * Outcome, which the tests then compare. The last test needs no program and checks the time parser
 * directly.
 */
#include "desktop/services/ImageHeader.h"
#include "desktop/services/Sandbox.h"
#include "playtest/Values.h"

#include <nlohmann/json.hpp>

namespace
{
using testing::HasSubstr;

/// Runs the built programs as a shell would, in a folder of their own and with no display.
class ProgramsTest : public Desktop::Sandbox
{
protected:
    struct Outcome
    {
        int status;
        std::string output;
        std::string errors;
    };

    Outcome Run(std::string_view command, std::string_view input = "") const
    {
        // The shell changes into the folder first, so in, out, err and relative paths in a command
        // all lie there. The parentheses make the redirections cover the whole command, even one
        // joined with &&. The display variables are unset before it, so a case that wants one must
        // set it itself.
        Write(folder / "in", input);
        const std::string script = fmt::format("cd '{}' && unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER && "
                                               "PATH='{}':$PATH && ({}) <in >out 2>err",
                                               folder.string(), LETTERGRID_PROGRAM_DIR, command);
        const int status = std::system(script.c_str());
        // std::system() returns a wait status, from which WEXITSTATUS takes the program's own exit
        // code.
        return {WEXITSTATUS(status), Read(folder / "out"), Read(folder / "err")};
    }
};

TEST_F(ProgramsTest, PlaytestLaunchesTheGameAndQuitsAtTheEndOfItsInput)
{
    const Outcome outcome = Run("playtest --data-dir data --seed 7 --locale de_DE --now 2027-01-02T03:04:05Z "
                                "--size 300x400",
                                "look\nfly\nshot first.png\nrun 20\n");
    ASSERT_EQ(outcome.status, 0) << outcome.errors;

    std::vector<nlohmann::json> answers;
    std::istringstream lines(outcome.output);
    for (std::string line; std::getline(lines, line);)
        answers.push_back(nlohmann::json::parse(line));
    // Each of the four commands gets one line. The unknown "fly" is answered with an error, and
    // the session goes on to take the picture and run.
    ASSERT_EQ(answers.size(), 4u);
    EXPECT_EQ(answers[0]["scene"], "Splash");
    EXPECT_TRUE(answers[1].contains("error"));
    EXPECT_TRUE(answers[3].contains("scene"));

    const auto header = Desktop::ReadImageHeader(Read(folder / "first.png")).value();
    EXPECT_EQ(std::pair(header.width, header.height), std::pair(300u, 400u));
    EXPECT_TRUE(std::filesystem::exists(folder / "data/player.db"));
}

TEST_F(ProgramsTest, ABadStartIsOneLineAndAStatus)
{
    struct Case
    {
        const char* command;
        int status;
        const char* named;
    };
    // Status 2 goes with arguments or a config that can't be used, status 1 with a start that
    // fails on its surroundings. Sizes are width by height, so 0x10 has no width. The copied
    // playtest has no asset folder beside it.
    const Case cases[] = {
        {"lettergrid --fullscreen", 2, "--fullscreen"},
        {"lettergrid --data-dir", 2, "--data-dir"},
        {"lettergrid --data-dir ''", 2, "--data-dir"},
        {"lettergrid --config absent.json", 2, "absent.json"},
        {"lettergrid --config bad.json", 2, "colour"},
        {"lettergrid --data-dir data", 1, "no display"},
        {"DISPLAY=:4711 lettergrid --data-dir data", 1, "cannot open the display"},
        {"playtest", 2, "--data-dir"},
        {"playtest --data-dir data --config bad.json", 2, "colour"},
        {"playtest --data-dir data --seed -1", 2, "--seed"},
        {"playtest --data-dir data --size 1080", 2, "--size"},
        {"playtest --data-dir data --size 0x10", 2, "--size"},
        {"playtest --data-dir data --now 2026-02-30T12:00:00Z", 2, "--now"},
        {"playtest --data-dir data --now yesterday", 2, "--now"},
        {"playtest --data-dir bad.json", 1, "bad.json"},
        {"cp \"$(command -v playtest)\" . && ./playtest --data-dir data", 1, "asset folder"},
    };
    Write(folder / "bad.json", R"({"colour": "red"})");

    for (const Case& bad : cases)
    {
        SCOPED_TRACE(bad.command);
        const Outcome outcome = Run(bad.command);
        EXPECT_EQ(outcome.status, bad.status);
        EXPECT_EQ(outcome.output, "");
        EXPECT_THAT(outcome.errors, HasSubstr(bad.named));
        EXPECT_EQ(std::ranges::count(outcome.errors, '\n'), 1) << outcome.errors;
    }
    // Several cases name data as their folder, and a failed start must not have created it.
    EXPECT_FALSE(std::filesystem::exists(folder / "data"));
}

TEST_F(ProgramsTest, HelpAndVersionNeedNoDisplay)
{
    // The commands are joined with &&, so a status of 0 means that all three succeeded.
    const Outcome outcome = Run("lettergrid --version && lettergrid --help && playtest --help");
    EXPECT_EQ(outcome.status, 0);
    EXPECT_THAT(outcome.output, testing::StartsWith("lettergrid " + Desktop::GetVersion() + "\n"));
    EXPECT_THAT(outcome.output, testing::AllOf(HasSubstr("--config FILE"), HasSubstr("shot FILE")));
}

TEST(Values, ReadsAUtcTime)
{
    using namespace std::chrono;
    // 2028 is a leap year, so the 29th of February must be accepted.
    EXPECT_EQ(Playtest::ParseUtcTime("2028-02-29T23:04:05Z"), sys_days{2028y / 2 / 29} + 23h + 4min + 5s);
}
} // namespace
