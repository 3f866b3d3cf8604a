#pragma once

#include "game/social/FacebookUser.h"

#include <functional>
#include <string>
#include <vector>

/// What "UISelectFriendsWindow" offers: the friends in the order to show, those that cannot be chosen, its texts
/// (already in the player's language; both action buttons show the same one) and what to do with the choice. The
/// action runs after the window has closed, with the ids in the order in which they were ticked; the close button
/// runs nothing.
struct UISelectFriendsWindowContext
{
    std::string m_WindowCaptionText;
    std::string m_WindowMessageText;
    std::string m_ActionButtonText;
    std::vector<FacebookUser> m_FacebookUsers;
    std::vector<std::string> m_UnavailableFacebookUserIds;
    std::function<void(const std::vector<std::string>& facebookUserIds)> m_Action;
};
