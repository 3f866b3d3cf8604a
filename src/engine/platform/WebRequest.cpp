#include "engine/platform/WebRequest.h"

#include "base/Files.h"
#include "engine/Frame.h"
#include "engine/platform/Platform.h"

namespace
{
constexpr std::string_view kFileScheme = "file://";

bool IsInside(const Files::Path& path, const Files::Path& folder)
{
    // From /data, the path /data/a/b gives "a/b" and is inside, while /other/b gives "../other/b"
    // and is not.
    const Files::Path relative = std::filesystem::relative(path, folder);
    return !relative.empty() && *relative.begin() != "..";
}

void ReadFile(WebTransfer& transfer)
{
    // Set before anything can fail, so that a refused or unreadable file also counts as done, with
    // its error filled in.
    transfer.done = true;
    try
    {
        const Files::Path path = transfer.url.substr(kFileScheme.size());
        if (IsInside(path, Application::Device().packageFolder) || IsInside(path, Application::DataFolder()))
            transfer.response = Files::Read(path);
        else
            transfer.error = "The file lies outside the game's folders";
    }
    catch (const std::exception& exception)
    {
        transfer.error = exception.what();
    }
}

void PollWebRequests()
{
    // Frames may run without a platform, and `Current` would throw then.
    if (Platform::Exists())
        Platform::Current().Web().Poll(static_cast<double>(Time::RealDeltaTime()));
}
REGISTER_FRAME_STEP(FramePhase::Services, PollWebRequests);
} // namespace

WebRequest::WebRequest(WebTransfer transfer) : m_Transfer(std::make_shared<WebTransfer>(std::move(transfer)))
{
    if (Url().starts_with(kFileScheme))
        ReadFile(*m_Transfer);
    else
        Platform::Current().Web().Start(m_Transfer);
}

WebRequest WebRequest::Get(std::string url)
{
    return WebRequest({std::move(url)});
}

WebRequest WebRequest::Post(std::string url, std::string body, WebLimits limits)
{
    return WebRequest({std::move(url), std::move(body), limits});
}

std::string WebRequest::FileUrl(const std::filesystem::path& path)
{
    // The path is not escaped, and `ReadFile` takes what follows the scheme just as literally, so
    // the two must change together.
    return std::string(kFileScheme) + path.string();
}
