// What a race's map shows first, at the screen sizes that players have.

#include "game/presentation/camera/MapCameraController.h"
#include "play/EventMaps.h"
#include "support/HudWidgets.h"
#include "support/LayoutTest.h"

namespace
{
/// Half an hour among the orchards.
constexpr int kMeadowRun = 41001;

/// The screens on which the race's map, which zooms out no farther than a small map may, shows the area of its first
/// view with every shield clear of the HUD. At 1280x720 the orchard's pin and the site's below need a few pixels more
/// than lie between the top bar and the Depot button.
using RaceStartView = ScreenTest;
} // namespace

INSTANTIATE_TEST_SUITE_P(, RaceStartView, testing::Values(ScreenCase{1600, 900}, ScreenCase{1920, 1080}),
                         ScreenCase::Name);

// A race's map opens with no lesson of its own, and the main map's first tutorial is never done there: the race's first
// view must not wait for it, or it stays where the camera starts, with a pin under the Map button.
TEST_P(RaceStartView, TheMeadowRunLeavesEveryShieldFree)
{
    EventMaps::StartTheRace(*this, kMeadowRun);
    ScreenshotIfAsked(fmt::format("RaceStartView-{}x{}", GetParam().width, GetParam().height));
    ASSERT_EQ(MapCameraController::Current()->State(), CameraControllerState::Free);
    // The rival's opening words go after a few seconds.
    std::vector<HudWidget> hud = HudWidgets();
    std::erase_if(hud, [](const HudWidget& each) { return each.path.find("/RivalBubble") != std::string::npos; });
    const std::vector<ShownSign> shown = ShownMapSigns();
    ExpectSignsClearOf(hud, shown);
    EXPECT_GE(shown.size(), 3u);
}
