/*
 * Checks how a dragged panel, a dragged camera and a fitted viewport turn sizes, offsets and
 * markers into positions. The panel tests compare the panel's place with its clip range, which
 * have to move against each other, and the camera tests compare an offset with the world bounds it
 * is counted from. Moves by page are animated, so they need time to run before they are read.
 */
#include "engine/render/Camera.h"
#include "game/gui/controls/scrolling/UICustomDraggableCamera.h"
#include "game/gui/controls/scrolling/UICustomDraggablePanel.h"
#include "support/WidgetTest.h"
#include "toolkit/widgets/UIPanel.h"

namespace
{
class Scrolling : public WidgetTest
{
protected:
    /// 300 x 300 in view, about the middle of the screen.
    Ref<UICustomDraggablePanel> AddPanel(Vec2 size, std::string_view fields = {})
    {
        // Extra fields are pasted in after the type, so they have to begin with a comma.
        const auto panel =
            Add(fmt::format(
                    R"({{"components": [{{"type": "UIPanel", "clipping": "HardClip", "clipRange": [0, 0, 300, 300]}},
                {{"type": "UICustomDraggablePanel"{}}}]}})",
                    fields))
                ->GetComponent<UICustomDraggablePanel>();
        panel->SetSize(size);
        return panel;
    }
    /// Looks at 250 x 200 of the world far to the right of the interface.
    static Ref<UICustomDraggableCamera> AddCamera(const Bounds& bounds)
    {
        // Size 100 is half the height in view, and the screen is 1000 x 800, which gives 250 x
        // 200.
        const auto camera =
            Place(R"({"position": [5000, 0, -100], "components": [{"type": "Camera", "depth": 1, "size": 100},
            {"type": "UICustomDraggableCamera"}]})")
                ->GetComponent<UICustomDraggableCamera>();
        camera->SetBounds(bounds);
        return camera;
    }
};
} // namespace

TEST_F(Scrolling, APanelOfGivenSizeShowsEitherEndByItsDragAmount)
{
    const auto panel = AddPanel({300, 600});
    // Content starts at the panel's origin and runs right and down, so the middle of 300 x 600 is
    // (150, -300).
    EXPECT_EQ(Vec2(panel->GetBounds().Center()), Vec2(150, -300));
    // The view is half as high as the content: its centre goes from -150 at the top to -600 + 150
    // = -450 at the bottom. The width fits exactly, so x stays at 150 for any amount.
    const std::pair<Vec2, Vec2> cases[] = {{{0, 0}, {150, -150}}, {{1, 1}, {150, -450}}, {{0, 0.5f}, {150, -300}}};
    for (const auto& [amount, centre] : cases)
    {
        panel->SetDragAmount(amount.x, amount.y, false);
        const Vec4 clip = panel->Panel().ClipRange();
        EXPECT_EQ(Vec2(clip), centre) << amount.y;
        EXPECT_EQ(PlaceOf(panel) + Vec2(clip), Vec2(0)) << "the clip area stays where it is on screen";
    }

    // With no height there is no way to scroll, and the full amount must leave the panel at its
    // place.
    const auto flat = AddPanel({300, 0});
    flat->SetDragAmount(1, 1, false);
    EXPECT_EQ(PlaceOf(flat), Vec2(0));
}

TEST_F(Scrolling, APanelStepsOnePageWithinItsCycleEvenWithoutWrapping)
{
    const auto pages = AddPanel({1024, 300}, R"(, "scale": [1, 0, 0], "m_PagingEnabled": true)");
    // Asking for 5 pages ends at 256 to the left, and one page back returns to 0.
    pages->ScrollPage(5);
    RunFor(4);
    EXPECT_EQ(PlaceOf(pages), Vec2(-256, 0));
    pages->ScrollPage(-1);
    RunFor(4);
    EXPECT_EQ(PlaceOf(pages), Vec2(0, 0));
}

TEST_F(Scrolling, ACameraTakesItsOffsetFromTheTopLeftOfItsBoundsAndStaysInside)
{
    // The bounds run from 4875 to 5375 and from 100 down to -900. At offset 0 the middle of the
    // view is at (5000, 0), so (40, 20) leads to (5040, -20), as y is counted downwards.
    const auto camera = AddCamera(Bounds::Around({5125, -400, 0}, {500, 1000, 0}));
    camera->SetOffset({40, 20});
    EXPECT_EQ(camera->GetOffset(), Vec2(40, 20));
    EXPECT_EQ(Vec2(camera->GetSceneObject().Position()), Vec2(5040, -20));

    camera->SetOffset({-100, 2000});
    // The furthest offset down is the height of the bounds less the view, 1000 - 200 = 800.
    EXPECT_EQ(camera->GetOffset(), Vec2(0, 800)) << "held at the left and bottom ends";
}

TEST_F(Scrolling, AViewportFitsItsMarkersOrTheWholeWidth)
{
    for (const bool expand : {false, true})
    {
        // The markers are children of the camera, so their z of 500 cancels its -500 and they lie
        // at z 0.
        const auto camera =
            Place(fmt::format(R"({{"position": [0, 0, -500], "components": [{{"type": "Camera", "depth": 1}},
                {{"type": "UICustomViewport", "topLeft": "TopLeft", "bottomRight": "BottomRight", "expandWidth": {}}}],
                "children": [{{"name": "TopLeft", "position": [-100, 200, 500]}}, {{"name": "BottomRight", "position": [300, -200, 500]}}]}})",
                              expand))
                ->GetComponent<Camera>();
        Frames();
        // On a screen of 1000 x 800, x from -100 to 300 is 0.4 to 0.8 of the width, and y from
        // -200 to 200 is 0.25 to 0.75 of the height. Expanding replaces the horizontal part alone.
        EXPECT_EQ(camera->Viewport(), expand ? Rect(0, 0.25f, 1, 0.5f) : Rect(0.4f, 0.25f, 0.4f, 0.5f));
        EXPECT_EQ(camera->OrthographicSize(), 0.5f);
    }
}
