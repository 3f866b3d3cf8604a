#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

/// Named files in one piece: a zip file, or for tests a handful of texts. Every failure throws.
class Archive
{
public:
    virtual ~Archive() = default;

    [[nodiscard]] static std::unique_ptr<Archive> OpenFile(const std::filesystem::path& file);
    /// From the bytes of a zip file.
    [[nodiscard]] static std::unique_ptr<Archive> OpenBytes(std::string bytes);
    /// From pairs of name and content.
    [[nodiscard]] static std::unique_ptr<Archive> FromFiles(std::vector<std::pair<std::string, std::string>> files);

    [[nodiscard]] const std::vector<std::string>& Names() const { return m_Names; }
    /// The content of the file that stands at `index` in Names().
    [[nodiscard]] virtual std::string Read(std::size_t index) const = 0;

protected:
    std::vector<std::string> m_Names;
};
