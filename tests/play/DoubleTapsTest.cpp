// A quick second tap on the spot of the first, as players make by habit, belongs to what took the first. When the
// first closed a window, opened one, or sent a button away, the second does nothing to what is now beneath it.
#include "base/Ranges.h"
#include "engine/render/Camera.h"
#include "game/core/GameManager.h"
#include "game/fleet/contracts/ContractManager.h"
#include "game/gui/GUIManager.h"
#include "game/gui/UiUtility.h"
#include "game/gui/rewards/AmountListWindows.h"
#include "game/hud/bottom/BottomHUDView.h"
#include "game/hud/bottom/BottomLeftPanel.h"
#include "game/hud/bottom/SettingsPanel.h"
#include "game/presentation/camera/InputController.h"
#include "game/presentation/camera/MapCameraController.h"
#include "game/world/mines/MineLogic.h"
#include "game/world/routes/RouteLogic.h"
#include "support/MapObjects.h"
#include "support/PlayTest.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace
{
// Groups of the starting zone: the colliery works, the quarry waits to be built.
constexpr int kColliery = 5, kQuarry = 3;

class DoubleTaps : public PlayTest
{
protected:
    void SetUp() override
    {
        StartPlaying();
        InputController::Instance()->OnClick.Add(&Game(), [this] { ++m_MapTaps; });
    }

    void DoubleTap(Spot at)
    {
        Tap(at);
        Tap(at);
    }
    /// Moves the map so that the quarry's site lies under a point of the screen.
    void PutSiteUnder(Vec2 point)
    {
        MapCameraController& camera = *MapCameraController::Current();
        const Vec2 site = MineOf(kQuarry).GetSceneObject().Position();
        camera.HardUpdateCameraPosition(site);
        Frames(2);
        const Camera& view = *camera.CameraComponent();
        camera.HardUpdateCameraPosition(
            site + Vec2(view.ScreenToWorld(Spot(MineOf(kQuarry)).point) - view.ScreenToWorld(point)));
        Frames(2);
    }
    /// What a tap there does once the double tap is long past.
    std::vector<std::string> LaterTap(Vec2 at)
    {
        RunFor(1);
        Tap(at);
        return OpenWindows();
    }

    int m_MapTaps = 0;
};
} // namespace

TEST_F(DoubleTaps, TheSecondTapOnAButtonThatClosedItsWindowDoesNothingToTheMapBeneath)
{
    const std::pair<std::string, std::function<void()>> windows[] = {
        {"Close", [] { UiUtility::ShowMessage("The line is busy."); }},
        {"Cancel", [] { UiUtility::ShowConfirmationWindow("Demolish", "Really?", [](DialogResult) {}); }},
        // It shrinks away before it closes.
        {"Ok",
         [this] { OpenWindow("UIRequirementWindow", UIRequirementWindow::Context{.m_pay = {.m_GameMoney = 5}}); }},
    };
    for (const auto& [button, open] : windows)
    {
        SCOPED_TRACE(button);
        open();
        Window();
        RunFor(1);
        const Vec2 at = Spot(Part(button)).point;
        PutSiteUnder(at);
        m_MapTaps = 0;
        DoubleTap(at);
        RunFor(1);
        EXPECT_THAT(OpenWindows(), IsEmpty());
        EXPECT_EQ(m_MapTaps, 0) << "the second tap went through to the map";
        EXPECT_THAT(LaterTap(at), ElementsAre("UIMineBuildWindow")) << "the site lies under the button";
        CloseWindows();
    }
}

TEST_F(DoubleTaps, AWindowThatTheFirstTapOpenedIsLeftAloneByTheSecond)
{
    MineLogic& colliery = MineOf(kColliery);
    const std::pair<std::string, std::function<Spot()>> openings[] = {
        {"the contracts", [] { return Spot(Part("Contracts")); }},
        {"a working mine",
         [&] {
             MapCameraController::Current()->HardUpdateCameraPosition(colliery.GetSceneObject().Position());
             Frames(2);
             return Spot(colliery);
         }},
        {"the settings in the drawer",
         [this] {
             if (!GUIManager::Instance()->BottomHudPanel()->LeftPanel()->m_SettingsPanel->IsOpened())
                 TapButton("Menu");
             RunFor(1);
             return Spot(Part("Settings"));
         }},
    };
    for (const auto& [what, find] : openings)
    {
        SCOPED_TRACE(what);
        Tap(find());
        RunFor(1);
        const std::vector<std::string> once = OpenWindows();
        ASSERT_EQ(once.size(), 1u);
        CloseWindows();
        RunFor(1);

        const int silver = Silver(), gold = Gold();
        DoubleTap(find());
        RunFor(1);
        EXPECT_EQ(OpenWindows(), once);
        EXPECT_EQ(Silver(), silver);
        EXPECT_EQ(Gold(), gold);
        CloseWindows();
        RunFor(1);
    }
    EXPECT_FALSE(ContractManager::Instance()->GetContract(colliery.Routes().front()->Id())) << "a haul was started";
}

TEST_F(DoubleTaps, ATapRightAfterTheQuitQuestionDoesNothingToTheMap)
{
    const Vec2 middle(800, 450);
    PutSiteUnder(middle);
    PressEscape();
    ASSERT_EQ(m_Platform.questions.size(), 1u);
    Tap(middle);
    RunFor(1);
    EXPECT_EQ(m_MapTaps, 0) << "the second click on the answer went through to the map";
    EXPECT_THAT(LaterTap(middle), ElementsAre("UIMineBuildWindow"));
}
