#include "base/Format.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "game/content/device/RunOptions.h"
#include "game/core/player/PlayerStartupData.h"
#include "game/gui/GUIManager.h"
#include "game/gui/dialogs/UIInfoWindowContext.h"
#include "game/hud/bottom/BottomHUDView.h"
#include "game/quests/QuestManager.h"
#include "play/RunningContracts.h"
#include "play/ShippedOffers.h"
#include "play/TransportFleet.h"
#include "support/HudWidgets.h"
#include "support/LayoutTest.h"
#include "toolkit/widgets/UIPanel.h"
#include "toolkit/widgets/UIWidget.h"

// A window's bounds are the frame that it shows, also once it has grown with the bigger interface: the lower HUD makes
// way for it by them, and the tutorial's words stand clear of it by them.

namespace
{
using WindowFrames = BiggerScreenTest;

bool IsScrolled(const SceneObject& object)
{
    for (Ref<const SceneObject> above = &object; above; above = above->Parent())
        if (const Ref<UIPanel> panel = above->GetComponent<UIPanel>(); panel && panel->Clips())
            return true;
    return false;
}

/// What is drawn of the window now, in pixels: its widgets, less those of a list or strip, which may scroll.
Rect ShownFrame(const UIBaseWindow& window)
{
    std::optional<Bounds> frame;
    for (const Ref<UIWidget>& widget : window.GetComponentsInChildren<UIWidget>())
        if (!IsScrolled(widget->GetSceneObject()))
        {
            const Bounds part = AbsoluteWidgetBounds(widget->GetSceneObject());
            frame = frame.value_or(part);
            frame->Encapsulate(part);
        }
    return frame ? window.WindowCamera()->WorldToScreen(*frame) : Rect();
}
} // namespace

INSTANTIATE_TEST_SUITE_P(, WindowFrames,
                         testing::Values(BiggerScreenCase{1024, 768, false}, BiggerScreenCase{1024, 768, true},
                                         BiggerScreenCase{1280, 1024, true}, BiggerScreenCase{1600, 1200, true},
                                         BiggerScreenCase{1280, 720, true}, BiggerScreenCase{1920, 1080, false},
                                         BiggerScreenCase{1920, 1080, true}),
                         BiggerScreenCase::Name);

TEST_P(WindowFrames, AreTheFramesThatTheWindowsShow)
{
    using namespace RunningContracts;
    ASSERT_EQ(RunOptions::Container().WindowScale.GetValue() > 1, GetParam().bigger);
    const std::pair<std::string, Any> windows[] = {
        // Small, and grows with the interface.
        {"UIInfoWindow", Any(UIInfoWindowContext{.m_Message = "The line to the colliery is open."})},
        // Grows a little more on a large screen.
        {"UISettingsWindow", {}},
        // Too large to grow, and reaches down over the lower HUD.
        {"UIContractQuarterWindow", WorkingQuarter(QuarterType::Trade)},
    };
    for (const auto& [name, context] : windows)
    {
        SCOPED_TRACE(name);
        const UIBaseWindow& window = OpenWindow(name, context);
        RunFor(1);
        const Rect shown = ShownFrame(window), bounds = window.WindowCamera()->WorldToScreen(window.WindowBounds());
        EXPECT_NEAR(bounds.Min().x, shown.Min().x, 1);
        EXPECT_NEAR(bounds.Min().y, shown.Min().y, 1);
        EXPECT_NEAR(bounds.Max().x, shown.Max().x, 1);
        EXPECT_NEAR(bounds.Max().y, shown.Max().y, 1);
        const BottomHUDView& hud = *GUIManager::Instance()->BottomHudPanel();
        EXPECT_EQ(hud.GetSceneObject().LocalPosition() == BottomHUDView::VISIBLE_POSITION, !hud.WouldMeet(shown))
            << "the lower HUD makes way for the window exactly when the window would stand over it";
        CloseWindows();
        RunFor(1);
    }
}

namespace
{
/// The lowest edge of what the top HUD draws on the screen, in pixels from the bottom; the screen's top while it is
/// hidden.
float TopHudFoot()
{
    float foot = static_cast<float>(Screen::Size().y);
    const Rect screen = Rect::FromCorners({0, 0}, Vec2(Screen::Size()));
    for (const HudWidget& widget : HudWidgets())
        if (widget.path.find("TopHud/") != std::string::npos && widget.path.find("/DropDown/") == std::string::npos &&
            widget.area.Overlaps(screen))
            foot = std::min(foot, widget.area.Min().y);
    return foot;
}
} // namespace

// The tallest windows stand whole in the room that the HUD leaves them: below the top HUD while it is shown, the
// resources' second line included where the top row stands in two, and on the screen.
TEST_P(WindowFrames, OfTallWindowsStandBelowTheTopHud)
{
    PlayerLevelData level{.m_level = 5, .m_rewardGameMoney = 500, .m_rewardRealMoney = 3};
    level.m_rewardItems.assign(7, {ResourceIds::kCoal, 25});
    const std::pair<std::string, Any> windows[] = {
        {"UIQuestWindow", Any(QuestManager::Instance()->GetQuest(20440))},
        {"UITransportWindow", Any(HaulsOf(kWoodGroup))},
        {"UILevelUpWindow", Any(level)},
        {"UIOfferWindow", Any(ShippedOffer(31))},
        {"UIOfferWindowSpecial", Any(ShippedOffer(7))},
    };
    for (const auto& [name, context] : windows)
    {
        SCOPED_TRACE(name);
        const UIBaseWindow& window = OpenWindow(name, context);
        RunFor(1);
        ScreenshotIfAsked(Format("WindowFrames-{0}x{1}{2}-{3}", GetParam().width, GetParam().height,
                                 GetParam().bigger ? "-Bigger" : "", name));
        const Rect shown = ShownFrame(window);
        EXPECT_LE(shown.Max().y, TopHudFoot() + 1) << "it reaches under the top HUD";
        EXPECT_GE(shown.Min().y, -1) << "it leaves the screen";
        CloseWindows();
        RunFor(1);
    }
}
