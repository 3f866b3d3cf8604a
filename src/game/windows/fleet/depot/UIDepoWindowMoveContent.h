#pragma once

#include "engine/scene/Component.h"
#include "toolkit/tweens/Tween.h"

class Camera;
class UIBaseWindow;
class UIComplexListView;
class UIDepoWindowSlot;

/// One draggable row of the depot's engine sections: it orders its slots, places them a pitch apart, lets only those
/// in view hold a card, scrolls to a slot and points at it, and takes in a slot from the other row with a slide. The
/// row is drawn by a list camera of its own, which clips the cards' pictures too; positions here are in the units of
/// the cards' grid, whatever the grid's scale in the list.
class UIDepoWindowMoveContent final : public Component
{
public:
    static constexpr float ITEM_HEIGHT = 360;
    /// Places before and after the first in view that hold cards: ten in all.
    static constexpr int VISIBLE_BEFORE = 4, VISIBLE_AFTER = 5;

    static void Describe(Fields<UIDepoWindowMoveContent>& fields);

    /// A slot taken in from the other row has arrived.
    Event<Ref<UIDepoWindowSlot>, Ref<UIDepoWindowMoveContent>> AddSlotComplete;

    void SetWindow(Ref<UIBaseWindow> window);
    [[nodiscard]] Ref<UIComplexListView> ScrollList() const { return m_ScrollList; }
    [[nodiscard]] Ref<Camera> ViewCamera() const;

    [[nodiscard]] const std::vector<Ptr<UIDepoWindowSlot>>& Slots() const { return m_Slots; }
    [[nodiscard]] bool Contains(const UIDepoWindowSlot& slot) const;
    [[nodiscard]] Ref<UIDepoWindowSlot> FindEngineSlot(int engineId) const;
    /// The place that the slot has in the row's order, or -1.
    [[nodiscard]] int PlaceOf(const UIDepoWindowSlot& slot) const;
    [[nodiscard]] bool IsMoving() const { return m_Moving; }

    /// For building: the slot takes its place and, when in view, its card at once.
    void InstantAddComponent(Ptr<UIDepoWindowSlot> slot);
    /// Leaves the slot to the other row when it has gone there, and otherwise destroys it.
    void RemoveSlot(Ref<UIDepoWindowSlot> slot);
    /// Forgets every slot without touching their cards, which the engine rows take back.
    void Clear();
    void ResetPosition();
    void AddSlotFromMoveContent(Ptr<UIDepoWindowSlot> slot);
    /// Ends a receipt that is under way, as a rebuild must.
    void StopReceiving();

    /// Answers whether it scrolled.
    bool MoveToItemIndex(int itemIndex, bool instant);
    void MoveToSlotWithEngineId(int id, bool highlightMainButton, bool highlightInfoButton, bool instant);

private:
    void EnsureStrip();
    void EachFrame() override;

    [[nodiscard]] std::vector<Ref<UIDepoWindowSlot>> Ordered() const;
    void UpdateLocalIndexes();
    void UpdateVisible();
    [[nodiscard]] bool CheckVisibleIndex(int localIndex) const;
    void UpdateCustomDraggablePanelSize();
    [[nodiscard]] int GetDifference(int itemIndex) const;
    /// The scroll of the list, in the grid's units: how far the row's start has gone left.
    [[nodiscard]] float Scrolled() const;
    void ScrollTo(float scrolled);
    [[nodiscard]] float ClampScroll(float scrolled) const;
    void Bind(UIDepoWindowSlot& slot);

    Routine AddSlotFrom(Ptr<UIDepoWindowSlot> slot);
    Routine MoveToSlot(Ref<UIDepoWindowSlot> slot, bool highlightMainButton, bool highlightInfoButton, bool instant);
    Routine ScrollAnimated(int itemIndex);
    void PointAt(Ref<SceneObject> button);

    Ref<UIBaseWindow> m_UIDepoWindow;
    Ref<UIComplexListView> m_ScrollList;
    /// The parent of the cards; the list shows it as its one item.
    Ref<SceneObject> m_ItemsGrid;
    Ref<SceneObject> m_Strip;
    /// Of the cards and their pitch in the list.
    float m_CardScale = 1;
    Tween m_MoveTweener;

    std::vector<Ptr<UIDepoWindowSlot>> m_Slots;
    float m_SaveXPos = 0;
    int m_CurrentIndex = 0;
    float m_CustomDraggablePanelStartPosition = 0;
    bool m_Moving = false;
    Ref<RunningRoutine> m_Receipt;
};
