/*
 * Turns lines of text into calls on a Driver and writes one JSON object back for each. Serve reads
 * a line, Answer passes it to Execute and turns exceptions into error objects, and Execute splits
 * off the first word, parses the rest and calls the driver. Arguments are parsed and checked
 * before the driver is called, so a malformed line leaves the game as it was. The driver holds the
 * state that lasts from one line to the next.
 */
#include "playtest/Protocol.h"

#include "desktop/services/Json.h"
#include "playtest/Driver.h"
#include "playtest/Values.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <istream>
#include <ostream>

namespace Playtest
{
namespace
{
using Json = nlohmann::ordered_json;

template <class T>
using Choices = std::initializer_list<std::pair<std::string_view, T>>;

const Choices<Key> KEYS{{"Escape", Key::Escape}, {"Return", Key::Return}, {"L", Key::L}};
const Choices<Driver::Notice> NOTICES{{"pause", Driver::Notice::Pause},
                                      {"resume", Driver::Notice::Resume},
                                      {"blur", Driver::Notice::Blur},
                                      {"focus", Driver::Notice::Focus},
                                      {"lowmemory", Driver::Notice::LowMemory}};

// The carriage return is here because getline leaves it on lines that end in CR LF.
constexpr std::string_view BLANKS = " \t\r";
constexpr double LONGEST_RUN = 1e6;
constexpr float FARTHEST_POSITION = 1e6f;

std::string_view Trim(std::string_view text)
{
    // For a text of blanks alone the search gives npos, which min cuts to the size. The next
    // search then gives npos too, and npos + 1 wraps to 0, so the result is empty.
    text.remove_prefix(std::min(text.find_first_not_of(BLANKS), text.size()));
    return text.substr(0, text.find_last_not_of(BLANKS) + 1);
}

/// The first word, and all that follows it.
std::pair<std::string_view, std::string_view> SplitWord(std::string_view text)
{
    text = Trim(text);
    const std::size_t end = std::min(text.find_first_of(BLANKS), text.size());
    return {text.substr(0, end), Trim(text.substr(end))};
}

std::optional<Vec2> ParsePosition(std::string_view text)
{
    const auto [first, second] = SplitWord(text);
    const auto x = ParseNumber(first, -FARTHEST_POSITION, FARTHEST_POSITION);
    // The second part is all that remains, so "10 20 30" fails here: ParseNumber gets "20 30" and
    // stops before its end.
    const auto y = ParseNumber(second, -FARTHEST_POSITION, FARTHEST_POSITION);
    return x && y ? std::optional(Vec2{*x, *y}) : std::nullopt;
}

template <class T>
std::optional<T> ParseChoice(std::string_view text, Choices<T> choices)
{
    for (const auto& [name, value] : choices)
        if (name == text)
            return value;
    return std::nullopt;
}

void Require(bool isWellFormed, std::string_view usage)
{
    if (!isWellFormed)
        throw std::invalid_argument(fmt::format("usage: {}", usage));
}

template <class T>
T Require(std::optional<T> argument, std::string_view usage)
{
    Require(argument.has_value(), usage);
    return *argument;
}

Json ToJson(const std::vector<SeenObject>& objects)
{
    // Rounds to hundredths, so 12.3456 becomes 12.35. Adding 0.0 turns a negative zero, as from
    // -0.001, into plain zero.
    const auto tidy = [](float pixels) { return std::round(double{pixels} * 100) / 100 + 0.0; };
    Json list = Json::array();
    for (const SeenObject& object : objects)
    {
        const Rect& rect = object.rect;
        Json& entry = list.emplace_back();
        entry["name"] = object.name;
        entry["components"] = object.components;
        entry["rect"] = {tidy(rect.min.x), tidy(rect.min.y), tidy(rect.Size().x), tidy(rect.Size().y)};
        if (object.text)
            entry["text"] = *object.text;
        entry["tappable"] = object.tappable;
        entry["children"] = ToJson(object.children);
    }
    return list;
}

Json Execute(Driver& driver, std::string_view line)
{
    const auto [command, rest] = SplitWord(line);
    if (command == "run")
        driver.Run(Require(ParseNumber(rest, 0.0, LONGEST_RUN), "run SECONDS"));
    else if (command == "down")
        driver.Down(Require(ParsePosition(rest), "down X Y"));
    else if (command == "move")
        driver.Move(Require(ParsePosition(rest), "move X Y"));
    else if (command == "up")
    {
        Require(rest.empty(), "up");
        driver.Up();
    }
    else if (command == "key")
        driver.Press(Require(ParseChoice(rest, KEYS), "key Escape|Return|L"));
    else if (command == "app")
        driver.Notify(Require(ParseChoice(rest, NOTICES), "app pause|resume|blur|focus|lowmemory"));
    else if (command == "shot")
    {
        Require(!rest.empty(), "shot FILE");
        Desktop::SavePng(driver.Shot(), rest);
    }
    else if (command == "look")
        Require(rest.empty(), "look");
    else
        throw std::invalid_argument(fmt::format("unknown command '{}'", command));

    // Asked for after the command has run, so the scene is the one it led to.
    Json answer{{"scene", driver.GetScene()}};
    if (command == "look")
        answer["objects"] = ToJson(driver.Look().children);
    if (driver.HasQuit())
        answer["quit"] = true;
    return answer;
}

Json Answer(Driver& driver, std::string_view line)
{
    try
    {
        return Execute(driver, line);
    }
    catch (const std::exception& error)
    {
        return {{"error", error.what()}};
    }
}
} // namespace

void Serve(Driver& driver, std::istream& commands, std::ostream& answers)
{
    // The quit test comes before getline, so no line is consumed once the game has quit. The endl
    // flushes each answer, which a caller that waits for it before sending the next command
    // depends on.
    for (std::string line; !driver.HasQuit() && answers && std::getline(commands, line);)
        answers << Desktop::ToJsonText(Answer(driver, line)) << std::endl;
}
} // namespace Playtest
