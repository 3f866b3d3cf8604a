// A town that grows: its town hall rises a level, new plots open, and the quest column beside it.

#include "CityWindows.h"
#include "game/content/LocMan.h"
#include "game/core/GameManager.h"
#include "game/gui/windows/WindowsManager.h"
#include "game/hud/quests/UIQuestItem.h"
#include "game/hud/quests/UIQuestList.h"
#include "game/hud/quests/UIQuestPanel.h"
#include "game/quests/Quest.h"
#include "game/quests/QuestManager.h"
#include "support/GuideMark.h"
#include "toolkit/widgets/UIPanel.h"
#include "toolkit/widgets/UIWidget.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace
{
/// Tarnwick's town hall risen from its first level to the second, which opens two plots at once.
class TownGrowth : public CityWindowsTest
{
protected:
    void RaiseTheTownHall()
    {
        SetMoney(100000, 100);
        ASSERT_TRUE(FirstCity().BuyReputation());
        Hall().ForcingStartUpgrading();
        RunFor(1);
        Hall().FinishUpgrading(false);
        RunFor(1);
    }
    static int NewsWaiting()
    {
        return static_cast<int>(std::ranges::count(WindowsManager::Instance()->BottomWindowsQueue(),
                                                   std::string("UINewQuarterWindow"), &PendingWindowProfile::m_Name));
    }
};
} // namespace

// Each plot that a level opens has its news, one after the other as they are put by.
TEST_F(TownGrowth, EachNewPlotIsAnnouncedInTurnWhenPutByForLater)
{
    RaiseTheTownHall();
    EXPECT_THAT(OpenWindows(), ElementsAre("UINewQuarterWindow"));
    EXPECT_EQ(NewsWaiting(), 1);
    TapButton("Later");
    RunFor(1);
    EXPECT_THAT(OpenWindows(), ElementsAre("UINewQuarterWindow"));
    TapButton("Later");
    RunFor(1);
    EXPECT_THAT(OpenWindows(), IsEmpty());
}

// Each plot keeps its news: the second comes up after the first's Show me, and its own Show me leads to the plots.
TEST_F(TownGrowth, ShowMeOnEachNewsLeadsToTheNewPlots)
{
    RaiseTheTownHall();
    Window("UINewQuarterWindow");
    TapButton("Show");
    RunFor(1);
    EXPECT_THAT(OpenWindows(), ElementsAre("UINewQuarterWindow")) << "the second plot's news";
    EXPECT_EQ(NewsWaiting(), 0);
    TapButton("Show");
    RunFor(1);
    EXPECT_THAT(OpenWindows(), IsEmpty());
    const std::optional<Spot> mark = GuideMark();
    ASSERT_TRUE(mark) << "the guide marks no plot";
    ScreenshotIfAsked("TownGrowth-new-plots");
    Tap(*mark);
    EXPECT_EQ(OpenWindows().back(), "UIBuildingWindow");
}

// A full reputation is what the town hall waits for to rise a level: the town's panel says so, and leads there.
TEST_F(TownGrowth, AFullReputationShowsThatTheTownHallCanRiseAndLeadsToIt)
{
    CityScreenLogic& city = FirstCity();
    SetMoney(100000, 100);
    EXPECT_FALSE(Shows("CityPanel/Grow"));
    city.AddReputation(city.MaxReputationForCurrentLevel() - 1);
    RunFor(1);
    EXPECT_FALSE(Shows("CityPanel/Grow")) << "one short is not enough";
    city.AddReputation(1);
    RunFor(1);
    ASSERT_TRUE(Shows("CityPanel/Grow"));
    ScreenshotIfAsked("TownGrowth-ready-to-grow");

    TapButton("CityPanel/Grow");
    RunFor(1);
    std::optional<Spot> mark = GuideMark();
    ASSERT_TRUE(mark) << "the guide marks nothing";
    Tap(*mark);
    Window("UICityAdminView");
    RunFor(1);
    mark = GuideMark();
    ASSERT_TRUE(mark) << "the guide does not point at the upgrade";
    Tap(*mark);
    Window("UIQuarterUpgradeWindow");
    TapButton("Upgrade");
    RunFor(1);
    ASSERT_EQ(Hall().State(), QuarterState::Upgrading);
    EXPECT_FALSE(Shows("CityPanel/Grow")) << "while it rises";

    Hall().FinishUpgrading(true);
    RunFor(1);
    EXPECT_EQ(city.Reputation(), 0);
    EXPECT_FALSE(Shows("CityPanel/Grow"));
}

// A town's side list shows one row, so as not to hide the town's plots: it says how many more it holds, and a tap on
// that brings them on in turn.
TEST_F(TownGrowth, ATownsShortListOfSideQuestsSaysHowManyMoreItHoldsAndBringsThemOn)
{
    std::vector<Ref<Quest>> offered;
    for (const Ptr<Quest>& quest : QuestManager::Instance()->Quests())
        if (offered.size() < 2 && quest->State() == QuestState::Inactive && !quest->ItemData()->m_Plot &&
            quest->Category() == QuestCategory::Regular && quest->ItemData()->CheckUnlockUserLevel())
        {
            quest->SetParentQuests({});
            offered.emplace_back(quest);
        }
    QuestManager::Instance()->RefreshActualQuests();
    RunFor(3);
    CloseWindows();
    const UIQuestPanel& panel = *UIQuestPanel::Current();
    const auto inView = [&] {
        const auto& clip = *panel.RegularQuestList()->GetComponent<UIPanel>();
        std::vector<int> quests;
        for (const Ref<UIQuestItem>& row : panel.RegularQuestList()->Items())
            if (clip.Shows(AbsoluteWidgetBounds(row->GetSceneObject()).Center()))
                quests.push_back(row->GetQuest()->ItemId());
        return quests;
    };
    ASSERT_EQ(panel.RegularQuestList()->Items().size(), 2U);
    ASSERT_EQ(inView().size(), 1U);
    ASSERT_TRUE(Shows("MoreQuests"));
    EXPECT_EQ(TextOf("MoreQuests"), LocMan::GetStrFormat("hud_contracts_more", 1));
    ScreenshotIfAsked("TownGrowth-more-quests");

    const std::vector<int> first = inView();
    TapButton("MoreQuests");
    RunFor(0.5f);
    const std::vector<int> second = inView();
    ASSERT_EQ(second.size(), 1U);
    EXPECT_NE(second, first) << "the tap brings on no other row";
    TapButton("MoreQuests");
    RunFor(0.5f);
    EXPECT_EQ(inView(), first) << "after the last row comes the first again";

    // The quest button folds the list, and the line with it.
    TapButton("QuestButton");
    RunFor(2);
    EXPECT_FALSE(Shows("MoreQuests"));
    TapButton("QuestButton");
    RunFor(2);
    EXPECT_TRUE(Shows("MoreQuests"));

    // On the map the list has room for both.
    GameManager::Instance()->HideCityScreen();
    RunFor(2);
    EXPECT_FALSE(Shows("MoreQuests"));
    EXPECT_EQ(inView().size(), 2U);
}
