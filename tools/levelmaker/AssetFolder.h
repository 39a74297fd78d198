#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace LevelMaker
{

/// The number of languages, and so of word lists and level files.
inline constexpr int LANGUAGE_COUNT = 8;

/// The difficulty table's path in the asset folder.
inline constexpr std::string_view DIFFICULTY_FILE = "BoardDifficulty.json";

/// The path of a language's word list in the asset folder.
std::string WordListFile(int language);

/// The path of a language's level file in the asset folder.
std::string LevelFile(int language);

/// The game's assets on disk. Failures throw `std::runtime_error`.
class AssetFolder
{
public:
    explicit AssetFolder(std::filesystem::path root);

    /// The content of `file`; none when it cannot be opened.
    std::optional<std::string> TryRead(std::string_view file) const;

    /// The content of `file`, which must exist.
    std::string Read(std::string_view file) const;

    /// Creates or replaces `file`, and its folder if need be.
    void Write(std::string_view file, std::string_view content) const;

private:
    std::filesystem::path _root;
};

} // namespace LevelMaker
