/*
 * A slot keeps what it shows, an engine or a panel, and its index in the row, and steers whichever
 * card it has on loan. When the choice of card may have changed it raises RefreshSlot, and the
 * owner takes the card away with TakeCard and may lend another through SetContent. The index gives
 * the card's position: UpdateLocalIndex slides it there and PlaceAt jumps. A change of row goes
 * through SetGridTransform first, which keeps the card where it appears and makes the next index
 * update slide it even if the number is the same.
 */
#include "game/windows/fleet/depot/UIDepoWindowSlot.h"

#include "engine/render/Camera.h"
#include "game/common/ToolsScene.h"
#include "game/core/TweenerExtentions.h"
#include "game/fleet/units/TransportEngine.h"
#include "game/gui/controls/lists/UIComplexListView.h"
#include "game/gui/controls/scrolling/UICustomDraggableCamera.h"
#include "game/gui/items/inventory/UIInventoryItem.h"
#include "game/gui/items/inventory/UIItemPanelView.h"
#include "game/windows/fleet/cards/VehicleCards.h"

namespace
{
constexpr float kSlideSeconds = 0.2f;
/// A card that comes from the other row travels in front of the cards that make room for it.
constexpr Vec3 kInFront{0, 0, -100};
} // namespace

void UIDepoWindowSlot::Init(Ref<TransportEngine> engine)
{
    m_Engine = engine;
    m_PanelData.reset();
}

void UIDepoWindowSlot::Init(InfoPanelData panel)
{
    m_Engine = nullptr;
    m_PanelData = panel;
}

void UIDepoWindowSlot::Destroy()
{
    // The mark is set before Refresh, because the handler reads it to decide that no new card is
    // lent.
    m_Destroyed = true;
    m_Engine = nullptr;
    m_PanelData.reset();
    m_SlotMoveTweener.Kill();
    Refresh();
}

void UIDepoWindowSlot::SetVisible(bool visible)
{
    if (std::exchange(m_Visible, visible) != visible)
        Refresh();
}

void UIDepoWindowSlot::UpdateLocalIndex(int index)
{
    if (index == m_LocalIndex && !m_ForsedUpdatePosition)
        return;
    m_ForsedUpdatePosition = false;
    m_LocalIndex = index;
    const Ref<SceneObject> card = Card();
    // Without a visible card it is enough to record the index, since SetContent places a card when
    // it arrives.
    if (!m_Visible || !card)
        return;
    Vec3 start = card->LocalPosition();
    Vec3 target = Position();
    // Cards at rest lie at height 0, so one that is more than a unit off is still coming from the
    // other row. For index 3 the target is then (1080, 0, -100) instead of (1080, 0, 0), and the
    // end of the slide sets the depth back to 0.
    if (std::abs(start.y) > 1)
    {
        start += kInFront;
        target += kInFront;
    }
    // Killing a running slide calls UpdateLocalPosition, which would jump the card to the new
    // index already stored. That is why the start was read earlier and is put back on the next
    // line.
    m_SlotMoveTweener.Kill();
    card->SetLocalPosition(start);
    m_SlotMoveTweener = TweenerExtentions::SavedDOLocalMove(card, target, kSlideSeconds)
                            .OnKill(this, &UIDepoWindowSlot::UpdateLocalPosition);
}

void UIDepoWindowSlot::PlaceAt(int index)
{
    m_ForsedUpdatePosition = false;
    m_LocalIndex = index;
    UpdateLocalPosition();
}

void UIDepoWindowSlot::UpdateLocalPosition()
{
    if (const Ref<SceneObject> card = Card())
        card->SetLocalPosition(Position());
}

void UIDepoWindowSlot::SetGridTransform(Ref<SceneObject> grid, Ref<UIComplexListView> list)
{
    // The former list is kept because its camera is needed to work out where the card appears now.
    // The new list is stored even when the grid is the same.
    const Ref<UIComplexListView> before = std::exchange(m_List, list);
    if (std::exchange(m_GridTransform, grid) == grid)
        return;
    m_ForsedUpdatePosition = true;
    const Ref<SceneObject> card = Card();
    if (!card)
        return;
    // Ending a slide settles the card at its place in the old grid, so the position read next is
    // not one from halfway.
    m_SlotMoveTweener.Kill();
    // Each row has a camera of its own, which scrolls it.
    const Vec3 onScreen = before && list ? Tools::ConvertFromOneCameraToAnother(*before->ViewCamera(),
                                                                                *list->ViewCamera(), card->Position())
                                         : card->Position();
    Attach(*card);
    // Attach hangs the card under the new grid, so the position is set after it. It is a world
    // position, and the later slide starts from it.
    card->SetPosition(onScreen);
}

