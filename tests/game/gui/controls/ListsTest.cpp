/*
 * Builds grids, list views, scroll bars, dragged areas and a panel pool from JSON scenes and
 * checks where their parts end up on a simulated screen. The fixture's helpers make a list or a
 * panel together with a bar that refers to it by name, and the tests then move it by code, mouse
 * or wheel. Layout and motion take effect over frames, which is why many checks come after Frames
 * or RunFor. Some tests run once for each of two list view types, so what they expect has to hold
 * for both.
 */
#include "engine/render/Camera.h"
#include "game/gui/controls/lists/PanelsPool.h"
#include "game/gui/controls/lists/UIComplexListView.h"
#include "game/gui/controls/lists/UIGridPlus.h"
#include "game/gui/controls/lists/UIShopGridsList.h"
#include "game/gui/controls/scrolling/UIScrollableArea.h"
#include "support/WidgetTest.h"
#include "toolkit/widgets/controls/UIScrollBar.h"
#include "toolkit/widgets/scrolling/UIDraggablePanel.h"

namespace
{
using Places = std::vector<Vec2>;

class Lists : public WidgetTest
{
protected:
    static Places PlacesOf(const std::vector<Ref<SceneObject>>& objects)
    {
        Places places;
        for (const auto& object : objects)
            places.push_back(PlaceOf(object));
        return places;
    }

    /// 300 x 300 about the middle of the screen, with white items of 300 x 100, but for a red one, and a scroll bar.
    Ref<UIListView> AddList(std::string_view kind, int itemCount, int redItem = -1)
    {
        // The bar finds its list by the name in m_masterListView, so "List" has to match in both
        // places. Doubled braces are how fmt writes a single one.
        const auto list = Add(fmt::format(R"({{"children": [
            {{"name": "List", "position": [-150, 150, 0], "components": [{{"type": "{}", "m_Size": [300, 300], "m_ItemSize": [300, 100]}}]}},
            {{"components": [{{"type": "UIScrollBar", "background": "Bar", "foreground": "Bar"}}, {{"type": "UIScrollBarController", "m_masterListView": "List"}}],
              "children": [{{"name": "Bar", "components": [{{"class": "UISprite"}}]}}]}}]}})",
                                          kind))
                              ->GetComponentInChildren<UIListView>();
        // Names are padded to two digits because UISimpleListView orders its items by name as
        // text: without the zero, "10" would come before "2". Index and place agree for up to 100
        // items.
        for (int count = 0; count < itemCount; ++count)
            list->AddItem(Place(fmt::format(
                R"({{"name": "{:02}", "children": [{{"scale": [300, 100, 1], "components": [{{"class": "UISprite", "atlas": "Atlas", "spriteName": "plain", "pivot": "TopLeft", "color": [1, {}, {}, 1]}}]}}]}})",
                count, count == redItem ? 0 : 1, count == redItem ? 0 : 1)));
        Frames();
        return list;
    }
    UIScrollBar& Bar() const { return *m_Root->GetComponentInChildren<UIScrollBar>(); }

    /// A dragged panel that shows 200 x 200 of content as wide as asked, with a scroll bar that follows it.
    Ref<SceneObject> AddPanel(int contentWidth)
    {
        return Add(fmt::format(R"({{"children": [
            {{"name": "Panel", "components": [{{"type": "UIPanel", "clipRange": [0, 0, 200, 200]}}, {{"type": "UIDraggablePanel"}}],
              "children": [{{"scale": [{}, 100, 1], "components": [{{"class": "UISprite"}}]}}]}},
            {{"components": [{{"type": "UIScrollBar", "background": "Bar", "foreground": "Bar"}}, {{"type": "UIScrollBarControllerPlus", "m_draggablePanel": "Panel"}}],
              "children": [{{"name": "Bar", "components": [{{"class": "UISprite"}}]}}]}}]}})",
                               contentWidth))
            ->FindChild("Panel");
    }
};

// The parameter is the type name that AddList writes into the scene.
class EitherList : public Lists, public testing::WithParamInterface<const char*>
{};
} // namespace

