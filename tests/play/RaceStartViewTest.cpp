// What a race's map shows first, at the screen sizes that players have.

#include "game/presentation/camera/MapCameraController.h"
#include "game/presentation/map/objects/MapShield.h"
#include "play/EventMaps.h"
#include "support/HudWidgets.h"
#include "support/LayoutTest.h"

namespace
{
/// Half an hour among the orchards.
constexpr int kMeadowRun = 41001;

/// The screens on which players meet the race's map, which zooms out no farther than a small map may.
using RaceStartView = ScreenTest;
} // namespace

INSTANTIATE_TEST_SUITE_P(, RaceStartView,
                         testing::Values(ScreenCase{1280, 720}, ScreenCase{1600, 900}, ScreenCase{1920, 1080}),
                         ScreenCase::Name);

// A race's map opens with no lesson of its own, and the main map's first tutorial is never done there: the race's first
// view must not wait for it, or it stays where the camera starts, with a pin under the Map button. It shows the area of
// its first view with every shield clear of the HUD, but at 1280x720, where the orchard's pin and the sites' below need
// some 40 pixels more than lie between the top bar and the bottom buttons: there the sites to build give way to the
// orchard and the colliery that the race begins with, rather than the orchard's pin to the top of the screen.
TEST_P(RaceStartView, TheMeadowRunLeavesEveryShieldFree)
{
    EventMaps::StartTheRace(*this, kMeadowRun);
    ScreenshotIfAsked(fmt::format("RaceStartView-{}x{}", GetParam().width, GetParam().height));
    ASSERT_EQ(MapCameraController::Current()->State(), CameraControllerState::Free);
    // The rival's opening words go after a few seconds.
    std::vector<HudWidget> hud = HudWidgets();
    std::erase_if(hud, [](const HudWidget& each) { return each.path.find("/RivalBubble") != std::string::npos; });
    std::vector<ShownSign> shown = ShownMapSigns();
    EXPECT_GE(shown.size(), 3u);
    if (GetParam().height < 900)
    {
        std::erase_if(shown, [](const ShownSign& sign) {
            return sign.object->GetComponent<MapShield>()->State() == ShieldState::UnbuildedMine;
        });
        EXPECT_EQ(shown.size(), 2u) << "the orchard and the colliery";
    }
    ExpectSignsClearOf(hud, shown);
}
