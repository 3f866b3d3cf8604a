/*
 * Builds the small world shared by the fleet tests and offers short ways to act in it. The
 * constructor registers items and places towns, a mine and routes, but does not start the level,
 * so a test can still add items or parameters before StartLevel. After that, units arrive through
 * NewEngine and NewWagon, and Send or Fly puts them to work. AwaitReturn and Collect then take a
 * contract to its end. Numbers are small and round so that expected results can be worked out by
 * hand.
 */
#pragma once

#include "../city/TownTest.h"

#include "game/economy/items/LocationItem.h"
#include "game/economy/items/RecipeItems.h"
#include "game/fleet/contracts/AirContract.h"
#include "game/fleet/contracts/ContractExecuteUtility.h"
#include "game/fleet/contracts/ContractRewardUtility.h"
#include "game/fleet/transport/TransportLogic.h"
#include "game/fleet/transport/TransportManager.h"
#include "game/fleet/units/TransportEngine.h"
#include "game/fleet/units/TransportWagon.h"
#include "game/fleet/workshop/TransportExploitController.h"
#include "game/world/mines/MineLogic.h"
#include "game/world/routes/RouteLogic.h"

/// Two towns with six slots for trains, four for ships and one for an airship; a working mine; and a prebuilt route of
/// each kind. Every factor of a unit is 1. A unit stands 100 damage, breaks at 90 or more and takes 50 from a
/// contract; its repair costs 20 silver and takes 10 minutes. Contracts with a transport take a minute.
class FleetTest : public TownTest
{
protected:
    // The JSON below repeats these ids as plain numbers, for example 200 to 204 in m_transportIds
    // and 210 to 212 in m_wagonIds. Changing a constant means changing the text as well.
    static constexpr int kEngine = 200, kExpress = 201, kHiredEngine = 202, kShip = 203, kAirship = 204;
    static constexpr int kWagon = 210, kBigWagon = 211, kHiredWagon = 212, kModification = 220, kBolt = 230,
                         kGear = 231;
    static constexpr int kHaul = 610, kVoyage = 611, kFlight = 612, kMineItem = 500, kAirfield = 190, kGuild = 195;
    static constexpr int kMine = 7001, kRailway = 8001, kMainLine = 8002, kLane = 8003, kEventMap = 3103;
    /// Of the quarters of each town.
    static constexpr int kHousesIndex = 3, kMarketIndex = 4, kGuildIndex = 6;

    FleetTest()
    {
        // Contracts, the event map and the guild refer to units by id, and the units are
        // registered first.
        AddUnits();
        // The three jobs differ only in their kind of transport, so their duration, damage and
        // rewards are the same. Doubled braces are how fmt writes a literal brace.
        const auto haul = [](std::string_view type) {
            return fmt::format(
                R"("m_transportType": "{}", "m_duration": 60, "m_TransportDamage": 50, "m_startMoneyGame": 5,
                "m_transportIds": [200, 201, 202, 203, 204], "m_wagonIds": [210, 211, 212], "m_rewardMoneyGame": 10,
                "m_experience": 8, "m_rewardItems": [{{"m_ItemId": 99, "m_Amount": 4}}], "m_fastCompleteMoneyReal": 3,
                "m_AccelerateAlwaysByMoney": true, "m_completeRewards": {})",
                type, Always(kBolt));
        };
        AddItem<ContractItem>(kHaul, haul("Train"));
        AddItem<ContractItem>(kVoyage, haul("Water"));
        // Equal minimum and maximum values pin the weight to 10 and the amount to 1, which keeps
        // generated offers predictable. The text is appended to the common fields and so has to
        // begin with a comma.
        AddItem<ContractItem>(kFlight,
                              haul("Air") + R"(, "m_AirCategory": "Crystal", "m_maxPlayerLevel": 1, "m_minWeight": 10,
            "m_maxWeight": 10, "m_minResourceAmount": 1, "m_maxResourceAmount": 1, "m_dynamicItems": [230, 231],
            "m_deliveryTime": 300)");
        AddItem<MineItem>(kMineItem, R"("m_resourceItemId": 99, "m_capacity": 500, "m_UseInternalStorage": false)");
        AddItem<QuarterItem>(kAirfield, R"("m_type": "TransportAir", "m_TransportSlotAmount": 1)");
        // The bonus names item 610, which is kHaul; voyages and flights have no entry.
        AddItem<QuarterItem>(kGuild, R"("m_type": "BonusQuarter", "m_ReputationFactor": 0.5,
            "m_ContractBonuses": [{"m_ContractItemId": 610, "m_RewardFactor": 0.25, "m_DurationFactor": -0.25}])");
        AddItem<LocationItem>(kEventMap, R"("m_BuffTransportSpeedCoeff": 2, "m_BuffContractCoeff": 0.5,
            "m_TranportBuffDebuffs": [{"m_ItemId": 200, "m_BuffDebuff": 1}])");
        // One weight out of ten is not zero, so a weighted draw from this table has a single
        // outcome.
        SetParameterTable("m_TransportDurabilityhWeights", "[0, 0, 0, 0, 0, 0, 0, 0, 0, 1]");

