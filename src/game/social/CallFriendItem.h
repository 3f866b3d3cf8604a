#pragma once

#include "game/social/FacebookUser.h"

/// A friend as the call-friends window lists him.
struct CallFriendItem
{
    FacebookUser m_user;
    bool selected = false;
    /// He runs one of the player's mines already.
    bool workingAtMine = false;
};
