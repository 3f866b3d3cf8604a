/*
 * Makes the game's data folder ready and holds an flock on it until the object is destroyed. The
 * constructor goes from making the folder to checking access to locking it, and throws at the
 * first step that rules the folder out. The two static functions work out paths from the
 * environment alone and touch no file.
 */
#include "host/platform/DataFolder.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstring>

DataFolder::DataFolder(const std::filesystem::path& path) : m_Path(std::filesystem::absolute(path))
{
    const auto unusable = [&](std::string_view reason) {
        return std::runtime_error(fmt::format("Cannot use the data folder {}: {}", m_Path.string(), reason));
    };
    std::error_code error;
    // True only when the folder was made just now, so one that was already there keeps its
    // permissions.
    if (std::filesystem::create_directories(m_Path, error))
        std::filesystem::permissions(m_Path, std::filesystem::perms::owner_all, error);
    if (error)
        throw unusable(error.message());
    if (access(m_Path.c_str(), R_OK | W_OK | X_OK) != 0)
        throw unusable(std::strerror(errno));

    // The lock is on the folder itself: it leaves no file behind, and ends with the process however that ends.
    m_Lock = open(m_Path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (m_Lock < 0)
        throw unusable(std::strerror(errno));
    if (flock(m_Lock, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK)
    {
        // The destructor does not run when the constructor throws, so the descriptor is closed
        // here.
        close(m_Lock);
        throw unusable("another copy of the game is running on it");
    }
}

DataFolder::~DataFolder()
{
    close(m_Lock);
}

std::filesystem::path DataFolder::DefaultPath()
{
    // A relative value is passed over: "data" here leads on to HOME and .local/share/tarnwick.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/')
        return std::filesystem::path(data) / "tarnwick";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local/share/tarnwick";
    throw std::runtime_error("There is no home folder: name a data folder with --data-dir");
}

std::filesystem::path DataFolder::CachePath(std::string_view name)
{
    if (const char* cache = std::getenv("XDG_CACHE_HOME"); cache && *cache == '/')
        return std::filesystem::path(cache) / "tarnwick" / name;
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".cache/tarnwick" / name;
    return {};
}
