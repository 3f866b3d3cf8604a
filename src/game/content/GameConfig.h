#pragma once

#include <string>

/// What differs between the builds of the game for the several stores. The Android store release is the active one.
struct GameConfig
{
    /// The store page and ids that a packager would set. The desktop has none.
    struct Deployment
    {
        std::string appStoreLink;
        std::string appleAppId;
        std::string facebookAppId;
        std::string testFacebookAppId;
    };
    [[nodiscard]] static Deployment& Settings();

    [[nodiscard]] static GameConfig GetActiveConfig() { return GetGoogleReleaseConfig(); }
    [[nodiscard]] static GameConfig GetGoogleReleaseConfig();
    [[nodiscard]] static GameConfig GetGooglePpConfig();
    [[nodiscard]] static GameConfig GetEditorConfig();
    [[nodiscard]] static GameConfig GetGoogleTestConfig();
    [[nodiscard]] static GameConfig GetIosReleaseConfig();
    [[nodiscard]] static GameConfig GetIosPpConfig();
    [[nodiscard]] static GameConfig GetIosTestConfig();
    [[nodiscard]] static GameConfig GetAmazonReleaseConfig();
    [[nodiscard]] static GameConfig GetAmazonPpConfig();
    [[nodiscard]] static GameConfig GetAmazonTestConfig();
    [[nodiscard]] static GameConfig GetWinReleaseConfig();
    [[nodiscard]] static GameConfig GetWinDebugConfig();
    [[nodiscard]] static GameConfig GetWinPpConfig();
    [[nodiscard]] static GameConfig GetWinTestConfig();

    [[nodiscard]] std::string ToString() const;

    std::string ConfigName;
    std::string AppleAppId;
    std::string AppStoreLink;
    /// Without a trailing slash; empty when the game runs without a server.
    std::string ServerPath;
    std::string FacebookAppId;
    std::string FacebookAppNamespace;
    /// Keeps statistics from the outside analytics services.
    bool StatisticsDisabled = false;
    /// Logs the body of every request and answer.
    bool LogExtraInfo = false;
    /// Takes the place of the content server that the game server would name.
    std::string testFTPServer;
    std::string testCacheVersion;
};
