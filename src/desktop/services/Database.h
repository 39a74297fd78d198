#pragma once

#include "platform/Settings.h"

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

namespace Desktop
{
/// How a Database or a Statement fails.
class DatabaseError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

/// A prepared SQL statement, which can be run many times.
class Statement
{
public:
    using Value = Platform::Settings::Value;

    /// Starts over with these values for its question marks.
    Statement& With(std::initializer_list<Value> parameters);
    /// Moves to the next row of the result; false after the last.
    bool Step();
    /// Runs a statement that gives no rows.
    void Run(std::initializer_list<Value> parameters = {}) { With(parameters).Step(); }

    /// Nothing for NULL or a blob.
    std::optional<Value> GetValue(int column) const;
    std::string GetText(int column) const;

private:
    friend class Database;

    struct Finalize
    {
        void operator()(sqlite3_stmt* statement) const;
    };

    explicit Statement(sqlite3_stmt* statement) : _statement(statement) {}

    std::unique_ptr<sqlite3_stmt, Finalize> _statement;
};

/// A connection to a SQLite file. Closing it rolls back an open transaction.
class Database
{
public:
    /// Opens or creates the file in WAL mode, where a commit survives a kill and does not wait for the disk.
    static Database OpenToWrite(const std::filesystem::path& file);
    /// Writes nothing at all, so it works on a full or read-only disk and leaves a damaged file as it was found.
    /// Takes no lock: nobody may be writing.
    static Database OpenToInspect(const std::filesystem::path& file);

    /// Whether the file can be read and passes SQLite's integrity check. Inspects it as above.
    static bool IsSound(const std::filesystem::path& file);

    void Execute(const char* sql);
    Statement Prepare(const char* sql);

private:
    struct Close
    {
        void operator()(sqlite3* connection) const;
    };

    Database(const std::string& uri, int flags);

    std::unique_ptr<sqlite3, Close> _connection;
};
} // namespace Desktop
