/*
 * Drives a draggable panel with the pointer, the wheel, a scroll bar and direct calls, and checks
 * where it stops. The fixture builds panels from JSON around one large card; a test moves the
 * panel and compares its position with numbers worked out from the size of the content. PlaceOf
 * gives the position at that moment and Rest the one after motion has died down, so the two
 * together show glides, springs and page steps. Scroll bars are built on their own and assigned to
 * the panel afterwards.
 */
#include "toolkit/widgets/scrolling/UIDraggablePanel.h"

#include "support/WidgetTest.h"
#include "toolkit/widgets/UIPanel.h"
#include "toolkit/widgets/UISprite.h"
#include "toolkit/widgets/controls/UIEventListener.h"
#include "toolkit/widgets/controls/UIScrollBar.h"
#include "toolkit/widgets/layout/UIGrid.h"

namespace
{
class DraggablePanelTest : public WidgetTest
{
protected:
    /// One card of 1024 x 1024, hanging right and down from (-150, 150).
    Ref<UIDraggablePanel> AddPanel(std::string_view panelFields, std::string_view dragFields)
    {
        // Both arguments are spliced in right behind a component's type, so text that isn't empty
        // has to begin with a comma. The doubled braces are literal ones to fmt.
        return Add(fmt::format(
                       R"({{"components": [{{"type": "UIPanel"{}}}, {{"type": "UIDraggablePanel"{}}}], "children": [
            {{"position": [362, -362, 0], "scale": [1024, 1024, 1], "components": [{{"class": "UISprite"}}, {{"type": "BoxCollider"}},
                {{"type": "UIDragPanelContents"}}, {{"type": "UIEventListener"}}]}}]}})",
                       panelFields, dragFields))
            ->GetComponent<UIDraggablePanel>();
    }
    /// Upright, with 300 x 300 in view.
    Ref<UIDraggablePanel> AddList()
    {
        // The card's top left corner meets that of the view, so the list starts at one end and can
        // travel 1024 - 300 = 724 upwards to the other.
        return AddPanel(R"(, "clipping": "HardClip", "clipRange": [0, 0, 300, 300])", R"(, "scale": [0, 1, 0])");
    }
    Ref<UIDraggablePanel> AddPages(std::string fields = {})
    {
        // The tests find the pages 256 apart, so the card holds 1024 / 256 = 4 of them, at
        // distances 0, 256, 512 and 768.
        return AddPanel("", R"(, "scale": [1, 0, 0], "m_PagingEnabled": true)" + fields);
    }

    // The comma operator finishes RunFor before PlaceOf reads the position, so the result is the
    // settled one.
    Vec2 Rest(Ref<UIDraggablePanel> panel) { return RunFor(4), PlaceOf(panel); }
};
} // namespace

TEST_F(DraggablePanelTest, GlidesOnAfterADragWhichIsNoClick)
{
    const auto list = AddList();
    int clicks = 0;
    list->GetComponentInChildren<UIEventListener>()->OnClick.Add(list.Get(), [&] { ++clicks; });
    // The pointer goes 60 right and 200 up. The panel's scale of [0, 1, 0] drops the sideways
    // part, hence the exact 0 for x below.
    Drag(At(0, -100), At(60, 100));
    const float released = PlaceOf(list).y;
    EXPECT_GE(released, 175);
    EXPECT_GT(Rest(list).y, released + 30);
    EXPECT_EQ(PlaceOf(list).x, 0);
    EXPECT_NEAR(list->Panel().ClipRange().y, -PlaceOf(list).y, 0.01f) << "the clip area stays where it is";
    EXPECT_EQ(clicks, 0);
    // A tap does count, which proves that the listener works and that the drag was what kept the
    // click away.
    Tap(At(0, 0));
    EXPECT_EQ(clicks, 1);
}

TEST_F(DraggablePanelTest, SpringsBackFromEitherEnd)
{
    const auto list = AddList();
    Press(At(0, 100));
    for (const float y : {80.f, 70.f, -130.f})
        MoveMouse(At(0, y));
    // The pointer has gone 230 down, from 100 to -130, while the list gave way by only 110.
    EXPECT_NEAR(PlaceOf(list).y, -110, 0.1f) << "half the way beyond the end";
    // The button is still held, so the list can spring back only because the item under the
    // pointer was disabled.
    list->GetSceneObject().Child(0).GetComponent<UIDragPanelContents>()->SetEnabled(false);
    EXPECT_NEAR(Rest(list).y, 0, 0.01f) << "an item that goes away lets go";

    list->Scroll(-300, 1);
    EXPECT_NEAR(Rest(list).y, 300, 1);
    // Far more than the 724 there are, so the list has to come back to its lower end.
    list->Scroll(-5000, 1);
    EXPECT_NEAR(Rest(list).y, 724, 0.01f);
    // Takes effect at once: the position is read without running a frame.
    list->ResetPosition();
    EXPECT_NEAR(PlaceOf(list).y, 0, 0.01f);
}

