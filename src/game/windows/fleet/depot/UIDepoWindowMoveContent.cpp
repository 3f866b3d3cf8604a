/*
 * Lays out one horizontal row of engine cards, ordered by their slots' global indexes, and keeps
 * only the slots near the scroll position visible. EachFrame turns the scroll position into
 * m_CurrentIndex, from which UpdateVisible picks the slots to show. Scroll positions are handled
 * in the grid's unscaled units and converted where they meet the list. Searches by engine id
 * scroll to a card and may point at one of its buttons. A slot that arrives from elsewhere goes
 * through AddSlotFrom, which scrolls to its future place before the row takes it in, with m_Moving
 * holding back later arrivals.
 */
#include "game/windows/fleet/depot/UIDepoWindowMoveContent.h"

#include "base/Maths.h"
#include "engine/scene/Fields.h"
#include "game/fleet/units/TransportEngine.h"
#include "game/gui/GUIManager.h"
#include "game/gui/controls/buttons/UIPanelButton.h"
#include "game/gui/controls/lists/UIComplexListView.h"
#include "game/gui/items/inventory/UIItemPanelView.h"
#include "game/gui/windows/UIBaseWindow.h"
#include "game/hud/UIHighlightPointer.h"
#include "game/windows/fleet/depot/UIDepoWindowSlot.h"

#include <ranges>

namespace
{
constexpr float kScrollSeconds = 0.5f;
constexpr float kSettleSeconds = 0.5f;
constexpr float kSlideSeconds = 0.2f;
constexpr float kBusyStep = 0.2f;
constexpr float kCardHeight = 560;
// The name under which a receipt is started, so that StopReceiving can stop it.
constexpr const char* kReceipt = "AddSlotFrom";
} // namespace

void UIDepoWindowMoveContent::Describe(Fields<UIDepoWindowMoveContent>& fields)
{
    fields.Required("m_CustomDraggablePanel", &UIDepoWindowMoveContent::m_ScrollList);
    fields.Optional("m_CardScale", &UIDepoWindowMoveContent::m_CardScale);
}
REGISTER_CLASS(UIDepoWindowMoveContent);

void UIDepoWindowMoveContent::EnsureStrip()
{
    // Several entry points call this, and only the first call builds anything.
    if (m_Strip)
        return;
    // The list lays out one item, the strip, as long as the row; the cards hang in a grid on it, at the pitch of the
    // grid's own units, and a grid scaled down makes the cards and the pitch smaller alike. The list makes its camera
    // on its first use, which must come after the window's own.
    m_Strip = SceneObject::Create("Strip", m_ScrollList->GetSceneObject());
    m_Strip->AddComponent<UIListViewItemSize>();
    m_ItemsGrid = SceneObject::Create("Grid", m_Strip);
    m_ItemsGrid->SetLocalScale(Vec3(m_CardScale));
    // Half a card in from the strip's corner, scaled like the cards: at a scale of 0.5 the strip
    // is 280 high and the grid sits at -140.
    m_ItemsGrid->SetLocalPosition({ITEM_HEIGHT / 2 * m_CardScale, -kCardHeight / 2 * m_CardScale, 0});
    m_ScrollList->AddItem(m_Strip);
    UpdateCustomDraggablePanelSize();
}

void UIDepoWindowMoveContent::SetWindow(Ref<UIBaseWindow> window)
{
    m_UIDepoWindow = window;
    EnsureStrip();
    m_ScrollList->SetWindow(window);
}

Ref<Camera> UIDepoWindowMoveContent::ViewCamera() const
{
    return m_ScrollList->ViewCamera();
}

bool UIDepoWindowMoveContent::Contains(const UIDepoWindowSlot& slot) const
{
    return std::ranges::any_of(m_Slots, [&](const Ptr<UIDepoWindowSlot>& held) { return held.Get() == &slot; });
}

Ref<UIDepoWindowSlot> UIDepoWindowMoveContent::FindEngineSlot(int engineId) const
{
    // Slots without an engine are passed over before the id is read. An unknown id gives null.
    for (const Ptr<UIDepoWindowSlot>& slot : m_Slots)
        if (slot->IsEngine() && slot->Engine() && slot->Engine()->Id() == engineId)
            return slot;
    return nullptr;
}

