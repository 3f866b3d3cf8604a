/*
 * Checks the economy rules on a small catalogue that the fixture builds itself, so the expected
 * numbers follow from the values set here. Items, start stock, the town and a test's own mine are
 * registered first; StartLevel then brings the world up. After that, a test calls the static
 * helpers and reads the outcome back from the managers and the window queue.
 */
#include "../city/TownTest.h"
#include "game/economy/DataHelper.h"
#include "game/economy/PayHelper.h"
#include "game/economy/Tools.h"
#include "game/economy/ToolsRules.h"
#include "game/economy/drops/DropManager.h"
#include "game/economy/items/FleetItems.h"
#include "game/economy/items/SimpleItems.h"
#include "game/fleet/transport/TransportManager.h"
#include "game/fleet/units/TransportEngine.h"
#include "game/world/MapObjectStorage.h"
#include "game/world/mines/MineLogic.h"

namespace
{
constexpr int kEngine = 14, kWagon = 703, kHaul = 610, kBoatTrip = 611;

/// A town whose station has three slots, and two engines that take two each.
class EconomyRules : public TownTest
{
protected:
    EconomyRules()
    {
        AddItem<TransportItem>(kEngine, R"("m_transportType": "Train", "m_SlotSize": 2, "m_WagonCountLimit": 2,
            "m_wagonIds": [703], "m_startResourcesCoef": 0.5, "m_speed": 100)");
        AddItem<WagonItem>(kWagon, R"("m_startResourcesCoef": 0.5)");
        AddItem<ContractItem>(
            kHaul,
            R"("m_transportType": "Train", "m_transportIds": [14], "m_wagonIds": [703], "m_startMoneyGame": 100)");
        AddItem<ContractItem>(kBoatTrip, R"("m_transportType": "Water", "m_startMoneyGame": 100)");
        AddStartItem(kEngine, 2);
        AddStartItem(kWagon, 2);
        PlaceTown(kTown, {{kHall, 0}, {kStation, 0}, {kMarket, 0}});
    }

    static TransportEngine& Engine(std::size_t index) { return *TransportManager::Instance()->Engines().at(index); }
};
} // namespace

TEST_F(EconomyRules, SwitchingAnEnginesServiceAnswersWhetherItHappened)
{
    StartLevel();
    const ContractItem& haul = *FindItem<ContractItem>(kHaul);
    ASSERT_TRUE(Engine(0).Exploitable());
    EXPECT_TRUE(Tools::CheckIfFreeTransportExistsForContract(haul));
    // Engine 0 already holds two of the three slots, so one is left and engine 1 needs two. The
    // refusal also puts an info window at the back of the queue.
    EXPECT_FALSE(Tools::ChangeTransportEngineExploit(Engine(1)));
    EXPECT_EQ(WindowsManager::Instance()->TopWindowQueue().back().m_Name, "UIInfoWindow");

    // An engine with a contract is neither free for another haul nor allowed to leave service. The
    // contract has to be cleared before engine 0 can give its two slots to engine 1.
    const auto contract = Make<Contract>();
    Engine(0).SetContract(contract);
    EXPECT_FALSE(Tools::CheckIfFreeTransportExistsForContract(haul));
    EXPECT_FALSE(Tools::ChangeTransportEngineExploit(Engine(0)));
    Engine(0).SetContract(nullptr);
    EXPECT_TRUE(Tools::ChangeTransportEngineExploit(Engine(0)));
    EXPECT_TRUE(Tools::ChangeTransportEngineExploit(Engine(1)));
}

TEST_F(EconomyRules, OwnedEnginesMeetLocksAndScaleStartPrices)
{
    // The two owned engines satisfy both conditions of item 1 at once. Item 2 wants another kind
    // of transport, which the town doesn't own.
    AddItem<ThingItem>(
        1,
        R"("m_LockParametersEx": {"m_Items": [{"m_Id": 14, "m_Value": 2}], "m_Transport": [{"m_Id": 1, "m_Value": 2}]})");
    AddItem<ThingItem>(2, R"("m_LockParametersEx": {"m_Transport": [{"m_Id": 2, "m_Value": 1}]})");
    StartLevel();
    EXPECT_TRUE(FindItem(1)->CheckUnlock());
    EXPECT_FALSE(FindItem(2)->CheckUnlock());
    EXPECT_EQ(PayHelper::GetPayByTransportProfile(*FindItem<ContractItem>(kHaul)).m_GameMoney, 150);
    // Without any transport listed, the factor falls back to 1, not 0.
    EXPECT_EQ(PayHelper::GetMaxTransportFactor(*FindItem<ContractItem>(kBoatTrip)), 1);

    const auto found = DataHelper::FindDataForContract(std::vector{kWoodJob});
    EXPECT_TRUE(found && found->QuarterLogic == &Quarter(2) && found->CityItemId == kTown);
    EXPECT_FALSE(DataHelper::FindDataForContract(std::vector{kHaul}));
}

TEST_F(EconomyRules, AMapStorageTakesTransfersAndCoversALack)
{
    AddItem<MineItem>(500);
    PlaceMine(7001, 1, 500, TileAt(5, 5));
    StartLevel();
    const auto transfer = Make<MapObjectsTransferItemDrop>(12, kWood, 7001);
    EXPECT_EQ(transfer->CollectPointInWorldSpace(), Mine(7001).GetSceneObject().Position());
    DropManager::Instance()->EmitDrop({}, {transfer, Make<MapObjectsTransferItemDrop>(5, kWood, 9999)});
    EXPECT_EQ(DropManager::Instance()->GetDropAmountByItemId(kWood), 0);
    DropManager::Instance()->CollectRegisteredDrop();

    Give(kWood, 3);
    // 20 wanted, less 12 in the mine's storage and 3 in the inventory, leaves 5. The 5 sent to
    // 9999, where nothing was placed, must not count, or the lack would be 0.
    EXPECT_EQ(Tools::GetWithdrawLack({.m_Items = {{kWood, 20}}}, &Mine(7001).Storage()),
              (Pay{.m_Items = {{kWood, 5}}}));
}
