#pragma once

#include <filesystem>

namespace Desktop
{
/// Gives `file` a second name, `secondName`, without copying it. False where the file system cannot.
using SecondName = bool (*)(const std::filesystem::path& file, const std::filesystem::path& secondName);

/// A hard link.
bool HardLink(const std::filesystem::path& file, const std::filesystem::path& secondName);

/// Gives a damaged database and its log a new name, "player.db.damaged-1" or the next that is free, and logs it.
/// A `replacement`, if named, takes over the old name in one rename, the only step that changes what lies under it:
/// until then the damaged file keeps that name too, through `secondName` or else as a copy, so that a kill on the
/// way leaves one of the two there. Throws std::filesystem::filesystem_error.
void SetAside(const std::filesystem::path& file, const std::filesystem::path& replacement = {},
              SecondName secondName = HardLink);

/// Puts a copy of `copy` under the name of `file`, which is missing, in one rename. A log that the missing file left
/// is set aside first, as SetAside would. Throws std::filesystem::filesystem_error.
void PutBack(const std::filesystem::path& file, const std::filesystem::path& copy);
} // namespace Desktop
