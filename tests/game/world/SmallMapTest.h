#pragma once

#include "base/Json.h"
#include "game/core/GameManager.h"
#include "game/core/player/PlayerProfileManager.h"
#include "game/economy/items/ContractItem.h"
#include "game/economy/items/MapItems.h"
#include "game/economy/items/ResourceItem.h"
#include "game/world/bridges/Bridge.h"
#include "game/world/buildings/MapBuildingLogic.h"
#include "game/world/buildings/MapQuarterLogic.h"
#include "game/world/mines/MineGroupLogic.h"
#include "game/world/mines/MineLogic.h"
#include "game/world/mines/MineManager.h"
#include "game/world/routes/RouteKinds.h"
#include "game/world/zones/GlobalMapZone.h"
#include "support/WorldTest.h"

using namespace std::chrono_literals;
using ResourceIds::kCoal;

/// Items of two levels each for a mine, a building and a quarter, and a bridge. A first level costs 100 silver and
/// takes 10 minutes, a second 200 and 20; finishing either early costs up to 10 gold. A prebuilt quarter serves as the
/// head of routes.
class SmallMapTest : public WorldTest
{
protected:
    static constexpr int kMineItem = 500, kBuildingItem = 510, kQuarterItem = 520, kBridgeItem = 530, kForeman = 540;
    static constexpr int kFreeContract = 550, kDepot = 7000;
    static constexpr const char* kPrebuilt = R"("m_Prebuilded": true)";
    static constexpr const char* kPrebuiltRoute = R"("m_IsPrebuilt": true)";

    SmallMapTest()
    {
        AddItem<ResourceItem>(kCoal, R"("m_AdministartorItemid": 540, "m_MineAdminInfos": [
            {"m_MineCount": 1, "m_AdminCount": 0}, {"m_MineCount": 2, "m_AdminCount": 3}])");
        AddLevels<MineItem>(kMineItem, R"("m_resourceItemId": 99, "m_capacity": 50)",
                            R"("m_resourceItemId": 99, "m_capacity": 80)");
        AddLevels<MapBuildingItem>(kBuildingItem, R"("m_contractId": 550)", R"("m_contractId": 551)");
        AddLevels<MapQuarterItem>(kQuarterItem, R"("m_StorageContent": [{"m_ItemId": 99, "m_Amount": 5}],
            "m_LockParametersEx": {"m_ItemsOverflow": [{"m_Id": 99, "m_Value": 30}]})",
                                  R"("m_itemLevel": 2)");
        AddLevels<BridgeItem>(kBridgeItem, R"("m_IsTunnel": false)", R"("m_IsTunnel": true)");
        for (const int level : {0, 1})
            AddItem<ContractItem>(
                kFreeContract + level,
                fmt::format(R"("m_transportType": "MapBuilding", "m_duration": 600, "m_rewardMoneyGame": {})",
                            7 + level));
        PlaceMapQuarter(kDepot, kQuarterItem, TileAt(1, 4), kPrebuilt);
    }

    template <class Item>
    void AddLevels(int id, std::string_view first, std::string_view second)
    {
        const auto common = [](int level) {
            return fmt::format(
                R"("m_priceGame": {}, "m_deliveryTime": {}, "m_fastDeliveryPriceReal": 10, "m_AccelerateAlwaysByMoney": true, )",
                100 * level, 600 * level);
        };
        AddItem<Item>(id, fmt::format(R"({}"m_upgradeItemId": {}, {})", common(1), id + 1, first));
        AddItem<Item>(id + 1, common(2) + std::string(second));
    }

    /// A mine that works from the start, with a prebuilt railway of four paid segments whose id is 1000 higher.
    void PlaceWorkingMine(int id, int row)
    {
        PlaceMineGroup(id, R"("m_IsPrebuilded": true)");
        PlaceMine(id, id, kMineItem, TileAt(6, row));
        PlaceRailway(id + 1000, kDepot, id, TilesAlong(row, 1, 6));
    }

    static MineLogic& ActiveMine(int groupId) { return *MineManager::Instance()->GetMineGroup(groupId)->ActiveMine(); }
};
