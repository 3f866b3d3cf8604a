/*
 * Sets up a small, fully known economy for the town tests: items with round prices and times,
 * cities made from a short list of offers, and shortcuts for building, upgrading and starting
 * contracts. The constructor registers the items, PlaceTown adds a city with its profile, and
 * after the level has started the static helpers reach the live objects through the managers.
 * Those helpers look an object up anew on each call, so they go on working after a restart, while
 * a reference kept from before should not be relied on.
 */
#pragma once

#include "base/Json.h"
#include "base/Ranges.h"
#include "game/city/CityLogic.h"
#include "game/city/CityScreenLogic.h"
#include "game/city/CityScreenManager.h"
#include "game/city/quarters/AdministrationQuarterLogic.h"
#include "game/common/GameError.h"
#include "game/content/profiles/CityScreenProfiles.h"
#include "game/core/GameManager.h"
#include "game/core/player/PlayerProfileManager.h"
#include "game/economy/ItemManager.h"
#include "game/economy/items/MapItems.h"
#include "game/economy/items/ResourceItem.h"
#include "game/fleet/contracts/Contract.h"
#include "game/fleet/contracts/ContractManager.h"
#include "game/gui/windows/WindowsManager.h"
#include "support/WorldTest.h"

using namespace std::chrono_literals;
using ResourceIds::kCoal, ResourceIds::kWood;

/// Quarter items of three levels each, and plots that open at levels 1, 1, 1, 2, 4 and 5 of the town hall. Level n
/// costs n x 100 silver and takes n x 10 minutes; finishing early costs up to 10 gold. The inventory holds 10 of each
/// resource, and every contract takes 10 minutes.
class TownTest : public WorldTest
{
protected:
    // The plots take six ids in a row from kPlot, 750 to 755.
    static constexpr int kTown = 31, kPort = 32, kPlot = 750;
    // A quarter uses three ids in a row, one for each level: kStation is 110, then 111 and 112.
    // New constants need to leave that room.
    static constexpr int kHall = 100, kStation = 110, kHarbour = 120, kWarehouse = 130, kHouses = 140, kMarket = 150,
                         kLab = 160, kInstitute = 170, kTower = 180;
    /// They pay 7 silver, 3 coal and 3 wood.
    static constexpr int kSilverJob = 600, kCoalJob = 601, kWoodJob = 602;

    /// A quarter item, and the plot that offers it or 0.
    using Offer = std::pair<int, int>;

    TownTest()
    {
        for (const int resource : {kCoal, kWood})
            AddItem<ResourceItem>(resource, R"("m_InventoryAmountLimit": 10)");
        AddItem<ContractItem>(kSilverJob, R"("m_duration": 600, "m_rewardMoneyGame": 7)");
        // 99 is the id of kCoal, and 702 in the next item that of kWood; raw strings cannot use
        // the constants.
        AddItem<ContractItem>(kCoalJob, R"("m_duration": 600, "m_rewardItems": [{"m_ItemId": 99, "m_Amount": 3}])");
        AddItem<ContractItem>(kWoodJob, R"("m_duration": 600, "m_rewardItems": [{"m_ItemId": 702, "m_Amount": 3}])");
        // The plots get rising ids with their levels: 750 to 752 open at level 1, 753 at 2, 754 at
        // 4 and 755 at 5. The gap at 3 shows that the next plot need not belong to the next level.
        for (int plot = kPlot; const int level : {1, 1, 1, 2, 4, 5})
            AddItem<BuildingZoneItem>(plot++, fmt::format(R"("m_itemLevel": {})", level));

        AddQuarter(kHall, "Administartion", {R"("m_taxMoneyGame": 40)"});
        AddQuarter(kStation, "TransportTrain", {R"("m_TransportSlotAmount": 3)", R"("m_TransportSlotAmount": 4)"});
        AddQuarter(kHarbour, "TransportWater", {R"("m_TransportSlotAmount": 2)"});
        // The first level names coal twice, once with a fraction, to show that bonuses for one
        // item are added up and cut to whole numbers.
        AddQuarter(kWarehouse, "Storage",
                   {R"("m_bonuses": [{"m_itemId": 99, "m_amount": 50.9}, {"m_itemId": 99, "m_amount": 20}])",
                    R"("m_bonuses": [{"m_itemId": 99, "m_amount": 100}, {"m_itemId": 702, "m_amount": 30}])"});
        AddQuarter(kHouses, "Residential", {R"("m_contracts": [600])"});
        AddQuarter(kMarket, "Trade", {R"("m_contracts": [602, 600, 601])"});
        // One field set for all three levels. Each mode has a contract of its own, so the running
        // job tells which mode started it.
        AddQuarter(kLab, "Lab", {R"("m_contracts": [601], "m_StartupContractItemId": 600, "m_StartupModeDuration": 900,
            "m_PremiumContractItemId": 602, "m_PremiumModeDuration": 3000, "m_PremiumModePriceGold": 5)"});
        AddQuarter(kInstitute, "Science", {R"("m_contracts": [600])"});
        // Has no contracts, but still needs one entry with a field in it: AddQuarter picks from
        // the list and puts the text after a comma.
        AddQuarter(kTower, "ControlCenter", {R"("m_contracts": [])"});
    }

    /// A city whose object id is its item's. Its quarters are numbered from 100 times that, in the order given; the
    /// reputation is capped at 100, then at 200, and filling it costs 4 gold.
    void PlaceTown(int itemId, const std::vector<Offer>& offers, std::string_view restrictions = "[]")
    {
        // One entry for each town level from 0, so two upgrades of the hall lead past the end of
        // the list.
        AddItem<CityItem>(itemId, R"("m_reputationLevels": [{"m_reputation": 100, "m_priceMoneyReal": 4},
                                                           {"m_reputation": 200, "m_priceMoneyReal": 4}])");
        PlaceCity(itemId, itemId);
        List quarters, plots;
        // The size of the list before adding is the next index: for city 31 the ids are 3100, 3101
        // and so on, which is what Quarter counts on. An offer with plot 0 cannot be built; its
        // quarter stands from the start.
        for (const auto& [item, plot] : offers)
            quarters.emplace_back(Dictionary{{"m_Id", 100 * itemId + CountOf(quarters)},
                                             {"m_QuarterItemId", item},
                                             {"m_BuildingZoneItemId", plot},
                                             {"m_AvailablForBuild", plot != 0}});
        // Goes from the highest plot to the lowest, so nothing can pass merely because the profile
        // happens to be sorted.
        for (int plot = kPlot + 5; plot >= kPlot; --plot)
            plots.emplace_back(Dictionary{{"m_BuildingZoneItemId", plot}});
        AddProfile(CityScreensProfileData::kPath, "CityScreensProfileData", "m_ProfileList",
                   {{"m_CityItemId", itemId},
                    {"m_Quarters", quarters},
                    {"m_BuildingZones", plots},
                    {"m_QuarterRestrictions", Json::Parse(restrictions)}});
    }

