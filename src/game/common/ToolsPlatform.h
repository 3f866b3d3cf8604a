#pragma once

#include <filesystem>
#include <optional>
#include <string>

/// The platform, as requests between friends name it.
enum class FacebookRequestPlatform
{
    Ipad = 2,
    Android = 4,
    Amazon = 9
};

// The part of Tools that asks the device.
namespace Tools
{
[[nodiscard]] std::optional<std::string> GetDevicePushToken();
/// Empty when it is not known.
[[nodiscard]] std::string GetInstallReferrer();
/// Has the Android side end the application, to try out crash reports.
void Crash();
/// Tells the player when there is no connection.
bool CheckInternetConnection();
/// Keeps a file of the data folder out of the device's cloud backup, where a platform has one.
void SetNoBackupOnCloudFlag(const std::filesystem::path& path);

[[nodiscard]] constexpr FacebookRequestPlatform GetFacebookRequestPlatform()
{
    return FacebookRequestPlatform::Android;
}

/// This platform has no rating dialog of its own.
[[nodiscard]] constexpr bool TryShowSystemRateWindow()
{
    return false;
}
} // namespace Tools
