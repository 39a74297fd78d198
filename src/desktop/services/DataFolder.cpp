/*
 * Picks the player's folder and keeps other copies of the game out of it with an exclusive lock.
 * The lock hangs on a descriptor that the constructor opens and the destructor closes.
 */
#include "desktop/services/DataFolder.h"

#include "desktop/services/StartupError.h"

#include <fmt/core.h>

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace Desktop
{
std::filesystem::path DataFolder::Default()
{
    // A relative XDG_DATA_HOME is ignored, as the XDG standard asks, and HOME is tried.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && data[0] == '/')
        return std::filesystem::path(data) / "lettergrid";
    if (const char* home = std::getenv("HOME"); home && home[0] != '\0')
        return std::filesystem::path(home) / ".local/share/lettergrid";
    throw StartupError("HOME is not set; name a data folder with --data-dir");
}

DataFolder::DataFolder(std::filesystem::path root) : _root(std::move(root))
{
    std::error_code error;
    std::filesystem::create_directories(_root, error);
    // No lock is taken here, and the descriptor stays -1, so the destructor closes nothing.
    if (error == std::errc::read_only_file_system || error == std::errc::no_space_on_device)
        return;

    // A lock on the folder itself needs no write access, and the system lifts it however the process ends.
    _descriptor = open(_root.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (_descriptor < 0)
    {
        // Why the folder could not be created says more than why it could not then be opened.
        const auto reason = error ? error : std::error_code(errno, std::generic_category());
        throw StartupError(fmt::format("cannot use the data folder {}: {}", _root.string(), reason.message()));
    }
    // Only a lock held elsewhere is fatal; a file system that does not support locks is let
    // through.
    if (flock(_descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK)
    {
        // The destructor does not run for an object whose constructor throws.
        close(_descriptor);
        throw StartupError(fmt::format("the data folder {} is in use by another copy of the game", _root.string()));
    }
}

DataFolder::~DataFolder()
{
    if (_descriptor >= 0)
        close(_descriptor);
}
} // namespace Desktop