TEST_F(Lists, GridsPlaceTheirCells)
{
    // Cells are 200 apart here. With 5 cells in lines of 3, the first places span 400 x 200, so a
    // MiddleCenter pivot shifts them by -200 and +100. The aligned grid also moves a short last
    // line: centred, its two cells stand at -100 and 100 instead of -200 and 0.
    const std::pair<const char*, Places> cases[] = {
        {R"("UIGridPlus", "maxPerLine": 3)", {{0, 0}, {200, 0}, {400, 0}, {0, -200}, {200, -200}}},
        {R"("UIGridPlus", "maxPerLine": 3, "pivot": "MiddleCenter")",
         {{-200, 100}, {0, 100}, {200, 100}, {-200, -100}, {0, -100}}},
        {R"("UIGridPlus", "pivot": "BottomRight")", {{-200, 0}, {0, 0}}},
        {R"("UIAllignedGridPlus", "maxPerLine": 3, "pivot": "MiddleCenter", "allign": "Center")",
         {{-200, 0}, {0, 0}, {200, 0}, {-100, -200}, {100, -200}}},
        {R"("UIAllignedGridPlus", "maxPerLine": 3, "allign": "Right")",
         {{-300, -100}, {-100, -100}, {100, -100}, {-100, -300}, {100, -300}}},
        {R"("UIAllignedGridPlus", "pivot": "MiddleCenter", "allign": "Center")", {{-100, 0}, {100, 0}}},
        {R"("UIAllignedGridPlus", "allign": "Right")", {{-100, -100}, {100, -100}}},
        {R"("UICenteredGrid")", {{-300, 0}, {-100, 0}, {100, 0}}},
        {R"("UICenteredGrid", "arrangement": "Vertical")", {{0, -100}, {0, -300}, {0, -500}}},
        {R"("UIGridPlus")", {}},
    };
    for (const auto& [grid, places] : cases)
    {
        const auto object =
            Add(fmt::format(R"({{"components": [{{"type": {}}}], "children": [{{"active": false}}, {{}}]}})", grid));
        Frames();
        // No frame runs between this and Reposition, so a child that was just destroyed must
        // already take no cell. The inactive child must take none either, or the expected places
        // would start one cell later.
        object->Child(1).Destroy();
        std::vector<Ref<SceneObject>> cells;
        // The number of expected places decides how many cells are made, so the last case checks a
        // grid with none. Equal names leave the order of creation as the order to keep.
        while (cells.size() < places.size())
            cells.push_back(SceneObject::Create("Same", object));
        object->GetComponent<CellGrid>()->Reposition();
        EXPECT_EQ(PlacesOf(cells), places) << grid;
    }
}

TEST_F(Lists, AListViewLaysItsItemsOutByName)
{
    // The fields are pasted into the middle of the component, so a text that isn't empty has to
    // begin with a comma.
    const auto fill = [&](std::string fields) {
        const auto list =
            Add(R"({"components": [{"type": "UISimpleListView", "m_ItemsPerLine": 2, "m_LeftPadding": 5, "m_TopPadding": 7)" +
                fields + "}]}")
                ->GetComponent<UIListView>();
        list->AddItem(Place(R"({"name": "2", "components": [{"type": "UIListViewItemSize", "m_Size": [100, 200]}]})"));
        for (const char* name : {"3", "10"})
            list->AddItem(SceneObject::Create(name));
        // Adding an item that is already in the list must not give it a second place: three places
        // are expected below, not four.
        list->AddItem(list->Items().front());
        Frames();
        // Names compare as text, so the order is "10", "2", "3".
        EXPECT_EQ(list->Items().front()->Name(), "10");
        return std::pair(PlacesOf(list->Items()), list->GetContentSize());
    };
    // The items without a size of their own count as 100 x 160. A line is as tall as its tallest
    // item, so "3" starts at 7 + 200 = 207 down. The content is 5 + 100 + 100 = 205 wide and 7 +
    // 200 + 160 = 367 high.
    EXPECT_EQ(fill(""), std::pair(Places{{5, -7}, {105, -7}, {5, -207}}, Vec2(205, 367)));
    EXPECT_EQ(fill(R"(, "m_VerticalOrientation": false)"),
              std::pair(Places{{5, -7}, {5, 153}, {105, -7}}, Vec2(205, 367)));
}

INSTANTIATE_TEST_SUITE_P(Lists, EitherList, testing::Values("UISimpleListView", "UIComplexListView"));

