/*
 * Checks that the settings database keeps its last completed save through kills, damage, missing
 * files and a full disk. Tests save through short-lived SqliteSettings, spoil the files between
 * two openings, then compare the values, the files set aside and the log. Opening a sound
 * player.db renews `player.db.backup` before anything new is saved, so the number of coins read
 * back tells which file it came from. For the kills, a forked child saves without end and reports
 * each finished save through a pipe.
 */
#include "Sandbox.h"

#include "desktop/services/DamagedDatabase.h"
#include "desktop/services/Database.h"
#include "desktop/services/SqliteSettings.h"

#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace Desktop
{
namespace
{
/// While it lives, every write past the first `bytes` of a file fails.
class FullDisk
{
public:
    explicit FullDisk(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &_before);
        // Only the soft limit is lowered. The hard one stays, so the destructor can raise the
        // limit again without privileges.
        const rlimit limit{bytes, _before.rlim_max};
        // By default this signal ends the process at the first write past the limit. Ignored, it
        // lets the write fail with an error instead.
        std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &limit);
    }

    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &_before); }

private:
    rlimit _before{};
};

class SaveFile : public Sandbox
{
protected:
    // Callers pass a temporary, which is destroyed at the end of their statement. The database is
    // therefore closed before the next line touches its files.
    static void SaveCoins(Platform::Settings&& settings, int coins)
    {
        settings.SetInt("coins", coins);
        settings.Save();
    }

    // Opens the file anew, so any repair happens here. -1 means that no coins were found.
    int CoinsAtNextLaunch() const { return SqliteSettings(file).GetInt("coins", -1); }

    // `first` and `last` are set around a long string, so a save that was only partly kept would
    // show as counts that disagree. The count goes on from what the file holds, and is reported
    // only after Save has returned.
    [[noreturn]] void SaveForever(int reportTo) const
    {
        SqliteSettings settings(file);
        for (int count = settings.GetInt("first") + 1;; ++count)
        {
            settings.SetInt("first", count);
            settings.SetString("middle", std::string(9000, 'x') + std::to_string(count));
            settings.SetInt("last", count);
            settings.Save();
            if (write(reportTo, &count, sizeof count) < 0)
                _exit(1);
        }
    }

    /// The count of the last save that was reported complete, or `saved` if there was none.
    int KillWhileSaving(std::chrono::microseconds after, bool waitForFirstSave, int saved) const
    {
        int ends[2];
        EXPECT_EQ(pipe(ends), 0);
        const pid_t child = fork();
        if (child == 0)
            SaveForever(ends[1]);
        // While the parent held this end open, the reads below would never see the end of the
        // pipe, and draining it would hang.
        close(ends[1]);

        const auto readReport = [&] { return read(ends[0], &saved, sizeof saved) > 0; };
        EXPECT_TRUE(child > 0 && (!waitForFirstSave || readReport()));
        std::this_thread::sleep_for(after);
        // If fork failed, `child` is -1, and kill would signal every process it may reach.
        if (child > 0)
            kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        // Each read overwrites `saved`, so after reports of 7, 8 and 9 it is left at 9.
        while (readReport())
            continue;
        close(ends[0]);
        return saved;
    }

    std::filesystem::path file = folder / "player.db";
};

TEST_F(SaveFile, KeepsWhatWasSavedWithItsType)
{
    // Four bytes: digits that could pass for a number, a zero that would end a C string, and a
    // byte that is not valid UTF-8.
    const std::string text("12\0\xFF", 4);
    {
        SqliteSettings settings(file);
        settings.SetInt("int", -7);
        settings.SetFloat("float", 2);
        settings.SetString("text", text);
        settings.SetInt("deleted", 1);
        settings.Save();
        settings.DeleteKey("deleted");
        settings.Save();
        settings.SetInt("unsaved", 1);
    }
    // Rows of types the setters above do not write. They must read as absent keys, without a
    // complaint in the log.
    Database::OpenToWrite(file).Execute("INSERT INTO settings VALUES('blob', x'00'), ('null', NULL)");

    const SqliteSettings settings(file);
    EXPECT_EQ(settings.GetInt("int"), -7);
    EXPECT_EQ(settings.GetFloat("float"), 2);
    EXPECT_EQ(settings.GetString("text"), text);
    for (const char* key : {"deleted", "unsaved", "blob", "null"})
        EXPECT_FALSE(settings.HasKey(key)) << key;
    EXPECT_THAT(log, testing::IsEmpty());
}

TEST_F(SaveFile, GoingToTheBackgroundAndQuittingBothSave)
{
    // Reads through a second connection, so it sees what was saved and not what the running
    // services merely hold in memory.
    const auto onDisk = [this] { return SqliteSettings(folder / "data/player.db").GetInt("Language"); };
    {
        DesktopServices services = Launch();
        services.Get().settings.SetInt("Language", 34);
        services.SetInBackground(true);
        EXPECT_EQ(onDisk(), 34);
        services.Get().settings.SetInt("Language", 15);
    }
    EXPECT_EQ(onDisk(), 15);
}

