/*
 * Reads and writes whole files, hashes bytes and locks between processes. A failure to open, read
 * or write is thrown as a runtime error.
 */
#include "bake/package/Files.h"

#include <fcntl.h>
#include <glib.h>
#include <sys/file.h>
#include <unistd.h>

#include <fstream>

std::string ReadFile(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    // A file that did not open gets size 0 here, and the read below then fails on the bad stream.
    std::string bytes(file ? file_size(path) : 0, '\0');
    if (!file.read(bytes.data(), std::ssize(bytes)))
        throw std::runtime_error(fmt::format("cannot read {}", path.string()));
    return bytes;
}

void WriteFile(const std::filesystem::path& path, std::string_view bytes)
{
    // The thread id keeps writers of the same path apart.
    const std::string temporary = fmt::format("{}.{}.part", path.string(), gettid());
    std::ofstream file(temporary, std::ios::binary);
    file.write(bytes.data(), std::ssize(bytes)); // NOLINT(bugprone-suspicious-stringview-data-usage): the size goes too
    // Closing flushes, so a full disk shows in the check below.
    file.close();
    if (!file)
    {
        std::filesystem::remove(temporary);
        throw std::runtime_error(fmt::format("cannot write {}", path.string()));
    }
    std::filesystem::rename(temporary, path);
}

std::string Digest(std::string_view bytes)
{
    const std::unique_ptr<char, void (*)(void*)> text(
        g_compute_checksum_for_data(G_CHECKSUM_MD5, reinterpret_cast<const guchar*>(bytes.data()), bytes.size()),
        g_free);
    return text.get();
}

FileLock::FileLock(const std::filesystem::path& path)
    : m_Descriptor(open(path.c_str(), O_CREAT | O_RDWR | O_CLOEXEC, 0644))
{
    if (m_Descriptor < 0)
        throw std::runtime_error(fmt::format("cannot write {}", path.string()));
    // Each FileLock opens the file itself, so the lock also holds between threads of one process.
    // Closing the descriptor releases it.
    flock(m_Descriptor, LOCK_EX);
}

FileLock::~FileLock()
{
    close(m_Descriptor);
}
