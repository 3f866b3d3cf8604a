/*
 * Turns a price, in whichever form the economy code holds it, into script steps that give the
 * player that price, and offers the same gifts as direct calls. The Steps functions reduce their
 * source to two money amounts and a list of ItemPrice and pass them to CheatSteps, so the order of
 * the steps is settled in one place. The direct cheats act at once on the inventory and the
 * profile, while the step builders only describe work that the script runs later.
 */
#include "game/automation/catalogue/TestScriptResourceFactory.h"

#include "base/Ranges.h"
#include "game/automation/steps/CheatSteps.h"
#include "game/core/player/PlayerProfileManager.h"
#include "game/economy/inventory/InventoryManager.h"
#include "game/economy/items/BaseItem.h"
#include "game/economy/items/ContractItem.h"

using AutoTests::ScriptSteps;

namespace TestScriptResourceFactory
{
ScriptSteps CheatSteps(int moneyGame, int moneyReal, const std::vector<ItemPrice>& items)
{
    ScriptSteps steps;
    for (const ItemPrice& item : items)
        steps.push_back(Make<AutoTests::CheatGetResourceStep>(item.m_ItemId, item.m_Amount));
    steps.push_back(Make<AutoTests::CheatAddMoneyStep>(moneyGame, moneyReal));
    return steps;
}

ScriptSteps StepsResourcesForPay(const Pay& pay)
{
    return CheatSteps(pay.m_GameMoney, pay.m_RealMoney, pay.m_Items);
}

ScriptSteps StepsResourcesForBuilding(const BaseItem& itemData)
{
    return CheatSteps(itemData.m_priceGame, itemData.m_priceReal, itemData.m_priceItems);
}

ScriptSteps StepsResourcesForStartContract(const ContractItem& contractItem)
{
    return CheatSteps(contractItem.m_startMoneyGame, contractItem.m_startMoneyReal, contractItem.m_startItems);
}

ScriptSteps StepsResourcesForRapidContract(const ContractItem& contractItem)
{
    return CheatSteps(contractItem.m_fastCompleteMoneyGame, contractItem.m_fastCompleteMoneyReal,
                      contractItem.m_fastCompleteItems);
}

ScriptSteps StepsResourcesForUnlock(const std::vector<ItemLockParameter>& itemLockParameter)
{
    // A lock carries no money here, so both amounts are 0. A lock with id 7 and value 3 becomes
    // one resource step for 3 of item 7, followed by a money step of 0 and 0.
    return CheatSteps(0, 0, Mapped(itemLockParameter, [](const ItemLockParameter& lock) {
                          return ItemPrice{.m_ItemId = lock.m_Id, .m_Amount = lock.m_Value};
                      }));
}

void CheatResource(int resourceId, int amount)
{
    InventoryManager::Instance()->GetSlot(resourceId)->AddItemsUnlimited(amount);
}

void CheatMoney(int gameMoney, int realMoney)
{
    PlayerProfileManager::Instance()->AddMoney(gameMoney, realMoney, realMoney);
}

void CheatPay(const Pay& pay)
{
    CheatMoney(pay.m_GameMoney, pay.m_RealMoney);
    for (const ItemPrice& item : pay.m_Items)
        CheatResource(item.m_ItemId, item.m_Amount);
}
} // namespace TestScriptResourceFactory
