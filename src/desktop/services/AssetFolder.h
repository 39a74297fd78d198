#pragma once

#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string_view>

namespace Desktop
{
/// The folder of the files that are shipped with the game.
class AssetFolder
{
public:
    /// "assets" beside the running program or, once installed, "../share/lettergrid/assets" from there.
    /// With neither there, the first.
    static std::filesystem::path Locate();

    /// Throws StartupError when there is no such folder.
    explicit AssetFolder(std::filesystem::path root);

    /// The file of a resource path, with the first extension that exists. No path leads out of the folder.
    std::optional<std::filesystem::path> Find(std::string_view resource,
                                              std::initializer_list<std::string_view> extensions) const;
    /// For a file that the game cannot start without: throws StartupError when it is missing.
    std::filesystem::path Require(std::string_view file) const;

private:
    std::filesystem::path _root;
};
} // namespace Desktop
