// The side quests' rows of the quest column, tapped by a player on the map.

#include "game/gui/controls/buttons/UIBaseButton.h"
#include "game/gui/windows/WindowContext.h"
#include "game/gui/windows/WindowsManager.h"
#include "game/hud/quests/UIQuestItem.h"
#include "game/hud/quests/UIQuestList.h"
#include "game/hud/quests/UIQuestPanel.h"
#include "game/quests/Quest.h"
#include "game/quests/QuestManager.h"
#include "game/quests/windows/UIQuestBubbleWindow.h"
#include "support/GuideMark.h"
#include "support/PlayTest.h"

#include <cstdlib>

namespace
{
constexpr int kWindInTheSails = 21010, kDeeperDown = 21020, kRedRock = 20100;

/// A request whose subject has gone by the time its turn comes.
class GoneContext final : public WindowContext
{
public:
    [[nodiscard]] bool IsValid() const override { return false; }
};

struct Request
{
    const char* what;
    const char* window;
    std::function<Any()> context;

    friend void PrintTo(const Request& request, std::ostream* out) { *out << request.what; }
};

class SideQuestRows : public PlayTest, public testing::WithParamInterface<Request>
{};
using QuestColumn = PlayTest;

/// Puts the quests into the column, as their parents would once closed.
void BringIn(std::initializer_list<int> questIds)
{
    for (const int id : questIds)
        QuestManager::Instance()->GetQuest(id)->SetParentQuests({});
    QuestManager::Instance()->RefreshActualQuests();
}
} // namespace

// A request for a window that opens nothing leaves the map on the screen, and a side quest's row then still leads to
// its task, as it does for a player who has tapped nothing else.
TEST_P(SideQuestRows, LeadToTheirTasksAfterARequestThatOpensNothing)
{
    SetScreenSize(1280, 720);
    StartPlaying();
    ReachLevel(11);
    BringIn({kWindInTheSails, kDeeperDown});
    RunFor(5);
    CloseWindows();
    const std::vector<Ref<UIQuestItem>> rows = UIQuestPanel::Current()->RegularQuestList()->Items();
    ASSERT_EQ(rows.size(), 2);

    for (const Ref<UIQuestItem>& row : rows)
    {
        SCOPED_TRACE(row->GetQuest()->ItemId());
        WindowsManager::Instance()->OpenWindow(GetParam().window, GetParam().context());
        EXPECT_THAT(OpenWindows(), testing::IsEmpty());
        Tap(row->MainButton());
        RunFor(1);
        EXPECT_TRUE(GuideMark()) << "the row's tap shows nothing";
        if (std::getenv("TARNWICK_SCREENSHOTS"))
            Screenshot(fmt::format("SideQuestRows-{}", row->GetQuest()->ItemId()));
        CloseWindows();
    }
}

INSTANTIATE_TEST_SUITE_P(Shipped, SideQuestRows,
                         testing::Values(Request{"TurnedDown", "UIQuestWindow",
                                                 [] { return Any(Make<GoneContext>()); }},
                                         Request{"WithoutALayout", "UINoSuchWindow", [] { return Any(); }}),
                         [](const testing::TestParamInfo<Request>& info) { return std::string(info.param.what); });

// A plot quest that comes while a guide shows the player where to tap holds its bubble back until the guide's marks
// have gone, for the bubble's window would take the taps that the guide asks for.
TEST_F(QuestColumn, ANewPlotQuestSpeaksOnceTheMarksOfAGuideHaveGone)
{
    KeepQuestBubbles();
    StartPlaying();
    ReachLevel(5);
    BringIn({kWindInTheSails});
    RunFor(5);
    CloseWindows();
    Tap(UIQuestPanel::Current()->RegularQuestList()->Items().front()->MainButton());
    RunFor(1);
    ASSERT_TRUE(GuideMark());

    BringIn({kRedRock});
    RunFor(3);
    EXPECT_THAT(OpenWindows(), testing::IsEmpty());
    EXPECT_TRUE(GuideMark()) << "the new quest ends the guide";

    // Its marks go after a while.
    const auto& bubbles = Window<UIQuestBubbleWindow>();
    EXPECT_FALSE(GuideMark());
    WaitUntil([&] { return bubbles.ActiveQuestItem() != nullptr; }, 2);
    EXPECT_EQ(bubbles.ActiveQuestItem()->GetQuest()->ItemId(), kRedRock);
}