TEST_P(EitherList, ScrollsByCodeDragAndWheelAndIsCutAtItsFrame)
{
    // The main camera stops clearing colour and a camera of lower depth, far off to the side, does
    // it instead. The pixels outside the list can then be compared with an empty background.
    Camera::Main()->SetClearMode(ClearMode::Depth);
    Place(R"({"position": [9000, 0, 0], "components": [{"type": "Camera", "depth": -5, "clear": "Color"}]})");
    const auto list = AddList(GetParam(), 10);
    EXPECT_NEAR(list->ScrollPosition(), 0, 0.01f);
    // Items are 100 high: item 2 starts at 200, and one step down makes 300.
    list->ScrollToItem(2);
    list->ScrollDown();
    EXPECT_NEAR(list->ScrollPosition(), 300, 0.01f);

    Frames();
    // The middle of the screen is pixel (500, 400) and the view reaches 150 up and down from it,
    // so 155 is just outside. Items go on in both directions there, and must be cut off.
    const Image picture = Capture();
    EXPECT_EQ(picture.At(500, 400).r, 255);
    EXPECT_EQ(picture.At(500, 400 - 155).r, 0);
    EXPECT_EQ(picture.At(500, 400 + 155).r, 0);

    MoveMouse(At(0, 0));
    TurnWheel(-1);
    RunFor(2);
    EXPECT_GT(list->ScrollPosition(), 490);
    // Three swipes of 400 are more than the rest of the way, so the list is pulled past its end.
    // The seconds that follow let it come back to rest at the last position.
    for (int swipe = 0; swipe < 3; ++swipe)
        Drag(At(0, -100), At(0, 300));
    RunFor(4);
    EXPECT_NEAR(list->ScrollPosition(), list->LastScrollPosition(), 0.2f);
    EXPECT_NEAR(Bar().ScrollValue(), 1, 0.001f);
    // The view shows 300 of 1000.
    EXPECT_FLOAT_EQ(Bar().BarSize(), 0.3f);
}

TEST_P(EitherList, AnItemScrolledToStandsAtTheStartOfTheViewAndAStepMovesByOneItem)
{
    Camera::Main()->SetClearMode(ClearMode::Depth);
    Place(R"({"position": [9000, 0, 0], "components": [{"type": "Camera", "depth": -5, "clear": "Color"}]})");
    const auto list = AddList(GetParam(), 10, 4);
    // Returns the sampled rows, counted from the middle of the screen and growing downwards, where
    // the red item shows. White items fail the test on green.
    const auto redRows = [&] {
        Frames();
        const Image picture = Capture();
        std::vector<int> rows;
        for (int y = -145; y <= 145; y += 5)
            if (const auto pixel = picture.At(500, 400 + y); pixel.r > 128 && pixel.g < 64)
                rows.push_back(y);
        return rows;
    };
    // The view runs from -150 to 150; a list that fades its edges starts its clear part 20 in.
    const std::vector<int> first = redRows();
    list->ScrollToItem(4);
    const std::vector<int> atStart = redRows();
    // Item 4 starts at 400, below the 300 in view, so no red shows before the scroll. The next
    // check has to stop the test, since front() and back() need a row to read.
    EXPECT_TRUE(first.empty());
    ASSERT_FALSE(atStart.empty());
    EXPECT_LE(atStart.front(), -125);
    EXPECT_GE(atStart.back(), -60);
    EXPECT_LE(atStart.back(), -30);

    list->ScrollUp();
    const std::vector<int> stepped = redRows();
    ASSERT_FALSE(stepped.empty());
    // Scrolling up moves the content down by one item of 100. The tolerance of 5 is the distance
    // between two sampled rows.
    EXPECT_NEAR(stepped.front(), atStart.front() + 100, 5);
}

TEST_P(EitherList, TheBarOfAListThatFitsIsFull)
{
    AddList(GetParam(), 3);
    EXPECT_EQ(std::pair(Bar().ScrollValue(), Bar().BarSize()), std::pair(0.f, 1.f));
}

TEST_F(Lists, APanelsBarShrinksBeyondTheEndAndFadesAtRest)
{
    const auto panel = AddPanel(1200);
    Frames();
    EXPECT_EQ(Bar().Alpha(), 0);
    // The bar can travel 1200 - 200 = 1000, and its plain size is 200 / 1200, a sixth. At -500 it
    // is half way. At 300 the panel is 0.3 of the travel before the start, which leaves 0.7 of the
    // size. At -1900 it is 0.9 beyond the end, but the size stops shrinking at half.
    for (const auto& [x, value, squeeze] : {std::tuple(-500.f, 0.5f, 1.f), {300.f, 0.f, 0.7f}, {-1900.f, 1.f, 0.5f}})
    {
        panel->SetLocalX(x);
        Frames();
        EXPECT_FLOAT_EQ(Bar().ScrollValue(), value);
        EXPECT_FLOAT_EQ(Bar().BarSize(), squeeze / 6);
        EXPECT_GT(Bar().Alpha(), 0.9f);
    }
    RunFor(1);
    EXPECT_EQ(Bar().Alpha(), 0);
}

