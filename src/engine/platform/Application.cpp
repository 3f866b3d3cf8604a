/*
 * Passes the game's questions and requests about the device on to the installed platform, and
 * screens addresses before the platform may open them. Quitting and the frame rate go another way:
 * they are only noted in shared state, which has to be asked for through the matching getters.
 */
#include "engine/platform/Application.h"

#include "base/Log.h"
#include "base/Statics.h"
#include "engine/platform/Platform.h"

namespace
{
struct Wishes
{
    bool quit = false;
    int frameRate = 0;
};

/// An HTML page that the game has put in its own data folder, such as its help, which the browser reads as it would
/// a web page. Nothing else on the machine is opened this way.
bool IsOwnPage(std::string_view url)
{
    constexpr std::string_view kScheme = "file://";
    if (!url.starts_with(kScheme))
        return false;
    std::error_code error;
    const auto page = std::filesystem::weakly_canonical(std::filesystem::path(url.substr(kScheme.size())), error);
    const auto folder = std::filesystem::weakly_canonical(Application::DataFolder(), error);
    const auto inside = page.lexically_relative(folder);
    return !error && !inside.empty() && *inside.begin() != ".." && page.extension() == ".html" &&
           std::filesystem::is_regular_file(page, error);
}
} // namespace

const DeviceFacts& Application::Device()
{
    return Platform::Current().Facts();
}

NetworkReachability Application::Reachability()
{
    return Platform::Current().Reachability();
}

bool Application::OpenUrl(const std::string& url)
{
    if (url.starts_with("https://") || url.starts_with("http://") || IsOwnPage(url))
        return Platform::Current().OpenUrl(url);
    Log::Warning("\"{0}\" is not a web address and is not opened", url);
    return false;
}

void Application::SetKeepScreenAwake(bool awake)
{
    Platform::Current().KeepScreenAwake(awake);
}

bool Application::IsScreenKeyboardVisible()
{
    return Platform::Current().IsScreenKeyboardVisible();
}

bool Application::HasUserAuthorizedPermission(std::string_view)
{
    return true;
}

void Application::RequestUserPermission(std::string_view) {}

void Application::Quit()
{
    // Only sets the flag, so the caller runs on after this returns.
    Static<Wishes>().quit = true;
}

bool Application::IsQuitRequested()
{
    return Static<Wishes>().quit;
}

void Application::SetTargetFrameRate(int rate)
{
    Static<Wishes>().frameRate = rate;
}

int Application::TargetFrameRate()
{
    return Static<Wishes>().frameRate;
}
