/*
 * Checks the item catalogue and the rules that hang on it, from lookups, locks and availability to
 * reward tables, crates, contracts and parameters. Tests add items as JSON fragments, start the
 * level and then ask the item manager or a helper. Level, stock, map and quest state change step
 * by step within a test, so later checks rely on the earlier steps.
 */
#include "EconomyTest.h"
#include "base/Json.h"
#include "base/Ranges.h"
#include "engine/scene/Fields.h"
#include "game/content/GlobalParameters.h"
#include "game/economy/ItemHelper.h"
#include "game/economy/ToolsRules.h"
#include "game/economy/items/FleetItems.h"
#include "game/economy/items/LocationItem.h"
#include "game/economy/items/MapItems.h"
#include "game/locations/LocationManager.h"
#include "game/quests/QuestManager.h"

using testing::ElementsAre;

namespace
{
constexpr int kQuest = 900;

class ItemsTest : public EconomyTest
{
protected:
    ItemsTest()
    {
        // The quest asks for level 20, far above what these tests reach, so those that need it
        // active call ActivateQuest.
        AddItem<QuestItem>(kQuest, R"("m_TaskItemIds": [910], "m_LockParametersEx": {"m_UserLevel": 20})");
        AddItem("MakeScreenshotTaskItem", 910, "");
    }

    static void ActivateQuest() { QuestManager::Instance()->GetQuest(kQuest)->Activate(); }
};

std::vector<int> IdsOf(const auto& items)
{
    return Mapped(items, &BaseItem::m_itemId);
}

RewardContainer Table(std::string_view groups)
{
    RewardContainer table;
    ReadField(table.m_Groups, Json::Parse(groups), {});
    return table;
}
} // namespace

TEST_F(ItemsTest, LookupsKeepCatalogueOrderAndChainsEndEvenWhenTheyLoop)
{
    // Two chains: 3 to 1 to 2, ended by 0, and 7 and 8, which point at each other.
    for (const auto [id, next] : {std::pair(3, 1), {1, 2}, {2, 0}, {7, 8}, {8, 7}})
        AddItem<MineItem>(id, fmt::format(R"("m_upgradeItemId": {})", next));
    AddItem<WagonItem>(20);
    AddItem<WagonItem>(kCoal);
    AddItem("GetItemTaskItem", 911, "");
    AddItem("BuildMineByGroupTaskItem", 912, "");
    StartLevel();
    const auto catalogue = ItemManager::Instance();
    const std::vector<int> all = IdsOf(catalogue->GetItems());
    EXPECT_THAT(std::vector(all.end() - 3, all.end()), ElementsAre(912, 911, 910))
        << "the quest tasks come last, in the fixed order of their kinds";
    // The untyped lookup follows the request: the unknown 555 is dropped and 2 appears twice. The
    // typed one gives catalogue order instead, 3 before 2, once each and without the wagon.
    const std::vector ids{2, 555, 3, 2, 20};
    EXPECT_THAT(IdsOf(catalogue->GetItems(ids)), ElementsAre(2, 3, 2, 20));
    EXPECT_THAT(IdsOf(catalogue->GetItems<MineItem>(ids)), ElementsAre(3, 2));
    EXPECT_THAT(catalogue->GetItems<DeviceItem>(), ElementsAre());
    // From the middle of a chain the full sequence goes back to its start. The previous and next
    // ones leave out the item itself, and the loop ends on coming back to 7.
    EXPECT_THAT(IdsOf(catalogue->GetUpgradeSequenceFull(FindItem(1))), ElementsAre(3, 1, 2));
    EXPECT_THAT(IdsOf(catalogue->GetUpgradeSequencePrevious(FindItem(2))), ElementsAre(3, 1));
    EXPECT_THAT(IdsOf(catalogue->GetUpgradeSequenceNext(FindItem(7))), ElementsAre(8));

    // Of two items with one id the later counts, in the place of the earlier.
    EXPECT_EQ(catalogue->GetItems()[5], FindItem<WagonItem>(kCoal));
    EXPECT_EQ(FindItem<ResourceItem>(kCoal), nullptr);
}

