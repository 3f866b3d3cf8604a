// A tap on a reward waiting on the map goes to the reward alone: not to a sign under it, nor to what a guide marks
// there. While the reward flies, on its way down or to its counter, it takes no taps.

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "game/core/GameManager.h"
#include "game/economy/drops/Drop.h"
#include "game/economy/drops/DropManager.h"
#include "game/gui/GUIManager.h"
#include "game/gui/controls/buttons/UIBaseButton.h"
#include "game/hud/UIDropView.h"
#include "game/hud/UIRouteSelectingPanel.h"
#include "game/hud/bottom/BottomHUDView.h"
#include "game/hud/bottom/BottomRightPanel.h"
#include "game/presentation/camera/MapCameraController.h"
#include "game/presentation/map/objects/MapShield.h"
#include "game/presentation/map/objects/MineMapSprite.h"
#include "game/presentation/map/routes/RouteView.h"
#include "game/quests/Quest.h"
#include "game/quests/QuestManager.h"
#include "game/quests/guide/ActionQueue.h"
#include "game/quests/guide/GuideScript.h"
#include "game/quests/windows/UIQuestTaskPanel.h"
#include "game/quests/windows/UIQuestWindow.h"
#include "game/world/routes/RouteManager.h"
#include "play/RunningContracts.h"
#include "support/GuideMark.h"
#include "support/PlayTest.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace
{
class DropTaps : public PlayTest
{
protected:
    void SetUp() override
    {
        StartPlaying();
        DropManager::Instance()->SetAutocollectEnabled(false);
        SetMoney(0, 0);
    }

    /// A piece of silver that sets off from there and lands where it set off.
    Ref<UIDropView> DropOn(Spot target, float delay = 0)
    {
        MoveMouse({10, 450});
        const Vec2 at(Game().MainCamera()->ScreenToWorld(target.point));
        const Ptr<Drop> drop = Make<GameMoneyDrop>(20, GameTransactionContextType::shop, 0);
        DropManager::Instance()->RegisterDrop(drop);
        const Ref<UIDropView> view = UIDropView::Create();
        view->Bind(drop);
        view->Emit(at, {0, 0}, delay);
        return view;
    }

    /// The mouse comes onto it and clicks in the next frame, as a hand does; a finger; a mouse that jumps there and
    /// clicks in the same frame.
    void TapIn(int way, Spot at)
    {
        if (way == 0)
            Tap(at);
        else if (way == 1)
            TapWithFinger(at);
        else
        {
            for (const Input::HostEvent& event :
                 std::initializer_list<Input::HostEvent>{Input::MouseMoved{at.point}, Input::MouseButton{true},
                                                         Input::MouseMoved{at.point}, Input::MouseButton{false}})
                Input::Post(event);
            Frames(2);
        }
    }

    static constexpr const char* kWays[] = {"mouse", "finger", "mouse at once"};
};
} // namespace

TEST_F(DropTaps, OneOnADropOverASignCollectsItAndOpensNothingWhileOneOnAFlyingDropReachesTheSign)
{
    using namespace RunningContracts;
    const Ref<MineLogic> mine = MineManager::Instance()->GetMine(kLumberCamp);
    MapCameraController::Current()->HardUpdateCameraPosition(mine->GetSceneObject().Position());
    Frames(2);
    const Ref<MapShield> sign = mine->GetComponent<MineMapSprite>()->Shield();
    ASSERT_TRUE(sign->GetSceneObject().IsActiveInHierarchy());

    for (int way = 0; way < 3; ++way)
    {
        SCOPED_TRACE(kWays[way]);
        const int silver = Silver();
        const Ref<UIDropView> view = DropOn(*sign);
        RunFor(1);
        ASSERT_EQ(view->State(), DropViewState::WaitingForCollect);
        // Twice, as a player does who makes sure.
        const Spot onDrop(*view);
        TapIn(way, onDrop);
        TapIn(way, onDrop);
        RunFor(1);
        EXPECT_EQ(Silver(), silver + 20);
        EXPECT_THAT(OpenWindows(), IsEmpty()) << "a tap on the drop reached the sign";
        // Only that tap: the next, a moment later, is the sign's.
        TapIn(way, Spot(*sign));
        EXPECT_THAT(OpenWindows(), ElementsAre("UIMineWindow"));
        CloseWindows();
        RunFor(1);
    }

    // On its way down, and on its way to the counter, a drop lets a tap through to the sign under it.
    const Ref<UIDropView> falling = DropOn(*sign, 5);
    RunFor(1);
    ASSERT_EQ(falling->State(), DropViewState::Emiting);
    Tap(Spot(*sign));
    EXPECT_THAT(OpenWindows(), ElementsAre("UIMineWindow")) << "a drop in its fall took the tap";
    CloseWindows();
    const Ref<UIDropView> leaving = DropOn(*sign);
    RunFor(1);
    leaving->Collect();
    Frames();
    Tap(Spot(*sign));
    EXPECT_THAT(OpenWindows(), ElementsAre("UIMineWindow")) << "a drop on its way to the counter took the tap";
}

