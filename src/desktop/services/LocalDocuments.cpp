/*
 * Keeps documents in a SQLite file with one row for each field. An operation opens the database
 * for itself and closes it when it ends, so no connection is held in between. Reads happen during
 * the call, and only their answer is posted to the continuations. A database error becomes a
 * failed snapshot for a read and a log warning for a write.
 */
#include "desktop/services/LocalDocuments.h"

#include "desktop/services/DamagedDatabase.h"
#include "desktop/services/Database.h"
#include "desktop/services/Files.h"
#include "engine/Log.h"

namespace Desktop
{
namespace
{
// A damaged file is set aside before opening, so that it does not stand in the way of a usable
// database. A missing file is normal on first use and skips the check.
Database Open(const std::filesystem::path& file)
{
    if (Exists(file) && !Database::IsSound(file))
        SetAside(file);

    auto database = Database::OpenToWrite(file);
    database.Execute("CREATE TABLE IF NOT EXISTS fields(collection TEXT, document TEXT, name TEXT, value TEXT, "
                     "PRIMARY KEY(collection, document, name))");
    return database;
}

// A document without rows gives an empty map, which the callers take as missing.
Platform::Documents::Fields ReadFields(Database& database, const std::string& collection, const std::string& id)
{
    Platform::Documents::Fields fields;
    auto rows = database.Prepare("SELECT name, value FROM fields WHERE collection = ? AND document = ?");
    for (rows.With({collection, id}); rows.Step();)
        fields.emplace(rows.GetText(0), rows.GetText(1));
    return fields;
}
} // namespace

LocalDocuments::LocalDocuments(std::filesystem::path file, Continuations& continuations)
    : _file(std::move(file)), _continuations(continuations)
{
}

void LocalDocuments::Read(const std::string& collection, const std::string& id,
                          std::function<void(const Snapshot&)> done)
{
    // `ReadNow` runs here, while the capture is made, so `done` gets the state at the time of the
    // call, and a later write does not change it.
    _continuations.Post([done = std::move(done), snapshot = ReadNow(collection, id)] { done(snapshot); });
}

void LocalDocuments::Write(const std::string& collection, const std::string& id, const Fields& fields, WriteMode mode)
{
    try
    {
        auto database = Open(_file);
        // A document that was written with no fields leaves no rows, so it does not block a later
        // creation.
        if (mode == WriteMode::CreateOnly && !ReadFields(database, collection, id).empty())
            return;

        // Takes the write lock at once and joins the delete with the inserts, so another reader
        // sees the old document or the new one, never a mixture. If a step throws, the connection
        // closes without a commit and SQLite rolls back.
        database.Execute("BEGIN IMMEDIATE");
        // Drops fields that the new version lacks: writing only `a` over `a` and `b` leaves no
        // `b`.
        database.Prepare("DELETE FROM fields WHERE collection = ? AND document = ?").Run({collection, id});
        auto insert = database.Prepare("INSERT INTO fields VALUES(?, ?, ?, ?)");
        for (const auto& [name, value] : fields)
            insert.Run({collection, id, name, value});
        database.Execute("COMMIT");
    }
    catch (const std::runtime_error& error)
    {
        Log::Warning("Cannot write {}: {}", _file.string(), error.what());
    }
}

Platform::Documents::Snapshot LocalDocuments::ReadNow(const std::string& collection, const std::string& id) const
{
    try
    {
        auto database = Open(_file);
        Fields fields = ReadFields(database, collection, id);
        // The outcome is worked out before the fields are moved, since braces evaluate from left
        // to right.
        return {.outcome = fields.empty() ? Outcome::Missing : Outcome::Found, .fields = std::move(fields)};
    }
    catch (const std::runtime_error& error)
    {
        return {.outcome = Outcome::Failed, .error = error.what()};
    }
}
} // namespace Desktop
