#include "engine/render/Camera.h"
#include "game/gui/GUIManager.h"
#include "game/gui/dialogs/UIInfoWindowContext.h"
#include "game/hud/bottom/BottomHUDView.h"
#include "game/world/zones/GlobalMapZone.h"
#include "game/world/zones/GlobalMapZoneManager.h"
#include "play/RunningContracts.h"
#include "toolkit/widgets/UIWidget.h"

// Large windows reach down over the lower HUD, whose buttons and counters must not peek out round theirs.

namespace
{
constexpr int kAshcombeDowns = 15002;

/// The widgets of the lower HUD that are shown on the screen and lie under the window.
std::vector<std::string> CoveredParts(const UIBaseWindow& window)
{
    const Camera& interface = *GUIManager::Instance()->m_InterfaceCamera;
    const Rect screen = interface.WorldToScreen(interface.ViewBounds());
    const Rect frame = window.WindowCamera()->WorldToScreen(window.WindowBounds());
    std::vector<std::string> covered;
    for (const auto& widget : GUIManager::Instance()->BottomHudPanel()->GetComponentsInChildren<UIWidget>())
        if (const Rect area = OnScreen(widget->GetSceneObject(), interface);
            widget->IsActiveAndEnabled() && area.Overlaps(screen) && area.Overlaps(frame))
            covered.push_back(widget->GetSceneObject().Path());
    return covered;
}
} // namespace

TEST_P(LayoutTest, HudUnderLargeWindows)
{
    using namespace RunningContracts;
    const std::pair<std::string, Any> windows[] = {
        {"UIContractQuarterWindow", WorkingQuarter(QuarterType::Trade)},
        {"UIMapQuarterWindow", WorkingMapQuarter(kSmithy)},
        {"UIOpenZoneWindow", &*GlobalMapZoneManager::Instance()->GetGlobalMapZone(kAshcombeDowns)},
        // Without a button under it, as one with a button reaches the lower HUD's buttons with the bigger interface.
        {"UIInfoWindow", Any(UIInfoWindowContext{.m_Message = "The line to the colliery is open."})},
    };
    for (const auto& [name, context] : windows)
    {
        SCOPED_TRACE(name);
        const UIBaseWindow& window = OpenWindow(name, context);
        RunFor(1);
        EXPECT_THAT(CoveredParts(window), testing::IsEmpty());
        if (name == "UIInfoWindow")
            EXPECT_EQ(GUIManager::Instance()->BottomHudPanel()->GetSceneObject().LocalPosition(),
                      BottomHUDView::VISIBLE_POSITION)
                << "a small window leaves the lower HUD in its place";
        CloseWindows();
        RunFor(1);
        TapButton("Contracts");
        CloseWindows();
    }
}
