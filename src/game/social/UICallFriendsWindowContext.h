#pragma once

/// The mine for whose staff "UICallFriendsWindow" asks friends.
struct UICallFriendsWindowContext
{
    int m_mineId = 0;
};