TEST_F(SaveFile, AKillLeavesTheLastCompletedSaveWhole)
{
    int saved = 0;
    for (int round = 0; round < 12; ++round)
    {
        // Every other kill falls into the launch.
        saved = KillWhileSaving(std::chrono::microseconds(400 * round), round % 2 == 0, saved);

        const SqliteSettings settings(file);
        const int found = settings.GetInt("first");
        // A kill can fall between a finished save and its report. With 7 reported, the file may
        // already hold 8.
        EXPECT_THAT(found, testing::AnyOf(saved, saved + 1));
        EXPECT_EQ(settings.GetInt("last"), found);
        EXPECT_TRUE(settings.GetString("middle").ends_with('x' + std::to_string(found)));
        // The next child counts on from here, and may be killed before it reports anything.
        saved = found;
    }
    EXPECT_THAT(log, testing::IsEmpty());
}

TEST_F(SaveFile, ADamagedFileIsSetAsideForTheCopyOfTheLastGoodLaunch)
{
    SaveCoins(SqliteSettings(file), 10);
    const std::string sound = Read(file);
    // Not a database at all, an empty file, one cut off at 5000 bytes, and one of the right length
    // with a sound start whose last 4096 bytes are overwritten.
    const std::string damages[] = {"not a database", "", sound.substr(0, 5000),
                                   sound.substr(0, sound.size() - 4096) + std::string(4096, '\xFF')};
    int number = 0;
    for (const std::string& damage : damages)
    {
        SaveCoins(SqliteSettings(file), 20);
        Write(file, damage);
        // 20 was saved after that opening had made its copy, so the copy still holds 10.
        EXPECT_EQ(CoinsAtNextLaunch(), 10);

        const auto aside = folder / fmt::format("player.db.damaged-{}", ++number);
        // Read gives an empty string for a missing file too, which would match the empty damage,
        // hence `exists`.
        EXPECT_TRUE(exists(aside) && Read(aside) == damage) << aside;
        EXPECT_EQ(CountLogged("set aside"), number);
    }
}

TEST_F(SaveFile, ADamagedFileTakesItsLogAsideWithItAndTheCopyNeverSeesThatLog)
{
    SaveCoins(SqliteSettings(file), 10);
    std::map<std::string, std::string> left;
    {
        SqliteSettings settings(file);
        settings.SetInt("coins", 20);
        settings.Save();
        // While the connection is open, the save lives only in the log.
        for (const char* suffix : {"", "-wal", "-shm"})
            left[suffix] = Read(folder / ("player.db" + std::string(suffix)));
    }
    ASSERT_THAT(left["-wal"], testing::Not(testing::IsEmpty()));
    // The replacement is 16 bytes long, like the header string it covers, so the file keeps its
    // size.
    left[""].replace(0, 16, "not a database!!");
    // Written back only now, because closing the last connection normally folds the log into the
    // database and removes it.
    for (const auto& [suffix, content] : left)
        Write(folder / ("player.db" + suffix), content);

    EXPECT_EQ(CoinsAtNextLaunch(), 10);
    // The second launch must find a sound file. Had the old log stayed beside the restored copy,
    // its 20 could have come back.
    EXPECT_EQ(CoinsAtNextLaunch(), 10);
    EXPECT_EQ(CountLogged("set aside"), 1);
    for (const auto& [suffix, content] : left)
        EXPECT_TRUE(Read(folder / ("player.db.damaged-1" + suffix)) == content) << "player.db" << suffix;
}

TEST_F(SaveFile, WhereNoHardLinkCanBeMadeTheDamagedFileIsCopiedAsideAndKeepsItsNameUntilTheCopyTakesIt)
{
    // Reports that no link could be made, which leaves copying as the way to keep the damaged
    // file.
    const SecondName noLinks = [](const std::filesystem::path&, const std::filesystem::path&) { return false; };
    Write(file, "damaged");
    Write(folder / "player.db-wal", "its log");
    Write(folder / "player.db.backup", "sound");

    // The copy's move into place is the last step: should it fail, as a kill just before it would, player.db stays.
    EXPECT_THROW(SetAside(file, folder / "no such copy", noLinks), std::filesystem::filesystem_error);
    EXPECT_EQ(Read(file), "damaged");

    SetAside(file, folder / "player.db.backup", noLinks);
    EXPECT_EQ(Read(file), "sound");
    EXPECT_FALSE(exists(folder / "player.db.backup"));
    // The attempt that threw had already used number 1 and moved the log there, so the second
    // attempt takes number 2 for the database alone.
    EXPECT_EQ(Read(folder / "player.db.damaged-2"), "damaged");
    EXPECT_EQ(Read(folder / "player.db.damaged-1-wal"), "its log");
}

