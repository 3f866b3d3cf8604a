#include "base/Format.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "game/city/CityLogic.h"
#include "game/gui/GUIManager.h"
#include "game/gui/controls/buttons/UIBaseButton.h"
#include "game/presentation/camera/MapCameraController.h"
#include "game/windows/city/passengers/UIResidentialWindowEx.h"
#include "game/windows/contracts/mine/UICityShield.h"
#include "game/windows/contracts/mine/UIMineWindow.h"
#include "game/world/mines/MineLogic.h"
#include "game/world/zones/GlobalMapZone.h"
#include "play/RunningContracts.h"
#include "support/HudWidgets.h"
#include "support/LayoutTest.h"
#include "support/MapObjects.h"
#include "toolkit/widgets/UIWidget.h"
#include "toolkit/widgets/controls/UICamera.h"

// A window's header stands in sight over the HUD and takes its own taps: no counter of the top bar, in its first line
// or its second, lies over the header's title or buttons.

namespace
{
constexpr int kColliery = 5;

class WindowHeaders : public QuietBiggerScreenTest
{
protected:
    /// Centres the map on the colliery and taps it: its window, once it has opened.
    const UIMineWindow& OpenTheMineWindow()
    {
        const MineLogic& mine = MineOf(kColliery);
        MapCameraController::Current()->HardUpdateCameraPosition(mine.GetSceneObject().Position());
        Frames(2);
        Tap(mine);
        const UIMineWindow& window = Window<UIMineWindow>();
        RunFor(1);
        return window;
    }

    /// Saves the screen, under the case's name and `what`, where pictures are asked for.
    void PictureIfAsked(std::string_view what)
    {
        ScreenshotIfAsked(Format("WindowHeaders-{0}x{1}{2}-{3}", GetParam().width, GetParam().height,
                                 GetParam().bigger ? "-Bigger" : "", what));
    }
};

/// Where the part of the top window takes taps, in pixels.
Rect TapAreaOf(const UIBaseWindow& window, std::string_view name)
{
    const SceneObject& part = PlayTest::Part(name);
    return OnScreen(part, *window.WindowCamera());
}

/// The part of the top window stands whole on the screen with no counter of the top bar over it, and a tap on a button
/// reaches the button.
void CheckClearOfTheTopHud(const UIBaseWindow& window, std::string_view name)
{
    SCOPED_TRACE(name);
    const Rect area = TapAreaOf(window, name);
    for (const HudWidget& widget : HudWidgets())
        if (widget.path.find("TopHud/") != std::string::npos && widget.path.find("/DropDown/") == std::string::npos &&
            widget.path.find("TopHud/Middle") == std::string::npos)
            EXPECT_FALSE(widget.area.Overlaps(area)) << widget.path << " lies over it, at " << Corners(widget.area);
    EXPECT_TRUE(area.Min().x >= 0 && area.Min().y >= 0 && area.Max().x <= static_cast<float>(Screen::Width()) &&
                area.Max().y <= static_cast<float>(Screen::Height()))
        << "it stands at " << Corners(area);
    if (!PlayTest::Part(name).GetComponent<UIBaseButton>())
        return;
    const Ref<SceneObject> hit = UICamera::Raycast(area.Center()).object;
    EXPECT_TRUE(hit && hit->Path().find(std::string(name.substr(name.rfind('/') + 1))) != std::string::npos)
        << "a tap reaches " << (hit ? hit->Path() : "nothing");
}
} // namespace

INSTANTIATE_TEST_SUITE_P(, WindowHeaders,
                         testing::Values(BiggerScreenCase{1024, 768, false}, BiggerScreenCase{1024, 768, true},
                                         BiggerScreenCase{1280, 1024, true}, BiggerScreenCase{1280, 720, true},
                                         BiggerScreenCase{1600, 900, true}, BiggerScreenCase{1920, 1080, true}),
                         BiggerScreenCase::Name);

