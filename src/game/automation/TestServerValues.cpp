/*
 * Builds the log server's request URLs from one process-wide address. Both request builders go
 * through BaseAddress(), which reads the address anew, so a changed one applies from the next URL
 * built.
 */
#include "game/automation/TestServerValues.h"

#include "base/Statics.h"
#include "base/Text.h"
#include "engine/platform/Application.h"

namespace
{
/// The log server that the game runs itself, unless `--test-log` names another.
constexpr std::string_view kDefaultLogsAddress = "http://127.0.0.1:8080/";

struct Address
{
    std::string value{kDefaultLogsAddress};
};

std::string_view PlatformName()
{
    return Application::Device().platform == RuntimePlatform::Android ? "Android" : "Standalone";
}

std::string BaseAddress()
{
    return Static<Address>().value + "?project=" + std::string(TestServerValues::ProjectName) +
           "&partner=" + std::string(PlatformName());
}
} // namespace

const std::string& TestServerValues::LogsAddress()
{
    return Static<Address>().value;
}

void TestServerValues::SetLogsAddress(std::string address)
{
    // BaseAddress() appends "?project=" directly, so the slash is settled here once; an empty
    // address becomes "/".
    if (!address.ends_with('/'))
        address += '/';
    Static<Address>().value = std::move(address);
}

std::string TestServerValues::GetSendLogAddress(std::string_view filename)
{
    // Without the encoding, an "&" in the file name would begin another query parameter.
    return BaseAddress() + "&file=" + Text::PercentEncode(filename);
}

std::string TestServerValues::GetClearLogsAddress()
{
    return BaseAddress() + "&cmd=clear";
}
