#pragma once

#include "desktop/services/Continuations.h"
#include "platform/Documents.h"

#include <filesystem>

namespace Desktop
{
/// Documents in a SQLite file of this device's own, open only while it is used. A damaged file is set aside.
class LocalDocuments final : public Platform::Documents
{
public:
    LocalDocuments(std::filesystem::path file, Continuations& continuations);

    void Read(const std::string& collection, const std::string& id, std::function<void(const Snapshot&)> done) override;
    void Write(const std::string& collection, const std::string& id, const Fields& fields, WriteMode mode) override;

private:
    Snapshot ReadNow(const std::string& collection, const std::string& id) const;

    std::filesystem::path _file;
    Continuations& _continuations;
};
} // namespace Desktop
