/*
 * Cuts text into lines, then lines into cells, as views into the caller's data, and copies to
 * strings only when storing results. ReadLines keeps every cell as text, while Read takes the
 * first line as keys and tries each later cell as an int, then a float, then text.
 */
#include "packages/localization/CSVReader.h"

#include "rules/Letters.h"

#include <algorithm>
#include <charconv>
#include <optional>

namespace Fennrook::Texts::CSVReader
{
namespace
{
constexpr char QUOTE = '"';
constexpr std::string_view LINE_BREAKS = "\r\n";

std::vector<std::string_view> SplitLines(std::string_view data)
{
    std::vector<std::string_view> lines;
    for (std::size_t end; (end = data.find_first_of(LINE_BREAKS)) != data.npos;)
    {
        lines.push_back(data.substr(0, end));
        data.remove_prefix(end);
        // A pair such as "\r\n" is one break, while "\n\n" is two with an empty line between.
        data.remove_prefix(data.starts_with("\r\n") || data.starts_with("\n\r") ? 2 : 1);
    }
    // What follows the last break is a line even when empty, so the result is never empty; Read
    // relies on that for its header.
    lines.push_back(data);
    return lines;
}

std::vector<std::string_view> SplitCells(std::string_view line)
{
    std::vector<std::string_view> cells;
    // Kept as the number of quotes to the right of `i`. In a,"b,c" the first comma has two ahead
    // and splits; the second has one and stays in its cell.
    auto quotesAhead = std::ranges::count(line, QUOTE);
    std::size_t start = 0;
    for (std::size_t i = 0; i < line.size(); ++i)
    {
        if (line[i] == QUOTE)
            --quotesAhead;
        else if (line[i] == ',' && quotesAhead % 2 == 0)
        {
            cells.push_back(line.substr(start, i - start));
            start = i + 1;
        }
    }
    cells.push_back(line.substr(start));
    return cells;
}

std::string_view Unquoted(std::string_view cell)
{
    // Strips whole runs of quotes from both ends; a cell of quotes alone becomes empty.
    const std::size_t first = cell.find_first_not_of(QUOTE);
    return first == cell.npos ? "" : cell.substr(first, cell.find_last_not_of(QUOTE) + 1 - first);
}

template <class Number>
std::optional<Number> Parse(std::string_view text)
{
    text = Rules::Trim(text);
    // from_chars accepts no leading plus. "+-5" keeps its plus and so fails, instead of being read
    // as -5.
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    // Keeps out the words that from_chars takes for numbers, such as "nan".
    if (text.find_first_not_of("0123456789+-.eE") != text.npos)
        return std::nullopt;

    Number number{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // The whole text must be used up: "12-3" stops after 12 and is no number.
    return error == std::errc{} && stop == end ? std::optional(number) : std::nullopt;
}

Value ToValue(std::string_view cell)
{
    // The int comes first, so 7 stays an int; 7.5, or a whole number too large for int, becomes a
    // float.
    if (const auto integer = Parse<int>(cell))
        return *integer;
    if (const auto real = Parse<float>(cell))
        return *real;
    return std::string(cell);
}
} // namespace

std::vector<Line> ReadLines(std::string_view data)
{
    std::vector<Line> lines;
    for (const std::string_view text : SplitLines(data))
    {
        Line& line = lines.emplace_back();
        for (const std::string_view cell : SplitCells(text))
            line.emplace_back(Unquoted(cell));
    }
    return lines;
}

std::vector<Record> Read(std::string_view data)
{
    const auto lines = SplitLines(data);
    const auto header = SplitCells(lines.front());

    std::vector<Record> records;
    for (std::size_t row = 1; row < lines.size(); ++row)
    {
        const auto cells = SplitCells(lines[row]);
        // Tests the raw cell, so a first cell of two quotes does not count as empty.
        if (cells.front().empty())
            continue;
        Record& record = records.emplace_back();
        // Cells beyond the header are dropped, and a short line leaves its missing keys out of the
        // record.
        for (std::size_t i = 0; i < std::min(header.size(), cells.size()); ++i)
            record[std::string(header[i])] = ToValue(Unquoted(cells[i]));
    }
    return records;
}
} // namespace Fennrook::Texts::CSVReader
