#pragma once

#include <string>
#include <string_view>

/// Where the test log goes.
namespace TestServerValues
{
inline constexpr std::string_view ProjectName = "Tarnwick";
/// The test log server's address, ending in a slash. The game sets it for a run: by `--test-log`, or to the server
/// that it runs itself.
[[nodiscard]] const std::string& LogsAddress();
void SetLogsAddress(std::string address);

/// "<address>?project=Tarnwick&partner=<platform>&file=<filename>", with the file name percent-encoded.
[[nodiscard]] std::string GetSendLogAddress(std::string_view filename);
/// "<address>?project=Tarnwick&partner=<platform>&cmd=clear".
[[nodiscard]] std::string GetClearLogsAddress();
} // namespace TestServerValues
