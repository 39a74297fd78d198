/*
 * Walks UTF-8 text one code point at a time, with utf8proc for everything beyond ASCII. Decode,
 * LetterCount and ToUpper shorten a view through TakeLetter until it is empty, and Append does the
 * writing for Encode and ToUpper. Split and Trim return views, so the text they are given must
 * outlive their results.
 */
#include "rules/Letters.h"

#include <utf8proc.h>

#include <algorithm>

namespace Rules
{
namespace
{

constexpr char32_t REPLACEMENT = U'\uFFFD';
constexpr char32_t SHARP_S = U'\u00DF';
constexpr char32_t FIRST_NON_ASCII = 0x80;

/// Removes the first letter from `text`, which is not empty, and returns it.
char32_t TakeLetter(std::string_view& text)
{
    const auto* bytes = reinterpret_cast<const utf8proc_uint8_t*>(text.data());
    if (bytes[0] < FIRST_NON_ASCII)
    {
        text.remove_prefix(1);
        return bytes[0];
    }

    utf8proc_int32_t letter = 0;
    const utf8proc_ssize_t length = utf8proc_iterate(bytes, std::ssize(text), &letter);
    // A malformed sequence gives a negative length. Dropping one byte then keeps the callers'
    // loops moving and lets decoding resume at the next byte.
    text.remove_prefix(length > 0 ? static_cast<size_t>(length) : 1);
    return length > 0 ? static_cast<char32_t>(letter) : REPLACEMENT;
}

void Append(std::string& text, char32_t letter)
{
    if (letter < FIRST_NON_ASCII)
    {
        text += static_cast<char>(letter);
        return;
    }

    // Surrogates and values above U+10FFFF fail here, which leaves only characters that fit the
    // four bytes below.
    if (!utf8proc_codepoint_valid(static_cast<utf8proc_int32_t>(letter)))
        letter = REPLACEMENT;
    utf8proc_uint8_t bytes[4];
    const utf8proc_ssize_t length = utf8proc_encode_char(static_cast<utf8proc_int32_t>(letter), bytes);
    text.append(reinterpret_cast<const char*>(bytes), static_cast<size_t>(length));
}

} // namespace

std::u32string Decode(std::string_view text)
{
    std::u32string letters;
    // A letter takes at least one byte, so the byte count is an upper bound.
    letters.reserve(text.size());
    while (!text.empty())
        letters += TakeLetter(text);
    return letters;
}

std::string Encode(std::u32string_view letters)
{
    std::string text;
    for (const char32_t letter : letters)
        Append(text, letter);
    return text;
}

std::string Encode(char32_t letter)
{
    std::string text;
    Append(text, letter);
    return text;
}

bool IsLetter(char32_t letter)
{
    const utf8proc_category_t category = utf8proc_category(static_cast<utf8proc_int32_t>(letter));
    // The five letter categories are consecutive in utf8proc's enumeration. Combining marks come
    // after them and do not count as letters.
    return category >= UTF8PROC_CATEGORY_LU && category <= UTF8PROC_CATEGORY_LO;
}

int LetterCount(std::string_view text)
{
    int count = 0;
    for (; !text.empty(); ++count)
        TakeLetter(text);
    return count;
}

std::string ToUpper(std::string_view text)
{
    std::string upper;
    upper.reserve(text.size());
    while (!text.empty())
    {
        const char32_t letter = TakeLetter(text);
        // utf8proc_toupper returns a single code point, so the sharp s, which becomes two letters,
        // needs its own branch.
        if (letter < FIRST_NON_ASCII)
            upper += static_cast<char>(letter >= U'a' && letter <= U'z' ? letter - U'a' + U'A' : letter);
        else if (letter == SHARP_S)
            upper += "SS";
        else
            Append(upper, static_cast<char32_t>(utf8proc_toupper(static_cast<utf8proc_int32_t>(letter))));
    }
    return upper;
}

std::string Reversed(std::string_view text)
{
    // Reversing the bytes instead would break letters of more than one byte.
    std::u32string letters = Decode(text);
    std::reverse(letters.begin(), letters.end());
    return Encode(letters);
}

std::vector<std::string_view> Split(std::string_view text, char separator)
{
    std::vector<std::string_view> pieces;
    for (size_t end = text.find(separator); end != std::string_view::npos; end = text.find(separator))
    {
        pieces.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    // What follows the last separator is a piece too: "a#" gives "a" and "".
    pieces.push_back(text);
    return pieces;
}

std::string_view Trim(std::string_view text)
{
    constexpr std::string_view WHITE_SPACE = " \t\n\v\f\r";
    const size_t first = text.find_first_not_of(WHITE_SPACE);
    if (first == std::string_view::npos)
        return {};
    // A character other than white space exists by now, so the second search succeeds too.
    return text.substr(first, text.find_last_not_of(WHITE_SPACE) - first + 1);
}

} // namespace Rules
