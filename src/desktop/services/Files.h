#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Desktop
{
/// Nothing for a file that is missing, unreadable, longer than `maxBytes` or not a regular file.
std::optional<std::string> ReadFile(const std::filesystem::path& file, std::size_t maxBytes);

/// Leaves either the old content or the new, never a part. False when the old one stays.
bool ReplaceFile(const std::filesystem::path& file, std::string_view content);

/// False also for a file that cannot be looked at.
bool Exists(const std::filesystem::path& file);

/// "player.db" and "-wal" give "player.db-wal".
std::filesystem::path WithSuffix(std::filesystem::path file, std::string_view suffix);
} // namespace Desktop