std::vector<Ref<UIDepoWindowSlot>> UIDepoWindowMoveContent::Ordered() const
{
    // A copy is sorted, and m_Slots stays in order of arrival, which AddSlotFrom relies on when it
    // takes its last entry off again. Slots with equal global indexes keep that order of arrival.
    std::vector<Ref<UIDepoWindowSlot>> ordered(m_Slots.begin(), m_Slots.end());
    std::ranges::stable_sort(ordered, {}, [](const Ref<UIDepoWindowSlot>& slot) { return slot->m_GlobalIndex; });
    return ordered;
}

int UIDepoWindowMoveContent::PlaceOf(const UIDepoWindowSlot& slot) const
{
    const auto ordered = Ordered();
    const auto found = std::ranges::find(ordered, &slot, [](const Ref<UIDepoWindowSlot>& held) { return held.Get(); });
    return found == ordered.end() ? -1 : static_cast<int>(found - ordered.begin());
}

// Closes the gaps in the global indexes: slots with 3, 8 and 20 get the local indexes 0, 1 and 2.
void UIDepoWindowMoveContent::UpdateLocalIndexes()
{
    for (int index = 0; const Ref<UIDepoWindowSlot>& slot : Ordered())
        slot->UpdateLocalIndex(index++);
}

bool UIDepoWindowMoveContent::CheckVisibleIndex(int localIndex) const
{
    // Both ends are included: from m_CurrentIndex - VISIBLE_BEFORE up to m_CurrentIndex +
    // VISIBLE_AFTER.
    return m_CurrentIndex - VISIBLE_BEFORE - 1 < localIndex && localIndex < m_CurrentIndex + VISIBLE_AFTER + 1;
}

void UIDepoWindowMoveContent::UpdateVisible()
{
    // Hiding first lets the cards of those that leave the view serve those that come into it.
    const auto ordered = Ordered();
    for (int index = 0; const Ref<UIDepoWindowSlot>& slot : ordered)
        if (!CheckVisibleIndex(index++))
            slot->SetVisible(false);
    for (int index = 0; const Ref<UIDepoWindowSlot>& slot : ordered)
        if (CheckVisibleIndex(index++))
            slot->SetVisible(true);
}

void UIDepoWindowMoveContent::UpdateCustomDraggablePanelSize()
{
    if (!m_Strip)
        return;
    const float scale = m_ItemsGrid->LocalScale().x;
    // Ten slots at a scale of 0.5 make a strip five pitches long and 280 high.
    m_Strip->GetComponent<UIListViewItemSize>()->Size =
        Vec2(static_cast<float>(m_Slots.size()) * ITEM_HEIGHT, kCardHeight) * scale;
    m_ScrollList->Refresh();
}

float UIDepoWindowMoveContent::Scrolled() const
{
    // The list counts in scaled units: at a scale of 0.5 its position 700 is 1400 here. The grid
    // must exist, so EnsureStrip has to come first.
    return m_ScrollList->ScrollPosition() / m_ItemsGrid->LocalScale().x;
}

float UIDepoWindowMoveContent::ClampScroll(float scrolled) const
{
    const float last = m_ScrollList->LastScrollPosition() / m_ItemsGrid->LocalScale().x;
    // A row shorter than its view may have a last position below zero; the range then shrinks to 0
    // alone.
    return Clamp(scrolled, 0.f, std::max(last, 0.f));
}

void UIDepoWindowMoveContent::ScrollTo(float scrolled)
{
    m_ScrollList->SetScrollPosition(scrolled * m_ItemsGrid->LocalScale().x);
}

void UIDepoWindowMoveContent::EachFrame()
{
    if (!m_Strip)
        return;
    const float scrolled = Scrolled();
    // Visibility is worked out anew only after a move of more than half a pitch. From 0, a scroll
    // to 0.6 pitches leaves the index at 0, and the next update, at 1.2, makes it 1.
    if (std::abs(scrolled - m_SaveXPos) <= ITEM_HEIGHT / 2)
        return;
    m_SaveXPos = scrolled;
    m_CurrentIndex = FloorToInt(std::abs(scrolled - m_CustomDraggablePanelStartPosition) / ITEM_HEIGHT);
    UpdateVisible();
}

