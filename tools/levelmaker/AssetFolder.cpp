/*
 * Reads and writes whole files under one root folder and builds the relative paths of the
 * per-language ones. Both directions use binary mode, so the bytes read back are exactly those
 * written, whatever the platform's line endings.
 */
#include "AssetFolder.h"

#include <fmt/core.h>

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace LevelMaker
{

std::string WordListFile(int language)
{
    return fmt::format("Languages/language{}.txt", language);
}

std::string LevelFile(int language)
{
    return fmt::format("GenBoard/language{}.txt", language);
}

AssetFolder::AssetFolder(std::filesystem::path root) : _root(std::move(root)) {}

std::optional<std::string> AssetFolder::TryRead(std::string_view file) const
{
    std::ifstream stream(_root / file, std::ios::binary);
    if (!stream)
        return std::nullopt;
    std::ostringstream content;
    // An empty file inserts nothing here and so gives an empty string; none is kept for a file
    // that did not open.
    content << stream.rdbuf();
    return content.str();
}

std::string AssetFolder::Read(std::string_view file) const
{
    std::optional<std::string> content = TryRead(file);
    if (!content)
        throw std::runtime_error(fmt::format("cannot read {}", (_root / file).string()));
    return std::move(*content);
}

void AssetFolder::Write(std::string_view file, std::string_view content) const
{
    const std::filesystem::path path = _root / file;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream stream(path, std::ios::binary);
    // Flushing inside the test brings out a write error while it can still throw; the stream's
    // destructor would swallow it.
    if (!(stream << content << std::flush))
        throw std::runtime_error(fmt::format("cannot write {}", path.string()));
}

} // namespace LevelMaker
