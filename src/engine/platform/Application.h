#pragma once

#include <filesystem>
#include <string>
#include <string_view>

enum class RuntimePlatform
{
    /// The Android bridges run. The desktop counts as this, because a stand-in answers them.
    Android,
    Standalone
};

enum class SystemLanguage
{
    English,
    Russian,
    German,
    French,
    Spanish,
    Italian,
    Japanese,
    Unknown
};

enum class NetworkReachability
{
    NotReachable,
    ViaCarrierDataNetwork,
    ViaLocalAreaNetwork
};

/// What is fixed for one run of the program.
struct DeviceFacts
{
    RuntimePlatform platform = RuntimePlatform::Android;
    /// The persistent data folder: profile, preferences and logs.
    std::filesystem::path dataFolder;
    /// The baked assets, with the bundles under "AssetBundles".
    std::filesystem::path packageFolder;
    /// The game server's address without a closing slash; empty when the game runs without one.
    std::string serverPath;
    std::string appVersion = "1.0.0";
    bool debugBuild = false;
    SystemLanguage language = SystemLanguage::English;
    int memoryMegabytes = 0;
    float dotsPerInch = 96;
    std::string deviceModel = "Desktop";
    std::string deviceName = "Desktop";
    std::string operatingSystem = "Linux";
};

/// The running program and the machine under it.
namespace Application
{
[[nodiscard]] const DeviceFacts& Device();
[[nodiscard]] inline const std::filesystem::path& DataFolder()
{
    return Device().dataFolder;
}
[[nodiscard]] NetworkReachability Reachability();

/// Shows a web page in the player's browser, or a page of the game's own in its data folder by its file:// address.
/// An address of any other kind is refused with a warning. False when it is refused or the system has nothing that
/// could show it.
bool OpenUrl(const std::string& url);
void SetKeepScreenAwake(bool awake);
/// Whether the system's keyboard stands on the screen, over the lower part of the game; never on the desktop.
[[nodiscard]] bool IsScreenKeyboardVisible();

/// Whether the player allows what a permission of the system, such as writing to shared storage, covers. The
/// desktop asks for none, so everything is allowed there.
[[nodiscard]] bool HasUserAuthorizedPermission(std::string_view permission);
/// Puts the question to the player where the system asks it; the desktop has nothing to ask.
void RequestUserPermission(std::string_view permission);

/// The host ends the program normally after this frame.
void Quit();
[[nodiscard]] bool IsQuitRequested();

/// Frames per second that the host paces itself to. With 0, as at first, it does not sleep between frames.
void SetTargetFrameRate(int rate);
[[nodiscard]] int TargetFrameRate();
} // namespace Application