TEST_F(Lists, TheBarOfAPanelThatFitsIsFull)
{
    const auto panel = AddPanel(150);
    Frames();
    // Moving content of 150 inside a view of 200 must not move or shrink the bar.
    panel->SetLocalX(40);
    Frames();
    EXPECT_EQ(std::pair(Bar().ScrollValue(), Bar().BarSize()), std::pair(0.f, 1.f));
}

TEST_F(Lists, AnAreaReportsTheEndOfEveryDrag)
{
    const auto area = AddWith<UIScrollableArea>(
        R"("m_ContentContainer": "Card", "m_Scale": [1, 0, 1])",
        R"("children": [{"name": "Card", "components": [{"type": "BoxCollider", "size": [4000, 400, 0]}, {"type": "UIScrollableContent"}]}])");
    SceneObject& card = area->GetSceneObject().Child(0);
    std::string heard;
    area->OnStartDrag.Add(area.Get(), [&] { heard += "start "; });
    area->OnFinishMove.Add(area.Get(), [&] { heard += "finish "; });
    // A tap without movement must not count as a drag, so "start " is heard once after the real
    // drag.
    Tap(At(0, 0));
    Drag(At(0, 0), At(400, 100));
    // The finish is not reported on release, because the card still glides on. That is also why it
    // ends up beyond the 400 it was dragged, while the scale of 0 holds y still.
    EXPECT_EQ(heard, "start ");
    RunFor(1);
    EXPECT_GT(PlaceOf(card).x, 400);
    EXPECT_EQ(PlaceOf(card).y, 0);

    Press(At(0, 0));
    MoveMouse(At(50, 0));
    // The card vanishes while the button is still down, and the drag that it began must be
    // finished all the same.
    card.SetActive(false);
    RunFor(1);
    EXPECT_EQ(heard, "start finish start finish ");
}

TEST_F(Lists, OnlyTheBlocksNearTheViewExist)
{
    const auto object = Add(
        R"({"components": [{"type": "UIPanel", "clipRange": [0, 0, 500, 300]}, {"type": "UIDraggablePanel", "scale": [1, 0, 0]},
        {"type": "UIShopGridsList", "m_ItemTemplate": "Item", "m_GridTemplate": "Block"}], "children": [{"name": "Item", "active": false},
        {"name": "Block", "active": false, "components": [{"type": "UIGrid", "arrangement": "Vertical", "maxPerLine": 3}]}]})");
    const auto blocks = [&] {
        Frames(2);
        std::string text;
        // The search leaves out inactive objects, so the "Block" template, which has a UIGrid too,
        // is not listed.
        for (const auto& grid : object->GetComponentsInChildren<UIGrid>())
            text += fmt::format("{}: {} at {}. ", grid->GetSceneObject().Name(), grid->GetSceneObject().ChildCount(),
                                PlaceOf(grid).x);
        return text;
    };
    const auto list = object->GetComponent<UIShopGridsList>();
    list->Show(UIShopListData(30), 25);
    // A block holds 12 items, 4 columns of 3, and is 800 wide. 30 items make blocks of 12, 12 and
    // 6, and item 25 is in the last, which is put at 0 with its neighbour at -800.
    EXPECT_EQ(blocks(), "Grid 2: 6 at 0. Grid 1: 12 at -800. ");
    // Block 2 now stands 750 to the right, outside a view that ends at 250, and goes. Block 0
    // comes to -1600 + 750 = -850 and is made, as its 800 reach almost to the view.
    object->SetLocalX(750);
    EXPECT_EQ(blocks(), "Grid 1: 12 at -800. Grid 0: 12 at -1600. ");
    list->Clear();
    EXPECT_EQ(blocks(), "");
    EXPECT_EQ(PlaceOf(object).x, 0);
}

TEST_F(Lists, ThePoolHandsOutLivePanelsOnly)
{
    using enum PanelsPool::PanelTypes;
    AddAsset("Prefabs/GUI/Windows/GridItems/ShopItem.template", R"({"name": "ShopItem"})");
    PanelsPool pool;
    const auto first = pool.PullPanel(ShopItem), second = pool.PullPanel(ShopItem);
    pool.PushPanel(ShopItem, first);
    pool.PushPanel(ShopItem, second);
    // The panel dies while it lies in the pool. It was pushed last, yet the pull must pass over it
    // and return the first one.
    second->Destroy();
    EXPECT_EQ(pool.PullPanel(ShopItem), first);
    EXPECT_TRUE(first->IsActive());
    // A value with no panel behind it gives null and an error instead of a panel.
    EXPECT_FALSE(pool.PullPanel(PanelsPool::PanelTypes{3}));
    ExpectError("Error accessing panel pool");
}
