/*
 * Turns an event into one JSON object and appends its text to the rotating file.
 */
#include "desktop/services/EventFile.h"

#include "desktop/services/Json.h"

#include <nlohmann/json.hpp>

namespace Desktop
{
void EventFile::Record(std::string_view to, std::string_view name, const Platform::EventParameters& parameters)
{
    using nlohmann::ordered_json;
    // The ordered type keeps the keys in this order, and an event without parameters gets `{}`,
    // not null.
    ordered_json event = {{"to", to}, {"name", name}, {"params", ordered_json::object()}};
    for (const Platform::EventParameter& parameter : parameters)
        std::visit([&](const auto& value) { event["params"][parameter.name] = value; }, parameter.value);
    _file.Append(ToJsonText(event));
}
} // namespace Desktop
