#include "game/automation/catalogue/TestScriptResourceFactory.h"

#include "game/core/player/PlayerProfileManager.h"
#include "game/economy/inventory/InventoryManager.h"

void TestScriptResourceFactory::CheatResource(int resourceId, int amount)
{
    InventoryManager::Instance()->GetSlot(resourceId)->AddItemsUnlimited(amount);
}

void TestScriptResourceFactory::CheatMoney(int gameMoney, int realMoney)
{
    PlayerProfileManager::Instance()->AddMoney(gameMoney, realMoney, realMoney);
}

void TestScriptResourceFactory::CheatPay(const Pay& pay)
{
    CheatMoney(pay.m_GameMoney, pay.m_RealMoney);
    for (const ItemPrice& item : pay.m_Items)
        CheatResource(item.m_ItemId, item.m_Amount);
}
