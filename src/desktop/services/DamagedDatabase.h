#pragma once

#include <filesystem>

namespace Desktop
{
/// Gives a damaged database and its log a new name, "player.db.damaged-1" or the next that is free, and logs it.
/// A `replacement`, if named, takes over the old name; a kill on the way leaves one of the two under that name.
/// Throws std::filesystem::filesystem_error.
void SetAside(const std::filesystem::path& file, const std::filesystem::path& replacement = {});
} // namespace Desktop
