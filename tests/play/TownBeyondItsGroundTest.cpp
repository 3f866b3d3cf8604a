// What a display wider than a town's picture shows at its sides.

#include "RunningContracts.h"
#include "game/city/CityLogic.h"
#include "game/core/GameManager.h"
#include "game/presentation/city/CityMapSprite.h"
#include "support/LayoutTest.h"

using namespace RunningContracts;

using TownBeyondItsGround = ScreenTest;

INSTANTIATE_TEST_SUITE_P(, TownBeyondItsGround, testing::Values(ScreenCase{1920, 1080}), ScreenCase::Name);

// At 1920x1080 a sixth of each side of the town lay under a flat white bank of cloud. The town's ground goes on beyond
// its picture, and the clouds show only as a fringe at the very sides.
TEST_P(TownBeyondItsGround, TheSidesShowTheTownsGround)
{
    QuietenTheMap();
    ASSERT_TRUE(GameManager::Instance()->ShowCityScreen(FirstCity().GetCityLogic()->GetComponent<CityMapSprite>()));
    RunFor(3);
    ScreenshotIfAsked("TownBeyondItsGround-" + ScreenCase::Name({GetParam(), 0}));
    const Image picture = Capture();
    // A strip at each side, between the HUD's top and bottom rows.
    const int sixth = picture.Width() / 6, top = picture.Height() / 5, bottom = picture.Height() * 4 / 5;
    EXPECT_LT(NearlyWhiteShare(picture, 0, sixth, top, bottom), 0.25f) << "at the left";
    EXPECT_LT(NearlyWhiteShare(picture, picture.Width() - sixth, picture.Width(), top, bottom), 0.25f)
        << "at the right";
}
