#include "game/economy/ToolsRules.h"

#include "game/economy/ItemManager.h"
#include "game/economy/Tools.h"
#include "game/economy/items/SimpleItems.h"

// TODO(economy): the rules of quarters, engines and map storages, as those arrive.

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
