#pragma once

#include <filesystem>
#include <string_view>

namespace Desktop
{
/// The player's folder, created if need be and held against other copies of the game for this object's life.
class DataFolder
{
public:
    /// "lettergrid" in the user's XDG data folder. Throws StartupError for a user without a home.
    static std::filesystem::path Default();

    /// Throws StartupError when the folder is in use or cannot be one. A full or read-only disk is no such case.
    explicit DataFolder(std::filesystem::path root);
    ~DataFolder();
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;

    std::filesystem::path operator/(std::string_view name) const { return _root / name; }

private:
    std::filesystem::path _root;
    int _descriptor = -1;
};
} // namespace Desktop
