// What the location rules and their windows presume of the shipped event maps, and what a player needs to win one.

#include "ShippedCatalogue.h"
#include "base/Ranges.h"
#include "engine/assets/Assets.h"
#include "game/common/ids/LocationIds.h"
#include "game/content/profiles/CityScreenProfiles.h"
#include "game/content/profiles/MapObjectProfiles.h"
#include "game/economy/items/CityItems.h"
#include "game/economy/items/ContractItem.h"
#include "game/economy/items/FleetItems.h"
#include "game/economy/items/LocationItem.h"
#include "game/economy/items/MapItems.h"
#include "game/economy/items/QuestItem.h"
#include "game/economy/items/ResourceItem.h"

#include <gmock/gmock.h>

#include <set>

class ShippedEventMaps : public ShippedCatalogue
{};

namespace
{
std::vector<const LocationItem*> EventMaps()
{
    return Filtered(All<LocationItem>(),
                    [](const LocationItem* item) { return item->m_itemId != LocationIds::kMainMap; });
}

int StartAmount(const LocationItem& location, int itemId)
{
    const auto* start = FindBy(location.m_StartItems, &ItemPrice::m_ItemId, itemId);
    return start ? start->m_Amount : 0;
}
} // namespace

TEST_F(ShippedEventMaps, ExistForEveryKindOfRaceAndEvent)
{
    std::multiset<std::pair<LocationType, LocationVictoryConditionType>> kinds;
    for (const LocationItem* location : EventMaps())
        kinds.emplace(location->m_LocationType, location->m_ConditionType);
    EXPECT_TRUE(kinds.contains({LocationType::Multi, LocationVictoryConditionType::ResourceAmountGreaterThanOpponent}));
    EXPECT_TRUE(kinds.contains({LocationType::Multi, LocationVictoryConditionType::ResourceAmountFasterThanOpponent}));
    EXPECT_EQ(Item<LocationItem>(LocationIds::kChristmas).m_LocationType, LocationType::Event);
}

// The rules read these fields without checking them: a level without a reward, or a first threshold above a win, pays
// nothing for a victory; an event without its dates could start before the server names them.
TEST_F(ShippedEventMaps, AreWonByAConditionThatPaysEveryWinOnTheMainMap)
{
    std::set<int> mainMapCities;
    for (const CityProfile& city : Assets::Load<CityProfileData>(CityProfileData::kPath)->m_CityProfiles)
        if (city.m_InstanceItemId == LocationIds::kMainMap)
            mainMapCities.insert(city.m_ItemId);
    std::set<int> resources;
    for (const LocationItem* location : EventMaps())
    {
        SCOPED_TRACE(location->m_itemId);
        const Pay price = location->GetPrice();
        EXPECT_TRUE(price.m_GameMoney == 0 && price.m_RealMoney == 0) << "the start windows show only items";
        if (location->m_LocationType == LocationType::Event)
            EXPECT_GE(location->m_AvailabilityBeginTimestamp, 1);
        else
            EXPECT_TRUE(location->m_AvailabilityBeginTimestamp == 0 && location->m_AvailabilityEndTimestamp == 0 &&
                        location->PlayerLevel() > 1);
        EXPECT_TRUE(resources.insert(location->m_ConditionResourceItemId).second) << "shares its resource";
        EXPECT_FALSE(Item(location->m_ConditionResourceItemId).Shared());

        using enum LocationVictoryConditionType;
        const LocationVictoryConditionType condition = location->m_ConditionType;
        ASSERT_THAT(condition, testing::AnyOf(ResourceAmountGreaterThanOpponent, ResourceAmountFasterThanOpponent,
                                              GetItems, ReachItemAmount));
        if (condition == ResourceAmountGreaterThanOpponent)
            EXPECT_GT(location->m_ConditionDuration, 0);
        else
            EXPECT_GT(location->m_ConditionResourceAmount, 0);
        // The least amount that can win: one more than a rival who has nothing, or the target.
        const int leastWin = condition == ResourceAmountGreaterThanOpponent ? 1 : location->m_ConditionResourceAmount;

        ASSERT_FALSE(location->m_LevelParameters.empty());
        std::set<int> levels;
        for (const LocationLevelParameters& level : location->m_LevelParameters)
        {
            SCOPED_TRACE(level.m_Level);
            EXPECT_TRUE(levels.insert(level.m_Level).second);
            EXPECT_GE(level.m_TransitionVictoryCount, 1);
            EXPECT_TRUE(level.m_OpponentCurveAmountMin <= level.m_OpponentCurveAmountMax &&
                        level.m_OpponentCurveTimeMin <= level.m_OpponentCurveTimeMax &&
                        level.m_OpponentCurveTimeMin >= 1);
            ASSERT_FALSE(level.m_Rewards.empty());
            EXPECT_LE(level.m_Rewards.front().m_RequiredPlayerValue, leastWin);
            for (std::size_t i = 1; i < level.m_Rewards.size(); ++i)
                EXPECT_LT(level.m_Rewards[i - 1].m_RequiredPlayerValue, level.m_Rewards[i].m_RequiredPlayerValue);
            for (const LocationLevelReward& reward : level.m_Rewards)
                for (const CityReputation& reputation : reward.m_Reputations)
                    EXPECT_TRUE(mainMapCities.contains(reputation.m_CityItemId)) << reputation.m_CityItemId;
            if (location->m_LocationType == LocationType::Multi)
            {
                const LocationLevelReward& first = level.m_Rewards.front();
                EXPECT_TRUE(first.m_SilverReward > 0 && first.m_GoldReward > 0 && first.m_ExpReward > 0 &&
                            !first.m_Items.empty() && !first.m_Reputations.empty());
            }
        }
    }
}

