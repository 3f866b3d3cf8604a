#pragma once

#include "base/Event.h"
#include "game/windows/fleet/cards/UIItemPanel.h"
#include "toolkit/tweens/Tween.h"

#include <optional>

class TransportEngine;
class UIComplexListView;
class UIInventoryItem;
class UIItemPanelView;
class UIRepairableItem;

/// One place in a row of the depot: an engine, or a card that leads to more transport. The rows own their slots and
/// the engine rows lend a pooled card to each slot that is in view. A slot may pass from one row to the other.
class UIDepoWindowSlot final : public Object
{
public:
    static constexpr float ITEM_PITCH = 360;

    struct InfoPanelData
    {
        UIItemPanel::UIItemPanelType m_PanelType = UIItemPanel::UIItemPanelType::assemble;
        DepoSection m_TransportType = DepoSection::Train;
    };

    /// The slot must choose its card again.
    Event<Ref<UIDepoWindowSlot>> RefreshSlot;
    /// The player asks to move the slot's engine between service and reserve.
    Event<Ref<UIDepoWindowSlot>> ExploitChange;

    void Init(Ref<TransportEngine> engine);
    void Init(InfoPanelData panel);
    /// Gives the card back and forgets what the slot showed.
    void Destroy();
    void Refresh() { RefreshSlot(this); }

    [[nodiscard]] bool IsDestroyed() const { return m_Destroyed; }
    [[nodiscard]] bool IsEngine() const { return !m_Destroyed && !m_PanelData; }
    /// Null once the engine has left the fleet.
    [[nodiscard]] Ref<TransportEngine> Engine() const { return m_Engine; }
    [[nodiscard]] const std::optional<InfoPanelData>& PanelData() const { return m_PanelData; }
    [[nodiscard]] bool IsPanelOfType(UIItemPanel::UIItemPanelType type) const
    {
        return m_PanelData && m_PanelData->m_PanelType == type;
    }

    [[nodiscard]] bool Visible() const { return m_Visible; }
    void SetVisible(bool visible);

    // The place in the row.
    int m_GlobalIndex = 0;
    [[nodiscard]] int LocalIndex() const { return m_LocalIndex; }
    void UpdateLocalIndex(int index);
    /// Puts the card where the slot is, at once.
    void PlaceAt(int index);
    [[nodiscard]] Ref<SceneObject> GridTransform() const { return m_GridTransform; }
    /// The card keeps its place on the screen, as seen by the cameras of the two rows.
    void SetGridTransform(Ref<SceneObject> grid, Ref<UIComplexListView> list);

    // The card shown now; at most one is set.
    [[nodiscard]] Ref<SceneObject> Card() const;
    [[nodiscard]] Ref<UIInventoryItem> InventoryCard() const { return m_UIInventoryItem; }
    [[nodiscard]] Ref<UIRepairableItem> RepairableCard() const { return m_UIRepairableItem; }
    [[nodiscard]] Ref<UIItemPanel> ItemCard() const { return m_UIItemPanel; }
    /// The view of the engine's card or repairable card; null for an item card or none.
    [[nodiscard]] Ref<UIItemPanelView> View() const;
    void SetContent(Ref<UIInventoryItem> card);
    void SetContent(Ref<UIRepairableItem> card);
    void SetContent(Ref<UIItemPanel> card);
    /// Drops the card and every handler that the slot gave it, and answers it.
    Ref<Component> TakeCard();

private:
    void Attach(SceneObject& card);
    void UpdateLocalPosition();
    [[nodiscard]] Vec3 Position() const { return {static_cast<float>(m_LocalIndex) * ITEM_PITCH, 0, 0}; }

    Ref<TransportEngine> m_Engine;
    std::optional<InfoPanelData> m_PanelData;
    bool m_Destroyed = false;
    bool m_Visible = false;
    int m_LocalIndex = -1;
    /// The next index must move the card even if it is the same, as after a change of rows.
    bool m_ForsedUpdatePosition = false;
    Ref<SceneObject> m_GridTransform;
    Ref<UIComplexListView> m_List;
    Tween m_SlotMoveTweener;

    Ref<UIInventoryItem> m_UIInventoryItem;
    Ref<UIRepairableItem> m_UIRepairableItem;
    Ref<UIItemPanel> m_UIItemPanel;
};