void UIDepoWindowMoveContent::ResetPosition()
{
    m_CurrentIndex = 0;
    // A tween left running would pull the row away from the start again.
    m_MoveTweener.Kill();
    ScrollTo(0);
    m_CustomDraggablePanelStartPosition = 0;
    m_SaveXPos = 0;
    UpdateLocalIndexes();
    UpdateVisible();
}

void UIDepoWindowMoveContent::Bind(UIDepoWindowSlot& slot)
{
    slot.SetGridTransform(m_ItemsGrid, m_ScrollList);
}

void UIDepoWindowMoveContent::InstantAddComponent(Ptr<UIDepoWindowSlot> slot)
{
    EnsureStrip();
    m_Slots.push_back(slot);
    Bind(*slot);
    // The slot must already be in m_Slots, or PlaceOf would give -1.
    const int place = PlaceOf(*slot);
    slot->PlaceAt(place);
    slot->SetVisible(CheckVisibleIndex(place));
    UpdateLocalIndexes();
    UpdateCustomDraggablePanelSize();
}

void UIDepoWindowMoveContent::RemoveSlot(Ref<UIDepoWindowSlot> slot)
{
    const auto found =
        std::ranges::find(m_Slots, slot.Get(), [](const Ptr<UIDepoWindowSlot>& held) { return held.Get(); });
    if (found == m_Slots.end())
        return;
    // Held on its own, because the erase invalidates the iterator and the slot is still needed
    // below.
    const Ptr<UIDepoWindowSlot> removed = *found;
    m_Slots.erase(found);
    UpdateVisible();
    UpdateLocalIndexes();
    // A slot that hangs in another grid by now is left alive.
    if (removed->GridTransform() == m_ItemsGrid)
        removed->Destroy();
    UpdateCustomDraggablePanelSize();
}

void UIDepoWindowMoveContent::Clear()
{
    // The slots are only let go here; unlike RemoveSlot, this destroys none.
    m_Slots.clear();
    UpdateCustomDraggablePanelSize();
}

void UIDepoWindowMoveContent::StopReceiving()
{
    StopRoutine(kReceipt);
    // A stopped receipt can't lower the flag itself, and the next one would wait for it without
    // end.
    m_Moving = false;
}

int UIDepoWindowMoveContent::GetDifference(int itemIndex) const
{
    // Zero means that no scroll is needed. With the current index at 4, items 5 to 7 give 0, item
    // 8 gives -3 and item 4 gives 1, so the first card in view is still moved one place in.
    if (m_CurrentIndex < itemIndex && itemIndex - m_CurrentIndex < 4)
        return 0;
    return m_CurrentIndex - std::max(0, itemIndex - 1);
}

bool UIDepoWindowMoveContent::MoveToItemIndex(int itemIndex, bool instant)
{
    if (GetDifference(itemIndex) == 0)
        return false;
    if (instant)
    {
        m_MoveTweener.Kill();
        // Leaves one card before the wanted one; for item 0 the target is below zero and is
        // clamped to the start.
        ScrollTo(ClampScroll((static_cast<float>(itemIndex) - 1) * ITEM_HEIGHT));
        UpdateVisible();
    }
    else
        StartRoutine(ScrollAnimated(itemIndex));
    return true;
}

Routine UIDepoWindowMoveContent::ScrollAnimated(int itemIndex)
{
    // Going on, the card stops at the fifth place of the view; going back, at the second. The end is clamped here at
    // once, so that nothing springs back after the slide.
    const int place = m_CurrentIndex < itemIndex ? itemIndex - VISIBLE_AFTER + 1 : itemIndex - 1;
    const float target = ClampScroll(static_cast<float>(place) * ITEM_HEIGHT);
    // The former tween would otherwise go on writing the same scroll position.
    m_MoveTweener.Kill();
    m_MoveTweener = Tweens::To(
        this, [this] { return Scrolled(); }, [this](float scrolled) { ScrollTo(scrolled); }, target, kScrollSeconds);
    co_await Seconds(kScrollSeconds);
}

