/*
 * Parses JSON text and hands out typed values from it. Visit owns the parsed document and runs the
 * visitor while it lives, since each RemoteJson only points into it. An accessor that meets a
 * wrong type throws Refusal, which unwinds the visitor and makes Visit return false.
 */
#include "packages/foundation/RemoteJson.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>

namespace Fennrook
{
namespace
{
/// Abandons the reading of a document. It never leaves Visit.
struct Refusal
{
};

void Require(bool condition)
{
    if (!condition)
        throw Refusal{};
}

template <class Number>
double NumberThatFits(const nlohmann::json& value)
{
    // Goes through double so that the range is checked before narrowing: for an int, 3000000000 is
    // refused, not converted.
    Require(value.is_number());
    const double number = value.get<double>();
    Require(number >= std::numeric_limits<Number>::lowest() && number <= std::numeric_limits<Number>::max());
    return number;
}
} // namespace

bool RemoteJson::Visit(std::string_view text, const std::function<void(RemoteJson)>& visit)
{
    const auto limitDepth = [](int depth, nlohmann::json::parse_event_t, nlohmann::json&) {
        // Throws because returning false would only drop the value and let the parse go on.
        Require(depth <= MAX_DEPTH);
        return true;
    };

    try
    {
        Require(text.size() <= MAX_BYTES);
        const auto document = nlohmann::json::parse(text, limitDepth, /*allow_exceptions=*/false);
        // With exceptions off, malformed text yields a discarded value, which is not structured,
        // so it is refused here along with a bare number or string.
        Require(document.is_structured());
        visit(RemoteJson(document));
        return true;
    }
    catch (const Refusal&)
    {
        return false;
    }
}

void RemoteJson::Get(const char* key, int& field) const
{
    if (const nlohmann::json* member = Member(key))
    {
        const double number = NumberThatFits<int>(*member);
        // Accepts 2.0 as 2 but refuses 2.5.
        Require(number == std::trunc(number));
        field = static_cast<int>(number);
    }
}

void RemoteJson::Get(const char* key, float& field) const
{
    if (const nlohmann::json* member = Member(key))
        field = static_cast<float>(NumberThatFits<float>(*member));
}

void RemoteJson::Get(const char* key, std::string& field) const
{
    if (const nlohmann::json* member = Member(key))
    {
        Require(member->is_string());
        field = member->get<std::string>();
    }
}

bool RemoteJson::HasNumber(const char* key) const
{
    const nlohmann::json* member = Member(key);
    return member && member->is_number();
}

std::vector<RemoteJson> RemoteJson::Items() const
{
    Require(_value->is_array());
    std::vector<RemoteJson> items;
    // Must bind by reference: the item keeps the address, and a copy would die with each pass.
    for (const nlohmann::json& item : *_value)
        items.push_back(RemoteJson(item));
    return items;
}

std::vector<RemoteJson> RemoteJson::Items(const char* key) const
{
    const nlohmann::json* member = Member(key);
    return member ? RemoteJson(*member).Items() : std::vector<RemoteJson>{};
}

const nlohmann::json* RemoteJson::Member(const char* key) const
{
    Require(_value->is_object());
    const auto found = _value->find(key);
    return found == _value->end() || found->is_null() ? nullptr : &*found;
}
} // namespace Fennrook
