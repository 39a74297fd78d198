#pragma once

#include "engine/SystemLanguage.h"

#include <map>
#include <vector>

namespace Fennrook::Texts
{
/// A text resource.
struct CsvFile
{
    std::string name;
    std::string text;
};

/// Texts by code and language. A table's first line names a language for every column but the first, which holds the
/// codes.
class TextsContainer
{
public:
    /// One code's texts, in the order of its table's columns.
    using Row = std::vector<std::pair<SystemLanguage, std::string>>;

    TextsContainer() = default;
    /// Empty when the file gives no table.
    explicit TextsContainer(const CsvFile& csvFile) { Merge(csvFile); }

    /// Nothing for fewer than two lines, or for a header cell that is no language.
    static std::optional<TextsContainer> Read(const CsvFile& csvFile);
    /// Adds those of the file's codes that are not here yet.
    void Merge(const CsvFile& csvFile);

    /// The languages in which the first code has a text.
    std::vector<SystemLanguage> GetLanguages() const;
    /// Null for an unknown code.
    const Row* GetTextCodeLanguagesDictionary(std::string_view textCode) const;
    /// Throws when there is no such text.
    std::string GetText(SystemLanguage language, std::string_view textCode) const;
    /// Empties `text` when there is no such text.
    bool TryGetText(SystemLanguage language, std::string_view textCode, std::string& text) const;

    int GetCodeCount() const { return static_cast<int>(_codes.size()); }
    /// In the order in which they were read.
    const std::vector<std::string>& GetCodes() const { return _codes; }

private:
    /// False when the code is here already.
    bool Add(const std::string& textCode, Row&& row);

    std::map<std::string, Row, std::less<>> _texts;
    std::vector<std::string> _codes;
};
} // namespace Fennrook::Texts
