/*
 * Parses JSON from outside and turns the library's parse exceptions into error results, with a
 * limit on nesting.
 */
#include "desktop/services/Json.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace Desktop
{
namespace
{
constexpr int MaxDepth = 32;

// With a depth of 1, `{"a":1}` passes and `{"a":[]}` does not. The walk stops at the first
// container beyond the limit, so its own recursion stays bounded.
bool IsDeeperThan(const nlohmann::json& json, int depth)
{
    const auto isTooDeep = [depth](const nlohmann::json& child) { return IsDeeperThan(child, depth - 1); };
    return json.is_structured() && (depth == 0 || std::any_of(json.begin(), json.end(), isTooDeep));
}
} // namespace

Rules::Result<nlohmann::json> ParseJsonObject(std::string_view text)
{
    try
    {
        auto json = nlohmann::json::parse(text);
        if (!json.is_object())
            return Rules::Error{.what = "not a JSON object"};
        if (IsDeeperThan(json, MaxDepth))
            return Rules::Error{.what = "nested too deeply"};
        return Rules::Result<nlohmann::json>(std::move(json));
    }
    catch (const nlohmann::json::parse_error& error)
    {
        // The library's own message quotes the input, which may hold a key.
        const auto line = 1 + std::ranges::count(text.substr(0, error.byte - 1), '\n');
        return Rules::Error{.what = "not valid JSON at line " + std::to_string(line)};
    }
    catch (const nlohmann::json::out_of_range&)
    {
        // Thrown for a number such as 1e999, which no double can hold.
        return Rules::Error{.what = "a number is out of range"};
    }
}
} // namespace Desktop