TEST_P(WindowHeaders, OfTheMineWindowStandClearOfTheTopHud)
{
    const UIMineWindow& window = OpenTheMineWindow();
    PictureIfAsked("Mine");
    for (const std::string_view button : {"Close", "TopPanel/Upgrade"})
        CheckClearOfTheTopHud(window, button);
    TapButton("Close");
    RunFor(1);
    EXPECT_THAT(OpenWindows(), testing::IsEmpty());
}

// The finish-early window, which the bigger interface makes too tall for the room under the bar's second line, and the
// houses' window, whose panel stands at the top of the screen over the map; its signposts keep clear of that panel.
TEST_P(WindowHeaders, OfWindowsUnderTheTopHudStandClearOfIt)
{
    using namespace RunningContracts;
    struct Case
    {
        std::string name;
        std::function<Any()> context;
        std::vector<std::string_view> parts;
    };
    const Case windows[] = {
        {"UIRapidContractWindow", [] { return Any(StartHaul(RunningContracts::kColliery)); }, {"Caption", "Close"}},
        {"UIResidentialWindowEx",
         [this] {
             for (const auto& city : CityScreenManager::Instance()->Cities())
                 city->GetCityLogic()->MapZone()->OpenInstant();
             CloseWindows();
             Any houses = WorkingQuarter(QuarterType::Residential);
             return houses;
         },
         {"TopPanel/Caption", "TopPanel/Upgrade", "Close"}},
    };
    for (const Case& each : windows)
    {
        SCOPED_TRACE(each.name);
        const UIBaseWindow& window = OpenWindow(each.name, each.context(), true);
        RunFor(1);
        PictureIfAsked(each.name);
        for (const std::string_view part : each.parts)
            CheckClearOfTheTopHud(window, part);
        if (const auto* houses = dynamic_cast<const UIResidentialWindowEx*>(&window))
        {
            EXPECT_THAT(houses->CityShields(), testing::Not(testing::IsEmpty()));
            const Rect panel = TapAreaOf(window, "TopPanel");
            for (const Ref<UICityShield>& shield : houses->CityShields())
                if (shield->GetSceneObject().IsActiveInHierarchy())
                    EXPECT_FALSE(OnScreen(shield->GetSceneObject(), *window.WindowCamera()).Overlaps(panel))
                        << "a signpost lies over the panel";
        }
        CloseWindows();
        RunFor(1);
    }
}

// The upgrade window opens over the mine window, whose header stands higher: the player sees one red button, that of
// the window on top, where the two would stand on one another, and none of the mine window's header, whose rings stood
// above the upgrade window's at 1920x1080 with the bigger interface; both come back once the upgrade window is closed.
TEST_P(WindowHeaders, OfTheUpgradeWindowOverTheMineWindowShowOneCloseButton)
{
    const UIMineWindow& below = OpenTheMineWindow();
    const Ref<SceneObject> lower = below.GetSceneObject().FindDescendant("Close");
    const Ref<SceneObject> header = below.GetSceneObject().FindChild("TopPanel");
    ASSERT_TRUE(header && header->IsActiveInHierarchy());
    TapButton("TopPanel/Upgrade");
    const UIBaseWindow& above = Window("UIMineUpgradeWindow");
    RunFor(1);
    PictureIfAsked("MineUpgrade");
    const Rect upper = TapAreaOf(above, "Close");
    EXPECT_TRUE(!lower->IsActiveInHierarchy() || !OnScreen(*lower, *below.WindowCamera()).Overlaps(upper))
        << "the mine window's close button stands under the upgrade window's at " << Corners(upper);
    const Rect frame = TapAreaOf(above, "Frame");
    EXPECT_TRUE(!header->IsActiveInHierarchy() || !OnScreen(*header, *below.WindowCamera()).Overlaps(frame))
        << "the mine window's header shows round the upgrade window's frame at " << Corners(frame);
    TapButton("Close");
    RunFor(1);
    EXPECT_THAT(OpenWindows(), testing::ElementsAre("UIMineWindow"));
    EXPECT_TRUE(lower->IsActiveInHierarchy());
    EXPECT_TRUE(header->IsActiveInHierarchy());
    TapButton("Close");
    RunFor(1);
    EXPECT_THAT(OpenWindows(), testing::IsEmpty());
}
