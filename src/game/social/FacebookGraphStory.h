#pragma once

#include <string>

class AreaItem;

/// A story for the player's timeline: what he did, and to what.
struct FacebookGraphStory
{
    std::string m_Action;
    std::string m_Object;
    /// On the server.
    std::string m_ObjectPath;
    int m_ItemId = 0;
};

namespace FacebookGraphStoryBuilder
{
[[nodiscard]] FacebookGraphStory BuildZoneUnlock(const AreaItem& area);
} // namespace FacebookGraphStoryBuilder
