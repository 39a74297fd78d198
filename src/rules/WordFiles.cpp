/*
 * Reads upper-cased text line by line: a header closes the category before it and opens its own,
 * and the lines after it gather in the reader's fields.
 */
#include "rules/WordFiles.h"

#include "rules/Letters.h"

#include <utility>

namespace Rules
{
namespace
{

constexpr size_t ALPHABET_LINE = 1;
constexpr char HEADER_MARK = '#';
constexpr int MIN_SECRET_WORD_LENGTH = 3;

} // namespace

WordList WordListReader::Read(std::string_view text)
{
    // The lines are views into this string, so it must outlive them; names and words are copied
    // out.
    const std::string upper = ToUpper(text);
    const std::vector<std::string_view> lines = Split(upper, '\n');

    WordList list;
    if (lines.size() > ALPHABET_LINE)
        list.alphabet = Decode(lines[ALPHABET_LINE]);

    for (const std::string_view line : lines)
    {
        if (line.find(HEADER_MARK) != std::string_view::npos)
        {
            // This comes before the new name is set, because the words gathered so far belong to
            // the old one.
            StoreCategory(list);
            _categoryName = Split(line, HEADER_MARK)[1];
        }
        else if (!_categoryName.empty())
        {
            _words.emplace_back(line);
        }
    }
    // No header follows to close the last category. Its name stays set for the next call.
    StoreCategory(list);
    return list;
}

void WordListReader::StoreCategory(WordList& list)
{
    if (!_categoryName.empty() && !list.Find(_categoryName))
        list.categories.push_back({_categoryName, std::exchange(_words, {})});
}

std::vector<std::string> ReadSecretWords(std::string_view text)
{
    const std::string upper = ToUpper(text);
    std::vector<std::string> words;
    for (const std::string_view line : Split(upper, '\n'))
    {
        if (LetterCount(line) >= MIN_SECRET_WORD_LENGTH && !line.starts_with(HEADER_MARK))
            words.emplace_back(line);
    }
    return words;
}

} // namespace Rules
