/*
 * Small helpers that report a file's failure through the return value instead of a filesystem
 * exception.
 */
#include "desktop/services/Files.h"

#include <fstream>

namespace Desktop
{
std::optional<std::string> ReadFile(const std::filesystem::path& file, std::size_t maxBytes)
{
    std::error_code error;
    const auto size = std::filesystem::file_size(file, error);
    // Checked before the string is allocated, so an oversized file costs no memory.
    if (error || size > maxBytes)
        return std::nullopt;

    std::string content(size, '\0');
    // A file that has shrunk since it was measured gives a short read, which counts as a failure.
    if (!std::ifstream(file, std::ios::binary).read(content.data(), std::ssize(content)))
        return std::nullopt;
    return content;
}

bool ReplaceFile(const std::filesystem::path& file, std::string_view content)
{
    // The draft lies beside the target, so the rename stays within one folder.
    const auto draft = WithSuffix(file, ".new");
    std::ofstream stream(draft, std::ios::binary);
    stream << content;
    stream.close();
    // Closing flushes, so a full disk may show only here, while the target is still untouched.
    if (!stream)
        return false;

    std::error_code error;
    std::filesystem::rename(draft, file, error);
    return !error;
}

bool Exists(const std::filesystem::path& file)
{
    std::error_code ignored;
    return std::filesystem::exists(file, ignored);
}

std::filesystem::path WithSuffix(std::filesystem::path file, std::string_view suffix)
{
    file += suffix;
    return file;
}
} // namespace Desktop
