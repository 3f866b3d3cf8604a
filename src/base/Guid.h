#pragma once

#include <string>

/// Identifiers from the system's secure random source, safe on any thread.
namespace Guid
{
/// A random GUID in its 36-character form.
[[nodiscard]] std::string New();
/// Lower-case hexadecimal digits, fit for a secret.
[[nodiscard]] std::string RandomHex(int digits);
} // namespace Guid
