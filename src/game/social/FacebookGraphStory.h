#pragma once

#include <string>

class AreaItem;
class EngineModificationItem;
class TransportItem;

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
/// An event map has been started.
[[nodiscard]] FacebookGraphStory BuildLocationStart(int locationItemId);
/// An event map has been won.
[[nodiscard]] FacebookGraphStory BuildLocationVictory(int locationItemId);
/// An engine has joined the fleet. TODO(social): the object as the network's timeline shows it.
[[nodiscard]] FacebookGraphStory BuildTransportPurchase(const TransportItem& engine);
/// An engine has every modification. TODO(social): the object as the network's timeline shows it.
[[nodiscard]] FacebookGraphStory BuildInstallEngineModification(const TransportItem& engine,
                                                                const EngineModificationItem& modification);
/// The player has won a place of a town's contest: heads the list at place 1, else gains the lead.
[[nodiscard]] FacebookGraphStory BuildReputationReward(int place, int cityItemId);
} // namespace FacebookGraphStoryBuilder
