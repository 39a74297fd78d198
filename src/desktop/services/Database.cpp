/*
 * Wraps SQLite so that handles free themselves and failures become DatabaseError. A Database opens
 * a file by URI and prepares Statements; a Statement is given its values by With, moved along by
 * Step and read column by column. The two ways to open differ in what they may touch: OpenToWrite
 * sets up the write-ahead log, while OpenToInspect is arranged to leave the files alone, and
 * IsSound builds on it.
 */
#include "desktop/services/Database.h"

#include "desktop/services/Files.h"
#include "platform/Url.h"

#include <sqlite3.h>

namespace Desktop
{
namespace
{
void Check(int result)
{
    if (result != SQLITE_OK)
        throw DatabaseError(sqlite3_errstr(result));
}

int Bind(sqlite3_stmt* statement, int index, const Statement::Value& value)
{
    if (const auto* integer = std::get_if<std::int64_t>(&value))
        return sqlite3_bind_int64(statement, index, *integer);
    if (const auto* real = std::get_if<double>(&value))
        return sqlite3_bind_double(statement, index, *real);
    const auto& text = std::get<std::string>(value);
    // SQLITE_TRANSIENT makes SQLite copy the text, since the caller's value may be gone by the
    // time Step runs.
    return sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

std::string ToUri(const std::filesystem::path& file)
{
    // Unencoded, a "?" or "%" in a folder's name would be read as part of the URI's syntax.
    return "file:" + Platform::PercentEncode(file.string());
}
} // namespace

void Statement::Finalize::operator()(sqlite3_stmt* statement) const
{
    sqlite3_finalize(statement);
}

Statement& Statement::With(std::initializer_list<Value> parameters)
{
    // SQLite refuses to bind to a statement that is under way. The result is ignored because it
    // only repeats the failure of the last step. Old values are not cleared: a question mark that
    // gets no new value keeps its previous one.
    sqlite3_reset(_statement.get());
    int index = 0;
    // SQLite counts parameters from 1, hence the increment before use.
    for (const Value& parameter : parameters)
        Check(Bind(_statement.get(), ++index, parameter));
    return *this;
}

bool Statement::Step()
{
    const int result = sqlite3_step(_statement.get());
    // Both of these are successes, yet neither is SQLITE_OK, so Check would throw on them.
    if (result != SQLITE_ROW && result != SQLITE_DONE)
        Check(result);
    return result == SQLITE_ROW;
}

std::optional<Statement::Value> Statement::GetValue(int column) const
{
    switch (sqlite3_column_type(_statement.get(), column))
    {
    case SQLITE_INTEGER:
        return std::int64_t{sqlite3_column_int64(_statement.get(), column)};
    case SQLITE_FLOAT:
        return sqlite3_column_double(_statement.get(), column);
    case SQLITE_TEXT:
        return GetText(column);
    default:
        return std::nullopt;
    }
}

std::string Statement::GetText(int column) const
{
    // The text is asked for before its length, because the request may convert the value and so
    // change the number of bytes. NULL gives an empty string.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(_statement.get(), column));
    return text ? std::string(text, text + sqlite3_column_bytes(_statement.get(), column)) : std::string();
}

void Database::Close::operator()(sqlite3* connection) const
{
    // Unlike sqlite3_close, this lets a Statement outlive its Database: the connection goes when
    // the last one is finalized.
    sqlite3_close_v2(connection);
}

Database::Database(const std::string& uri, int flags)
{
    sqlite3* connection = nullptr;
    const int result = sqlite3_open_v2(uri.c_str(), &connection, flags | SQLITE_OPEN_URI, nullptr);
    // SQLite usually returns a connection even when opening fails, so it is owned before Check can
    // throw.
    _connection.reset(connection);
    Check(result);
}

Database Database::OpenToWrite(const std::filesystem::path& file)
{
    Database database(ToUri(file), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    database.Execute("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL");
    return database;
}

Database Database::OpenToInspect(const std::filesystem::path& file)
{
    // An ordinary reader creates a log and an index file. "immutable" needs neither, but overlooks the log that a kill
    // has left; in exclusive mode that log is read with its index in memory.
    const bool hasLog = Exists(WithSuffix(file, "-wal"));
    Database database(ToUri(file) + (hasLog ? "?vfs=unix-none" : "?immutable=1"), SQLITE_OPEN_READONLY);
    // Otherwise closing the last connection would write the log into the database and delete it.
    Check(sqlite3_db_config(database._connection.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr));
    // Has to come before the first read of a database with a log, for that is when SQLite chooses
    // where to keep the index.
    database.Execute("PRAGMA locking_mode = EXCLUSIVE");
    return database;
}

bool Database::IsSound(const std::filesystem::path& file)
{
    try
    {
        auto database = OpenToInspect(file);
        auto verdict = database.Prepare("PRAGMA integrity_check(1)");
        // The argument 1 ends the check at the first problem; a sound file gives the single row
        // "ok". A missing or unreadable file ends in the handler below.
        return verdict.Step() && verdict.GetText(0) == "ok";
    }
    catch (const DatabaseError&)
    {
        return false;
    }
}

void Database::Execute(const char* sql)
{
    Check(sqlite3_exec(_connection.get(), sql, nullptr, nullptr, nullptr));
}

Statement Database::Prepare(const char* sql)
{
    sqlite3_stmt* statement = nullptr;
    // Without the detail of sqlite3_errmsg, such as the word that SQL stumbled on, a bad statement
    // would be hard to find. SQLite leaves `statement` null on failure, so nothing needs freeing.
    if (sqlite3_prepare_v2(_connection.get(), sql, -1, &statement, nullptr) != SQLITE_OK)
        throw DatabaseError(sqlite3_errmsg(_connection.get()));
    return Statement(statement);
}
} // namespace Desktop
