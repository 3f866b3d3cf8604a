/*
 * Searches the catalogue and the player's fleet for what a research leads to and what it depends
 * on. The links are kept on the unlocked item, as a list of required research ids, so looking
 * forward means searching the items for an id. Looking back, ExtractRequiredResearches and
 * ExtractResearchParentChain call each other and fill one shared list. The redirect combines the
 * forward lookups, and the grant for owned transports uses the backward walk.
 */
#include "game/fleet/research/ResearchUtility.h"

#include "base/Log.h"
#include "base/Ranges.h"
#include "game/economy/ItemManager.h"
#include "game/economy/inventory/InventoryManager.h"
#include "game/fleet/research/Research.h"
#include "game/fleet/research/ResearchManager.h"
#include "game/fleet/transport/TransportManager.h"
#include "game/fleet/units/TransportEngine.h"

namespace
{
template <class T>
const T* FindItemUnlockedBy(int researchItemId)
{
    return FindFirst(ItemManager::Instance()->GetItems<T>(),
                     [&](const T* item) { return Contains(item->m_LockParametersEx.m_Researches, researchItemId); });
}

void ExtractRequiredResearches(const BaseItem& item, std::vector<const ResearchItem*>& chain)
{
    // An id that belongs to no ResearchItem is passed over.
    for (const int id : item.m_LockParametersEx.m_Researches)
        if (const auto* research = FindItem<ResearchItem>(id))
            ResearchUtility::ExtractResearchParentChain(*research, chain);
}

/// The lower, the sooner the engine can take a modification.
int WaitRank(const TransportEngine& engine)
{
    // Tested first, so an engine under repair ranks 1 even if it also counts as broken. Otherwise
    // a contract gives 2, broken without a contract 3, and neither of them 0.
    if (engine.State() == TransportEngineState::Repairing)
        return 1;
    return engine.GetContract() ? 2 : engine.Broken() ? 3 : 0;
}
} // namespace

void ResearchUtility::ExtractResearchParentChain(const ResearchItem& child, std::vector<const ResearchItem*>& chain)
{
    // This also ends the recursion: a shared ancestor is walked once, and a circle of requirements
    // stops here.
    if (Contains(chain, &child))
        return;
    chain.push_back(&child);
    // If C requires B and B requires A, starting from C gives C, B, A.
    ExtractRequiredResearches(child, chain);
}

const TransportItem* ResearchUtility::GetTransportItemUnlockedByResearch(int researchItemId)
{
    return FindItemUnlockedBy<TransportItem>(researchItemId);
}

const EngineModificationItem* ResearchUtility::GetModificationItemUnlockedByResearch(int researchItemId)
{
    return FindItemUnlockedBy<EngineModificationItem>(researchItemId);
}

Ref<TransportEngine> ResearchUtility::GetEngineForModificationInstall(int modificationItemId)
{
    const auto candidates = Filtered(TransportManager::Instance()->Engines(), [&](const auto& engine) {
        return engine->Modification().IsModificationCompatible(modificationItemId) &&
               !engine->Modification().IsModificationInstalled(modificationItemId);
    });
    // With no candidates min_element would return the end, which must not be dereferenced.
    if (candidates.empty())
        return nullptr;
    // The level is negated so that the smallest pair has the highest level, and the rank only
    // breaks ties. For level 2 idle, level 3 on a contract and level 3 under repair, the pairs are
    // (-2, 0), (-3, 2) and (-3, 1), so the last one wins.
    return *std::ranges::min_element(candidates, {}, [](const auto& engine) {
        return std::pair(-engine->Modification().Level(), WaitRank(*engine));
    });
}

const TransportItem* ResearchUtility::GetEngineItemCompatibleWithModification(int modificationItemId)
{
    return FindFirst(ItemManager::Instance()->GetItems<TransportItem>(), [&](const TransportItem* item) {
        return Contains(item->m_ModificationItemIds, modificationItemId);
    });
}

ResearchUtility::Redirect ResearchUtility::GetRedirectFromResearchTarget(const Research& research)
{
    const int researchItemId = research.Item()->m_itemId;
    const TransportItem* item = GetTransportItemUnlockedByResearch(researchItemId);
    if (const auto* modification = item ? nullptr : GetModificationItemUnlockedByResearch(researchItemId))
    {
        // An engine the player can modify now takes precedence over buying a compatible one.
        if (const auto engine = GetEngineForModificationInstall(modification->m_itemId))
            return {.engineToModify = engine};
        item = GetEngineItemCompatibleWithModification(modification->m_itemId);
    }
    // A transport hidden from the shop gives an empty Redirect, which tests as false.
    return {.itemToBuy = item && !item->m_ShopHide ? item : nullptr};
}

void ResearchUtility::ResearchOwnedTransportResearches()
{
    Log::Warning("ResearchUtility::ResearchOwnedTransportResearches");
    // Both loops share the list, so a research that several transports require is granted once.
    std::vector<const ResearchItem*> chain;
    for (const auto& engine : TransportManager::Instance()->Engines())
        ExtractRequiredResearches(*engine->Item(), chain);
    for (const TransportItem* item : ItemManager::Instance()->GetItems<TransportItem>())
        if (InventoryManager::Instance()->GetSlot(item->m_itemId)->Amount() > 0)
            ExtractRequiredResearches(*item, chain);
    // Children come before their parents here. That works because Grant looks only at the state,
    // not at the unlock conditions that ResearchManager checks. Each research must already exist,
    // so Init has to come first.
    for (const ResearchItem* item : chain)
        ResearchManager::Instance()->FindResearch(item->m_itemId)->Grant();
}
