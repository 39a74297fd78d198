#pragma once

#include "rules/WordList.h"

#include <string>
#include <string_view>
#include <vector>

namespace Rules
{

/// Reads word-list files: a title, the alphabet, then "#NAME" headers, each followed by its words, one to a line.
///
/// One reader takes the files of all languages in order, because the open category carries over: the lines before a
/// file's first header go under the last name of the file before. Ending each file with "#LAST" keeps them out of play.
class WordListReader
{
public:
    /// The list in `text`, in upper case. Any text is a list. Words under a repeated or empty name join the next
    /// category.
    WordList Read(std::string_view text);

private:
    void StoreCategory(WordList& list);

    std::string _categoryName;
    std::vector<std::string> _words;
};

/// The lines of a secret-word file that have at least three letters and do not begin with "#", in upper case.
std::vector<std::string> ReadSecretWords(std::string_view text);

} // namespace Rules
