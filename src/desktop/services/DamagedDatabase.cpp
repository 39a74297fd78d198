/*
 * Treats a database as a group of files, the main one and the logs beside it, which have to move
 * together. SetAside and PutBack both choose a free name, move the logs to it and only then rename
 * a complete file into place. A failing step throws and the later ones are not run.
 */
#include "desktop/services/DamagedDatabase.h"

#include "desktop/services/Files.h"
#include "engine/Log.h"

namespace Desktop
{
namespace
{
namespace fs = std::filesystem;

constexpr const char* LOG_SUFFIXES[] = {"-wal", "-shm", "-journal"};

fs::path FreeName(const fs::path& file)
{
    for (int number = 1;; ++number)
    {
        // A missing file's log may have been set aside on its own.
        auto name = WithSuffix(file, fmt::format(".damaged-{}", number));
        // If "player.db.damaged-1" or its "-wal" exists, the next try is "player.db.damaged-2".
        if (!Exists(name) && !Exists(WithSuffix(name, "-wal")))
            return name;
    }
}

/// True when there was any.
bool MoveLog(const fs::path& file, const fs::path& aside)
{
    bool moved = false;
    // Left behind, the old log would be played into the new database.
    for (const char* suffix : LOG_SUFFIXES)
    {
        if (Exists(WithSuffix(file, suffix)))
        {
            fs::rename(WithSuffix(file, suffix), WithSuffix(aside, suffix));
            moved = true;
        }
    }
    return moved;
}
} // namespace

bool HardLink(const fs::path& file, const fs::path& secondName)
{
    std::error_code error;
    fs::create_hard_link(file, secondName, error);
    return !error;
}

void SetAside(const fs::path& file, const fs::path& replacement, SecondName secondName)
{
    const fs::path aside = FreeName(file);
    // With nothing to take its place, the file can simply be renamed, which leaves its old name
    // vacant.
    if (replacement.empty())
        fs::rename(file, aside);
    else if (!secondName(file, aside))
        fs::copy_file(file, aside);

    MoveLog(file, aside);
    if (!replacement.empty())
        fs::rename(replacement, file);
    Log::Warning("{} was set aside as {}", file.string(), aside.filename().string());
}

void PutBack(const fs::path& file, const fs::path& copy)
{
    if (const fs::path aside = FreeName(file); MoveLog(file, aside))
        Log::Warning("The log of the missing {} was set aside as {}", file.string(), aside.filename().string());
    // A copy can be cut short, a rename within one folder cannot. A draft left by an interrupted
    // run is overwritten.
    const fs::path draft = WithSuffix(file, ".new");
    fs::copy_file(copy, draft, fs::copy_options::overwrite_existing);
    fs::rename(draft, file);
}
} // namespace Desktop