TEST_F(ItemsTest, TheFirstUnmetLockIsTheOneReported)
{
    // 901 and 555 name nothing in the catalogue, and conditions on them do not block. The others
    // are refused in the order level, items, map, although the text puts the map before the items.
    AddItem<MineItem>(1, R"("m_LockParametersEx": {"m_UserLevel": 2, "m_ClosedQuests": [901], "m_Locations": [3103],
        "m_Items": [{"m_Id": 99, "m_Value": 5}], "m_Researches": [555], "m_CityLevel": [{"m_Id": 555, "m_Value": 9}]})");
    // Quest 900 exists and is active but not closed, and this is reported ahead of the wrong map.
    AddItem<MineItem>(2, R"("m_LockParametersEx": {"m_ClosedQuests": [900], "m_Locations": [3103]})");
    StartLevel();
    const auto refusal = [](int id) {
        Ptr<GameError> error;
        return FindItem(id)->CheckUnlock(&error) ? GameErrorCode::Undefined : error->Code();
    };
    ActivateQuest();
    EXPECT_EQ(refusal(2), GameErrorCode::RequireClosedQuest);
    EXPECT_EQ(refusal(1), GameErrorCode::RequireUserLevel);
    Player().AddExperience(100);
    EXPECT_EQ(refusal(1), GameErrorCode::RequireResources);
    Give(kCoal, 5);
    EXPECT_EQ(refusal(1), GameErrorCode::RequireActiveLocation);
    SwitchMap(kEventMap);
    // The coal given before stayed on the main map, and the condition looks at the stock of the
    // map in play.
    Give(kCoal, 5);
    EXPECT_EQ(refusal(1), GameErrorCode::Undefined);
}

TEST_F(ItemsTest, AvailabilityFollowsDatesQuestsAndEventLimits)
{
    StartLevel();
    const auto item = Make<BaseItem>();
    const int now = static_cast<int>(Tools::GetUnixTimeInSeconds());
    // Both ends belong to the period, as now to now is open, and 0 leaves an end unbounded.
    for (const auto [begin, end, available] :
         {std::tuple(now, now, true), {now + 1, 0, false}, {0, now - 1, false}, {0, 0, true}})
    {
        item->m_AvailabilityBeginTimestamp = begin;
        item->m_AvailabilityEndTimestamp = end;
        EXPECT_EQ(item->IsAvailable(), available) << begin << " to " << end;
    }

    item->m_AvailabilityLocationLimit = {{987654, 1}};
    EXPECT_FALSE(item->IsAvailable()) << "a map that does not exist";
    item->m_AvailabilityLocationLimit = {{kEventMap, 1}};
    EXPECT_TRUE(item->IsAvailable()) << "a map that may start";
    SwitchMap(kEventMap);
    EXPECT_TRUE(item->IsAvailable()) << "a map that runs";
    item->m_AvailabilityLocationLimit = {{LocationIds::kChristmas, 1}};
    EXPECT_FALSE(item->IsAvailable()) << "a map that may not start while another of its kind runs";
    item->m_AvailabilityLocationLimit = {{kEventMap, 1}};

    // One active quest of the list is enough: 555 does not exist, yet activating 900 opens the
    // item.
    item->m_AvailabilityQuests = {555, kQuest};
    EXPECT_FALSE(item->IsAvailable());
    ActivateQuest();
    EXPECT_TRUE(item->IsAvailable());
    // A count of 1 reaches this map's limit of 1 and closes the item again.
    LocationManager::Instance()->FindLocation(kEventMap)->EventItemsCounter().IncreaseCounter(item->m_itemId, 1);
    EXPECT_FALSE(item->IsAvailable());
}

