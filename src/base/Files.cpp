/*
 * Reads and writes whole files through system calls. Descriptor owns the open file and turns a
 * failed call into an exception that names the path. WriteAtomically chains the rest: Write fills
 * and flushes a temporary file, then Replace renames it over the target and flushes the folder.
 */
#include "base/Files.h"

#include "base/Text.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <system_error>

namespace
{
/// An open file that closes itself and turns failed calls into exceptions.
class Descriptor
{
public:
    Descriptor(Files::Path path, int flags, mode_t mode = 0) : m_Path(std::move(path))
    {
        m_Number = Checked([&] { return open(m_Path.c_str(), flags | O_CLOEXEC, mode); });
    }
    Descriptor(const Descriptor&) = delete;
    ~Descriptor() { close(m_Number); }

    /// Calls a system function that takes the descriptor first.
    auto Call(auto function, auto... arguments) const
    {
        return Checked([&] { return function(m_Number, arguments...); });
    }

private:
    template <class Function>
    std::invoke_result_t<Function> Checked(Function function) const
    {
        // Repeats a call that a signal has interrupted (EINTR).
        const auto result = TEMP_FAILURE_RETRY(function());
        if (result < 0)
            throw std::system_error(errno, std::generic_category(), m_Path.string());
        return result;
    }

    Files::Path m_Path;
    int m_Number = -1;
};
} // namespace

bool Files::Exists(const Path& path)
{
    std::error_code ignored;
    // With an error code, a path that cannot be examined counts as missing instead of throwing.
    return std::filesystem::is_regular_file(path, ignored);
}

std::string Files::Read(const Path& path)
{
    const Descriptor file(path, O_RDONLY);
    std::string bytes;
    char block[65536];
    // A read may return less than a block; only 0 means the end.
    while (const auto count = file.Call(read, &block[0], sizeof block))
        bytes.append(block, count);
    return bytes;
}

std::string Files::ReadText(const Path& path)
{
    return std::string(Text::WithoutByteOrderMark(Read(path)));
}

void Files::Write(const Path& path, std::string_view bytes, Access access)
{
    const mode_t mode = access == Access::OwnerOnly ? 0600 : 0666;
    const Descriptor file(path, O_WRONLY | O_CREAT | O_TRUNC, mode);
    // A file that was already there has kept its own mode.
    if (access == Access::OwnerOnly)
        file.Call(fchmod, mode);
    // One call may take only part of the bytes, so the loop goes on from there.
    while (!bytes.empty())
        bytes.remove_prefix(file.Call(write, bytes.data(), bytes.size()));
    file.Call(fsync);
}

void Files::WriteAtomically(const Path& path, std::string_view bytes, Access access)
{
    const Path temporary = Path(path) += "_tmp";
    try
    {
        Write(temporary, bytes, access);
        Replace(temporary, path);
    }
    catch (...)
    {
        unlink(temporary.c_str());
        throw;
    }
}

void Files::Replace(const Path& source, const Path& target)
{
    std::filesystem::rename(source, target);
    // The new name is stored in the folder, so that is flushed too. absolute() matters for a bare
    // "a.txt", whose parent path is empty.
    Descriptor(std::filesystem::absolute(target).parent_path(), O_RDONLY | O_DIRECTORY).Call(fsync);
}

Files::Path Files::Child(const Path& folder, std::string_view name)
{
    const Path relative(name);
    // Looks at whole components: "a..b" passes, while "a/../b" is refused though it would stay
    // inside. A NUL would cut the name short in system calls.
    if (name.empty() || name.find('\0') != std::string_view::npos || relative.is_absolute() ||
        std::find(relative.begin(), relative.end(), "..") != relative.end())
        throw std::runtime_error("\"" + relative.string() + "\" is not a name inside " + folder.string());
    return folder / relative;
}

Files::Path Files::ExecutableFolder()
{
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

Files::Path Files::PackageFolder()
{
    // For /opt/game/bin/run this is /opt/game/package.
    return ExecutableFolder().parent_path() / "package";
}
