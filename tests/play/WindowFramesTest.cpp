#include "base/Format.h"
#include "engine/render/Camera.h"
#include "game/content/device/RunOptions.h"
#include "game/gui/GUIManager.h"
#include "game/gui/dialogs/UIInfoWindowContext.h"
#include "game/hud/bottom/BottomHUDView.h"
#include "play/RunningContracts.h"
#include "toolkit/widgets/UIPanel.h"
#include "toolkit/widgets/UIWidget.h"

// A window's bounds are the frame that it shows, also once it has grown with the bigger interface: the lower HUD makes
// way for it by them, and the tutorial's words stand clear of it by them.

namespace
{
struct FramedScreen
{
    friend void PrintTo(const FramedScreen& screen, std::ostream* out)
    {
        *out << screen.width << "x" << screen.height << (screen.bigger ? " bigger" : "");
    }

    int width, height;
    bool bigger;
};

class WindowFrames : public PlayTest, public testing::WithParamInterface<FramedScreen>
{
protected:
    void SetUp() override
    {
        SetScreenSize(GetParam().width, GetParam().height);
        PlatformManager::SetIsBiggerInterfaceTurnedOn(GetParam().bigger);
        StartPlaying();
    }
};

/// The pixels that a world box covers for that camera.
Rect OnScreen(const Camera& camera, const Bounds& bounds)
{
    const Vec2 first = Vec2(camera.WorldToScreen(bounds.min)), second = Vec2(camera.WorldToScreen(bounds.max));
    return Rect::FromCorners(glm::min(first, second), glm::max(first, second));
}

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
    return frame ? OnScreen(*window.WindowCamera(), *frame) : Rect();
}
} // namespace

INSTANTIATE_TEST_SUITE_P(, WindowFrames,
                         testing::Values(FramedScreen{1024, 768, false}, FramedScreen{1024, 768, true},
                                         FramedScreen{1280, 720, true}, FramedScreen{1920, 1080, false},
                                         FramedScreen{1920, 1080, true}),
                         [](const auto& info) {
                             return Format("{0}x{1}{2}", info.param.width, info.param.height,
                                           info.param.bigger ? "Bigger" : "");
                         });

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
        const Rect shown = ShownFrame(window), bounds = OnScreen(*window.WindowCamera(), window.WindowBounds());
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