TEST_F(SaveFile, AMissingFileIsPutBackFromTheCopyOfTheLastGoodLaunchAndTheCopyIsKept)
{
    SaveCoins(SqliteSettings(file), 10);
    SaveCoins(SqliteSettings(file), 20);
    const auto coinsInTheCopy = [this] {
        // Looks into the copy directly, since opening it as settings could repair or change it.
        auto copy = Database::OpenToInspect(folder / "player.db.backup");
        auto coins = copy.Prepare("SELECT value FROM settings WHERE key = 'coins'");
        return coins.Step() ? coins.GetValue(0) : std::nullopt;
    };
    // The second round shows that the first restore did not use the copy up.
    for (int launch = 1; launch <= 2; ++launch)
    {
        std::filesystem::remove(file);
        EXPECT_EQ(CoinsAtNextLaunch(), 10) << launch;
        EXPECT_EQ(coinsInTheCopy(), Statement::Value(std::int64_t{10})) << launch;
        EXPECT_EQ(CountLogged("player.db is missing"), launch);
    }
    EXPECT_EQ(log.size(), 2u);
}

TEST_F(SaveFile, AMissingFileLeavesItsLogAsideWhereTheCopyNeverSeesIt)
{
    SaveCoins(SqliteSettings(file), 10);
    SaveCoins(SqliteSettings(file), 20);
    std::string wal;
    {
        SqliteSettings settings(file);
        settings.SetInt("coins", 30);
        settings.Save();
        wal = Read(folder / "player.db-wal");
    }
    ASSERT_THAT(wal, testing::Not(testing::IsEmpty()));
    std::filesystem::remove(file);
    Write(folder / "player.db-wal", wal);

    // The copy was made at the third opening, when the file held 20. The 30 exists only in the
    // orphaned log and must not be replayed.
    EXPECT_EQ(CoinsAtNextLaunch(), 20);
    EXPECT_EQ(CoinsAtNextLaunch(), 20);
    EXPECT_TRUE(Read(folder / "player.db.damaged-1-wal") == wal);
    // A missing file must not be reported as a damaged one.
    EXPECT_EQ(CountLogged("not a sound database"), 0);
}

TEST_F(SaveFile, StartsAfreshWhenTheCopyIsDamagedToo)
{
    Write(file, "rubbish");
    Write(folder / "player.db.backup", "more rubbish");
    EXPECT_EQ(CoinsAtNextLaunch(), -1);
    EXPECT_EQ(Read(folder / "player.db.damaged-1"), "rubbish");
    // The useless copy is kept under a numbered name of its own, so neither file's content is
    // lost.
    EXPECT_EQ(Read(folder / "player.db.backup.damaged-1"), "more rubbish");

    SaveCoins(SqliteSettings(file), 5);
    EXPECT_EQ(CoinsAtNextLaunch(), 5);
}

TEST_F(SaveFile, StartsAfreshAndSavesWhenTheFileIsMissingAndItsCopyIsDamaged)
{
    Write(folder / "player.db.backup", "rubbish");
    SaveCoins(SqliteSettings(file), 5);
    EXPECT_EQ(Read(folder / "player.db.backup.damaged-1"), "rubbish");
    EXPECT_EQ(CoinsAtNextLaunch(), 5);
    EXPECT_EQ(CountLogged("Cannot write"), 0);
}

TEST_F(SaveFile, AFullDiskIsLoggedOnceAndTheNextSaveCatchesUp)
{
    {
        SqliteSettings settings(file);
        {
            const FullDisk full(0);
            for (int coins = 1; coins <= 3; ++coins)
            {
                settings.SetInt("coins", coins);
                settings.Save();
            }
        }
        EXPECT_EQ(settings.GetInt("coins"), 3);
        EXPECT_EQ(log.size(), 1u);
        // Nothing has changed since the failed saves, so this one has to write what they left
        // pending.
        settings.Save();
    }
    EXPECT_EQ(CoinsAtNextLaunch(), 3);
}

TEST_F(SaveFile, ASaveThatFailsAfterARepairDoesNotRepairAgain)
{
    SaveCoins(SqliteSettings(file), 10);
    Write(file, "damaged");
    {
        // This opening does the repair, so the failing save below runs on a database that was just
        // restored.
        SqliteSettings settings(file);
        settings.SetInt("coins", 20);
        settings.Save();
        {
            const FullDisk full(0);
            settings.SetInt("level", 2);
            settings.Save();
        }
        settings.SetInt("level", 3);
        settings.Save();
    }
    const SqliteSettings settings(file);
    EXPECT_EQ(settings.GetInt("coins"), 20);
    EXPECT_EQ(settings.GetInt("level"), 3);
    EXPECT_EQ(CountLogged("set aside"), 1);
}

TEST_F(SaveFile, IsReadOnAFullDiskEvenAfterAKill)
{
    // The child dies with its connection open, so its last saves may still be in the log when the
    // file is next opened.
    const int saved = KillWhileSaving({}, true, 0);
    // The limits stop writing at different points: at once, after 4096 bytes, and well into a
    // file.
    for (const rlim_t bytes : {0, 4096, 40000})
    {
        const FullDisk full(bytes);
        EXPECT_GE(SqliteSettings(file).GetInt("last"), saved);
    }
    EXPECT_GE(SqliteSettings(file).GetInt("last"), saved);
    // Running out of space must not be taken for damage, which would set a good file aside.
    EXPECT_EQ(CountLogged("sound"), 0);
}
} // namespace
} // namespace Desktop
