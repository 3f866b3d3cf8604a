// The timers under the mines and building sites in the main map's first view of a late game lie clear of the HUD.

#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "game/gui/GUIManager.h"
#include "game/gui/controls/display/TimeLabel.h"
#include "game/hud/HudFrame.h"
#include "game/hud/bottom/BottomEnginesPanel.h"
#include "game/hud/bottom/BottomHUDView.h"
#include "game/hud/bottom/BottomLeftPanel.h"
#include "game/hud/bottom/SettingsPanel.h"
#include "game/presentation/camera/MapCameraController.h"
#include "support/HudWidgets.h"
#include "support/LateGame.h"
#include "support/LayoutTest.h"
#include "toolkit/sprites/Sprite.h"

namespace
{
using MapTimersInTheStartView = BiggerScreenTest;

/// Fails on a timer of the map that peeks from under the HUD; answers how many lie clear of it.
int CheckTheTimers(std::string_view view)
{
    SCOPED_TRACE(view);
    const Camera& map = *MapCameraController::Current()->CameraComponent();
    const std::vector<Rect> hud = HudPieces();
    int timers = 0;
    for (const Ref<TimeLabelDHMS>& timer : Scenes::FindAll<TimeLabelDHMS>())
    {
        const SceneObject& object = timer->GetSceneObject();
        const Ref<Sprite> plate = object.GetComponentInChildren<Sprite>();
        if (!object.IsActiveInHierarchy() || !object.Path().starts_with("Map/") || !plate)
            continue;
        const Rect area = map.WorldToScreen(plate->WorldBounds());
        const float hidden = HiddenShare(area, hud);
        timers += hidden == 0;
        EXPECT_TRUE(hidden == 0 || hidden == 1)
            << object.Path() << " at " << Corners(area) << " peeks from under the HUD, " << hidden * 100 << " % hidden";
    }
    return timers;
}
} // namespace

// At 1280x720 the foot of a mine's timer peeked between two lines of the running contracts, which make way for shields
// and names but not for timers; at 1024x768 with the bigger interface the open settings drawer lifted the fleet's
// counters over a mine's timer.
INSTANTIATE_TEST_SUITE_P(, MapTimersInTheStartView,
                         testing::Values(BiggerScreenCase{1024, 768}, BiggerScreenCase{1024, 768, true},
                                         BiggerScreenCase{1280, 720}, BiggerScreenCase{1600, 900},
                                         BiggerScreenCase{1920, 1080}),
                         BiggerScreenCase::Name);

// A mine's timer lay partly under the level's badge at 1024x768 and 1920x1080, as the first view stepped aside for the
// shields and balloons alone. One that the HUD hides whole is as the map beneath it, and one that the screen's edge
// cuts off as the map there; one that peeks from under the HUD reads as a fault. The settings drawer that the player
// opens lifts the HUD's second line over the map where the bigger interface sets the rows in two, and the view steps
// aside for it as it does for the first view.
TEST_P(MapTimersInTheStartView, LieClearOfTheHudOrWholeUnderItInALateGame)
{
    ArrangeLateGame(*this);
    RestartAfter();
    QuietenTheMap();
    // As the player sees the map at rest, the offer's card, which slides in after the first view, among the HUD.
    RunFor(5);
    ScreenshotIfAsked(fmt::format("MapTimersInTheStartView-{}", BiggerScreenCase::Name({GetParam(), 0})));
    EXPECT_GE(CheckTheTimers("in the first view"), 3);
    if (!GetParam().bigger)
        return;

    // A mine's timer at the lower edge of the fleet's counters where the open drawer lifts them.
    MapCameraController& camera = *MapCameraController::Current();
    SettingsPanel& drawer = *GUIManager::Instance()->BottomHudPanel()->LeftPanel()->m_SettingsPanel;
    const Ref<BottomEnginesPanel> counters = GUIManager::Instance()->BottomHudPanel()->EnginesPanel();
    const auto countersArea = [&] {
        return OnScreen(counters->GetSceneObject(), *HudCameraFor(counters->GetSceneObject()));
    };
    drawer.Open();
    RunFor(3);
    const Rect lifted = countersArea();
    drawer.Close();
    RunFor(3);
    ASSERT_GT(lifted.y, countersArea().YMax()) << "the drawer lifts the counters no higher than they stand";
    const Ref<TimeLabelDHMS> timer = [] {
        for (const Ref<TimeLabelDHMS>& each : Scenes::FindAll<TimeLabelDHMS>())
            if (each->GetSceneObject().IsActiveInHierarchy() && each->GetSceneObject().Path().starts_with("Map/Mine"))
                return each;
        return Ref<TimeLabelDHMS>();
    }();
    ASSERT_TRUE(timer);
    const Camera& map = *camera.CameraComponent();
    const auto plate = [&] {
        return map.WorldToScreen(timer->GetSceneObject().GetComponentInChildren<Sprite>()->WorldBounds());
    };
    const Vec2 by = Vec2(lifted.Center().x, lifted.y) - plate().Center();
    camera.HardUpdateCameraPosition(Vec2(camera.GetSceneObject().Position()) - by / map.PixelsPerUnit());
    Frames(3);
    ASSERT_EQ(HiddenShare(plate(), HudPieces()), 0) << "the timer at " << Corners(plate()) << " is not clear";

    TapButton("Menu");
    RunFor(3);
    ASSERT_TRUE(drawer.IsOpened());
    ScreenshotIfAsked(fmt::format("MapTimersInTheStartView-{}-Drawer", BiggerScreenCase::Name({GetParam(), 0})));
    const float hidden = HiddenShare(plate(), HudPieces());
    EXPECT_TRUE(hidden == 0 || hidden == 1)
        << "the timer at " << Corners(plate()) << " peeks from under the HUD, " << hidden * 100 << " % hidden";
}
