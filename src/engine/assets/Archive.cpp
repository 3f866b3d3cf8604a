/*
 * Gives zip files and in-memory texts the same face: a list of names, and a read by position in
 * that list. Both kinds fill m_Names when they are made, and Read relies on its order matching
 * that of the contents. A zip is listed at once but unpacked one file at a time, on each Read.
 */
#include "engine/assets/Archive.h"

#include <zip.h>

#include <stdexcept>

namespace
{
// 268435456 bytes. A file that claims more is refused before memory is set aside for it.
constexpr zip_uint64_t kLargestFile = 256 << 20;

class ZipArchive final : public Archive
{
public:
    explicit ZipArchive(const std::filesystem::path& file)
    {
        zip_error_t error{};
        Open(zip_source_file_create(file.c_str(), 0, -1, &error), error);
    }

    explicit ZipArchive(std::string bytes) : m_Bytes(std::move(bytes))
    {
        zip_error_t error{};
        // The zip library reads straight from m_Bytes and neither copies nor frees it.
        Open(zip_source_buffer_create(m_Bytes.data(), m_Bytes.size(), 0, &error), error);
    }

    std::string Read(std::size_t index) const override
    {
        zip_stat_t stat;
        const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(m_Zip.get(), index, 0),
                                                                      zip_fclose);
        if (file && zip_stat_index(m_Zip.get(), index, 0, &stat) == 0 && stat.size <= kLargestFile)
        {
            // The checksum is tested only by a read that meets the end of the file.
            std::string content(stat.size, '\0');
            char beyond = 0;
            if (zip_fread(file.get(), content.data(), stat.size) == std::ssize(content) &&
                zip_fread(file.get(), &beyond, 1) == 0)
                return content;
        }
        // An index past the end also arrives here, and at() then throws std::out_of_range instead.
        throw std::runtime_error(m_Names.at(index) + " is damaged");
    }

private:
    void Open(zip_source_t* source, zip_error_t& error)
    {
        m_Zip.reset(source ? zip_open_from_source(source, ZIP_RDONLY, &error) : nullptr);
        if (!m_Zip)
        {
            // Copied first, because zip_error_fini frees the text.
            const std::string reason = zip_error_strerror(&error);
            zip_error_fini(&error);
            // Only a successful open takes over the source; after a failure it is still ours to
            // free.
            zip_source_free(source);
            throw std::runtime_error(reason);
        }
        for (zip_int64_t index = 0; index < zip_get_num_entries(m_Zip.get(), 0); ++index)
        {
            const char* name = zip_get_name(m_Zip.get(), static_cast<zip_uint64_t>(index), 0);
            // An entry without a readable name is kept as an empty one, so that positions in
            // m_Names stay equal to zip indices.
            m_Names.emplace_back(name ? name : "");
        }
    }

    // Must stand before m_Zip: members are destroyed in reverse order, and the open zip still
    // points into these bytes.
    std::string m_Bytes;
    std::unique_ptr<zip_t, decltype(&zip_discard)> m_Zip{nullptr, zip_discard};
};

class MemoryArchive final : public Archive
{
public:
    explicit MemoryArchive(std::vector<std::pair<std::string, std::string>> files)
    {
        for (auto& [name, content] : files)
        {
            m_Names.push_back(std::move(name));
            m_Contents.push_back(std::move(content));
        }
    }

    std::string Read(std::size_t index) const override { return m_Contents.at(index); }

private:
    std::vector<std::string> m_Contents;
};
} // namespace

std::unique_ptr<Archive> Archive::OpenFile(const std::filesystem::path& file)
{
    return std::make_unique<ZipArchive>(file);
}

std::unique_ptr<Archive> Archive::OpenBytes(std::string bytes)
{
    return std::make_unique<ZipArchive>(std::move(bytes));
}

std::unique_ptr<Archive> Archive::FromFiles(std::vector<std::pair<std::string, std::string>> files)
{
    return std::make_unique<MemoryArchive>(std::move(files));
}
