/*
 * Answers the game's questions about the machine and carries out its requests through SDL and
 * POSIX calls. The constructor gathers the lasting facts once and connects the notifier to
 * m_Android, while the clock and the network are asked anew on each call. Failures to open an
 * address or show a dialog are logged and returned to the caller, not thrown.
 */
#include "host/platform/DesktopPlatform.h"

#include "base/Files.h"
#include "base/Log.h"
#include "base/Text.h"
#include "engine/input/Input.h"

#include <SDL.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <unistd.h>

namespace
{
SystemLanguage UsersLanguage()
{
    using enum SystemLanguage;
    constexpr std::pair<std::string_view, SystemLanguage> kCodes[] = {{"en", English}, {"ru", Russian}, {"de", German},
                                                                      {"fr", French},  {"es", Spanish}, {"it", Italian},
                                                                      {"ja", Japanese}};

    // SDL gives one block that a single SDL_free releases. The list ends with an entry whose
    // language is null, so the check below also covers an empty list.
    const std::unique_ptr<SDL_Locale, void (*)(void*)> locales(SDL_GetPreferredLocales(), SDL_free);
    if (!locales || !locales->language)
        return English;
    // Only the first preference counts: "pl" followed by "de" gives Unknown, not German.
    for (const auto& [code, language] : kCodes)
        if (code == locales->language)
            return language;
    return Unknown;
}

/// "Tarnwick" in the user's pictures, if there is such a folder.
Files::Path GalleryFolder()
{
    const char* home = std::getenv("HOME");
    std::error_code ignored;
    // With the error code, a folder that cannot be looked at counts as missing instead of
    // throwing.
    const bool found = home && std::filesystem::is_directory(Files::Path(home) / "Pictures", ignored);
    return found ? Files::Path(home) / "Pictures/Tarnwick" : Files::Path();
}

/// SDL opens an address by xdg-open on Linux, in a process of its own that reports nothing back: without the program,
/// no page would come and nobody would know.
bool HasUrlOpener()
{
#ifdef __linux__
    const char* path = std::getenv("PATH");
    // An empty entry would turn into "/xdg-open" at the root, so it is skipped.
    for (const std::string& folder : Text::Split(path ? path : "", ':'))
        if (!folder.empty() && access((folder + "/xdg-open").c_str(), X_OK) == 0)
            return true;
    return false;
#else
    return true;
#endif
}

bool HasNetworkLink()
{
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0)
        return false;
    const std::unique_ptr<ifaddrs, void (*)(ifaddrs*)> links(first, freeifaddrs);
    // Comparing under both flags asks for a link that is running and is not loopback. It tells of
    // a link, not of whether the internet answers.
    for (const ifaddrs* link = first; link; link = link->ifa_next)
        if ((link->ifa_flags & (IFF_RUNNING | IFF_LOOPBACK)) == IFF_RUNNING)
            return true;
    return false;
}
} // namespace

void DropPressesMadeDuringDialog()
{
    // Fetches what the system still holds first; otherwise those presses would enter the queue
    // after the flush.
    SDL_PumpEvents();
    for (const SDL_EventType press :
         {SDL_KEYDOWN, SDL_TEXTEDITING, SDL_TEXTINPUT, SDL_MOUSEBUTTONDOWN, SDL_MOUSEWHEEL, SDL_FINGERDOWN})
        SDL_FlushEvent(press);
    Input::DropWaitingPresses();
}

DesktopPlatform::DesktopPlatform(const Settings& settings)
    : m_Facts{.dataFolder = settings.dataFolder,
              .packageFolder = Files::PackageFolder(),
              .serverPath = settings.serverPath,
              .appVersion = settings.appVersion,
              .language = UsersLanguage(),
              .memoryMegabytes = SDL_GetSystemRAM()}
{
#ifndef NDEBUG
    m_Facts.debugBuild = true;
#endif
    m_Android.SetDeepLink(settings.deepLink);
    // m_Notifier is declared before m_Android and so is destroyed after it, which keeps this
    // pointer valid for m_Android's whole life.
    m_Android.SetNotifier(&m_Notifier);
    m_Android.SetGalleryFolder(GalleryFolder());
}

DateTime DesktopPlatform::Now() const
{
    return m_HeldClock.value_or(std::chrono::time_point_cast<Ticks>(std::chrono::system_clock::now()));
}

NetworkReachability DesktopPlatform::Reachability() const
{
    // The local server is within reach without any network.
    return CurlClient::IsLoopback(m_Facts.serverPath) || HasNetworkLink() ? NetworkReachability::ViaLocalAreaNetwork
                                                                          : NetworkReachability::NotReachable;
}

// True means that the opener was started, not that a page came up.
bool DesktopPlatform::OpenUrl(const std::string& url)
{
    if (!HasUrlOpener())
    {
        Log::Warning("Cannot open {0}: the system has no program that opens addresses", url);
        return false;
    }
    if (SDL_OpenURL(url.c_str()) != 0)
    {
        Log::Warning("Cannot open {0}: {1}", url, SDL_GetError());
        return false;
    }
    return true;
}

void DesktopPlatform::SetClipboardText(const std::string& text)
{
    SDL_SetClipboardText(text.c_str());
}

void DesktopPlatform::KeepScreenAwake(bool awake)
{
    awake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

// Blocks until the box is answered. None means that no box could be shown, which a caller must
// tell apart from a no.
std::optional<bool> DesktopPlatform::Ask(const std::string& question, const std::string& yes, const std::string& no)
{
    constexpr int kYes = 1;
    const SDL_MessageBoxButtonData buttons[] = {{SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, kYes, yes.c_str()},
                                                {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, 0, no.c_str()}};
    // The flag for the order keeps yes on the left and no on the right.
    const SDL_MessageBoxData box{SDL_MESSAGEBOX_INFORMATION | SDL_MESSAGEBOX_BUTTONS_LEFT_TO_RIGHT,
                                 SDL_GL_GetCurrentWindow(),
                                 "Tarnwick",
                                 question.c_str(),
                                 std::size(buttons),
                                 buttons};
    int chosen = 0;
    if (SDL_ShowMessageBox(&box, &chosen) != 0)
    {
        // Without a message system of the desktop, or without the helper that it needs, no box will ever come up.
        static bool told = false;
        if (!std::exchange(told, true))
            Log::Warning("The system cannot show its dialog: {}", SDL_GetError());
        return std::nullopt;
    }
    // Each press of the back key meanwhile would otherwise put the question again once it is answered.
    DropPressesMadeDuringDialog();
    // Anything but the id of yes is a no, including a box closed without a button.
    return chosen == kYes;
}
