#pragma once

#include <filesystem>
#include <string>
#include <string_view>

/// Whole files as strings of bytes, safe on any thread. Failures throw, with the path in the message.
namespace Files
{
using Path = std::filesystem::path;

enum class Access
{
    Ordinary,
    OwnerOnly
};

[[nodiscard]] bool Exists(const Path& path);
[[nodiscard]] std::string Read(const Path& path);
/// Read() without a leading byte-order mark.
[[nodiscard]] std::string ReadText(const Path& path);
/// Returns once the bytes are on the disk. A kill half-way leaves half a file.
void Write(const Path& path, std::string_view bytes, Access access = Access::Ordinary);
/// Writes the path plus "_tmp" and renames that over the target: a kill or a failure leaves the old file or the new.
void WriteAtomically(const Path& path, std::string_view bytes, Access access = Access::Ordinary);
/// Renames in one step, over an existing target, and flushes the folder.
void Replace(const Path& source, const Path& target);

/// `name` inside `folder`, for a name that comes from outside. Throws when it is empty or would leave the folder.
[[nodiscard]] Path Child(const Path& folder, std::string_view name);

[[nodiscard]] Path ExecutableFolder();
/// Where the baked assets lie: "package" beside the folder of the running program.
[[nodiscard]] Path PackageFolder();
} // namespace Files
