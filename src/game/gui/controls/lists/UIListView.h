#pragma once

#include "game/gui/controls/UIBaseControl.h"

#include <span>

class Camera;
class UIBaseWindow;

/// On an item: its size in a list view, in place of the list's. An item hangs right and down from its position.
class UIListViewItemSize final : public Component
{
public:
    static void Describe(Fields<UIListViewItemSize>& fields);

    Vec2 Size{0, 0};
};

/// Base of the scrolling lists. It lays the items that it is handed out in lines, by name, right and down from its
/// origin; once in the next frame however many have changed. It neither makes nor destroys them.
class UIListView : public UIBaseControl
{
public:
    /// Where a new item waits, out of sight, for the next layout.
    static constexpr Vec3 DEFAULT_ITEM_POSITION{32768, 32768, 32768};
    static constexpr Vec3 DEFAULT_ITEM_SCALE{1, 1, 1};

    static void Describe(Fields<UIListView>& fields);

    /// Windows call it when they open.
    virtual void SetWindow(Ref<UIBaseWindow> window) { m_window = window; }
    [[nodiscard]] virtual Ref<Camera> ViewCamera() const { return nullptr; }
    /// The camera that draws the items.
    [[nodiscard]] virtual Ref<Camera> GetDisplayCamera() const;

    [[nodiscard]] bool VerticalOrientation() const { return m_VerticalOrientation; }
    /// The index of the scrolling axis in a vector.
    [[nodiscard]] int Axis() const { return m_VerticalOrientation ? 1 : 0; }
    [[nodiscard]] Vec2 ContentViewportSize() const { return m_Size; }
    /// As of the last layout.
    [[nodiscard]] Vec2 GetContentSize() const { return m_CachedContentSize; }
    [[nodiscard]] Ref<SceneObject> ItemsContainer() const { return m_ItemsContainer; }

    /// In display order after a layout.
    [[nodiscard]] const std::vector<Ref<SceneObject>>& Items() const { return m_Items; }
    [[nodiscard]] int Count() const { return static_cast<int>(m_Items.size()); }
    void AddItem(Ref<SceneObject> item);
    void AddItemsRange(std::span<const Ref<SceneObject>> items);
    /// The object keeps its parent and its place.
    void RemoveItem(Ref<SceneObject> item);
    void Clear();
    /// Lays the items out now.
    void Refresh();

    [[nodiscard]] float ScrollPosition();
    void SetScrollPosition(float position);
    /// The position at which the end of the content is in view.
    [[nodiscard]] virtual float LastScrollPosition() const = 0;
    void ScrollToBegin() { SetScrollPosition(0); }
    void ScrollToEnd();
    void ScrollToItem(Ref<SceneObject> item);
    void ScrollToItem(int index);
    void ScrollUp() { SetScrollPosition(ScrollPosition() - m_ItemSize[Axis()]); }
    void ScrollDown() { SetScrollPosition(ScrollPosition() + m_ItemSize[Axis()]); }

    /// For the window's own use.
    Ref<SceneObject> m_HighlightedItem;

protected:
    /// Builds what the list is made of: when it first runs, or when it is first used if that is earlier.
    virtual void Initialize();
    virtual void OnRefreshed() = 0;
    virtual void OnItemAdded(SceneObject& item) {}
    virtual void OnItemRemoved(SceneObject& item) {}
    [[nodiscard]] virtual float ReadScrollPosition() const = 0;
    virtual void WriteScrollPosition(float position) = 0;

    void EachFrame() override { BringUpToDate(); }
    /// 1 on the scrolling axis and 0 on the other.
    [[nodiscard]] Vec2 ScrollDirection() const { return m_VerticalOrientation ? Vec2(0, 1) : Vec2(1, 0); }
    /// Lets the empty parts of the list take drags. It lies just behind the items, so that theirs win.
    static void FitDragCollider(SceneObject& object, Vec3 center, Vec2 size);

    Ref<UIBaseWindow> m_window;

private:
    void WhenFirstRun() override { EnsureInitialized(); }
    void EnsureInitialized();
    void BringUpToDate();
    [[nodiscard]] int ItemsPerLine() const { return std::max(m_ItemsPerLine, 1); }
    [[nodiscard]] Vec2 SizeOf(const SceneObject& item) const;
    /// Places one line that starts `offset` along the scrolling axis, and gives its size.
    Vec2 PlaceLine(std::span<const Ref<SceneObject>> line, float offset) const;

    float m_LeftPadding = 0;
    float m_RightPadding = 0;
    float m_TopPadding = 0;
    float m_BottomPadding = 0;
    Vec2 m_ItemSize{100, 160};
    int m_ItemsPerLine = 1;
    bool m_VerticalOrientation = true;
    Vec2 m_Size{100, 160};

    Ref<SceneObject> m_ItemsContainer;
    std::vector<Ref<SceneObject>> m_Items;
    bool m_Invalidated = false;
    Vec2 m_CachedContentSize{0, 0};
    /// Where each line starts along the scrolling axis, and where the last one ends.
    std::vector<float> m_LineStarts{0};
};