// Every run wipes the map and its stock, so what the start items hold must be enough to set the winning resource
// coming: a town whose station sends trains, a mine that works from the start, and an engine and wagons for its haul.
TEST_F(ShippedEventMaps, CanBePlayedFromTheirStartItemsAlone)
{
    const auto cities = Assets::Load<CityProfileData>(CityProfileData::kPath)->m_CityProfiles;
    const auto screens = Assets::Load<CityScreensProfileData>(CityScreensProfileData::kPath)->m_ProfileList;
    const auto groups = Assets::Load<MineProfileData>(MineProfileData::kPath)->m_MineGroups;
    for (const LocationItem* location : EventMaps())
    {
        SCOPED_TRACE(location->m_itemId);
        const bool hasStation = std::ranges::any_of(cities, [&](const CityProfile& city) {
            const CityScreenProfile* screen = FindBy(screens, &CityScreenProfile::m_CityItemId, city.m_ItemId);
            return city.m_InstanceItemId == location->m_itemId && screen &&
                   std::ranges::any_of(screen->m_Quarters, [](const QuarterProfile& quarter) {
                       return quarter.m_BuildingZoneItemId == 0 &&
                              Item<QuarterItem>(quarter.m_QuarterItemId).m_type == QuarterType::TransportTrain;
                   });
        });
        EXPECT_TRUE(hasStation);

        const auto playable = [&](const MineGroupProfile& group) {
            const ContractItem& haul =
                Item<ContractItem>(Item<MineItem>(group.m_MineProfiles.at(0).m_BaseItemId).m_contractIds.at(0));
            const bool yields = std::ranges::any_of(haul.m_rewardItems, [&](const ItemPrice& item) {
                return item.m_ItemId == location->m_ConditionResourceItemId;
            });
            const bool affordable = std::ranges::all_of(haul.GetStartPrice().m_Items, [&](const ItemPrice& item) {
                return StartAmount(*location, item.m_ItemId) >= item.m_Amount * 2;
            });
            const auto owned = [&](const std::vector<int>& ids) {
                return std::ranges::any_of(ids, [&](int id) { return StartAmount(*location, id) > 0; });
            };
            return yields && affordable && owned(haul.m_transportIds) && owned(haul.m_wagonIds);
        };
        EXPECT_TRUE(std::ranges::any_of(groups, [&](const MineGroupProfile& group) {
            return group.m_InstanceItemId == location->m_itemId && group.m_IsPrebuilded && playable(group);
        }));
    }
}

// A quest without the lock of its map exists, and pays again, on every map: the story would start again on each.
TEST_F(ShippedEventMaps, AndTheMainMapKeepTheirQuestsToThemselves)
{
    std::set<int> questMaps;
    for (const QuestItem* quest : All<QuestItem>())
    {
        EXPECT_EQ(CountOf(quest->m_LockParametersEx.m_Locations), 1) << quest->m_itemId;
        questMaps.insert(quest->m_LockParametersEx.m_Locations.begin(), quest->m_LockParametersEx.m_Locations.end());
    }
    for (const LocationItem* location : All<LocationItem>())
        EXPECT_TRUE(questMaps.contains(location->m_itemId)) << location->m_itemId << " has no quest";
}
