/*
 * Each test starts a fresh game, runs automation steps through RunStep or RunSteps and compares
 * the player's balances, stocks and flags with values read beforehand. A step carries its own
 * result, so tests look at IsSucceeded, FailMessage and ToString as well as at the game. What the
 * player starts with is never assumed: expectations are sums on top of the first reading, so the
 * reading has to come before the step. The last test also needs real play time, because a map
 * event must first arise.
 */
#include "game/automation/steps/CheatSteps.h"
#include "base/Format.h"
#include "engine/scene/Scenes.h"
#include "game/automation/steps/MapSteps.h"
#include "game/automation/steps/TarnwickTestCases.h"
#include "game/common/ids/ResourceIds.h"
#include "game/content/GlobalParameters.h"
#include "game/core/player/PlayerProfileManager.h"
#include "game/core/player/PlayerStartupData.h"
#include "game/economy/ItemManager.h"
#include "game/economy/inventory/InventoryManager.h"
#include "game/economy/items/MapItems.h"
#include "game/economy/items/ResourceItem.h"
#include "game/world/events/MapEvent.h"
#include "play/ScriptSteps.h"
#include "support/LateGame.h"

using namespace AutoTests;
using ResourceIds::kCoal;
using ResourceIds::kGlory;

namespace
{
class CheatStepsTest : public PlayTest
{
protected:
    void SetUp() override { StartPlaying(); }

    // The stocks come in the order in which GetItems lists the resources, so two calls can be
    // compared entry by entry, without item ids.
    static std::vector<int> ResourceStocks()
    {
        std::vector<int> stocks;
        for (const ResourceItem* resource : ItemManager::Instance()->GetItems<ResourceItem>())
            stocks.push_back(Stock(resource->m_itemId));
        return stocks;
    }
};
} // namespace

TEST_F(CheatStepsTest, MoneyComesAsSilverAndBoughtGoldAndNoneComesForNothing)
{
    // Bought gold is counted twice, in the purse and in the tally of purchases, so the real part
    // of the step must raise both by 7.
    const int silver = Silver(), gold = Gold(), bought = Player().PurchasedMoneyReal();
    const auto money = RunStep<CheatAddMoneyStep>(*this, 250, 7);
    EXPECT_TRUE(money->IsSucceeded);
    EXPECT_EQ(money->ToString(), "[CheatAddMoneyStep game = 250, real = 7]");
    EXPECT_EQ(Silver(), silver + 250);
    EXPECT_EQ(Gold(), gold + 7);
    EXPECT_EQ(Player().PurchasedMoneyReal(), bought + 7);

    // Zero of both still counts as success and must leave the balances of the first step alone.
    EXPECT_TRUE(RunStep<CheatAddMoneyStep>(*this, 0, 0)->IsSucceeded);
    EXPECT_EQ(Silver(), silver + 250);
    EXPECT_EQ(Gold(), gold + 7);
}

TEST_F(CheatStepsTest, GoodsComeBeyondTheSlotAndGoNoFurtherThanTheStock)
{
    // With a limit of 100 and 3 coal in stock, the step gives 150 and the stock becomes 153, past
    // the slot. Taking 306 is then twice what is there, and the stock must stop at 0 instead of
    // going negative.
    const int limit = InventoryManager::Instance()->GetSlot(kCoal)->AmountLimit(), coal = Stock(kCoal);
    const auto give = RunStep<CheatGetResourceStep>(*this, kCoal, limit + 50);
    EXPECT_TRUE(give->IsSucceeded);
    EXPECT_EQ(give->ToString(), Format("[CheatGetResourceStep resourceId = 99, count = {0}]", limit + 50));
    EXPECT_EQ(Stock(kCoal), coal + limit + 50);

    const auto take = RunStep<CheatEmptyResource>(*this, kCoal, 2 * (coal + limit + 50));
    EXPECT_TRUE(take->IsSucceeded);
    EXPECT_EQ(take->ToString(), Format("[CheatEmptyResource resourceId = 99, count = {0}]", 2 * (coal + limit + 50)));
    EXPECT_EQ(Stock(kCoal), 0);
}

TEST_F(CheatStepsTest, EveryResourceIsFilledButTheOneSparedAndThenEmptied)
{
    // The spared resource gets a stock of its own, so that the emptying afterwards has to clear it
    // too: it is spared from the filling only.
    Give(kCoal, 3);
    std::vector<int> filled;
    for (const ResourceItem* resource : ItemManager::Instance()->GetItems<ResourceItem>())
        // Glory never stays in the inventory: the player's tally takes it.
        filled.push_back(Stock(resource->m_itemId) +
                         (resource->m_itemId == kCoal || resource->m_itemId == kGlory ? 0 : 5));
    // Each(0) holds for an empty list, so the last check proves something only if there are
    // resources.
    ASSERT_GT(filled.size(), 10u);
    const int glory = Player().Glory();

    EXPECT_TRUE(RunSteps(*this, {Make<CheatFillAllResources>(5, kCoal)}));
    EXPECT_EQ(ResourceStocks(), filled);
    EXPECT_EQ(Player().Glory(), glory + 5);
    EXPECT_TRUE(RunSteps(*this, {Make<CheatEmptyAllResource>()}));
    EXPECT_THAT(ResourceStocks(), testing::Each(0));
}

