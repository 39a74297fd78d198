#pragma once

#include "rules/Result.h"

#include <nlohmann/json_fwd.hpp>

#include <string_view>

namespace Desktop
{
/// Parses outside input that must be a JSON object. Refuses nesting so deep that a walk could overflow the stack.
Rules::Result<nlohmann::json> ParseJsonObject(std::string_view text);

/// One line of JSON, with U+FFFD in place of broken UTF-8.
template <class Json>
std::string ToJsonText(const Json& json)
{
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}
} // namespace Desktop
