/*
 * Carries out the steps that put money, resources, experience, test flags and map event waits
 * where a script wants them. Each Apply does its work in a single call; false means that something
 * it needs was not there, such as an event, a quest or a next level. The changes are made in
 * objects shared with the game, so later steps build on them.
 */
#include "game/automation/steps/CheatSteps.h"

#include "base/Format.h"
#include "engine/scene/Scenes.h"
#include "game/automation/catalogue/TestScriptResourceFactory.h"
#include "game/automation/steps/TarnwickTestCases.h"
#include "game/content/GlobalParameters.h"
#include "game/core/player/PlayerProfileManager.h"
#include "game/core/player/PlayerStartupData.h"
#include "game/economy/ItemManager.h"
#include "game/economy/inventory/InventoryManager.h"
#include "game/economy/items/MapItems.h"
#include "game/economy/items/ResourceItem.h"
#include "game/quests/QuestManager.h"
#include "game/world/events/MapEvent.h"
#include "game/world/events/MapEventsManager.h"

namespace AutoTests
{
std::string ResourceCheatStep::ToString() const
{
    // The label is itself the format: CheatEmptyResource with item 7 and amount 50 gives
    // "[CheatEmptyResource resourceId = 7, count = 50]". Only a pointer to it is kept, so it must
    // outlive the step, as a string literal does.
    return Format(m_Label, m_ResourceId, m_Amount);
}

std::string CheatAddMoneyStep::ToString() const
{
    return Format("[CheatAddMoneyStep game = {0}, real = {1}]", m_GameMoney, m_RealMoney);
}

bool CheatAddMoneyStep::Apply()
{
    TestScriptResourceFactory::CheatMoney(m_GameMoney, m_RealMoney);
    return true;
}

bool CheatAddPayForActiveEvent::Apply()
{
    const Ref<MapEvent> event = Scenes::Find<MapEvent>();
    // An event that is present but has no item data counts as none, since the price is read from
    // that data.
    if (!event || !event->ItemData())
    {
        FailMessage = "Cant find any events";
        return false;
    }
    TestScriptResourceFactory::CheatPay(event->ItemData()->GetPrice());
    return true;
}

std::string CheatAddTime::ToString() const
{
    return Format("[CheatAddTime time = {0}]", m_TimeToAdd);
}

bool CheatCompleteQuest::Apply()
{
    return !QuestManager::Instance()->ActualQuests().empty();
}

bool CheatEmptyAllResource::Apply()
{
    for (const ResourceItem* resource : ItemManager::Instance()->GetItems<ResourceItem>())
        if (const Ref<InventorySlot> slot = InventoryManager::Instance()->GetSlot(resource->m_itemId);
            slot->Amount() > 0)
            slot->RemoveItems(slot->Amount());
    return true;
}

bool CheatEmptyResource::Apply()
{
    InventoryManager::Instance()->GetSlot(m_ResourceId)->RemoveItems(m_Amount);
    return true;
}

bool CheatFillAllResources::Apply()
{
    for (const ResourceItem* resource : ItemManager::Instance()->GetItems<ResourceItem>())
        if (resource->m_itemId != m_ExceptId)
            InventoryManager::Instance()->GetSlot(resource->m_itemId)->AddItemsUnlimited(m_Count);
    return true;
}

bool CheatGetLevel::Apply()
{
    const Ref<PlayerProfileManager> player = PlayerProfileManager::Instance();
    // At the last level there is no threshold to reach.
    const PlayerLevelData* next = player->NextPlayerLevelData();
    if (!next)
        return false;
    // Experience is a running total and the next level's value a threshold on it, so only the
    // difference is added: 160 for a player at 340 with the threshold at 500.
    player->AddExperience(next->m_experience - player->Experience());
    return true;
}

bool CheatGetResourceStep::Apply()
{
    TestScriptResourceFactory::CheatResource(m_ResourceId, m_Amount);
    return true;
}

bool CheatRepairChance::Apply()
{
    TarnwickTestCases& flags = TarnwickTestCases::Current();
    // All three flags are written each time, so a step replaces what an earlier one set. They are
    // not put back afterwards; a script that needs them off has to run the step again.
    flags.BreakOverrideEnabled = m_OverrideEnabled;
    flags.BreakEngineFlag = m_EngineFlag;
    flags.BreakWagonFlag = m_WagonFlag;
    return true;
}

bool CheatSetGuarantedDrop::Apply()
{
    TarnwickTestCases::Current().IsGuarantedDropEnabled = m_IsEnabled;
    return true;
}

bool CheatSetMoreMapEvents::Apply()
{
    // In minutes: a slot waits between the two times 60 seconds.
    GlobalParameters& parameters = GlobalParameters::Current();
    parameters.SetValue(GlobalParameters::Type::MapEventMaxTime, "0.02");
    parameters.SetValue(GlobalParameters::Type::MapEventMinTime, "0.01");
    // Has to follow both values: slots restarted earlier could still draw their waits from the old
    // times.
    MapEventsManager::Instance()->RestartSlots();
    return true;
}
} // namespace AutoTests
