// The list of running contracts at the top of the map over the sign of a finished haul's goods, which waits over its
// mine to be collected.

#include "RunningContracts.h"
#include "engine/picking/BoxCollider.h"
#include "engine/render/Camera.h"
#include "game/gui/GUIManager.h"
#include "game/hud/HudFrame.h"
#include "game/hud/UIActivContractsHUDPanel.h"
#include "game/presentation/camera/MapCameraController.h"
#include "game/presentation/map/objects/MapShield.h"
#include "game/presentation/map/objects/MineMapSprite.h"
#include "toolkit/widgets/UIWidget.h"

using namespace RunningContracts;

namespace
{
const UIActivContractsHUDPanel& RunningList()
{
    return *GUIManager::Instance()->RightHud()->m_ActiveContractsPanel;
}

/// The shown lines, as rectangles of the screen, each with the least alpha of its widgets.
std::vector<std::pair<Rect, float>> Lines()
{
    const Ref<Camera> hud = HudCameraFor(RunningList().GetSceneObject());
    std::vector<std::pair<Rect, float>> lines;
    for (const Ref<UIActiveCintractHUDItem>& line : RunningList().GetComponentsInChildren<UIActiveCintractHUDItem>())
    {
        float least = 1;
        for (const Ref<UIWidget>& widget : line->GetComponentsInChildren<UIWidget>())
            least = std::min(least, widget->Alpha());
        lines.emplace_back(OnScreen(line->GetSceneObject(), *hud), least);
    }
    return lines;
}

/// Pans the map until the middle of what `shown` gives lies on the middle of the first line.
void PutUnderTheFirstLine(PlayTest& game, const std::function<Rect()>& shown)
{
    MapCameraController& camera = *MapCameraController::Current();
    const Vec2 by = Lines().front().first.Center() - shown().Center();
    camera.HardUpdateCameraPosition(Vec2(camera.GetSceneObject().Position()) -
                                    by / camera.CameraComponent()->PixelsPerUnit());
    game.RunFor(1);
}

class GoodsUnderTheRunningContracts : public LayoutTest
{
protected:
    void SetUp() override
    {
        LayoutTest::SetUp();
        // Running, so that the list has a line that stays once the finished haul's has gone.
        StartHaul(kLumberCamp);
        FinishedHaul(*this, kColliery);
        CloseWindows();
        RunFor(2);
    }
};
} // namespace

// The sign over a mine whose haul has come in shows the goods alone, without the plate of the other signs. A line that
// lies over much of it fades as for any sign, so that the goods show through, and a tap on them there collects them.
TEST_P(GoodsUnderTheRunningContracts, MakeWayForTheGoodsOfAFinishedHaul)
{
    const MapShield& goods = *MineManager::Instance()->GetMine(kColliery)->GetComponent<MineMapSprite>()->Shield();
    ASSERT_EQ(goods.State(), ShieldState::NeedClick);
    const Camera& view = *MapCameraController::Current()->CameraComponent();
    const auto shown = [&] { return view.WorldToScreen(goods.GetComponent<BoxCollider>()->WorldBounds()); };
    PutUnderTheFirstLine(*this, shown);
    const auto [line, alpha] = Lines().front();
    ASSERT_GT(Intersection(line, shown()).Area(), shown().Area() * 0.3f)
        << "the goods at " << Corners(shown()) << " are not under the first line at " << Corners(line);
    EXPECT_TRUE(RunningList().MakesWay());
    EXPECT_LE(alpha, 0.5f) << "the line does not let the goods show through";
    ScreenshotIfAsked(fmt::format("GoodsUnderTheRunningContracts-{}x{}", GetParam().width, GetParam().height));

    Tap(Spot(shown().Center()));
    RunFor(3);
    EXPECT_NE(goods.State(), ShieldState::NeedClick) << "the tap did not reach the goods";
    EXPECT_EQ(Lines().size(), 1U) << "the finished haul keeps its line";
}

INSTANTIATE_TEST_SUITE_P(, GoodsUnderTheRunningContracts,
                         testing::Values(ScreenCase{1280, 720}, ScreenCase{1024, 768}, ScreenCase{1600, 900}),
                         ScreenCase::Name);
