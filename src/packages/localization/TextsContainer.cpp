/*
 * Parses CSV tables into rows of language and text pairs, one row per code, and looks texts up in
 * them. Read builds a separate table or rejects the file as a whole, and Merge then moves that
 * table's rows into this one. Both store through Add, which keeps the map of rows and the ordered
 * list of codes in step.
 */
#include "packages/localization/TextsContainer.h"

#include "engine/Log.h"
#include "packages/localization/CSVReader.h"

#include <algorithm>
#include <span>
#include <stdexcept>

namespace Fennrook::Texts
{
namespace
{
using Row = TextsContainer::Row;

const std::string* FindText(const Row& row, SystemLanguage language)
{
    const auto found = std::ranges::find(row, language, &Row::value_type::first);
    return found == row.end() ? nullptr : &found->second;
}

/// Of two columns with one language, the first counts.
Row MakeRow(const std::vector<SystemLanguage>& languages, std::span<const std::string> texts)
{
    Row row;
    // Stops at the shorter of the two: with three languages and two texts the row gets two pairs,
    // and cells beyond the last language are dropped.
    for (std::size_t i = 0; i < std::min(languages.size(), texts.size()); ++i)
        if (!FindText(row, languages[i]))
            row.emplace_back(languages[i], texts[i]);
    return row;
}
} // namespace

std::optional<TextsContainer> TextsContainer::Read(const CsvFile& csvFile)
{
    const std::vector<CSVReader::Line> lines = CSVReader::ReadLines(csvFile.text);
    if (lines.size() < 2)
        return std::nullopt;

    std::vector<SystemLanguage> languages;
    // The first cell stands above the codes and is never parsed as a language.
    for (const std::string& cell : std::span(lines.front()).subspan(1))
    {
        const auto language = ParseSystemLanguage(cell);
        if (!language)
        {
            Log::Error("[TextContainer] ERROR at '{}': {} is not a valid SystemLanguage value", csvFile.name, cell);
            return std::nullopt;
        }
        languages.push_back(*language);
    }

    TextsContainer table;
    for (const CSVReader::Line& line : std::span(lines).subspan(1))
        if (!table.Add(line.front(), MakeRow(languages, std::span(line).subspan(1))))
            Log::Error("[TextContainer] ERROR: Duplicated textCode found '{}', ignoring CSV line", line.front());
    return table;
}

void TextsContainer::Merge(const CsvFile& csvFile)
{
    // Goes through the list of codes, not the map, which is sorted by code, so that GetCodes keeps
    // the order of the file.
    if (auto table = Read(csvFile))
        for (const std::string& code : table->_codes)
            Add(code, std::move(table->_texts.at(code)));
}

std::vector<SystemLanguage> TextsContainer::GetLanguages() const
{
    std::vector<SystemLanguage> languages;
    // Every listed code has a row, so at() finds it.
    if (!_codes.empty())
        for (const auto& [language, text] : _texts.at(_codes.front()))
            languages.push_back(language);
    return languages;
}

const Row* TextsContainer::GetTextCodeLanguagesDictionary(std::string_view textCode) const
{
    const auto found = _texts.find(textCode);
    return found == _texts.end() ? nullptr : &found->second;
}

std::string TextsContainer::GetText(SystemLanguage language, std::string_view textCode) const
{
    std::string text;
    if (!TryGetText(language, textCode, text))
        throw std::out_of_range(fmt::format("'{}' has no text in {}", textCode, ToString(language)));
    return text;
}

bool TextsContainer::TryGetText(SystemLanguage language, std::string_view textCode, std::string& text) const
{
    const Row* row = GetTextCodeLanguagesDictionary(textCode);
    const std::string* found = row ? FindText(*row, language) : nullptr;
    text = found ? *found : "";
    return found != nullptr;
}

bool TextsContainer::Add(const std::string& textCode, Row&& row)
{
    // When the code exists, try_emplace neither replaces the stored row nor moves from the new
    // one, so the first text read wins.
    const bool isNew = _texts.try_emplace(textCode, std::move(row)).second;
    if (isNew)
        _codes.push_back(textCode);
    return isNew;
}
} // namespace Fennrook::Texts
