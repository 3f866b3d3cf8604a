/*
 * Lays out the items it is handed line by line and leaves the scrolling itself to subclasses.
 * Adding and removing only change m_Items and set m_Invalidated; Refresh() then sorts, places and
 * measures the items, in the next frame or as soon as a scroll position is read or set. It fills
 * m_LineStarts, from which ScrollToItem() takes its target, and m_CachedContentSize, and then
 * calls OnRefreshed(). Positions reach the subclass through ReadScrollPosition() and
 * WriteScrollPosition().
 */
#include "game/gui/controls/lists/UIListView.h"

#include "base/Maths.h"
#include "engine/picking/BoxCollider.h"
#include "engine/scene/Fields.h"
#include "game/gui/windows/UIBaseWindow.h"
#include "toolkit/widgets/layout/NameOrder.h"

void UIListViewItemSize::Describe(Fields<UIListViewItemSize>& fields)
{
    fields.Required("m_Size", &UIListViewItemSize::Size);
}
REGISTER_CLASS(UIListViewItemSize);

void UIListView::Describe(Fields<UIListView>& fields)
{
    fields.Optional("m_LeftPadding", &UIListView::m_LeftPadding);
    fields.Optional("m_RightPadding", &UIListView::m_RightPadding);
    fields.Optional("m_TopPadding", &UIListView::m_TopPadding);
    fields.Optional("m_BottomPadding", &UIListView::m_BottomPadding);
    fields.Optional("m_ItemSize", &UIListView::m_ItemSize);
    fields.Optional("m_ItemsPerLine", &UIListView::m_ItemsPerLine);
    fields.Optional("m_VerticalOrientation", &UIListView::m_VerticalOrientation);
    fields.Optional("m_Size", &UIListView::m_Size);
    fields.Message("ScrollUp", &UIListView::ScrollUp);
    fields.Message("ScrollDown", &UIListView::ScrollDown);
}
REGISTER_CLASS(UIListView);

void UIListView::EnsureInitialized()
{
    // The container doubles as the mark that the list is built, so an override of Initialize()
    // must call the base's.
    if (!m_ItemsContainer)
        Initialize();
}

void UIListView::Initialize()
{
    m_ItemsContainer = SceneObject::Create("ItemContainer", GetSceneObject());
}

void UIListView::FitDragCollider(SceneObject& object, Vec3 center, Vec2 size)
{
    const Ref<BoxCollider> collider = object.GetOrAddComponent<BoxCollider>();
    collider->SetCenter(center + Vec3(0, 0, 1));
    collider->SetSize({size, 0});
}

Ref<Camera> UIListView::GetDisplayCamera() const
{
    const Ref<UIBaseWindow> window = GetComponentInParents<UIBaseWindow>();
    return window ? window->WindowCamera() : nullptr;
}

// The item must not be null; one that the list already holds is left as it is. The hook runs last,
// when the subclass's parts exist and the item is in m_Items.
void UIListView::AddItem(Ref<SceneObject> item)
{
    if (std::ranges::find(m_Items, item) != m_Items.end())
        return;
    EnsureInitialized();
    item->SetParentKeepingLocal(m_ItemsContainer);
    item->SetLocalPosition(DEFAULT_ITEM_POSITION);
    item->SetLocalScale(DEFAULT_ITEM_SCALE);
    m_Items.push_back(item);
    m_Invalidated = true;
    OnItemAdded(*item);
}

void UIListView::AddItemsRange(std::span<const Ref<SceneObject>> items)
{
    for (const Ref<SceneObject>& item : items)
        AddItem(item);
}

void UIListView::RemoveItem(Ref<SceneObject> item)
{
    if (!item || std::erase(m_Items, item) == 0)
        return;
    m_Invalidated = true;
    OnItemRemoved(*item);
}

void UIListView::Clear()
{
    // Null items get no call. The others get theirs while m_Items is still full, whereas
    // RemoveItem() takes the item out first.
    for (const Ref<SceneObject>& item : m_Items)
        if (item)
            OnItemRemoved(*item);
    m_Items.clear();
    m_Invalidated = true;
}

void UIListView::BringUpToDate()
{
    EnsureInitialized();
    if (m_Invalidated)
        Refresh();
}

void UIListView::Refresh()
{
    EnsureInitialized();
    // Cleared before OnRefreshed(), so that an item added from there asks for another layout.
    m_Invalidated = false;
    // Nulls must go first, as sorting and placing look into each item.
    std::erase(m_Items, nullptr);
    SortByName(m_Items);

    const int along = Axis(), across = 1 - along;
    Vec2 content(0);
    // Ends with one entry more than there are lines: 5 items of height 160, 2 per line, give 0,
    // 160, 320 and 480. The padding is not in it.
    m_LineStarts = {0};
    for (std::span<const Ref<SceneObject>> rest = m_Items; !rest.empty();)
    {
        const auto line = rest.first(std::min(rest.size(), static_cast<size_t>(ItemsPerLine())));
        const Vec2 size = PlaceLine(line, content[along]);
        content[along] += size[along];
        content[across] = std::max(content[across], size[across]);
        m_LineStarts.push_back(content[along]);
        rest = rest.subspan(line.size());
    }
    m_CachedContentSize = content + Vec2(m_LeftPadding + m_RightPadding, m_TopPadding + m_BottomPadding);
    OnRefreshed();
}

Vec2 UIListView::PlaceLine(std::span<const Ref<SceneObject>> line, float offset) const
{
    const int along = Axis(), across = 1 - along;
    Vec2 size(0);
    for (const Ref<SceneObject>& item : line)
    {
        // The further items of a column go up, not down.
        const Vec2 place = m_VerticalOrientation ? Vec2(size.x, -offset) : Vec2(offset, size.y);
        item->SetLocalPosition({place + Vec2(m_LeftPadding, -m_TopPadding), 0});
        const Vec2 itemSize = SizeOf(*item);
        // In a vertical list, items of 100 by 160 and 80 by 200 on one line start at x 0 and 100
        // before padding, and the line measures 180 by 200.
        size[across] += itemSize[across];
        size[along] = std::max(size[along], itemSize[along]);
    }
    return size;
}

Vec2 UIListView::SizeOf(const SceneObject& item) const
{
    const Ref<UIListViewItemSize> own = item.GetComponent<UIListViewItemSize>();
    return own ? own->Size : m_ItemSize;
}

float UIListView::ScrollPosition()
{
    BringUpToDate();
    return ReadScrollPosition();
}

void UIListView::SetScrollPosition(float position)
{
    BringUpToDate();
    WriteScrollPosition(position);
}

void UIListView::ScrollToEnd()
{
    const int fullLines = Count() / ItemsPerLine();
    SetScrollPosition(static_cast<float>(fullLines) * m_ItemSize[Axis()]);
}

void UIListView::ScrollToItem(Ref<SceneObject> item)
{
    // Must come before the search, since a layout sorts the items and so may change their indices.
    BringUpToDate();
    if (const auto found = std::ranges::find(m_Items, item); found != m_Items.end())
        ScrollToItem(static_cast<int>(found - m_Items.begin()));
}

void UIListView::ScrollToItem(int index)
{
    BringUpToDate();
    // An index equal to Count() is allowed: 4 items at 2 per line give entry 2, the end of the
    // last line.
    SetScrollPosition(m_LineStarts.at(static_cast<size_t>(Clamp(index, 0, Count()) / ItemsPerLine())));
}