TEST_F(ItemsTest, RewardTablesRollGroupsAndFallBackToTheLikeliest)
{
    AddItem<MineItem>(1, R"("m_LockParametersEx": {"m_UserLevel": 9})");
    StartLevel();
    // The first group waits for quest 900. In the second, coal has chance 0 and item 1 is locked
    // by level, which leaves wood. The third has a count of 0 and adds nothing.
    const RewardContainer table = Table(R"([
        {"m_Chance": 0.9, "m_Count": 1, "m_LockQuestItemId": 900, "m_Items": [{"m_ItemId": 99, "m_Amount": 7}]},
        {"m_Chance": 0.5, "m_Count": 2, "m_Items": [{"m_ItemId": 99, "m_Amount": 1, "m_Chance": 0},
            {"m_ItemId": 1, "m_Amount": 1, "m_Chance": 99}, {"m_ItemId": 702, "m_Amount": 2, "m_Chance": 1}]},
        {"m_Chance": 0.5, "m_Count": 0, "m_Items": [{"m_ItemId": 99, "m_Amount": 3}]}])");
    // The factor 2 raises the chance of 0.5 to certainty, so the count of 2 pays twice.
    EXPECT_EQ(table.CreateRandomReward(2, false), (Items{{kWood, 2}, {kWood, 2}}));
    EXPECT_EQ(table.CreateRandomReward(0, false), Items());
    // With no chance left the fallback pays one item, not two, from the likeliest open group; once
    // the quest is active that is the group with 0.9.
    EXPECT_EQ(table.CreateRandomReward(0, true), (Items{{kWood, 2}}));
    ActivateQuest();
    EXPECT_EQ(table.CreateRandomReward(0, true), (Items{{kCoal, 7}}));
    // The list of ids ignores chances and the level lock, and names each id once.
    EXPECT_THAT(table.GetRewardItemIds(), ElementsAre(kCoal, 1, kWood));
}

TEST_F(ItemsTest, RewardsFollowTheirWeightsAndARestartDoesNotRollAnew)
{
    StartLevel();
    // The chance is rolled for each of the 2000 counts: about 1000 succeed, and a weight of 1
    // against 3 makes a quarter of them, about 250, coal.
    const RewardContainer table = Table(R"([{"m_Id": 1, "m_Chance": 0.5, "m_Count": 2000, "m_Items": [
        {"m_ItemId": 99, "m_Amount": 1, "m_Chance": 1}, {"m_ItemId": 702, "m_Amount": 1, "m_Chance": 3}]}])");
    const Items rolled = table.CreateRandomReward(1, false);
    EXPECT_NEAR(CountOf(rolled), 1000, 100);
    EXPECT_NEAR(static_cast<int>(std::ranges::count(rolled, kCoal, &ItemPrice::m_ItemId)), 250, 60);

    RestartAfter();
    const auto successes = table.CreateRandomReward(1, false).size();
    // The kill comes after a roll; the same number of successes afterwards shows that dying does
    // not bring new dice.
    KillAndRestartAfter();
    EXPECT_EQ(table.CreateRandomReward(1, false).size(), successes);
}

TEST_F(ItemsTest, CrateQueriesSeeOnlyWhatCouldBePaid)
{
    AddItem<TransportItem>(14, R"("m_transportType": "Train")");
    AddItem<WagonItem>(703, R"("m_LockParametersEx": {"m_Locations": [3103]})");
    AddItem<CrateItem>(1, R"("m_rewardItems": [{"m_ItemId": 14, "m_Amount": 0}, {"m_ItemId": 99, "m_Amount": 1}],
        "m_completeRewards": {"m_Groups": [{"m_Items": [{"m_ItemId": 703, "m_Amount": 1}, {"m_ItemId": 702, "m_Amount": 1},
                                                        {"m_ItemId": 99, "m_Amount": 1}]}]})");
    AddItem<CrateItem>(2);
    AddItem<CrateItem>(3, R"("m_rewardItems": [{"m_ItemId": 703, "m_Amount": 1}])");
    StartLevel();
    const CrateItem& crate = *FindItem<CrateItem>(1);
    // The train has amount 0 and the wagon is locked to another map, so neither is named; coal,
    // listed twice, appears once.
    EXPECT_THAT(crate.GetContainingItemIds(), ElementsAre(kCoal, kWood));
    EXPECT_TRUE(crate.ContainsTransport(TransportType::Train));
    EXPECT_EQ(crate.GetContainingTransportItem(), nullptr);
    EXPECT_FALSE(crate.ContainsWagon());
    // An empty crate does not count as matching, even for a predicate that accepts everything.
    EXPECT_FALSE(FindItem<CrateItem>(2)->AllItemsMatchPredicate([](const BaseItem*) { return true; }));
    // Crate 3 holds nothing but the locked wagon and is left out, while the empty crate 2 is
    // shown.
    EXPECT_THAT(IdsOf(ItemHelper::GetItemsToDisplay(ShopSection::Resources)), ElementsAre(1, 2));
    EXPECT_EQ(ItemHelper::GetDropCollectionPointKey(&crate), "Resource");
}

