#pragma once

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Fennrook
{
/// One value of a JSON document that came from outside. A document is taken whole or not at all:
///
///     std::optional<Prices> prices = RemoteJson::Read<Prices>(text, [](RemoteJson json, Prices& read) {
///         json.Get("HintPrice", read.hint);
///     });
///
/// Include this from source files only.
class RemoteJson
{
public:
    static constexpr std::size_t MAX_BYTES = 256 * 1024;
    static constexpr int MAX_DEPTH = 16;

    /// A default `Record` as `fill` leaves it. Nothing when the text is empty, too long, malformed or too deeply
    /// nested, or when `fill` asks for a value as a type that it does not have. Values live only during `fill`.
    template <class Record, class Fill>
    static std::optional<Record> Read(std::string_view text, Fill fill)
    {
        Record record{};
        if (!Visit(text, [&](RemoteJson root) { fill(root, record); }))
            return std::nullopt;
        return record;
    }

    /// A member of this object. One that is absent or null leaves `field` as it is; a number that `field` cannot hold
    /// is of the wrong type.
    void Get(const char* key, int& field) const;
    void Get(const char* key, float& field) const;
    void Get(const char* key, std::string& field) const;
    bool HasNumber(const char* key) const;

    /// The elements of this array.
    std::vector<RemoteJson> Items() const;
    /// The elements of an array that is a member of this object; none when it is absent or null.
    std::vector<RemoteJson> Items(const char* key) const;

private:
    explicit RemoteJson(const nlohmann::json& value) : _value(&value) {}

    static bool Visit(std::string_view text, const std::function<void(RemoteJson)>& visit);
    const nlohmann::json* Member(const char* key) const;

    const nlohmann::json* _value;
};
} // namespace Fennrook