Ref<SceneObject> UIDepoWindowSlot::Card() const
{
    if (m_UIInventoryItem)
        return m_UIInventoryItem->GetSceneObject();
    if (m_UIRepairableItem)
        return m_UIRepairableItem->GetSceneObject();
    if (m_UIItemPanel)
        return m_UIItemPanel->GetSceneObject();
    return nullptr;
}

Ref<UIItemPanelView> UIDepoWindowSlot::View() const
{
    if (m_UIInventoryItem)
        return m_UIInventoryItem->PanelView();
    if (m_UIRepairableItem)
        return m_UIRepairableItem->GetComponent<UIItemPanelView>();
    return nullptr;
}

void UIDepoWindowSlot::Attach(SceneObject& card)
{
    card.SetParent(m_GridTransform);
    // A pooled card may come from another parent, so its scale and layer are made to fit this grid
    // each time.
    card.SetLocalScale({1, 1, 1});
    card.SetLayerRecursively(m_GridTransform->Layer());
    // A drag on the card scrolls its row; the forwarders forget their camera whenever the card is hidden.
    for (const Ref<UICustomDragCamera>& forwarder : card.GetComponentsInChildren<UICustomDragCamera>(Inactive::Include))
        forwarder->SetDraggableCamera(m_List ? m_List->DraggableCamera() : nullptr);
}

void UIDepoWindowSlot::SetContent(Ref<UIInventoryItem> card)
{
    m_UIInventoryItem = card;
    Attach(card->GetSceneObject());
    UpdateLocalPosition();
    card->m_ShowTopCableFix = false;
    card->Init(Ptr<TransportEngine>(m_Engine), false, false, "", true);
    // Handlers are added with each loan and TakeCard removes them. If they stayed, a pooled card
    // would go on signalling for a slot that no longer holds it.
    card->OnExploitChange.Add(this, [this] { ExploitChange(this); });
    card->OnItemUse.Add(this, [this] { Refresh(); });
    card->OnRefresh.Add(this, [this] { Refresh(); });
}

void UIDepoWindowSlot::SetContent(Ref<UIRepairableItem> card)
{
    m_UIRepairableItem = card;
    Attach(card->GetSceneObject());
    UpdateLocalPosition();
    card->m_ShowTopCableFix = false;
    card->Init(Ptr<TransportEngine>(m_Engine), false, true);
    card->OnExploitChange.Add(this, [this] { ExploitChange(this); });
    // Both the start and the end of a repair make the slot choose again, because the engine may
    // then need the other kind of card.
    card->OnStartRepairing.Add(this, [this] { Refresh(); });
    card->OnRepairComplete.Add(this, [this] { Refresh(); });
}

void UIDepoWindowSlot::SetContent(Ref<UIItemPanel> card)
{
    m_UIItemPanel = card;
    Attach(card->GetSceneObject());
    UpdateLocalPosition();
    // The slot must have been set up with panel data; the owner checks this before it lends a
    // panel card.
    card->Init(m_PanelData->m_PanelType, m_PanelData->m_TransportType);
    card->HideTopCableFix();
}

Ref<Component> UIDepoWindowSlot::TakeCard()
{
    // The slide is stopped while the card is still known, so its handler can settle it. Stopped
    // later, it could go on moving a card that is already in the pool.
    m_SlotMoveTweener.Kill();
    if (const Ref<UIInventoryItem> card = std::exchange(m_UIInventoryItem, nullptr))
    {
        card->OnExploitChange.RemoveAll(this);
        card->OnItemUse.RemoveAll(this);
        card->OnRefresh.RemoveAll(this);
        return card;
    }
    if (const Ref<UIRepairableItem> card = std::exchange(m_UIRepairableItem, nullptr))
    {
        // Hiding clears only OnRepairComplete.
        card->OnExploitChange.RemoveAll(this);
        card->OnStartRepairing.RemoveAll(this);
        card->OnRepairComplete.RemoveAll(this);
        return card;
    }
    // Panel cards were given no handlers, so there are none to remove. The answer is null when the
    // slot had no card at all.
    return std::exchange(m_UIItemPanel, nullptr);
}