TEST_F(ItemsTest, ContractsAreChosenByLevel)
{
    for (const auto [id, level] : {std::pair(1, 1), {3, 3}, {4, 3}, {5, 5}})
        AddItem<ContractItem>(id, fmt::format(R"("m_itemLevel": {})", level));
    StartLevel();
    const auto chosen = [](std::vector<int> ids, bool highest) {
        return Tools::SelectContractIdByFromContractsIdList(ids, 4, highest)->m_itemId;
    };
    // The order of the list matters: 1, 3, 5 gives 3 for level 4, but with 5 in front 5 itself is
    // chosen.
    EXPECT_EQ(chosen({1, 3, 5}, true), 3);
    EXPECT_EQ(chosen({5, 1, 3}, true), 5);
    EXPECT_EQ(chosen({5, 3, 1}, false), 1);
    // Items 3 and 4 share a level: here the low search keeps the earlier one in the list, the high
    // search the later.
    EXPECT_EQ(ItemHelper::GetLowLevelContract(std::vector{5, 4, 3})->m_itemId, 4);
    EXPECT_EQ(ItemHelper::GetHighLevelContract(std::vector{4, 3, 1})->m_itemId, 3);
    EXPECT_EQ(ItemHelper::GetLowLevelContract({}), nullptr);
}

TEST_F(ItemsTest, ParametersParseTheirTextsAndClampRouteLevels)
{
    SetParameter("MineSellFactor", "0.5");
    AddItem<LocationItem>(kEventMap, R"("m_MaxRouteLevel": 1)");
    StartLevel();
    using enum GlobalParameters::Type;
    GlobalParameters& parameters = GlobalParameters::Current();
    parameters.SetValue(MapEventsCount, "9");
    EXPECT_EQ(parameters.GetInt(MapEventsCount, 3), 3);
    EXPECT_EQ(parameters.GetFloat(MineSellFactor), 0.5f);
    // A fraction is not cut down to a whole number; reading it as one throws.
    EXPECT_ANY_THROW((void)parameters.GetInt(MineSellFactor));
    // Levels outside the table end at its nearest edge, 2 above and 0 below.
    EXPECT_EQ(parameters.GetTrainSegmentParameters(99).m_Level, 2);
    EXPECT_EQ(parameters.GetWaterSegmentParameters(-1).m_Level, 0);
    SwitchMap(kEventMap);
    EXPECT_EQ(GlobalParameters::Current().GetMaxTrainRouteLevel(), 1);
}

TEST_F(ItemsTest, StarsAndEventRewardsFollowTheirThresholds)
{
    const auto wagon = Make<WagonItem>();
    for (const auto [durability, stars] : {std::pair(99, 1), {100, 2}, {200, 3}, {599, 4}, {600, 5}})
    {
        wagon->m_Durability = durability;
        EXPECT_EQ(wagon->GetStarsRating(), stars);
    }
    // The result points into the level's own list, at the last reward whose value is reached;
    // below the first value it is null.
    const LocationLevelParameters level{.m_Rewards = {{50}, {100}}};
    EXPECT_EQ(level.FindRewardForPlayerValue(49), nullptr);
    EXPECT_EQ(level.FindRewardForPlayerValue(99), &level.m_Rewards[0]);
    EXPECT_EQ(level.FindRewardForPlayerValue(100), &level.m_Rewards[1]);
}
