#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

/// Splits comma-separated text. Any line break ends a row, a comma splits only where an even number of double quotes
/// follows it in its line, and a cell loses the quotes at its two ends and nothing else.
namespace Fennrook::Texts::CSVReader
{
using Line = std::vector<std::string>;
using Value = std::variant<int, float, std::string>;
using Record = std::map<std::string, Value>;

/// Every line, empty ones too; each has at least one cell.
std::vector<Line> ReadLines(std::string_view data);

/// The lines after the header, by header cell, with numbers parsed. A line whose first cell is empty is skipped.
std::vector<Record> Read(std::string_view data);
} // namespace Fennrook::Texts::CSVReader
