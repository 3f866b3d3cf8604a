/*
 * Keeps the progress of quest tasks that ask for items, resources, engines or engine
 * modifications. On activation a task subscribes to the manager that holds what it asks for. Most
 * handlers count afresh from that manager and store the total, while the resource task adds up
 * gains as they are reported. Since events tell only of later changes, the recounting tasks also
 * count once when they are activated.
 */
#include "game/quests/tasks/ItemTasks.h"

#include "base/Ranges.h"
#include "game/economy/ItemManager.h"
#include "game/economy/Tools.h"
#include "game/economy/inventory/InventoryManager.h"
#include "game/economy/inventory/InventorySlot.h"
#include "game/economy/items/ResourceItem.h"
#include "game/fleet/contracts/ContractManager.h"
#include "game/fleet/research/Research.h"
#include "game/fleet/research/ResearchManager.h"
#include "game/fleet/transport/TransportManager.h"
#include "game/fleet/units/TransportEngine.h"
#include "game/fleet/units/TransportWagon.h"

namespace
{
enum class Keeping
{
    Nowhere,
    Inventory,
    Engines,
    Wagons
};

// A null item goes the way of an unlisted type and yields Nowhere, so callers can pass Wanted()
// without checking it first.
Keeping KeepingOf(const BaseItem* item)
{
    using enum BaseItem::ItemType;
    switch (item ? item->Type() : Unknown)
    {
    case Crate:
    case Thing:
    case Resource:
    case Administrator: return Keeping::Inventory;
    case Transport: return Keeping::Engines;
    case Wagon: return Keeping::Wagons;
    default: return Keeping::Nowhere;
    }
}

int CountEngines(const auto& test)
{
    return static_cast<int>(std::ranges::count_if(TransportManager::Instance()->Engines(), test));
}
} // namespace

void OwnItemTask::OnActivated()
{
    const auto recount = [this] { SetValue(GetItemsCount()); };
    TransportManager& fleet = *TransportManager::Instance();
    switch (KeepingOf(Wanted()))
    {
    // This case is reached only with an item that is not null, so Wanted() can be dereferenced
    // here.
    case Keeping::Inventory:
        Listen(InventoryManager::Instance()->GetSlot(Wanted()->m_itemId)->OnItemAdd, recount);
        break;
    // Both events lead to a full recount, so the value follows losses as well as gains.
    case Keeping::Engines:
        Listen(fleet.OnEngineRegister, recount);
        Listen(fleet.OnEngineUnregister, recount);
        break;
    case Keeping::Wagons:
        Listen(fleet.OnWagonRegister, recount);
        Listen(fleet.OnWagonUnregister, recount);
        break;
    case Keeping::Nowhere: break;
    }
    recount();
}

int OwnItemTask::GetItemsCount() const
{
    const BaseItem* item = Wanted();
    if (KeepingOf(item) == Keeping::Inventory)
        return InventoryManager::Instance()->GetSlot(item->m_itemId)->Amount();
    // Units match when they point to the same catalogue item. Engines and wagons are simply added
    // up, which spares a second switch over the type.
    const auto isWanted = [item](const auto& unit) { return unit->Item() == item; };
    return CountEngines(isWanted) + CountOf(Filtered(TransportManager::Instance()->Wagons(), isWanted));
}

void OwnItemTask::OnAccelerated()
{
    // The stock is counted live, because the stored value may lag behind spending. With a target
    // of 10 and 4 left in the slot, 6 are deposited; with 10 or more nothing happens.
    if (const int lack = TargetValue() - GetItemsCount(); lack > 0 && Wanted())
        Tools::Deposit({.m_Items = {{Wanted()->m_itemId, lack}}}, GameTransactionContextType::quest, ItemId(), true);
}

const BaseItem* GetItemTask::Wanted() const
{
    return FindItem(Item().m_TargetItemId);
}

const BaseItem* GetItemByContractsTask::Wanted() const
{
    return FindItem(Item().m_TargetItemId);
}

void GetResourceTask::OnActivated()
{
    const int resourceId = Item().m_TargetResourceItemId;
    if (!FindItem<ResourceItem>(resourceId))
        return;
    // Gains are added to the value instead of setting it to the slot's amount, so spending the
    // resource later does not lower the progress.
    Listen(InventoryManager::Instance()->GetSlot(resourceId)->OnItemAdd,
           [this](Ref<InventorySlot>, int amount) { IncreaseValue(amount); });
    // The event reports sales of other resources too, hence the comparison of ids.
    Listen(ContractManager::Instance()->OnSellContractExcess, [this, resourceId](const ItemPrice& sold) {
        if (sold.m_ItemId == resourceId)
            IncreaseValue(sold.m_Amount);
    });
}

void GetEngineTask::OnActivated()
{
    // The transport type is compared, not the item, so different models of one type count
    // together.
    const auto recount = [this] {
        SetValue(CountEngines([this](const auto& engine) { return engine->Type() == Item().m_TransportType; }));
    };
    Listen(TransportManager::Instance()->OnEngineRegister, recount);
    Listen(TransportManager::Instance()->OnEngineUnregister, recount);
    recount();
}

void InstallEngineModificationTask::OnActivated()
{
    // Only the first listed research is kept, for OnShowGuide to lead to. It stays null when the
    // modification is unknown or has no research.
    const BaseItem* modification = FindItem(Item().m_ModificationId);
    if (modification && !modification->m_LockParametersEx.m_Researches.empty())
        m_TergetResearch = ResearchManager::Instance()->FindResearch(modification->m_LockParametersEx.m_Researches[0]);

    const auto watch = [this](Ref<TransportEngine> engine) {
        Listen(engine->Modification().UpgradeEvent, [this] { Recount(); });
    };
    TransportManager& fleet = *TransportManager::Instance();
    // The register event covers only engines that come later, so those already in the fleet are
    // watched here.
    for (const auto& engine : fleet.Engines())
        watch(engine);
    Listen(fleet.OnEngineRegister, watch);
    Listen(fleet.OnEngineUnregister, [this] { Recount(); });
    Recount();
}

void InstallEngineModificationTask::Recount()
{
    const int count = CountEngines(
        [this](const auto& engine) { return engine->Modification().IsModificationInstalled(Item().m_ModificationId); });
    // Another modification on an engine also triggers a recount. If 2 engines had the wanted one
    // before and after, SetValue is not called.
    if (count != Value())
        SetValue(count);
}
