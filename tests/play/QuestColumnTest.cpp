// The side quests' rows of the quest column, tapped by a player on the map.

#include "engine/picking/BoxCollider.h"
#include "engine/render/Camera.h"
#include "game/core/player/PlayerStartupData.h"
#include "game/gui/GUIManager.h"
#include "game/gui/controls/buttons/UIBaseButton.h"
#include "game/gui/windows/WindowContext.h"
#include "game/gui/windows/WindowsManager.h"
#include "game/hud/HudFrame.h"
#include "game/hud/UILeftHud.h"
#include "game/hud/bottom/BottomHUDView.h"
#include "game/hud/quests/UIQuestItem.h"
#include "game/hud/quests/UIQuestList.h"
#include "game/hud/quests/UIQuestPanel.h"
#include "game/quests/Quest.h"
#include "game/quests/QuestManager.h"
#include "game/quests/QuestTask.h"
#include "game/quests/guide/BaseGuide.h"
#include "game/quests/windows/UIQuestBubbleWindow.h"
#include "support/GuideMark.h"
#include "support/HudWidgets.h"
#include "support/LayoutTest.h"
#include "toolkit/widgets/UILabel.h"
#include "toolkit/widgets/UIPanel.h"
#include "toolkit/widgets/UIWidget.h"
#include "toolkit/widgets/controls/UIScrollBar.h"

#include <limits>

