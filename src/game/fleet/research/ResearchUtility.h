#pragma once

#include "base/Object.h"

#include <vector>

class EngineModificationItem;
class Research;
class ResearchItem;
class TransportEngine;
class TransportItem;

/// What a research unlocks, and where the player goes to use it. Each lookup answers the first match, or null.
namespace ResearchUtility
{
/// At most one of the two is set.
struct Redirect
{
    explicit operator bool() const { return itemToBuy || engineToModify; }

    const TransportItem* itemToBuy = nullptr;
    Ref<TransportEngine> engineToModify;
};

/// Adds the research and all its ancestors, each once and before its parents.
void ExtractResearchParentChain(const ResearchItem& child, std::vector<const ResearchItem*>& chain);
[[nodiscard]] const TransportItem* GetTransportItemUnlockedByResearch(int researchItemId);
[[nodiscard]] const EngineModificationItem* GetModificationItemUnlockedByResearch(int researchItemId);
/// Among the most modified engines that lack it, the one that can take it soonest.
[[nodiscard]] Ref<TransportEngine> GetEngineForModificationInstall(int modificationItemId);
[[nodiscard]] const TransportItem* GetEngineItemCompatibleWithModification(int modificationItemId);
[[nodiscard]] Redirect GetRedirectFromResearchTarget(const Research& research);
/// Grants whatever the engines that the player owns would have required.
void ResearchOwnedTransportResearches();
} // namespace ResearchUtility
