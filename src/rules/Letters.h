#pragma once

#include <string>
#include <string_view>
#include <vector>

// Text is UTF-8 everywhere. A letter is one code point, so text is expected in composed form.
namespace Rules
{

/// The letters of `text`. Each byte that is not part of valid UTF-8 becomes U+FFFD.
std::u32string Decode(std::string_view text);

/// `letters` as UTF-8. A value that is not a Unicode character becomes U+FFFD.
std::string Encode(std::u32string_view letters);

/// One letter as UTF-8.
std::string Encode(char32_t letter);

/// Whether `letter` is a letter of some script, as against a digit, a sign, a space or a control character.
bool IsLetter(char32_t letter);

/// The length of `text` in letters.
int LetterCount(std::string_view text);

/// `text` in upper case, accents kept. The German sharp s becomes "SS".
std::string ToUpper(std::string_view text);

/// The letters of `text`, last to first.
std::string Reversed(std::string_view text);

/// The pieces of `text` between its separators, empty ones included: n separators give n + 1 views into `text`.
std::vector<std::string_view> Split(std::string_view text, char separator);

/// `text` without the ASCII white space at its ends.
std::string_view Trim(std::string_view text);

} // namespace Rules
