#pragma once

#include "game/common/ITickable.h"
#include "game/core/BaseManager.h"
#include "game/social/FacebookUser.h"

/// The way to the social network. TODO(social)
class FacebookManager final : public Manager<FacebookManager>, public ITickable
{
public:
    static constexpr bool AVAILABLE_ON_CURRENT_PLATFORM = false;

    [[nodiscard]] bool Online() const { return m_Profile.has_value(); }
    [[nodiscard]] const std::optional<FacebookUser>& Profile() const { return m_Profile; }
    [[nodiscard]] const std::vector<FacebookUser>& Friends() const { return m_Friends; }

    void EnsureFriendsPermissionGranted(std::function<void(bool granted)> callback) { callback(false); }

    void Tick(float deltaTime) override {}

private:
    std::optional<FacebookUser> m_Profile;
    std::vector<FacebookUser> m_Friends;
};
