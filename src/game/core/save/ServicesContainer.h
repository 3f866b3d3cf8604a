#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

/// The game's way to its files. Bytes and texts are both strings; every failure throws.
class IFile
{
public:
    using Path = std::filesystem::path;

    virtual ~IFile() = default;

    [[nodiscard]] virtual bool Exists(const Path& path) = 0;
    /// Harmless when there is no such file.
    virtual void Delete(const Path& path) = 0;
    /// Fails when the destination exists.
    virtual void Move(const Path& sourceFileName, const Path& destFileName) = 0;
    /// Renames over the destination in one step, so that there is never a moment without it.
    virtual void Replace(const Path& sourceFileName, const Path& destFileName) = 0;
    virtual void Copy(const Path& sourceFileName, const Path& destFileName, bool overwrite) = 0;
    /// Returns once the bytes are on the disk.
    virtual void WriteAllBytes(const Path& path, std::string_view bytes) = 0;
    [[nodiscard]] virtual std::string ReadAllBytes(const Path& path) = 0;
    [[nodiscard]] virtual std::uintmax_t Size(const Path& path) = 0;

    enum class Encoding
    {
        Utf8,
        Utf8WithByteOrderMark
    };
    void WriteAllText(const Path& path, std::string_view contents, Encoding encoding = Encoding::Utf8);
    /// Without a leading byte-order mark.
    [[nodiscard]] std::string ReadAllText(const Path& path);
};

class IDirectory
{
public:
    virtual ~IDirectory() = default;

    [[nodiscard]] virtual bool Exists(const std::filesystem::path& path) = 0;
    virtual void CreateDirectory(const std::filesystem::path& path) = 0;
};

class ICompression
{
public:
    virtual ~ICompression() = default;

    [[nodiscard]] virtual std::string Compress(std::string_view bytes) = 0;
    [[nodiscard]] virtual std::string Decompress(std::string_view bytes) = 0;
};

/// The machine's own file system. A test derives from it to make single steps fail.
class File : public IFile
{
public:
    bool Exists(const Path& path) override;
    void Delete(const Path& path) override;
    void Move(const Path& sourceFileName, const Path& destFileName) override;
    void Replace(const Path& sourceFileName, const Path& destFileName) override;
    void Copy(const Path& sourceFileName, const Path& destFileName, bool overwrite) override;
    void WriteAllBytes(const Path& path, std::string_view bytes) override;
    std::string ReadAllBytes(const Path& path) override;
    std::uintmax_t Size(const Path& path) override;
};

/// The three replaceable services of the process.
namespace ServicesContainer
{
[[nodiscard]] IFile& File();
[[nodiscard]] IDirectory& Directory();
[[nodiscard]] ICompression& Compression();

void SetFile(std::unique_ptr<IFile> service);
void SetDirectory(std::unique_ptr<IDirectory> service);
void SetCompression(std::unique_ptr<ICompression> service);
} // namespace ServicesContainer

/// Gzip for the texts that are exchanged with the server.
namespace DeflateStringCompression
{
[[nodiscard]] std::string Compress(std::string_view text);
[[nodiscard]] std::string Decompress(std::string_view bytes);
} // namespace DeflateStringCompression