void UIDepoWindowMoveContent::MoveToSlotWithEngineId(int id, bool highlightMainButton, bool highlightInfoButton,
                                                     bool instant)
{
    if (const Ref<UIDepoWindowSlot> slot = FindEngineSlot(id))
        StartRoutine(MoveToSlot(slot, highlightMainButton, highlightInfoButton, instant));
}

Routine UIDepoWindowMoveContent::MoveToSlot(Ref<UIDepoWindowSlot> slot, bool highlightMainButton,
                                            bool highlightInfoButton, bool instant)
{
    if (!instant)
    {
        co_await Seconds(kSettleSeconds);
        co_await EndOfFrame();
    }
    // The slot may have gone to the other row, or the rows been built anew, meanwhile.
    if (!slot || !Contains(*slot))
        co_return;
    // A true result means that the row was moved, and the wait lasts as long as the animated
    // scroll.
    if (MoveToItemIndex(PlaceOf(*slot), instant))
        co_await Seconds(kSettleSeconds);
    co_await EndOfFrame();
    if (!slot || !Contains(*slot))
        co_return;
    const Ref<UIItemPanelView> view = slot->View();
    if (!view)
        co_return;
    if (highlightMainButton)
        PointAt(view->m_MainButton ? Ref<SceneObject>(view->m_MainButton->GetSceneObject()) : nullptr);
    if (highlightInfoButton)
        PointAt(view->m_InfoButton ? Ref<SceneObject>(view->m_InfoButton->GetSceneObject()) : nullptr);
}

void UIDepoWindowMoveContent::PointAt(Ref<SceneObject> button)
{
    const Ref<UIHighlightPointer> pointers = GUIManager::Instance()->m_Pointer;
    if (!pointers || !button)
        return;
    // One pointer stands at a time: if both buttons were asked for, only the later one, the info
    // button, would keep it.
    pointers->RemoveAllPointers();
    // The window's close button takes the pointers that name it.
    pointers->ShowPointer(button, {}, ViewCamera(), m_UIDepoWindow);
}

void UIDepoWindowMoveContent::AddSlotFromMoveContent(Ptr<UIDepoWindowSlot> slot)
{
    m_MoveTweener.Kill();
    StartRoutine(AddSlotFrom(std::move(slot)), kReceipt);
}

Routine UIDepoWindowMoveContent::AddSlotFrom(Ptr<UIDepoWindowSlot> slot)
{
    // A receipt that finds another under way looks again every 0.2 seconds until that one is done.
    if (m_Moving)
        while (m_Moving)
            co_await Seconds(kBusyStep);
    else
    {
        co_await Seconds(kSettleSeconds);
        co_await EndOfFrame();
    }
    if (slot->IsDestroyed())
        co_return;
    m_Moving = true;
    // Held for a moment only, to learn its place among the others: with 2, 5 and 9 in the row, a
    // slot of global index 7 gets place 2. It is taken off again so that the row doesn't show it
    // during the scroll.
    m_Slots.push_back(slot);
    const int place = PlaceOf(*slot);
    m_Slots.pop_back();
    if (MoveToItemIndex(place, false))
        co_await Seconds(kSettleSeconds);
    co_await EndOfFrame();

    if (slot->IsDestroyed())
    {
        // From here on each way out must lower the flag, or the receipts that wait would never go
        // on.
        m_Moving = false;
        co_return;
    }
    // The slot is bound to this grid before UpdateVisible may show it.
    m_Slots.push_back(slot);
    Bind(*slot);
    UpdateLocalIndexes();
    UpdateCustomDraggablePanelSize();
    UpdateVisible();
    co_await Seconds(kSlideSeconds);
    co_await EndOfFrame();

    slot->Refresh();
    AddSlotComplete(slot, this);
    // Lowered last, so that a waiting receipt starts only after AddSlotComplete has returned.
    m_Moving = false;
}
