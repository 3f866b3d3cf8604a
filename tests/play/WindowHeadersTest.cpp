#include "base/Format.h"
#include "engine/render/Camera.h"
#include "game/gui/GUIManager.h"
#include "game/presentation/camera/MapCameraController.h"
#include "game/windows/contracts/mine/UIMineWindow.h"
#include "game/world/mines/MineLogic.h"
#include "support/HudWidgets.h"
#include "support/LayoutTest.h"
#include "support/MapObjects.h"
#include "toolkit/widgets/UIWidget.h"
#include "toolkit/widgets/controls/UICamera.h"

// A window's header stands in sight over the HUD and takes its own taps: no counter of the top bar, in its first line
// or its second, lies over the header's buttons.

namespace
{
using WindowHeaders = QuietBiggerScreenTest;

constexpr int kColliery = 5;

/// Where the part of the top window takes taps, in pixels.
Rect TapAreaOf(const UIBaseWindow& window, std::string_view name)
{
    const SceneObject& part = PlayTest::Part(name);
    return OnScreen(part, *window.WindowCamera());
}
} // namespace

INSTANTIATE_TEST_SUITE_P(, WindowHeaders,
                         testing::Values(BiggerScreenCase{1024, 768, false}, BiggerScreenCase{1024, 768, true},
                                         BiggerScreenCase{1280, 1024, true}, BiggerScreenCase{1600, 900, true},
                                         BiggerScreenCase{1920, 1080, true}),
                         BiggerScreenCase::Name);

TEST_P(WindowHeaders, OfTheMineWindowStandClearOfTheTopHud)
{
    const MineLogic& mine = MineOf(kColliery);
    MapCameraController::Current()->HardUpdateCameraPosition(mine.GetSceneObject().Position());
    Frames(2);
    Tap(mine);
    const UIMineWindow& window = Window<UIMineWindow>();
    RunFor(1);
    ScreenshotIfAsked(Format("WindowHeaders-{0}x{1}{2}-Mine", GetParam().width, GetParam().height,
                             GetParam().bigger ? "-Bigger" : ""));
    for (const std::string_view button : {"Close", "TopPanel/Upgrade"})
    {
        SCOPED_TRACE(button);
        const Rect area = TapAreaOf(window, button);
        for (const HudWidget& widget : HudWidgets())
            if (widget.path.find("TopHud/") != std::string::npos &&
                widget.path.find("/DropDown/") == std::string::npos &&
                widget.path.find("TopHud/Middle") == std::string::npos)
                EXPECT_FALSE(widget.area.Overlaps(area)) << widget.path << " lies over it, at " << Corners(widget.area);
        const Ref<SceneObject> hit = UICamera::Raycast(area.Center()).object;
        EXPECT_TRUE(hit && hit->Path().find(std::string(button.substr(button.rfind('/') + 1))) != std::string::npos)
            << "a tap reaches " << (hit ? hit->Path() : "nothing");
    }
    TapButton("Close");
    RunFor(1);
    EXPECT_THAT(OpenWindows(), testing::IsEmpty());
}
