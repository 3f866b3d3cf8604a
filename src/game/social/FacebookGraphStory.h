#pragma once

#include <string>

class AreaItem;
class TransportItem;

/// A story for the player's friends on the social network: an action on an object, which a page of the game server
/// describes to the network.
struct FacebookGraphStory
{
    /// Without the app's namespace, which the manager adds.
    std::string ActionType;
    /// The object's type.
    std::string ObjectName;
    std::string ObjectUrl;
};

/// One story per moment, on the server path of the running configuration as it stands at the call.
namespace FacebookGraphStoryBuilder
{
[[nodiscard]] FacebookGraphStory BuildLocationStart(int locationItemId);
/// Accomplished, though the page calls it complete.
[[nodiscard]] FacebookGraphStory BuildLocationVictory(int locationItemId);
[[nodiscard]] FacebookGraphStory BuildLevelUp(int level);
/// Heads the list at place 1, else gains the lead.
[[nodiscard]] FacebookGraphStory BuildReputationReward(int placeNumber, int cityItemId);
[[nodiscard]] FacebookGraphStory BuildTransportPurchase(const TransportItem& transportItem);
/// The top upgrade of an engine.
[[nodiscard]] FacebookGraphStory BuildInstallEngineModification(const TransportItem& transportItem);
/// The same for every zone.
[[nodiscard]] FacebookGraphStory BuildZoneUnlock(const AreaItem& zoneItem);
/// "airship", "ship", or "train" for any other type.
[[nodiscard]] std::string GetTransportGraphObjectName(int transportType);
} // namespace FacebookGraphStoryBuilder