namespace
{
constexpr int kWindInTheSails = 21010, kDeeperDown = 21020, kRedRock = 20100, kAPlaceForEverything = 21030;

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

/// The column at level 12, with the plot's row and three side quests' rows under it, settled on the map.
const UIQuestPanel& ColumnWithThreeSideQuests(PlayTest& game)
{
    game.ReachLevel(12);
    BringIn({kWindInTheSails, kDeeperDown, kAPlaceForEverything});
    game.RunFor(5);
    game.CloseWindows();
    game.RunFor(2);
    return *UIQuestPanel::Current();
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
        ScreenshotIfAsked(fmt::format("SideQuestRows-{}", row->GetQuest()->ItemId()));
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

// Under the plot's row, the side quests' rows that show stand whole in their clip, on the screen and off the bottom
// HUD; the others are dragged into view.
TEST_P(LayoutTest, SideQuestRowsShowWhole)
{
    const UIQuestPanel& column = ColumnWithThreeSideQuests(*this);
    ASSERT_EQ(column.PlotQuestList()->Items().size(), 1);
    const std::vector<Ref<UIQuestItem>> rows = column.RegularQuestList()->Items();
    ASSERT_EQ(rows.size(), 3);
    ScreenshotIfAsked(fmt::format("SideQuestRows-{}x{}", GetParam().width, GetParam().height));

    const SceneObject& list = column.RegularQuestList()->GetSceneObject();
    const UIPanel& panel = *list.GetComponent<UIPanel>();
    const Vec4 range = panel.ClipRange();
    const Vec2 softness = panel.ClipSoftness();
    const Affine& place = list.WorldTransform();
    const Rect clip = Rect::FromCorners(Vec2(place.Point({range.x - range.z / 2, range.y - range.w / 2, 0})),
                                        Vec2(place.Point({range.x + range.z / 2, range.y + range.w / 2, 0})));
    // What shows in the clip's soft edge is faded away.
    const float rim = std::abs(place.Vector({0, softness.y, 0}).y);
    const Rect screen = GUIManager::Instance()->m_InterfaceCamera->ViewBounds().ToRect();
    const Camera& camera = *HudCameraFor(list);
    const auto onScreen = [](const Camera& by, const Rect& area) {
        const Vec3 a = by.WorldToScreen({area.Min(), 0}), b = by.WorldToScreen({area.Max(), 0});
        return Rect::FromCorners(Vec2(glm::min(a, b)), Vec2(glm::max(a, b)));
    };
    std::vector<Rect> bottomHud;
    for (const Ref<UIWidget>& widget : GUIManager::Instance()->BottomHudPanel()->GetComponentsInChildren<UIWidget>())
        if (widget->IsActiveAndEnabled() && widget->Alpha() > 0)
            bottomHud.push_back(onScreen(*HudCameraFor(widget->GetSceneObject()),
                                         AbsoluteWidgetBounds(widget->GetSceneObject()).ToRect()));
    int whole = 0;
    for (const Ref<UIQuestItem>& row : rows)
    {
        const Rect plate =
            row->GetSceneObject().FindDescendant("Plate")->GetComponent<BoxCollider>()->WorldBounds().ToRect();
        const Rect seen = Rect::FromCorners(glm::max(plate.Min(), clip.Min()), glm::min(plate.Max(), clip.Max()));
        if (seen.width <= 0 || seen.height <= rim)
            continue;
        SCOPED_TRACE(row->GetQuest()->ItemId());
        EXPECT_GE(seen.height, plate.height - 1) << "the clip cuts the row";
        EXPECT_TRUE(screen.Contains(plate.Min()) && screen.Contains(plate.Max())) << "the row leaves the screen";
        for (const Rect& piece : bottomHud)
            EXPECT_FALSE(piece.Overlaps(onScreen(camera, plate))) << "the bottom HUD covers the row";
        ++whole;
    }
    EXPECT_GE(whole, 2);
    // Where some rows stay out of view, the bar beside them shows that the list drags, and how much of it is seen.
    const UIScrollBar& bar = *column.RegularScrollBar();
    if (whole < static_cast<int>(rows.size()))
    {
        EXPECT_GT(bar.Alpha(), 0.9f) << "nothing shows that the list drags";
        EXPECT_LT(bar.BarSize(), 0.9f);
        const Rect track = AbsoluteWidgetBounds(*bar.GetSceneObject().FindChild("Background")).ToRect();
        EXPECT_NEAR(track.YMax(), clip.YMax(), 4) << "the bar does not span the clip";
        EXPECT_NEAR(track.y, clip.y, 4) << "the bar does not span the clip";
        EXPECT_TRUE(screen.Contains(track.Min()) && screen.Contains(track.Max())) << "the bar leaves the screen";
        for (const Ref<UIQuestItem>& row : rows)
            EXPECT_FALSE(row->GetSceneObject()
                             .FindDescendant("Plate")
                             ->GetComponent<BoxCollider>()
                             ->WorldBounds()
                             .ToRect()
                             .Overlaps(AbsoluteWidgetBounds(bar.GetSceneObject()).ToRect()))
                << "the bar lies on a row";
    }
    else
        EXPECT_EQ(bar.Alpha(), 0) << "the bar shows while every row is in view";
}

// The guide's mark on a row of the quest column shows whole and hides no words of the column: on the plot's row it
// stands on the plate's upper edge, and on a side row, with rows above and below, it points in from the right.
TEST_P(LayoutTest, TheGuidesMarkOnAQuestRowHidesNoWordsOfTheColumn)
{
    const UIQuestPanel& column = ColumnWithThreeSideQuests(*this);
    std::vector<Ref<UIQuestItem>> rows = column.PlotQuestList()->Items();
    for (const Ref<UIQuestItem>& row : column.RegularQuestList()->Items())
        rows.push_back(row);
    ASSERT_EQ(rows.size(), 4);
    int marked = 0;
    for (const Ref<UIQuestItem>& row : rows)
    {
        // Only the rows that show; the others are dragged into view.
        const SceneObject& button = row->MainButton()->GetSceneObject();
        if (const Ref<UIPanel> panel = button.GetComponentInParents<UIPanel>();
            panel && !panel->Shows(button.Position()))
            continue;
        SCOPED_TRACE(row->GetQuest()->ItemId());
        row->ShowGuide();
        Frames(2);
        const auto marks = row->GetComponentsInChildren<GuidePointer>();
        ASSERT_EQ(marks.size(), 1);
        const SceneObject& mark = marks.front()->GetSceneObject();
        ScreenshotIfAsked(
            fmt::format("QuestRowMark-{}-{}x{}", row->GetQuest()->ItemId(), GetParam().width, GetParam().height));
        // Through the mark's whole bob.
        for (int frame = 0; frame < 15; ++frame, Frames(1))
        {
            const Bounds drawn = AbsoluteWidgetBounds(mark);
            if (const Ref<UIPanel> clip = mark.GetComponentInParents<UIPanel>(); clip)
                EXPECT_TRUE(clip->Shows(drawn.min) && clip->Shows(drawn.max)) << "the mark is cut off";
            for (const Ref<UILabel>& label : GUIManager::Instance()->LeftHud()->GetComponentsInChildren<UILabel>())
                if (label->IsActiveAndEnabled() && !label->Text().empty() && label->Alpha() > 0)
                    EXPECT_FALSE(AbsoluteWidgetBounds(label->GetSceneObject()).ToRect().Overlaps(drawn.ToRect()))
                        << "the mark covers \"" << label->Text() << '"';
        }
        row->MainButton()->GetComponent<BaseGuide>()->HideGuide();
        ++marked;
    }
    EXPECT_GE(marked, 3);
}

// A done quest's row marks it with a check badge on its picture, which pulses; through the whole pulse the badge keeps
// a margin from the row's words, which often take two lines beside it.
TEST_P(LayoutTest, TheCheckOfADoneQuestsRowKeepsClearOfItsWords)
{
    constexpr float kMargin = 12;
    const UIQuestPanel& column = ColumnWithThreeSideQuests(*this);
    std::vector<Ref<UIQuestItem>> rows = column.PlotQuestList()->Items();
    for (const Ref<UIQuestItem>& row : column.RegularQuestList()->Items())
        rows.push_back(row);
    ASSERT_EQ(rows.size(), 4);
    SetMoney(Silver(), 100000);
    for (const Ref<UIQuestItem>& row : rows)
        for (const auto& task : row->GetQuest()->Tasks())
            task->RapidComplete();
    RunFor(1);
    ScreenshotIfAsked(fmt::format("DoneQuestRows-{}x{}", GetParam().width, GetParam().height));
    for (const Ref<UIQuestItem>& row : rows)
    {
        SCOPED_TRACE(row->GetQuest()->ItemId());
        const SceneObject& badge = *row->GetSceneObject().FindDescendant("Done");
        ASSERT_TRUE(badge.IsActiveInHierarchy()) << "the row shows no check";
        const UILabel& words = *row->GetSceneObject().FindDescendant("Task")->GetComponent<UILabel>();
        ASSERT_FALSE(words.Text().empty());
        // In the row's own units, which the layout's are.
        const float margin = kMargin * row->GetSceneObject().WorldScale().x;
        float closest = std::numeric_limits<float>::max();
        for (int frame = 0; frame < 40; ++frame, Frames(1))
        {
            const Rect check = AbsoluteWidgetBounds(badge).ToRect();
            const Rect text = AbsoluteWidgetBounds(words.GetSceneObject()).ToRect();
            const Vec2 apart = glm::max(text.Min() - check.Max(), check.Min() - text.Max());
            closest = std::min(closest, std::max(apart.x, apart.y));
        }
        EXPECT_GE(closest, margin) << "the check comes within " << closest / row->GetSceneObject().WorldScale().x
                                   << " of \"" << words.Text() << '"';
    }
}

namespace
{
/// Whether the HUD draws the guide's mark.
bool IsDrawn(const GuidePointer& mark)
{
    const std::string path = mark.GetSceneObject().Path() + "/";
    return std::ranges::any_of(HudWidgets(), [&](const HudWidget& widget) { return widget.path.starts_with(path); });
}

/// Whether the window covers the row's button where it takes taps, or any of the mark as it stands now.
bool Covers(const UIBaseWindow& window, const UIQuestItem& row, const GuidePointer& mark)
{
    const Camera& hud = *HudCameraFor(row.GetSceneObject());
    const Rect frame = OnScreen(*window.GetSceneObject().FindChild("Frame"), *window.WindowCamera());
    return frame.Overlaps(hud.WorldToScreen(row.MainButton()->GetComponent<BoxCollider>()->WorldBounds())) ||
           frame.Overlaps(OnScreen(mark.GetSceneObject(), hud));
}
} // namespace

// The HUD is drawn under the windows. A window that comes up over the guide's mark on a quest's row, as a new level's
// does, is not pointed at from under it: the mark hides while the window covers any of it or its row's button, and
// shows again once the window has gone. A mark that the window leaves clear stays. (A mark that stood before the window
// opened goes as a rule, for the quests' assistant brings a guide of its own then.)
TEST_P(LayoutTest, TheGuidesMarkOnAQuestRowHidesWhileAWindowCoversItsPlace)
{
    const UIQuestPanel& column = ColumnWithThreeSideQuests(*this);
    std::vector<Ref<UIQuestItem>> rows = column.PlotQuestList()->Items();
    for (const Ref<UIQuestItem>& row : column.RegularQuestList()->Items())
        if (const SceneObject& button = row->MainButton()->GetSceneObject();
            button.GetComponentInParents<UIPanel>()->Shows(button.Position()))
            rows.push_back(row);
    const PlayerLevelData level{.m_level = 13, .m_rewardGameMoney = 500, .m_rewardRealMoney = 3};
    int covered = 0, clear = 0;
    for (const Ref<UIQuestItem>& row : rows)
    {
        SCOPED_TRACE(row->GetQuest()->ItemId());
        WindowsManager::Instance()->EnqueueWindow("UILevelUpWindow", level);
        const UIBaseWindow& window = Window("UILevelUpWindow");
        BaseGuide& guide = *row->MainButton()->GetComponent<BaseGuide>();
        guide.ShowGuide(60);
        RunFor(0.5f);
        const Ref<GuidePointer> mark = guide.Shield();
        ASSERT_TRUE(mark);
        ScreenshotIfAsked(fmt::format("QuestRowMarkUnderAWindow-{}-{}x{}", row->GetQuest()->ItemId(), GetParam().width,
                                      GetParam().height));
        // Through the mark's whole bob.
        bool covers = false, shows = true;
        for (int frame = 0; frame < 30; ++frame, Frames(1))
        {
            const bool now = Covers(window, *row, *mark);
            EXPECT_FALSE(now && IsDrawn(*mark)) << "the mark peeps out from under the window";
            covers |= now;
            shows &= IsDrawn(*mark);
        }
        (covers ? covered : clear) += 1;
        if (!covers)
            EXPECT_TRUE(shows) << "the mark hides from a window that leaves it clear";
        CloseWindows();
        RunFor(0.5f);
        EXPECT_TRUE(IsDrawn(*mark)) << "the mark stays hidden after the window";
        guide.HideGuide();
    }
    // The window covers some of the marks at each size; at 1600x900 it leaves the plot's clear.
    EXPECT_GE(covered, 2);
    if (GetParam().width == 1600)
        EXPECT_GE(clear, 1);
}