        // The order of this list sets the quarter indices: the hall is 0, houses 3, the market 4
        // and the guild 6. A quarter inserted before one of them shifts kHousesIndex, kMarketIndex
        // or kGuildIndex. The airfield is in service in kTown alone; kPort has it as a plot.
        for (const int town : {kTown, kPort})
            PlaceTown(town, {{kHall, 0},
                             {kStation, 0},
                             {kHarbour, 0},
                             {kHouses, 0},
                             {kMarket, 0},
                             {kAirfield, town == kTown ? 0 : kPlot + 1},
                             {kGuild, kPlot}});
        PlaceMineGroup(1, R"("m_IsPrebuilded": true)");
        PlaceMine(kMine, 1, kMineItem, TileAt(6, 4));
        // The routes run along separate lines of tiles (4, 6, 8 and 10), so none crosses another.
        PlaceRailway(kRailway, kTown, kMine, TilesAlong(4, 1, 6));
        PlaceRailway(kMainLine, kTown, kPort, TilesAlong(6, 1, 6), R"("m_IsPrebuilt": true)");
        PlaceShippingLane(kLane, kTown, kPort, TilesAlong(8, 1, 6), R"("m_IsPrebuilt": true)");
        PlaceAirRoute(8004, TilesAlong(10, 1, 6));
    }

    // Looks the manager up on each call, so a test does not hold on to one from before a restart
    // or a change of map.
    static TransportManager& Fleet() { return *TransportManager::Instance(); }
    static ContractManager& Contracts() { return *ContractManager::Instance(); }
    // The id must belong to a registered contract item, as the result is dereferenced directly.
    static const ContractItem& Job(int id) { return *FindItem<ContractItem>(id); }
    // Counts a window that is still queued as well as one already open, so no frames need to pass
    // before asking.
    static bool IsRequested(std::string_view window)
    {
        return WindowsManager::Instance()->IsWindowExistsOrEqueued(window);
    }

    // Through the inventory, as a bought one comes.
    static TransportEngine& NewEngine(int itemId = kEngine)
    {
        Give(itemId, 1);
        // A delivered engine is appended to the list, so the newest is at the back. The reference
        // is to the fleet's own object and ends with it, for example on dismantling or a restart.
        return *Fleet().Engines().back();
    }
    static TransportWagon& NewWagon(int itemId = kWagon)
    {
        Give(itemId, 1);
        return *Fleet().Wagons().back();
    }

    /// Starts a contract on a route as its window does; with the proposed transport unless one is given.
    static Ptr<Contract> Send(int routeId, int contractItemId = kHaul, std::optional<TransportProfile> transport = {})
    {
        // The route's id also serves as the id of the transport, and tests find the contract under
        // it later, as with GetContract(kLane).
        RouteLogic& route = Route(routeId);
        const auto contract =
            Make<Contract>(ContractData(route, Job(contractItemId), kTown, route.TailNode().As<MineLogic>()));
        // The proposal is drawn from the units the fleet has at this moment, so a suitable free
        // engine, and a wagon for a train, must be created before the call.
        if (!transport)
            transport = TransportUtility::GetProfileWithMaxCapacityAndSmallestPriceAndFastest(
                contract, Fleet().GetTransportProfiles(Job(contractItemId)));
        contract->ApplyTransport(&transport.value());
        // The contract needs its transport applied and created before it runs, and it is
        // registered before Execute so that the manager knows it once it is under way.
        EXPECT_TRUE(Fleet().CreateTransport(routeId, transport->m_engine, transport->m_wagons, route, contract, false));
        Contracts().RegisterContract(contract);
        contract->Execute();
        return contract;
    }
    static Ptr<AirContract> Fly(TransportEngine& airship)
    {
        // An offer may ask for either of the two m_dynamicItems, so both are stocked before it is
        // executed.
        Give(kBolt, 10);
        Give(kGear, 10);
        const auto offer = Contracts().GetOrCreateAirContracts(2, kTown, AirContractCategory::Crystal).at(0);
        EXPECT_TRUE(ContractExecuteUtility::ExecuteAirContract(offer, airship));
        return offer;
    }

    /// To the frame in which the transport is back.
    void AwaitReturn(const Ptr<Contract>& contract)
    {
        // Setting the timer to zero does not end the contract by itself. The change of state comes
        // from the frames that WaitUntil runs.
        contract->SetRemainingTime(0);
        WaitUntil([&] { return contract->State() == ContractState::WaitingForClose; });
    }
    static bool Collect(Ptr<Contract> contract,
                        ContractRewardCollectionExcessMode excess = ContractRewardCollectionExcessMode::SellExcess)
    {
        return ContractRewardUtility::CollectContractReward(contract, {}, ContractRewardCollectionDropMode::Silent,
                                                            excess);
    }
    // Discards what does not fit in the stores, unlike the default of Collect, which sells it and
    // would change the player's money. The closing frames let the game act on the collected
    // contract.
    void RunWhole(const Ptr<Contract>& contract)
    {
        AwaitReturn(contract);
        Collect(contract, ContractRewardCollectionExcessMode::DiscardExcess);
        Frames();
    }

    /// The code with which an action is refused; Undefined when it went through.
    static GameErrorCode Refusal(auto action)
    {
        // The action receives the address of this pointer and must fill it when it returns false,
        // because the code is then read from it. On success the pointer is not looked at.
        Ptr<GameError> error;
        return action(&error) ? GameErrorCode::Undefined : error->Code();
    }

    /// A reward table that always gives one of the item.
    static std::string Always(int itemId)
    {
        // One group with one entry, both at chance 1 and count or amount 1, leaves nothing to
        // luck.
        return fmt::format(R"({{"m_Groups": [{{"m_Id": 1, "m_Chance": 1, "m_Count": 1,
            "m_Items": [{{"m_ItemId": {}, "m_Amount": 1, "m_Chance": 1}}]}}]}})",
                           itemId);
    }