TEST_F(DraggablePanelTest, TheWheelAndItsScrollBarMoveIt)
{
    const auto bar = AddWith<UIScrollBar>(R"("background": "Track", "foreground": "Thumb", "direction": "Vertical")",
                                          R"("position": [300, 0, 0], "children": [
        {"name": "Track", "scale": [20, 300, 1], "components": [{"class": "UISprite"}, {"type": "BoxCollider"}]},
        {"name": "Thumb", "scale": [20, 300, 1], "components": [{"class": "UISprite", "pivot": "Top"}]}])");
    const auto list = AddList();
    list->verticalScrollBar = bar;
    MoveMouse(At(0, 0));
    TurnWheel(-1);
    EXPECT_NEAR(Rest(list).y, 200, 1);
    // The bar's value is the share of the travel of 724, but its size is the share of the whole
    // card in view, 300 / 1024.
    EXPECT_NEAR(bar->ScrollValue(), 200.f / 724, 0.01f);
    EXPECT_NEAR(bar->BarSize(), 300.f / 1024, 0.001f);

    // The track spans 150 to -150, so this hits it 5 above its lower end and sends the list to its
    // own end.
    Tap(At(300, -145));
    EXPECT_NEAR(Rest(list).y, 724, 0.01f);
    // The thumb's pivot is its top, which lies one thumb length above the track's end: -150 + 87.9
    // = -62.1.
    EXPECT_NEAR(PlaceOf(bar->GetSceneObject().FindChild("Thumb")).y, -150 + 300 * bar->BarSize(), 0.01f);
}

TEST_F(DraggablePanelTest, ItsBarFollowsAGridWithinItByTheNextFrame)
{
    const auto bar = AddWith<UIScrollBar>(R"("background": "Track", "foreground": "Thumb", "direction": "Vertical")",
                                          R"("position": [300, 0, 0], "children": [
        {"name": "Track", "scale": [20, 300, 1], "components": [{"class": "UISprite"}, {"type": "BoxCollider"}]},
        {"name": "Thumb", "scale": [20, 300, 1], "components": [{"class": "UISprite", "pivot": "Top"}]}])");
    const auto list = Add(R"({"components": [{"type": "UIPanel", "clipping": "HardClip", "clipRange": [0, 0, 300, 300]},
        {"type": "UIDraggablePanel", "scale": [0, 1, 0]}], "children": [{"components": [{"type": "UIGrid",
        "arrangement": "Vertical", "cellHeight": 300}], "children": [{"scale": [300, 300, 1],
        "components": [{"class": "UISprite"}]}, {"scale": [300, 300, 1], "components": [{"class": "UISprite"}]}]}]})")
                          ->GetComponent<UIDraggablePanel>();
    list->verticalScrollBar = bar;
    // Two cells of 300 make 600 of content for a view of 300, hence half a bar; four cells later
    // make it a quarter.
    Frames();
    EXPECT_NEAR(bar->BarSize(), 0.5f, 0.001f);

    const auto grid = list->GetComponentInChildren<CellGrid>();
    for (int more = 0; more < 2; ++more)
    {
        const Ref<SceneObject> cell = SceneObject::Create("More", grid->GetSceneObject());
        cell->SetLocalScale({300, 300, 1});
        cell->AddComponent<UISprite>();
    }
    // New cells are placed by this call, and the content has its new height only once they are.
    grid->Reposition();
    Frames();
    EXPECT_NEAR(bar->BarSize(), 0.25f, 0.001f);
}

TEST_F(DraggablePanelTest, StepsByPagesWithinItsContentOrRoundACycle)
{
    const std::string inverted = R"(, "m_InvertPagingClip": true)", wrapping = R"(, "m_WrapingEnabled": true)";
    // With four pages, a delta past the last one stops at 768, while wrapping counts on: 5 leads
    // to page 5 - 4 = 1, and -1 to page 3. A disabled panel stays put.
    const std::tuple<std::string, int, float> cases[] = {
        {"", -3, 768},       {"", -5, 768},       {"", 1, 0},           {inverted, 1, -256},
        {inverted, 9, -768}, {wrapping, 5, -256}, {wrapping, -1, -768}, {R"(, "enabled": false)", -1, 0}};
    for (const auto& [fields, delta, x] : cases)
    {
        const auto pages = AddPages(fields);
        pages->ScrollPage(delta);
        EXPECT_EQ(Rest(pages), Vec2(x, 0)) << fields << delta;
    }
    const auto cycle = AddPages(wrapping);
    // Unlike ScrollPage above, this is checked without letting time pass.
    cycle->MoveToPage(1);
    EXPECT_EQ(PlaceOf(cycle), Vec2(-768, 0));
}

TEST_F(DraggablePanelTest, AReleaseSnapsToTheNearestPageAndHalvesToTheEvenOne)
{
    const auto pages = AddPages();
    // 380 / 256 is 1.48 and goes to page 1. The halves 1.5 and 2.5 both go to page 2, at 512.
    for (const auto& [from, to] : {std::pair(380.f, 256.f), {384.f, 512.f}, {640.f, 512.f}})
    {
        pages->GetSceneObject().SetLocalX(from);
        pages->Press(false);
        EXPECT_EQ(Rest(pages).x, to) << from;
    }
}
