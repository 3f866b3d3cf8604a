/*
 * Plays through what happens when a contract's reward finds the warehouse full, and checks the
 * warehouse's own window. Most reward tests finish a haul or two, fill the stock to its limit and
 * then collect, so that the excess window must open; they differ in whether the player closes it,
 * skips or sells. A haul left unsold stays in WaitingForClose and can be collected again, while a
 * sold one is Closed, and the tests lean on that order. The rest cover the choice of the next
 * warehouse to improve and the warehouse window while its quarter changes.
 */
#include "RunningContracts.h"
#include "game/city/CityLogic.h"
#include "game/city/quarters/AdministrationQuarterLogic.h"
#include "game/fleet/contracts/ContractRewardUtility.h"
#include "game/gui/controls/buttons/UIBaseButton.h"
#include "game/gui/items/UIBaseImage.h"
#include "game/quests/Quest.h"
#include "game/quests/QuestManager.h"
#include "game/quests/guide/BaseGuide.h"
#include "game/quests/windows/UIQuestTaskPanel.h"
#include "game/quests/windows/UIQuestWindow.h"
#include "game/windows/city/warehouse/UISellContractExcessWindowContext.h"
#include "game/windows/city/warehouse/UIWarehouseFullWindowContext.h"
#include "game/windows/city/warehouse/WarehouseSearch.h"
#include "game/world/zones/GlobalMapZone.h"
#include "support/GuideMark.h"

using namespace RunningContracts;
using testing::HasSubstr;
using testing::IsEmpty;

namespace
{
class WarehouseTest : public PlayTest
{
protected:
    void SetUp() override
    {
        StartPlaying();
        ReachLevel(5);
        // Emptied after the start and the levels, so that Silver() later equals exactly what the
        // sale paid.
        SetMoney(0, 0);
    }
};

/// A haul of coal and one of wood, with no room for either.
std::vector<Ptr<Contract>> HaulsWithoutRoom(PlayTest& game)
{
    // The braces run left to right, so coal is always first and wood second; callers take front()
    // for the coal haul.
    const std::vector hauls{FinishedHaul(game, kColliery), FinishedHaul(game, kLumberCamp)};
    FillWarehouseWith(kCoal);
    FillWarehouseWith(kWood);
    return hauls;
}
} // namespace

TEST_F(WarehouseTest, ARewardThatDoesNotFitIsKeptOrSoldOnce)
{
    const Ptr<Contract> haul = HaulsWithoutRoom(*this).front();
    // Read after the filling, so the stock of coal is also the limit. The load is what the haul
    // would still add.
    const int limit = Stock(kCoal), load = haul->GetResourcesForSell()->m_Amount, worth = haul->GetSellRewardSilver();
    const auto collect = [&] {
        ContractRewardUtility::CollectContractReward(haul, {}, ContractRewardCollectionDropMode::EmitDrop,
                                                     ContractRewardCollectionExcessMode::SellExcess);
        Window("UIWarehouseFullWindow");
    };
    collect();
    // The sum may exceed the limit: with a limit of 100 and a load of 20 the text holds "120[-] /
    // 100".
    EXPECT_THAT(TextOf("Goods"), HasSubstr(fmt::format("{}[-] / {}", limit + load, limit)));
    EXPECT_EQ(TextOf("Sell"), fmt::format("Sell for {}", worth));
    PressEscape();
    EXPECT_EQ(haul->State(), ContractState::WaitingForClose);

    collect();
    // The place is taken once, so that the second tap lands on the same point even if the button
    // has gone. A second sale would show as twice the worth.
    const Spot sell = Part("Sell");
    Tap(sell);
    Tap(sell);
    EXPECT_EQ(Silver(), worth);
    EXPECT_EQ(Stock(kCoal), limit);
    EXPECT_EQ(haul->State(), ContractState::Closed);
}

// A guide that leads to a waiting load marks Sell when the load finds no room, and once the window is closed unsold
// it marks the mine again, whose tap brings the window back.
TEST_F(WarehouseTest, AGuideWhoseTapFindsNoRoomMarksSellAndLeadsBackWhenTheWindowIsClosed)
{
    constexpr int kCollectALoad = 20040;
    const Ptr<Contract> haul = FinishedHaul(*this, kLumberCamp);
    FillWarehouseWith(kWood);
    const int worth = haul->GetSellRewardSilver();
    const Ref<Quest> quest = QuestManager::Instance()->GetQuest(kCollectALoad);
    quest->Activate();
    RunFor(3);
    // The button of the quest's first task starts the guide whose marks are followed below.
    Tap(OpenWindow<UIQuestWindow>("UIQuestWindow", quest, true).TaskPanels().at(0)->GuideButton());
    const auto tapTheMark = [&] {
        RunFor(1);
        const std::optional<Spot> mark = SeenGuideMark();
        ASSERT_TRUE(mark) << testing::PrintToString(OpenWindows());
        Tap(*mark);
        RunFor(1);
    };
    // Closing must come first: it leaves the haul waiting for the second round, whereas a sale
    // closes it for good.
    for (const bool sells : {false, true})
    {
        SCOPED_TRACE(sells ? "sold" : "closed");
        tapTheMark();
        ASSERT_TRUE(IsOnTop("UIWarehouseFullWindow"));
        const Ref<BaseGuide> sell = Part("Sell").GetComponent<BaseGuide>();
        ASSERT_TRUE(sell && sell->Shield() && sell->Shield()->IsActiveInHierarchy()) << "Sell is not marked";
        if (sells)
            tapTheMark();
        else
            PressEscape();
        EXPECT_EQ(haul->State(), sells ? ContractState::Closed : ContractState::WaitingForClose);
    }
    EXPECT_EQ(Silver(), worth);
    EXPECT_EQ(quest->State(), QuestState::Completed);
}

