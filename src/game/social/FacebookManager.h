#pragma once

#include "game/common/ITickable.h"
#include "game/core/BaseManager.h"
#include "game/social/FacebookController.h"
#include "game/social/FacebookGraphStory.h"

#include <memory>

class IStatisticsService;
struct StatisticsReport;

/// The player's connection to the social network. It builds the bridge when it initialises, keeps the token, the
/// player's own user, his friends and the requests addressed to him current by a synchronisation every 300 seconds of
/// real time and at every change of the token, and raises an event for each. Answers may come late or never; each
/// replaces only its own part, and none reaches a manager of an earlier level.
class FacebookManager final : public Manager<FacebookManager>, public ITickable
{
public:
    static constexpr std::string_view PUBLIC_PROFILE = "public_profile";
    static constexpr std::string_view USER_FRIENDS = "user_friends";
    static constexpr std::string_view PUBLISH_ACTIONS = "publish_actions";
    static constexpr std::string_view PREFS_SHARING_ENABLED_KEY = "FACEBOOK_POST_ENABLED";
    static constexpr std::size_t MAX_GAME_REQUEST_RECEIVERS = 50;
    /// Seconds of real time.
    static constexpr float AUTO_SYNC_INTERVAL = 300;
    /// Whether this platform offers the social network at all. It does not, and the screens that offer it hide their
    /// offers; only tests switch it on, and switch it back.
    static inline bool AVAILABLE_ON_CURRENT_PLATFORM = false;

    /// At every synchronisation, with Online() as it then is.
    Event<bool> OnlineChangeEvent;
    /// With the player's own user; none for an answer that failed, and at every synchronisation while offline.
    Event<std::optional<FacebookUser>> ProfileChangeEvent;
    /// With Friends(): twice a synchronisation while online, once for each half as it comes.
    Event<std::vector<FacebookUser>> FriendsChangeEvent;
    Event<std::vector<FacebookAppRequest>> AppRequestsChangeEvent;
    /// At every write of the switch, with the value written.
    Event<bool> PlayerSharingEnabledChangeEvent;

    [[nodiscard]] FacebookController& Controller() const { return *m_Controller; }
    [[nodiscard]] const std::optional<FacebookAccessToken>& AccessToken() const { return m_AccessToken; }
    [[nodiscard]] bool Online() const { return m_AccessToken.has_value(); }
    [[nodiscard]] const std::optional<FacebookUser>& Profile() const { return m_Profile; }
    [[nodiscard]] const std::vector<FacebookUser>& RegularFriends() const { return m_RegularFriends; }
    [[nodiscard]] const std::vector<FacebookUser>& InvitableFriends() const { return m_InvitableFriends; }
    /// The regular friends, then the invitable ones.
    [[nodiscard]] const std::vector<FacebookUser>& Friends() const { return m_Friends; }
    /// Addressed to the player.
    [[nodiscard]] const std::vector<FacebookAppRequest>& AppRequests() const { return m_AppRequests; }

    /// The player's switch, in the preference "FACEBOOK_POST_ENABLED"; on while it is missing.
    [[nodiscard]] bool PlayerSharingEnabled() const;
    void SetPlayerSharingEnabled(bool enabled);
    /// Whether the game may share at all: the platform offers the network and no tutorial has run in this level.
    [[nodiscard]] bool AppSharingEnabled() const { return AVAILABLE_ON_CURRENT_PLATFORM && m_AppSharingEnabled; }
    /// The switch alone, whatever the platform offers.
    [[nodiscard]] bool AppSharingSwitch() const { return m_AppSharingEnabled; }
    /// Only ever switches sharing off, whatever it is given: once a tutorial has run, the game shares nothing until
    /// the level is loaded again.
    void SetAppSharingEnabled(bool) { m_AppSharingEnabled = false; }

    /// With the read permissions; the token's change brings the rest. Nothing without a connection.
    void LogIn();
    void LogOut();
    /// The network's own dialog, for the first 50 receivers; logs in first when offline. The callback gets the sent
    /// request, or null; it is not called at all without a connection.
    void OpenGameRequestDialog(const std::string& message, const std::string& title, const std::string& data,
                               const std::vector<std::string>& receivers,
                               std::function<void(const FacebookRequestDialogResponseResult*)> callback);
    /// A friend at once, anyone else from the network; null when that fails.
    void GetUser(const std::string& userId, std::function<void(const FacebookUser*)> callback);
    /// Only while online.
    void DeleteGraphObject(const std::string& graphObjectId);
    void SharePhoto(const std::string& photoPath);
    /// Nothing unless the game may share. With `recoverConnectionAndPermissions` it logs in and asks for the
    /// permission as needed; without, a story that cannot go at once is dropped.
    void ShareGraphStory(const FacebookGraphStory& story, bool recoverConnectionAndPermissions);
    void EnsureFriendsPermissionGranted(std::function<void(bool granted)> callback);
    void EnsureReadPermissionGranted(const std::string& requiredReadPermission,
                                     std::function<void(bool granted)> callback);
    void EnsurePublishPermissionGranted(const std::string& requiredPublishPermission,
                                        std::function<void(bool granted)> callback);

    /// As a statistics service: the first tutorial's completion and each level reached become app events of the
    /// network. The callback, if any, gets true at once.
    void Report(const std::vector<std::shared_ptr<StatisticsReport>>& reports,
                const std::function<void(bool success)>& callback);
    /// Report() as one of the statistics manager's outside services, for whichever manager the level has; a batch
    /// that comes while there is none is looked at by nobody and still reported as done.
    [[nodiscard]] static Ptr<IStatisticsService> StatisticsService();

    void Init() override;
    void OnInstanceStart() override;
    void OnPause(bool paused) override;
    /// The tick's time is not used: the synchronisation counts real time.
    void Tick(float deltaTime) override;

private:
    void Sync();
    void SyncAccessToken();
    void SyncProfile();
    void SyncFriends();
    void SyncAppRequests();
    void RebuildFriends();
    void LogInWithDefaultPermissions(std::function<void(const FacebookLoginResponse*)> callback);

    Ptr<FacebookController> m_Controller;
    std::optional<FacebookAccessToken> m_AccessToken;
    std::optional<FacebookUser> m_Profile;
    std::vector<FacebookUser> m_RegularFriends;
    std::vector<FacebookUser> m_InvitableFriends;
    std::vector<FacebookUser> m_Friends;
    std::vector<FacebookAppRequest> m_AppRequests;
    /// What DeleteGraphObject() has asked the network to delete, but for those it failed to.
    std::vector<std::string> m_DeletedGraphObjects;
    bool m_AppSharingEnabled = true;
    float m_LastSyncTime = 0;
};
