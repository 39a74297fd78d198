/*
 * Checks reading a file under a size limit, replacing a file as a whole, and choosing the default
 * data folder. Failures are provoked for real, with a file size limit on the process, a folder in
 * the way and a missing parent. The folder tests change HOME and XDG_DATA_HOME through an
 * Environment that restores them.
 */
#include "Sandbox.h"

#include "desktop/services/DataFolder.h"
#include "desktop/services/Files.h"

#include <csignal>
#include <cstdlib>
#include <sys/resource.h>

namespace Desktop
{
namespace
{
using Files = Sandbox;

TEST_F(Files, AFileIsReadWholeUpToItsLimitAndNotAtAllPastIt)
{
    // The length is given because the text contains a zero byte, at which the string would
    // otherwise end after "a".
    const std::string bytes("a\0\r\nb", 5);
    Write(folder / "five", bytes);
    Write(folder / "empty", "");
    EXPECT_EQ(ReadFile(folder / "five", 5), bytes);
    EXPECT_EQ(ReadFile(folder / "empty", 0), "");
    // A file past the limit gives nothing, not its first four bytes.
    EXPECT_FALSE(ReadFile(folder / "five", 4));
    EXPECT_FALSE(ReadFile(folder / "missing", 100));
    EXPECT_FALSE(ReadFile(folder, 1 << 20));
}

TEST_F(Files, AReplacementThatCannotBeMadeWholeLeavesTheOldContent)
{
    const auto file = folder / "values.json";
    Write(file, "old");
    {
        // Every write past the first ten bytes of a file fails.
        rlimit before{};
        getrlimit(RLIMIT_FSIZE, &before);
        // Only the soft limit is lowered. The hard one is kept, so that the old limit can be set
        // again below.
        const rlimit full{10, before.rlim_max};
        // By default this signal ends the process. Ignored, it lets the write fail with an error
        // that ReplaceFile can report.
        std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &full);
        EXPECT_FALSE(ReplaceFile(file, std::string(100, 'x')));
        setrlimit(RLIMIT_FSIZE, &before);
    }
    EXPECT_EQ(Read(file), "old");

    // A folder that is not empty cannot be replaced by a file.
    create_directories(folder / "taken/inside");
    EXPECT_FALSE(ReplaceFile(folder / "taken", "new"));
    EXPECT_FALSE(ReplaceFile(folder / "missing/values.json", "new"));

    EXPECT_TRUE(ReplaceFile(file, "new"));
    EXPECT_EQ(Read(file), "new");
}

/// Sets an environment variable, or unsets it for nothing, until its end.
class Environment
{
public:
    // Keeps the pointer to the name, not a copy, so the name must outlive the object, as a literal
    // does.
    Environment(const char* name, const char* value) : _name(name)
    {
        if (const char* before = std::getenv(name))
            _before = before;
        Set(value);
    }

    ~Environment() { Set(_before ? _before->c_str() : nullptr); }

    void Set(const char* value) const
    {
        if (value)
            setenv(_name, value, 1);
        else
            unsetenv(_name);
    }

private:
    const char* _name;
    std::optional<std::string> _before;
};

TEST(DataFolderDefault, IsInAnAbsoluteXdgDataHomeOrElseInTheHomeFolder)
{
    const Environment home("HOME", "/home/player");
    const Environment data("XDG_DATA_HOME", nullptr);
    const std::pair<const char*, const char*> cases[] = {
        {"/srv/data", "/srv/data/lettergrid"},
        {"relative/data", "/home/player/.local/share/lettergrid"},
        {"", "/home/player/.local/share/lettergrid"},
        {nullptr, "/home/player/.local/share/lettergrid"},
    };
    for (const auto& [xdg, expected] : cases)
    {
        data.Set(xdg);
        EXPECT_EQ(DataFolder::Default(), expected) << (xdg ? xdg : "unset");
    }

    data.Set(nullptr);
    // The cast gives both entries the same type, without which the list could not be deduced.
    for (const char* noHome : {"", static_cast<const char*>(nullptr)})
    {
        home.Set(noHome);
        EXPECT_THAT([] { DataFolder::Default(); },
                    testing::ThrowsMessage<StartupError>(testing::HasSubstr("--data-dir")));
    }
}
} // namespace
} // namespace Desktop
