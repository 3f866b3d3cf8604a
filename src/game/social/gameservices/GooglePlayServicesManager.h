#pragma once

#include "engine/platform/Java.h"
#include "game/core/BaseManager.h"

#include <deque>
#include <functional>
#include <map>
#include <optional>

/// A player of the phone's game service.
struct GooglePlayServicePlayer
{
    /// From the Android side's JSON text: "id" and "name" are required, "image_url" is not. Nothing when it does not
    /// read, which is logged.
    [[nodiscard]] static std::optional<GooglePlayServicePlayer> TryParse(const std::string& value);

    std::string m_Id, m_Name, m_ImageUrl;
};

/// Signs in to the game service of the Android build, unlocks an achievement for each level reached, and keeps the
/// signed-in player's id and name in the player's profile as his shared identity, by which the contest and the profile
/// sync know him. It also looks up other players of the service, one at a time, for their pictures. The Android side
/// answers by messages to this manager's object, which bears its class's name.
class GooglePlayServicesManager final : public Manager<GooglePlayServicesManager>
{
public:
    static constexpr std::string_view PROXY_CLASS_NAME =
        "com.quillfarrow.dune717.googleServices.GooglePlayGamesManager";
    static constexpr std::string_view LEVEL_ACHIEVEMENT_STRING_FORMAT = "achievement_{0}_level";
    /// The preference that notes a successful sign-in.
    static constexpr std::string_view SIGN_IN_PREFERENCE_KEY = "GameCenterSignIn";

    /// Gets the player, or null when the service does not know him.
    using PlayerCallback = std::function<void(const GooglePlayServicePlayer*)>;

    static void Describe(Fields<GooglePlayServicesManager>& fields);

    /// The signed-in player, or nothing.
    [[nodiscard]] std::optional<GooglePlayServicePlayer> GetCurrentPlayer() const;
    /// Answers at once for an empty id or a player met before; otherwise the lookup waits its turn.
    void GetPlayer(std::string id, PlayerCallback callback);
    /// The service's achievements when the player is signed in, else its sign-in.
    void OpenGameCenter();

    void Init() override;
    void OnInstanceStart() override;
    void OnPause(bool paused) override;

    // The Android side's answers.
    void OnGooglePlaySignInResult(const std::string& text);
    void GetPlayerCallback(const std::string& text);

private:
    struct GetPlayerRequest
    {
        std::string m_PlayerId;
        PlayerCallback m_Callback;
    };

    void EachFrame() override;
    void RefreshPlayerProfile() const;
    void SyncLevelAchievements() const;
    [[nodiscard]] bool IsSignedIn() const;
    void SignInUserInitiated() const;

    JavaObject m_Proxy;
    /// Every player that the Android side has told of, for the life of the level.
    std::map<std::string, GooglePlayServicePlayer, std::less<>> m_PlayersLookupTable;
    /// The head is the one with the Android side while m_GetPlayerRequestingFlag is set.
    std::deque<GetPlayerRequest> m_GetPlayerRequests;
    bool m_GetPlayerRequestingFlag = false;
};