TEST_F(WarehouseTest, TheExcessIsSkippedOneByOneOrSoldTogether)
{
    const auto hauls = HaulsWithoutRoom(*this);
    const int worth = SumOf(hauls, &Contract::GetSellRewardSilver);
    OpenWindow("UISellContractExcessWindow", UISellContractExcessWindowContext{hauls});
    // Close passes over the coal only, so the wood comes next; Skip then passes over the wood and
    // the window has nothing left to show.
    TapButton("Close");
    EXPECT_THAT(TextOf("Goods"), HasSubstr("Wood"));
    TapButton("Skip");
    EXPECT_THAT(OpenWindows(), IsEmpty());
    EXPECT_EQ(Silver(), 0);

    // The same hauls serve again, as skipping has neither sold nor closed them.
    OpenWindow("UISellContractExcessWindow", UISellContractExcessWindowContext{hauls});
    EXPECT_EQ(TextOf("SellAll"), fmt::format("Sell all for {}", worth));
    TapButton("SellAll");
    EXPECT_THAT(OpenWindows(), IsEmpty());
    EXPECT_EQ(Silver(), worth);
    EXPECT_THAT(Mapped(hauls, &Contract::State), testing::Each(ContractState::Closed));
}

TEST_F(WarehouseTest, RoomIsSoughtInACityWithoutAWarehouseThenInTheSmallestThenOnAComingPlot)
{
    BaseQuarterLogic& first = WorkingQuarter(QuarterType::Storage);
    EXPECT_EQ(FindWarehouseToImprove(), &first);

    // Raises the only warehouse level by level until none is left, so that the search must look
    // elsewhere.
    while (first.HasUpgrade())
    {
        first.ForcingStartUpgrading();
        first.FinishUpgrading(true);
    }
    const Ref<BaseQuarterLogic> coming = FindWarehouseToImprove();
    ASSERT_TRUE(coming);
    EXPECT_EQ(FirstCity().GetBuildingZoneByItemId(coming->ZoneBuildingId())->State(),
              BuildingZoneState::LevelRequiered);

    const CityScreenLogic& second = *CityScreenManager::Instance()->Cities().at(1);
    // The opened city has no warehouse yet, and so it goes before the plot that still waits for a
    // level.
    second.GetCityLogic()->MapZone()->OpenInstant();
    EXPECT_EQ(FindWarehouseToImprove()->GetCityScreenLogic(), &second);
}

TEST_F(WarehouseTest, ItsWindowFollowsTheStockAndGoesWhenAnUpgradeStarts)
{
    BaseQuarterLogic& warehouse = WorkingQuarter(QuarterType::Storage);
    OpenWindow("UICityWarehouseView", warehouse, true);
    // Noted before the stock changes, to show that a refreshed text leaves the frame's size alone.
    const Vec3 frame = Part("Frame").LocalScale();
    FillWarehouseWith(kStone);
    Frames(2);
    // A full stock shows one number twice, as in "Stone|100/100".
    EXPECT_THAT(TextOf("Resources"), HasSubstr(fmt::format("Stone|{0}/{0}", Stock(kStone))));
    EXPECT_EQ(Part("Frame").LocalScale(), frame);

    warehouse.ForcingStartUpgrading();
    EXPECT_THAT(OpenWindows(), IsEmpty());
}

TEST_F(WarehouseTest, ItsWindowShowsTheWarehouseAsAYoungTownHasIt)
{
    BaseQuarterLogic& warehouse = WorkingQuarter(QuarterType::Storage);
    // The picture is compared by the item's id, so the level is pinned first.
    ASSERT_EQ(warehouse.Item()->m_itemLevel, 1);
    OpenWindow("UICityWarehouseView", warehouse, true);
    EXPECT_EQ(Part("Heading/Warehouse").GetComponent<UIBaseImage>()->TextureId(), warehouse.ItemId());
}

// The context names *this, so it is evaluated inside the generated test, where the game already
// runs.
WINDOW_LAYOUT(UIWarehouseFullWindow, UIWarehouseFullWindowContext{HaulsWithoutRoom(*this).front()});
WINDOW_LAYOUT(UISellContractExcessWindow, UISellContractExcessWindowContext{HaulsWithoutRoom(*this)});
WINDOW_LAYOUT(UICityWarehouseView, WorkingQuarter(QuarterType::Storage));
