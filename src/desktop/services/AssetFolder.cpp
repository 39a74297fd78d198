/*
 * Finds the asset folder and resolves names inside it. Locate proposes a folder, the constructor
 * insists that it exists, and then Find treats a missing file as an ordinary result while Require
 * throws.
 */
#include "desktop/services/AssetFolder.h"

#include "desktop/services/Files.h"
#include "desktop/services/StartupError.h"

#include <fmt/core.h>

namespace Desktop
{
std::filesystem::path AssetFolder::Locate()
{
    std::error_code ignored;
    const auto programFolder = std::filesystem::read_symlink("/proc/self/exe", ignored).parent_path();
    const auto beside = programFolder / "assets";
    // A program in /usr/bin gives /usr/share/lettergrid/assets.
    const auto installed = programFolder.parent_path() / "share/lettergrid/assets";
    // The folder beside the program wins when both exist, and also when neither does, so that is
    // the one an error names.
    return !Exists(beside) && Exists(installed) ? installed : beside;
}

AssetFolder::AssetFolder(std::filesystem::path root) : _root(std::move(root))
{
    std::error_code ignored;
    if (!std::filesystem::is_directory(_root, ignored))
        throw StartupError(fmt::format("the asset folder {} is missing", _root.string()));
}

std::optional<std::filesystem::path> AssetFolder::Find(std::string_view resource,
                                                       std::initializer_list<std::string_view> extensions) const
{
    // Joining a path that starts with a slash would discard the root, and ".." could climb out of
    // it.
    if (resource.starts_with('/') || resource.find("..") != std::string_view::npos)
        return std::nullopt;
    // The order of the extensions is the order of preference: the first file that exists is taken.
    for (const std::string_view extension : extensions)
    {
        if (auto file = WithSuffix(_root / resource, extension); Exists(file))
            return file;
    }
    return std::nullopt;
}

std::filesystem::path AssetFolder::Require(std::string_view file) const
{
    auto path = _root / file;
    if (!Exists(path))
        throw StartupError(fmt::format("the asset {} is missing", path.string()));
    return path;
}
} // namespace Desktop
