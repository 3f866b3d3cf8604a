/*
 * Makes a randomly named folder in the system's temporary directory and deletes it with its
 * contents on destruction.
 */
#pragma once

#include "base/Guid.h"

#include <filesystem>

/// A fresh folder that goes away with this object.
class TemporaryFolder
{
public:
    TemporaryFolder() { std::filesystem::create_directory(m_Path); }
    TemporaryFolder(const TemporaryFolder&) = delete;
    ~TemporaryFolder()
    {
        // With an error code remove_all reports failure there instead of throwing, which would end
        // the process from a destructor.
        std::error_code ignored;
        std::filesystem::remove_all(m_Path, ignored);
    }

    [[nodiscard]] const std::filesystem::path& Path() const { return m_Path; }
    [[nodiscard]] std::filesystem::path operator/(const std::filesystem::path& name) const { return m_Path / name; }

private:
    std::filesystem::path m_Path = std::filesystem::temp_directory_path() / ("tarnwick-" + Guid::RandomHex(12));
};
