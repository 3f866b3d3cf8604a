/*
 * Keeps each result as one file named by its key, with the file's modification time standing for
 * its last use. Get renews that time on a hit and Prune deletes by it, while Has leaves it alone.
 */
#include "bake/package/Cache.h"

#include "bake/package/Files.h"

#include <glib.h>

namespace fs = std::filesystem;

namespace
{
const fs::path& Folder()
{
    static const fs::path folder = [] {
        const fs::path path = fs::path(g_get_user_cache_dir()) / "tarnwick" / "bake";
        create_directories(path);
        return path;
    }();
    return folder;
}
} // namespace

bool Cache::Has(const std::string& key)
{
    return exists(Folder() / key);
}

fs::path Cache::Get(const std::string& key, const std::function<std::string()>& make)
{
    const fs::path path = Folder() / key;
    std::error_code missing;
    // One call both tests for the file and marks it as used.
    last_write_time(path, fs::file_time_type::clock::now(), missing);
    if (missing)
    {
        const fs::path lockPath = Folder() / (key + ".lock");
        const FileLock lock(lockPath);
        // Another baker may have made it during the wait for the lock.
        if (!Has(key))
            WriteFile(path, make());
        remove(lockPath);
    }
    return path;
}

void Cache::Prune()
{
    const auto oldest = fs::file_time_type::clock::now() - std::chrono::weeks(3);
    for (const auto& entry : fs::directory_iterator(Folder()))
        if (std::error_code gone; entry.last_write_time(gone) < oldest && !gone)
            remove(entry.path(), gone);
}
