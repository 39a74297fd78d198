#pragma once

#include <functional>
#include <map>
#include <string>

namespace Platform
{
/// A database of small documents that devices share.
class Documents
{
public:
    /// A document's text fields by name; fields of any other type are left out.
    using Fields = std::map<std::string, std::string>;

    enum class Outcome
    {
        Found,
        Missing,
        Failed,
    };

    struct Snapshot
    {
        Outcome outcome = Outcome::Failed;
        Fields fields;
        std::string error;
    };

    enum class WriteMode
    {
        CreateOrReplace,
        CreateOnly,
    };

    virtual ~Documents() = default;

    /// Calls `done` once, on the main thread, never from inside this call.
    virtual void Read(const std::string& collection, const std::string& id,
                      std::function<void(const Snapshot&)> done) = 0;
    /// Tries once and does not say how it went.
    virtual void Write(const std::string& collection, const std::string& id, const Fields& fields, WriteMode mode) = 0;
};
} // namespace Platform