TEST_F(CheatStepsTest, EachLevelStepGivesJustTheExperienceOfTheNextLevel)
{
    const int level = Player().PlayerLevel();
    // Two steps in a row show that the second starts from the experience left by the first. The
    // total must be exactly the threshold of the level reached, with nothing over.
    EXPECT_TRUE(RunSteps(*this, {Make<CheatGetLevel>(), Make<CheatGetLevel>()}));
    EXPECT_EQ(Player().PlayerLevel(), level + 2);
    EXPECT_EQ(Player().Experience(), Player().FindPlayerLevelDataForLevel(level + 2)->m_experience);
}

TEST_F(CheatStepsTest, AtTheLastLevelTheLevelStepFailsAndGivesNothing)
{
    int last = Player().PlayerLevel();
    // The loop stops at the highest level that has data, since the lookup gives nothing for the
    // one after it.
    while (Player().FindPlayerLevelDataForLevel(last + 1))
        ++last;
    ReachLevel(last);
    const int experience = Player().Experience();

    const auto step = RunStep<CheatGetLevel>(*this);
    EXPECT_FALSE(step->IsSucceeded);
    EXPECT_EQ(step->FailMessage, "Deafult Failure Message");
    EXPECT_EQ(Player().PlayerLevel(), last);
    EXPECT_EQ(Player().Experience(), experience);
}

TEST_F(CheatStepsTest, TheCheatsThatDoNothingKeepTheirResults)
{
    // The table keeps each step after its run, because its result and text are read from the step
    // itself. What RunSteps returns is ignored, as the first case is meant to fail.
    const struct
    {
        Ptr<AbstractScriptStep> step;
        bool succeeds;
        std::string text;
    } cases[] = {{Make<CheatOpenAllTerritory>(), false, "[CheatOpenAllTerritory]"},
                 {Make<CheatAddTime>(2.5f), true, "[CheatAddTime time = 2.5]"},
                 {Make<CheatResearchAll>(), true, "[CheatResearchAll]"},
                 // The map offers its first quests at once.
                 {Make<CheatCompleteQuest>(), true, "[CheatCompleteQuest]"}};
    const int silver = Silver(), experience = Player().Experience();
    const std::vector<int> stocks = ResourceStocks();
    for (const auto& [step, succeeds, text] : cases)
    {
        RunSteps(*this, {step});
        EXPECT_EQ(step->IsSucceeded, succeeds) << text;
        EXPECT_EQ(step->FailMessage, "Deafult Failure Message") << text;
        EXPECT_EQ(step->ToString(), text);
    }
    EXPECT_EQ(Silver(), silver);
    EXPECT_EQ(Player().Experience(), experience);
    EXPECT_EQ(ResourceStocks(), stocks);
}

TEST_F(CheatStepsTest, TheFlagStepsSetTheTestSwitchesAndNothingElse)
{
    // The three arguments land in the override, engine and wagon flags in that order; the false in
    // the middle would expose a swap with either neighbour.
    EXPECT_TRUE(RunSteps(*this, {Make<CheatRepairChance>(true, false, true), Make<CheatSetGuarantedDrop>(true)}));
    const TarnwickTestCases& flags = TarnwickTestCases::Current();
    EXPECT_TRUE(flags.BreakOverrideEnabled);
    EXPECT_FALSE(flags.BreakEngineFlag);
    EXPECT_TRUE(flags.BreakWagonFlag);
    EXPECT_TRUE(flags.IsGuarantedDropEnabled);
    // This step has no text of its own and answers with that of its base.
    EXPECT_EQ(Make<CheatRepairChance>(true, true, true)->ToString(), "AbstractScriptStep");
}

TEST_F(CheatStepsTest, ShortWaitsBringAMapEventWhosePriceTheEventStepGives)
{
    ArrangeLateGame(*this);
    // The failure below can be seen only while no event is on the map, so it is tried before the
    // waits are shortened.
    ASSERT_FALSE(Scenes::Find<MapEvent>());
    const auto none = RunStep<CheatAddPayForActiveEvent>(*this);
    EXPECT_FALSE(none->IsSucceeded);
    EXPECT_EQ(none->FailMessage, "Cant find any events");

    EXPECT_TRUE(RunSteps(*this, {Make<CheatSetMoreMapEvents>()}));
    EXPECT_EQ(GlobalParameters::Current().GetString(GlobalParameters::Type::MapEventMinTime), "0.01");
    EXPECT_EQ(GlobalParameters::Current().GetString(GlobalParameters::Type::MapEventMaxTime), "0.02");
    // A slot waits a second or so, and its event then stops the train once it is along the middle of its line.
    WaitUntil([] { return static_cast<bool>(Scenes::Find<MapEvent>()); }, 30);

    const MapEventItem& event = *Scenes::Find<MapEvent>()->ItemData();
    const int silver = Silver(), gold = Gold();
    // The expected stocks are worked out before the step runs: with 4 in stock and a price of 6,
    // the entry is 10. The step hands the price to the player and does not pay it.
    std::vector<int> stocks;
    for (const ItemPrice& price : event.m_priceItems)
        stocks.push_back(Stock(price.m_ItemId) + price.m_Amount);
    EXPECT_TRUE(RunSteps(*this, {Make<CheatAddPayForActiveEvent>()}));
    EXPECT_EQ(Silver(), silver + event.m_priceGame);
    EXPECT_EQ(Gold(), gold + event.m_priceReal);
    for (std::size_t index = 0; index < stocks.size(); ++index)
        EXPECT_EQ(Stock(event.m_priceItems[index].m_ItemId), stocks[index]);

    const auto click = RunStep<ClickOnEvent>(*this);
    EXPECT_TRUE(click->IsSucceeded);
    Window("UIMapEventWindow");
}