// Where a drop lies on the guide's arrow at a mine, the tap that the arrow asks for only picks the drop up, and the
// arrow then marks the mine again, with all its time, for the tap that goes in.
TEST_F(DropTaps, OneOnADropOnTheGuidesArrowLeavesTheGuideBe)
{
    constexpr int kTimber = 20040;
    const Ref<Quest> quest = QuestManager::Instance()->GetQuest(kTimber);
    quest->Activate();
    RunFor(3);
    for (int way = 0; way < 3; ++way)
    {
        SCOPED_TRACE(kWays[way]);
        Tap(OpenWindow<UIQuestWindow>("UIQuestWindow", quest, true).TaskPanels().at(0)->GuideButton());
        RunFor(1);
        const std::optional<Spot> arrow = GuideMark();
        ASSERT_TRUE(arrow) << "the guide marks nothing";
        const Ref<UIDropView> view = DropOn(*arrow);
        RunFor(3);
        if (way == 0)
            ScreenshotIfAsked("DropTaps-drop-on-the-guides-arrow");
        TapIn(way, view);
        RunFor(2);
        EXPECT_THAT(OpenWindows(), IsEmpty()) << "the tap on the drop reached the mine";
        const std::optional<Spot> again = GuideMark();
        ASSERT_TRUE(again) << "the guide has ended";
        Tap(*again);
        EXPECT_THAT(OpenWindows(), ElementsAre("UIMineWindow"));
        CloseWindows();
        RunFor(1);
    }
    EXPECT_EQ(Silver(), 3 * 20);
}

// Where the guide marks a route to build and a drop lies on the route's sign, a tap on the drop neither chooses the
// route nor counts as a tap beside it, which would end the choice and the guide with it.
TEST_F(DropTaps, OneOnADropOverARouteThatTheGuideMarksLeavesTheGuideBe)
{

    const auto& routes = RouteManager::Instance()->Routes();
    const auto found = std::ranges::find_if(routes, [](const Ref<RouteLogic>& route) {
        return route->State() == RouteState::WaitingForBuilding && route->AreEndsAvailable() && RouteView::Of(*route);
    });
    ASSERT_NE(found, routes.end());
    RouteLogic& route = **found;
    for (int way = 0; way < 3; ++way)
    {
        SCOPED_TRACE(kWays[way]);
        GuideScript().LeadToBuildingRoute(route, {route.Id()});
        ActionQueue::Live()->StartQueue();
        RunFor(1);
        Tap(Spot(GUIManager::Instance()->BottomHudPanel()->RightPanel()->m_BuildRoadButton));
        RunFor(1);
        ASSERT_TRUE(RouteManager::Instance()->SelectionModeActive());
        const Ref<ActionQueue> guide = ActionQueue::Live();
        ASSERT_TRUE(guide);

        const Ref<UIDropView> view = DropOn(*RouteView::Of(route)->SelectingPanel());
        RunFor(1);
        if (way == 0)
            ScreenshotIfAsked("DropTaps-drop-on-a-route-the-guide-marks");
        TapIn(way, view);
        RunFor(1);
        EXPECT_EQ(Silver(), 20 * (way + 1));
        EXPECT_THAT(OpenWindows(), IsEmpty());
        EXPECT_TRUE(RouteManager::Instance()->SelectionModeActive()) << "the tap reached the map";
        EXPECT_EQ(ActionQueue::Live(), guide) << "the guide has ended";
        CloseWindows();
        RouteManager::Instance()->DeactivateSelectionMode();
        ActionQueue::CancelActionQueue();
        RunFor(1);
    }
}