private:
    void AddUnits()
    {
        // These strings are pieces of JSON without outer braces. This one ends in a complete
        // value, so whatever follows begins with a comma.
        const std::string unit =
            R"("m_capacityKoef": 1, "m_startResourcesCoef": 1, "m_Durability": 100, "m_RepairDuration": 600,
            "m_RepairPriceGameMoney": 20, "m_RapidRepairPriceRealMoney": 2, "m_AccelerateAlwaysByMoney": true,
            "m_DismantleRandomReward": )" +
            Always(kGear);
        // Ends right after the m_transportType key, so the next text appended must be the quoted
        // kind, such as "Water".
        const std::string engine =
            unit + R"(, "m_speed": 200, "m_SlotSize": 1, "m_AutohealPriceGold": 5, "m_transportType": )";
        const std::string train = engine + R"("Train", "m_WagonCountLimit": 2, "m_wagonIds": [210, 211, 212])";
        AddItem<TransportItem>(
            kEngine,
            train + R"(, "m_upgradeItemId": 201, "m_ModificationItemIds": [220], "m_MaxUpgradeRewardGold": 7)");
        // Repeats m_WagonCountLimit and m_SlotSize, which train has already set; the later values,
        // 3 and 4, are the ones that count. Research 300 locks this engine only in tests that
        // register such an item.
        AddItem<TransportItem>(kExpress, train + R"(, "m_sortIndex": 1, "m_WagonCountLimit": 3, "m_SlotSize": 4,
            "m_LockParametersEx": {"m_Researches": [300]})");
        // A slot size of 0 lets a hired engine run without using up a depot slot.
        AddItem<TransportItem>(kHiredEngine, train + R"(, "m_Leasehold": true, "m_SlotSize": 0)");
        AddItem<TransportItem>(kShip, engine + R"("Water")");
        AddItem<TransportItem>(kAirship, engine + R"("Air")");
        AddItem<WagonItem>(kWagon, unit + R"(, "m_AssemblePriceSilver": 30)");
        AddItem<WagonItem>(kBigWagon, unit + R"(, "m_sortIndex": 1, "m_capacityKoef": 2.5)");
        AddItem<WagonItem>(kHiredWagon, unit + R"(, "m_Leasehold": true)");
        // Compared with a plain engine this raises the wagon limit from 2 to 3, the durability
        // from 100 to 150 and the slot size from 1 to 2. The factors stay at 1, so contract
        // results do not shift.
        AddItem<EngineModificationItem>(kModification,
                                        R"("m_priceGame": 100, "m_WagonsCountLimit": 3, "m_Durability": 150,
            "m_SlotSize": 2, "m_CapacityFactor": 1, "m_ContractStartPayFactor": 1, "m_ContractDurationFactor": 1)");
        // Bolts and gears heal 4 and 3 points, so the remaining damage tells which part was spent.
        AddItem<RecipeIngredientItem>(kBolt, R"("m_HealPoints": 4, "m_weight": 4)");
        AddItem<RecipeIngredientItem>(kGear, R"("m_HealPoints": 3, "m_weight": 7)");
    }
};