    // Follows the pointer unchecked, so the city has to be placed and the level started.
    static CityScreenLogic& Town(int itemId = kTown) { return *CityScreenManager::Instance()->GetCity(itemId); }
    template <class Kind = BaseQuarterLogic>
    static Kind& Quarter(int index, int cityItemId = kTown)
    {
        // The cast to a reference throws std::bad_cast if the quarter is of another kind, which
        // ends the test instead of letting it go on with a wrong type. The index is the place in
        // the list given to PlaceTown.
        return dynamic_cast<Kind&>(*Town(cityItemId).GetQuarter(100 * cityItemId + index));
    }

    /// The code of the refusal; none when the building has started.
    static std::optional<GameErrorCode> TryBuild(const BaseQuarterLogic& quarter)
    {
        // Filled in on refusal, so it is read only after the call has returned false.
        Ptr<GameError> error;
        if (CityScreenManager::Instance()->BuildController().StartBuildingQuarter(quarter.Id(), &error))
            return std::nullopt;
        return error->Code();
    }
    static void Build(BaseQuarterLogic& quarter)
    {
        // An ASSERT leaves just this function, not the calling test: after a refusal the quarter
        // is not finished, and the test runs on with a failure noted.
        ASSERT_EQ(TryBuild(quarter), std::nullopt);
        quarter.FinishBuilding(false);
    }
    static void Upgrade(BaseQuarterLogic& quarter)
    {
        // Pays the silver and then finishes without waiting for the clock. It returns nothing, so
        // a test that depends on the new level has to check it.
        quarter.StartUpgrading();
        quarter.FinishUpgrading(false);
    }

    static Ptr<Contract> Start(ContractData data)
    {
        // The data is taken by value and moved on, so a caller's own copy stays usable. The
        // contract is registered with the manager before it is executed, and from then on the
        // towns can find it.
        const auto contract = Make<Contract>(std::move(data));
        ContractManager::Instance()->RegisterContract(contract);
        contract->Execute();
        return contract;
    }
    static Ptr<Contract> Start(const BaseQuarterLogic& quarter, int contractItemId)
    {
        return Start(ContractData(quarter, *FindItem<ContractItem>(contractItemId)));
    }

private:
    /// The last fields given also serve the levels above.
    void AddQuarter(int id, std::string_view type, const std::vector<std::string>& fieldsByLevel)
    {
        // Level n gets the id id + n - 1 and points to id + n as its upgrade; 0 at level 3 ends
        // the chain. The index stops at the last fields given: with two entries, levels 1, 2 and 3
        // take entries 0, 1 and 1. An empty list would give the index -1.
        for (int level = 1; level <= 3; ++level)
            AddItem<QuarterItem>(id + level - 1,
                                 fmt::format(R"("m_type": "{}", "m_itemLevel": {}, "m_upgradeItemId": {},
                "m_priceGame": {}, "m_deliveryTime": {}, "m_fastDeliveryPriceReal": 10,
                "m_AccelerateAlwaysByMoney": true, {})",
                                             type, level, level < 3 ? id + level : 0, 100 * level, 600 * level,
                                             fieldsByLevel[std::min(level, CountOf(fieldsByLevel)) - 1]));
    }
};
