/*
 * Gives the game its file, directory and compression services through interfaces, with one holder
 * that starts out with the real implementations. Callers reach a service through the container, so
 * a replacement set there takes effect at the next access. Text reading and writing are built on
 * the virtual byte methods, so a class that overrides those changes the text methods as well.
 */
#include "game/core/save/ServicesContainer.h"

#include "base/Files.h"
#include "base/Gzip.h"
#include "base/Statics.h"
#include "base/Text.h"

namespace
{
class Directory final : public IDirectory
{
public:
    bool Exists(const std::filesystem::path& path) override { return std::filesystem::is_directory(path); }
    void CreateDirectory(const std::filesystem::path& path) override { std::filesystem::create_directories(path); }
};

class Compression final : public ICompression
{
public:
    std::string Compress(std::string_view bytes) override { return Gzip::Compress(bytes); }
    std::string Decompress(std::string_view bytes) override { return Gzip::Decompress(bytes); }
};

struct Services
{
    std::unique_ptr<IFile> file = std::make_unique<File>();
    std::unique_ptr<IDirectory> directory = std::make_unique<Directory>();
    std::unique_ptr<ICompression> compression = std::make_unique<Compression>();
};

void RefuseExisting(IFile& files, const IFile::Path& path)
{
    if (files.Exists(path))
        throw std::runtime_error(path.string() + " exists already");
}
} // namespace

void IFile::WriteAllText(const Path& path, std::string_view contents, Encoding encoding)
{
    if (encoding == Encoding::Utf8)
        WriteAllBytes(path, contents);
    else
        WriteAllBytes(path, std::string(Text::kByteOrderMark).append(contents));
}

std::string IFile::ReadAllText(const Path& path)
{
    // Drops the mark that the other encoding puts in front, so both encodings read back as the
    // same text.
    return std::string(Text::WithoutByteOrderMark(ReadAllBytes(path)));
}

bool File::Exists(const Path& path)
{
    return Files::Exists(path);
}

void File::Delete(const Path& path)
{
    std::filesystem::remove(path);
}

void File::Move(const Path& sourceFileName, const Path& destFileName)
{
    RefuseExisting(*this, destFileName);
    // Goes through the virtual Replace, so a derived class that makes Replace fail makes Move fail
    // too.
    Replace(sourceFileName, destFileName);
}

void File::Replace(const Path& sourceFileName, const Path& destFileName)
{
    Files::Replace(sourceFileName, destFileName);
}

void File::Copy(const Path& sourceFileName, const Path& destFileName, bool overwrite)
{
    if (!overwrite)
        RefuseExisting(*this, destFileName);
    // The source is read in full before the destination is touched, so a failed read leaves an
    // existing destination as it was. The write does not pass through WriteAllBytes, so an
    // override of that method has no effect here.
    Files::WriteAtomically(destFileName, ReadAllBytes(sourceFileName));
}

void File::WriteAllBytes(const Path& path, std::string_view bytes)
{
    Files::Write(path, bytes);
}

std::string File::ReadAllBytes(const Path& path)
{
    return Files::Read(path);
}

std::uintmax_t File::Size(const Path& path)
{
    return std::filesystem::file_size(path);
}

IFile& ServicesContainer::File()
{
    return *Static<Services>().file;
}

IDirectory& ServicesContainer::Directory()
{
    return *Static<Services>().directory;
}

ICompression& ServicesContainer::Compression()
{
    return *Static<Services>().compression;
}

// Destroys the service set before, so a reference taken earlier from File() must not be used after
// this call.
void ServicesContainer::SetFile(std::unique_ptr<IFile> service)
{
    Static<Services>().file = std::move(service);
}

void ServicesContainer::SetDirectory(std::unique_ptr<IDirectory> service)
{
    Static<Services>().directory = std::move(service);
}

void ServicesContainer::SetCompression(std::unique_ptr<ICompression> service)
{
    Static<Services>().compression = std::move(service);
}

std::string DeflateStringCompression::Compress(std::string_view text)
{
    return ServicesContainer::Compression().Compress(text);
}

std::string DeflateStringCompression::Decompress(std::string_view bytes)
{
    return ServicesContainer::Compression().Decompress(bytes);
}
