#pragma once

#include "engine/scene/Component.h"
#include "game/windows/fleet/cards/UIItemPanel.h"

#include <deque>

class UIBaseWindow;
class UIDepoWindowMoveContent;
class UIDepoWindowSlot;
class UIInventoryItem;
class UIItemPanelView;
class UILabel;
class UIRepairableItem;

/// The depot's engine sections: the engines in service above, with the free service slots and the way to more, and
/// those in reserve below, with the way to assemble more. It builds both rows from the fleet, lends pooled cards to the
/// slots in view, and moves an engine between the rows when its card asks. It makes one move at a time, and a card
/// that asks meanwhile waits its turn, so that the rows go on taking taps while a card travels.
class UIDepoWindowSlicedWidget final : public Component
{
public:
    /// Index of the assemble card that ends the reserve row; the add-slot card of the service row has the next one.
    static constexpr int ROW_END_INDEX = 0x7FFFFFF5;

    static void Describe(Fields<UIDepoWindowSlicedWidget>& fields);

    void SetWindow(Ref<UIBaseWindow> depoWindow);
    void SetDepoSection(DepoSection section);
    /// Builds the rows anew for an engine section, and empties them for any other.
    void Refresh(bool repositionPanel);
    void MoveToSlotWithEngineId(int id, bool highlightMainButton, bool highlightInfoButton, bool instant);
    [[nodiscard]] Ref<UIDepoWindowSlot> GetSlotByEngineID(int id) const;
    /// The row that holds the engine's slot, or null.
    [[nodiscard]] Ref<UIDepoWindowMoveContent> RowOf(int engineId) const;
    /// Moves the slot's engine between service and reserve, once the move under way, if any, has ended. A slot that
    /// waits already waits once.
    void SlotExploitChange(Ref<UIDepoWindowSlot> slot);

    [[nodiscard]] Ref<UIDepoWindowMoveContent> ServiceRow() const { return m_TopContent; }
    [[nodiscard]] Ref<UIDepoWindowMoveContent> ReserveRow() const { return m_BottomContent; }
    /// Cards lent to slots now, of every kind.
    [[nodiscard]] int ActiveCardCount() const;

private:
    void WhenCreated() override;

    void CreateTransportPanels(TransportType transportType, bool repositionPanel);
    void PushAllPanels();
    void UpdateBuyPanels(TransportType transportType, DepoSection section);
    void AddSlot(UIDepoWindowMoveContent& row, Ptr<UIDepoWindowSlot> slot);
    Ptr<UIDepoWindowSlot> NewPanelSlot(UIItemPanel::UIItemPanelType type, DepoSection section, int index);
    void SlotRefreshSlot(Ref<UIDepoWindowSlot> slot);
    void GiveBack(Ref<Component> card);
    void ContentAddSlotComplete(Ref<UIDepoWindowSlot> slot, Ref<UIDepoWindowMoveContent> row);
    /// A rebuild ends a move under way and forgets those that wait.
    void StopMoving();
    /// Ends the move a little after its card has arrived, and starts the next that waits.
    Routine EndMoveLater();
    template <class Card>
    Ref<Card> PullCard(std::vector<Ref<Card>>& pool, std::vector<Ref<Card>>& active);

    Ref<UIDepoWindowMoveContent> m_TopContent, m_BottomContent;
    Ref<SceneObject> m_PoolTransgorm;
    Ref<UILabel> m_AmountLabel;
    Ref<UIItemPanelView> m_EngineCardTemplate;
    Ref<UIItemPanel> m_ItemCardTemplate;

    std::vector<Ref<UIInventoryItem>> m_InventoryItemPool, m_InventoryItemActive;
    std::vector<Ref<UIRepairableItem>> m_RepairableItemPool, m_RepairableItemActive;
    std::vector<Ref<UIItemPanel>> m_ItemPanelPool, m_ItemPanelActive;

    /// Wagon, so that the first engine section always builds.
    DepoSection m_InventorySection = DepoSection::Wagon;
    /// A move between the rows is under way.
    bool m_LockInput = false;
    /// The slots whose moves were asked for meanwhile, in turn.
    std::deque<Ref<UIDepoWindowSlot>> m_WaitingMoves;
    int m_Index = 0;
};
