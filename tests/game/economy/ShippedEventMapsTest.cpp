// What the location rules and their windows presume of the shipped event maps, beyond what ShippedCatalogueTest holds.

#include "ShippedCatalogue.h"
#include "base/Ranges.h"
#include "engine/assets/Assets.h"
#include "game/common/ids/LocationIds.h"
#include "game/content/profiles/MapObjectProfiles.h"
#include "game/economy/items/LocationItem.h"
#include "game/economy/items/QuestItem.h"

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
// nothing for a victory; a race with dates could not start offline.
TEST_F(ShippedEventMaps, AreWonByAConditionThatPaysEveryWinOnTheMainMap)
{
    std::set<int> mainMapCities;
    for (const CityProfile& city : Assets::Load<CityProfileData>(CityProfileData::kPath)->m_CityProfiles)
        if (city.m_InstanceItemId == LocationIds::kMainMap)
            mainMapCities.insert(city.m_ItemId);
    for (const LocationItem* location : EventMaps())
    {
        SCOPED_TRACE(location->m_itemId);
        const Pay price = location->GetPrice();
        EXPECT_TRUE(price.m_GameMoney == 0 && price.m_RealMoney == 0) << "the start windows show only items";
        // A race is chosen in the list, which shows the level that it needs, and can start offline.
        if (location->m_LocationType == LocationType::Multi)
            EXPECT_TRUE(location->m_AvailabilityBeginTimestamp == 0 && location->m_AvailabilityEndTimestamp == 0 &&
                        location->PlayerLevel() > 1);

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
            if (condition == ResourceAmountGreaterThanOpponent || condition == ResourceAmountFasterThanOpponent)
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
