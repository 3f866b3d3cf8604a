#pragma once

#include <filesystem>
#include <string>
#include <string_view>

std::string ReadFile(const std::filesystem::path& path);

/// Writes under another name and then renames, so that nobody ever reads half a file.
void WriteFile(const std::filesystem::path& path, std::string_view bytes);

/// A hash of the bytes, in hex.
std::string Digest(std::string_view bytes);

/// Holds a lock file against other threads and other bakers for as long as it lives.
class FileLock
{
public:
    explicit FileLock(const std::filesystem::path& path);
    FileLock(const FileLock&) = delete;
    ~FileLock();

private:
    int m_Descriptor;
};
