/*
 * Answers reads from a map in memory and carries changes over to an SQLite file. Put and DeleteKey
 * alter the map and note the key; Commit writes the present state of the noted keys. Construction
 * loads first, which decides on a repair, then connects, which carries it out, and then renews the
 * backup. A failed write drops the connection but keeps the map and the noted keys, so the next
 * Commit can start over.
 */
#include "desktop/services/SqliteSettings.h"

#include "desktop/services/DamagedDatabase.h"
#include "desktop/services/Database.h"
#include "desktop/services/Files.h"
#include "engine/Log.h"

#include <utility>

namespace Desktop
{
namespace
{
namespace fs = std::filesystem;

using Values = std::map<std::string, Platform::Settings::Value, std::less<>>;

bool HasContent(const fs::path& file)
{
    std::error_code ignored;
    // If the size cannot be read, is_empty gives false, so the file counts as having content and
    // goes on to the integrity check.
    return Exists(file) && !fs::is_empty(file, ignored);
}

// Nothing means an unsound file, while an empty map means a sound one without settings; Load
// treats the two differently.
std::optional<Values> ReadIfSound(const fs::path& file)
{
    try
    {
        // SQLite would take an empty file for a new database, and delete its log.
        if (!HasContent(file) || !Database::IsSound(file))
            throw DatabaseError("it fails the integrity check");

        auto database = Database::OpenToInspect(file);
        Values values;
        for (auto rows = database.Prepare("SELECT key, value FROM settings"); rows.Step();)
        {
            if (auto value = rows.GetValue(1))
                values.emplace(rows.GetText(0), std::move(*value));
        }
        return values;
    }
    catch (const DatabaseError& error)
    {
        Log::Error("{} is not a sound database: {}", file.string(), error.what());
        return std::nullopt;
    }
}
} // namespace

// The order of members matters: the statements are prepared from the database above them, and are
// destroyed before it closes. The settings table must exist by then, since they name it.
struct SqliteSettings::Writer
{
    Database database;
    // IMMEDIATE takes the write lock at the start, not at the first change.
    Statement begin = database.Prepare("BEGIN IMMEDIATE");
    Statement put = database.Prepare("INSERT INTO settings(key, value) VALUES(?, ?) "
                                     "ON CONFLICT DO UPDATE SET value = excluded.value");
    Statement erase = database.Prepare("DELETE FROM settings WHERE key = ?");
    Statement commit = database.Prepare("COMMIT");
};

// The backup's name comes from the member `_file`, as the parameter has been moved from by then. A
// failed write does not stop construction.
SqliteSettings::SqliteSettings(fs::path file) : _file(std::move(file)), _backup(WithSuffix(_file, ".backup"))
{
    Load();
    try
    {
        Connect();
        TakeBackup();
    }
    catch (const std::runtime_error& error)
    {
        OnWriteFailed(error);
    }
}

SqliteSettings::~SqliteSettings() = default;

const Platform::Settings::Value* SqliteSettings::Find(std::string_view key) const
{
    const auto entry = _values.find(key);
    return entry == _values.end() ? nullptr : &entry->second;
}

void SqliteSettings::Put(std::string_view key, Value value)
{
    // An equal value is not noted, so saving it again costs no transaction.
    if (const Value* old = Find(key); old && *old == value)
        return;
    _values.insert_or_assign(std::string(key), std::move(value));
    _unsavedKeys.emplace(key);
}

void SqliteSettings::DeleteKey(std::string_view key)
{
    // The key is noted only if it was there. The copy to a string is needed because a map's erase
    // takes no string_view before C++23.
    if (_values.erase(std::string(key)) > 0)
        _unsavedKeys.emplace(key);
}

void SqliteSettings::Commit()
{
    if (_unsavedKeys.empty())
        return;
    try
    {
        if (!_writer)
            Connect();
        WriteUnsaved();
        if (std::exchange(_failing, false))
            Log::Info("Saving works again");
    }
    catch (const std::runtime_error& error)
    {
        OnWriteFailed(error);
    }
}

// Moves no file itself: it fills the map and leaves the repair to Connect, so play can start from
// the backup's values even if the disk refuses writes.
void SqliteSettings::Load()
{
    const bool hasBackup = Exists(_backup);
    // A first launch on a full disk leaves an empty file, which is no loss.
    if (!hasBackup && (!Exists(_file) || !HasContent(_file)))
        return;

    // A backup exists in this branch, since the return above covers the case where both files are
    // missing.
    if (!Exists(_file))
    {
        // Deleted by hand, by a sync or by a failed move: a fresh save would overwrite the only copy at this launch.
        if (auto copied = ReadIfSound(_backup))
        {
            Log::Warning("{} is missing. Going on from the copy taken at the last good launch", _file.string());
            _values = std::move(*copied);
            _repairDue = Repair::PutBack;
        }
        else
        {
            Log::Warning("{} is missing, and its copy is not sound. Going on from a fresh save file", _file.string());
            _repairDue = Repair::FromNothing;
        }
    }
    else if (auto saved = ReadIfSound(_file))
    {
        _values = std::move(*saved);
    }
    else if (auto copied = hasBackup ? ReadIfSound(_backup) : std::nullopt)
    {
        Log::Warning("Going on from the copy of the save file taken at the last good launch");
        _values = std::move(*copied);
        _repairDue = Repair::FromBackup;
    }
    else
    {
        Log::Warning("Going on from a fresh save file, for lack of a sound copy");
        _repairDue = Repair::FromNothing;
    }
}

void SqliteSettings::Connect()
{
    // Neither file was usable, so the old backup is moved away before TakeBackup would replace it.
    if (_repairDue == Repair::FromNothing && Exists(_backup))
        SetAside(_backup);
    if (_repairDue == Repair::PutBack)
        PutBack(_file, _backup);
    else if (_repairDue != Repair::None && Exists(_file))
        SetAside(_file, _repairDue == Repair::FromBackup ? _backup : fs::path());
    // Cleared only after the moves succeed, so a failed repair stays due, yet before opening, so a
    // failure there does not set aside the repaired file at the next try.
    _repairDue = Repair::None;

    auto database = Database::OpenToWrite(_file);
    database.Execute("CREATE TABLE IF NOT EXISTS settings(key TEXT PRIMARY KEY, value)");
    _writer = std::make_unique<Writer>(std::move(database));
}

void SqliteSettings::WriteUnsaved()
{
    _writer->begin.Run();
    for (const std::string& key : _unsavedKeys)
    {
        // A noted key that is missing from the map was deleted. Putting 1 and then 2 under one key
        // writes just the 2.
        if (const Value* value = Find(key))
            _writer->put.Run({key, *value});
        else
            _writer->erase.Run({key});
    }
    _writer->commit.Run();
    // Comes after the commit, so a failure at any earlier step leaves the whole set for the next
    // try.
    _unsavedKeys.clear();
}

void SqliteSettings::TakeBackup()
{
    const fs::path draft = fs::absolute(WithSuffix(_backup, ".new"));
    // VACUUM INTO refuses a target that has content, such as a draft left by an interrupted
    // launch. The old backup stays in place until the finished draft is renamed over it.
    fs::remove(draft);
    _writer->database.Prepare("VACUUM INTO ?").Run({draft.string()});
    fs::rename(draft, _backup);
}

void SqliteSettings::OnWriteFailed(const std::exception& error)
{
    // Closing rolls the transaction back, and a connection that was opened on a read-only disk would stay read-only.
    _writer.reset();
    // Logs the first failure of a run; the flag is cleared when a Commit succeeds.
    if (!std::exchange(_failing, true))
        Log::Error("Cannot write {}: {}. Play goes on from memory", _file.string(), error.what());
}
} // namespace Desktop
