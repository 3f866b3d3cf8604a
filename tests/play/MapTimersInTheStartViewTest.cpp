// The timers under the mines and building sites in the main map's first view of a late game lie clear of the HUD.

#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "game/gui/controls/display/TimeLabel.h"
#include "game/hud/HudFrame.h"
#include "game/presentation/camera/MapCameraController.h"
#include "support/HudWidgets.h"
#include "support/LateGame.h"
#include "support/LayoutTest.h"
#include "toolkit/sprites/Sprite.h"

namespace
{
using MapTimersInTheStartView = ScreenTest;
} // namespace

// At 1280x720 the foot of a mine's timer peeked between two lines of the running contracts, which make way for shields
// and names but not for timers.
INSTANTIATE_TEST_SUITE_P(, MapTimersInTheStartView,
                         testing::Values(ScreenCase{1024, 768}, ScreenCase{1280, 720}, ScreenCase{1600, 900},
                                         ScreenCase{1920, 1080}),
                         ScreenCase::Name);

// A mine's timer lay partly under the level's badge at 1024x768 and 1920x1080, as the first view stepped aside for the
// shields and balloons alone. One that the HUD hides whole is as the map beneath it, and one that the screen's edge
// cuts off as the map there; one that peeks from under the HUD reads as a fault.
TEST_P(MapTimersInTheStartView, LieClearOfTheHudOrWholeUnderItInALateGame)
{
    ArrangeLateGame(*this);
    RestartAfter();
    QuietenTheMap();
    // As the player sees the map at rest, the offer's card, which slides in after the first view, among the HUD.
    RunFor(5);
    ScreenshotIfAsked(fmt::format("MapTimersInTheStartView-{}x{}", GetParam().width, GetParam().height));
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
    EXPECT_GE(timers, 3);
}
