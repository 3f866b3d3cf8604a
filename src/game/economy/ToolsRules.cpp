#include "game/economy/ToolsRules.h"

#include "base/Ranges.h"
#include "game/content/LocMan.h"
#include "game/economy/ItemManager.h"
#include "game/economy/Tools.h"
#include "game/economy/items/ContractItem.h"
#include "game/economy/items/SimpleItems.h"
#include "game/fleet/transport/TransportManager.h"
#include "game/fleet/units/TransportEngine.h"
#include "game/fleet/workshop/TransportExploitController.h"
#include "game/gui/dialogs/UIInfoWindowContext.h"
#include "game/gui/windows/WindowsManager.h"

// TODO(economy): the rules of quarters, engines and map storages, as those arrive.

bool Tools::CheckIfFreeTransportExistsForContract(const ContractItem& contractItem)
{
    return std::ranges::any_of(TransportManager::Instance()->Engines(), [&](const auto& engine) {
        const auto fits = [&](int wagonItemId) { return engine->CheckWagonCompatibility(wagonItemId); };
        return engine->Exploitable() && !engine->Occupied() && engine->Type() == contractItem.m_transportType &&
               Contains(contractItem.m_transportIds, engine->ID()) &&
               (engine->ItemData()->m_WagonCountLimit <= 0 || std::ranges::any_of(contractItem.m_wagonIds, fits));
    });
}

bool Tools::ChangeTransportEngineExploit(TransportEngine& engine)
{
    TransportExploitController& slots = TransportManager::Instance()->ExploitController();
    if (engine.Exploitable())
        slots.FinishExploiting(engine);
    else if (slots.GetFreeSlotsCount(engine.Type()) >= engine.SlotSize())
        slots.StartExploiting(engine);
    else
    {
        UIInfoWindowContext info;
        info.m_Message = LocMan::GetStr("reserve_window_no_active_slots");
        WindowsManager::Instance()->OpenWindow("UIInfoWindow", info);
        return false;
    }
    return true;
}

bool Tools::CanCollectCollection(int collectionId)
{
    const auto* collection = FindItem<CollectionItem>(collectionId);
    return collection && CanWithdraw({.m_Items = collection->m_collectionItems}) &&
           CanWithdraw({.m_Items = collection->m_prerequisiteItems});
}

const BaseItem* Tools::SelectContractIdByFromContractsIdList(std::span<const int> contractIds, int buildingLevel,
                                                             bool selectHighestLevelContract)
{
    const BaseItem* choice = nullptr;
    for (const BaseItem* item : ItemManager::Instance()->GetItems(contractIds))
    {
        const int level = item->m_itemLevel;
        if (!choice || (level <= buildingLevel &&
                        (selectHighestLevelContract ? level > choice->m_itemLevel : level < choice->m_itemLevel)))
            choice = item;
    }
    return choice;
}
