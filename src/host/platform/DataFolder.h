#pragma once

#include <filesystem>
#include <string_view>

/// The folder of the player's files, held against a second copy of the game for as long as this object lives.
class DataFolder
{
public:
    /// Makes the folder if it is missing. Throws a one-line reason when it is unwritable or in use.
    explicit DataFolder(const std::filesystem::path& path);
    DataFolder(const DataFolder&) = delete;
    ~DataFolder();

    /// "tarnwick" in the XDG data folder.
    [[nodiscard]] static std::filesystem::path DefaultPath();
    /// `name` in "tarnwick" in the XDG cache folder, for what the game makes again where it is gone; none without a
    /// home.
    [[nodiscard]] static std::filesystem::path CachePath(std::string_view name);

    /// Absolute.
    [[nodiscard]] const std::filesystem::path& Path() const { return m_Path; }

private:
    std::filesystem::path m_Path;
    int m_Lock = -1;
};
