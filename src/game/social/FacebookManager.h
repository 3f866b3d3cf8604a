#pragma once

#include "game/common/ITickable.h"
#include "game/core/BaseManager.h"
#include "game/social/FacebookGraphStory.h"
#include "game/social/FacebookUser.h"

/// The way to the social network. TODO(social)
class FacebookManager final : public Manager<FacebookManager>, public ITickable
{
public:
    static constexpr bool AVAILABLE_ON_CURRENT_PLATFORM = false;

    static constexpr std::string_view PLAYER_SHARING_KEY = "FACEBOOK_POST_ENABLED";

    /// With the new value of the player's switch.
    Event<bool> PlayerSharingEnabledChangeEvent;

    [[nodiscard]] bool Online() const { return m_Profile.has_value(); }
    /// TODO(social): the network's own log-in; until then the player stays offline.
    void LogIn() {}
    /// The player's switch, on until he turns it off.
    [[nodiscard]] bool PlayerSharingEnabled() const;
    void SetPlayerSharingEnabled(bool enabled);
    /// Nothing without sharing or a connection. TODO(social): publish it, asking for the permission first.
    void ShareGraphStory(const FacebookGraphStory& story, bool recoverConnectionAndPermissions);
    /// The same for a picture file. TODO(social): publish it, asking for the permission first.
    void SharePhoto(const std::string& photoPath);
    [[nodiscard]] const std::optional<FacebookUser>& Profile() const { return m_Profile; }
    [[nodiscard]] const std::vector<FacebookUser>& Friends() const { return m_Friends; }

    void EnsureFriendsPermissionGranted(std::function<void(bool granted)> callback) { callback(false); }

    /// Whether the game may share at all: the platform offers the network and the switch is on.
    [[nodiscard]] bool AppSharingEnabled() const { return AVAILABLE_ON_CURRENT_PLATFORM && m_AppSharingEnabled; }
    /// The switch alone, whatever the platform offers.
    [[nodiscard]] bool AppSharingSwitch() const { return m_AppSharingEnabled; }
    /// Only ever switches sharing off, whatever it is given: once a tutorial has run, the game shares nothing until
    /// the level is loaded again.
    void SetAppSharingEnabled(bool) { m_AppSharingEnabled = false; }

    void Tick(float deltaTime) override {}

private:
    std::optional<FacebookUser> m_Profile;
    std::vector<FacebookUser> m_Friends;
    bool m_AppSharingEnabled = true;
};
