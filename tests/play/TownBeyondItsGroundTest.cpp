// What a display wider than a town's picture shows at its sides.

#include "RunningContracts.h"
#include "engine/render/Image.h"
#include "game/city/CityLogic.h"
#include "game/core/GameManager.h"
#include "game/presentation/city/CityMapSprite.h"
#include "support/LayoutTest.h"

#include <algorithm>

using namespace RunningContracts;

namespace
{
using TownBeyondItsGround = ScreenTest;

/// The share of the nearly white pixels of a strip of the picture, between the HUD's top and bottom rows.
float WhiteShare(const Image& picture, int fromX, int toX)
{
    int white = 0, all = 0;
    for (int y = picture.Height() / 5; y < picture.Height() * 4 / 5; ++y)
        for (int x = fromX; x < toX; ++x, ++all)
        {
            const Color32 pixel = picture.At(x, y);
            white += std::min({pixel.r, pixel.g, pixel.b}) > 220;
        }
    return static_cast<float>(white) / static_cast<float>(all);
}
} // namespace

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
    const int sixth = picture.Width() / 6;
    EXPECT_LT(WhiteShare(picture, 0, sixth), 0.25f) << "at the left";
    EXPECT_LT(WhiteShare(picture, picture.Width() - sixth, picture.Width()), 0.25f) << "at the right";
}
