#pragma once

#include "platform/Settings.h"

#include <filesystem>
#include <map>
#include <memory>
#include <set>

namespace Desktop
{
/// The save file. It is read once, into memory, and each save is one transaction.
///
/// Every good launch leaves a copy in "<file>.backup". A file that is not a sound database is set aside, and that copy
/// takes its place; a missing file is replaced by a copy of the backup. A disk that refuses writes is logged once, and
/// every save tries again with all that is unsaved. The caller sees to it that nobody else writes the file.
class SqliteSettings final : public Platform::Settings
{
public:
    explicit SqliteSettings(std::filesystem::path file);
    ~SqliteSettings() override;

    void DeleteKey(std::string_view key) override;

private:
    struct Writer;

    enum class Repair
    {
        None,
        FromBackup,
        /// The file is missing, and a copy of the backup takes its place.
        PutBack,
        FromNothing,
    };

    const Value* Find(std::string_view key) const override;
    void Put(std::string_view key, Value value) override;
    void Commit() override;

    void Load();
    void Connect();
    void WriteUnsaved();
    void TakeBackup();
    void OnWriteFailed(const std::exception& error);

    std::filesystem::path _file;
    std::filesystem::path _backup;
    std::map<std::string, Value, std::less<>> _values;
    std::set<std::string, std::less<>> _unsavedKeys;
    std::unique_ptr<Writer> _writer;
    Repair _repairDue = Repair::None;
    bool _failing = false;
};
} // namespace Desktop
