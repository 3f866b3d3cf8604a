/*
 * Gives the economy tests a small catalogue and short ways to reach inventory slots and the queue
 * of requested windows. A test adds its own items and parameters first, calls StartLevel, acts,
 * and then takes the window it expects, which empties the queue for the next step.
 */
#pragma once

#include "game/common/GameError.h"
#include "game/common/ids/LocationIds.h"
#include "game/core/player/PlayerProfileManager.h"
#include "game/economy/ItemManager.h"
#include "game/economy/Tools.h"
#include "game/economy/inventory/InventoryManager.h"
#include "game/economy/items/CrateItem.h"
#include "game/economy/items/ResourceItem.h"
#include "game/gui/windows/WindowsManager.h"
#include "support/GameTest.h"

using ResourceIds::kCoal;
using ResourceIds::kWood;
using Items = std::vector<ItemPrice>;

/// A level whose catalogue has coal, limited to 100, and wood.
class EconomyTest : public GameTest
{
protected:
    static constexpr int kEventMap = LocationIds::kAirEvent;
    static constexpr auto kContext = GameTransactionContextType::contract;

    EconomyTest()
    {
        AddItem<ResourceItem>(kCoal, R"("m_InventoryAmountLimit": 100, "m_ReputationCoeff": 2)");
        AddItem<ResourceItem>(kWood, R"("m_ReputationCoeff": 1)");
    }

    static InventorySlot& Slot(int itemId) { return *InventoryManager::Instance()->GetSlot(itemId); }
    static const auto& RequestedWindows() { return WindowsManager::Instance()->TopWindowQueue(); }

    /// The context of the only window that has been asked for, whose request is then forgotten.
    template <class Context>
    static Context TakeWindow(std::string_view name)
    {
        EXPECT_THAT(RequestedWindows(), testing::ElementsAre(testing::Field(&PendingWindowProfile::m_Name, name)));
        // The context is copied before the windows close, as closing drops the request that holds
        // it; at() throws when no window was asked for.
        const Context context = RequestedWindows().at(0).m_Context.template Get<Context>();
        WindowsManager::Instance()->CloseAllWindows();
        return context;
    }
};
