#pragma once

#include "game/windows/contracts/cards/UIContractPanelItemData.h"

#include "engine/scene/Component.h"

class CellGrid;
class MapObjectStorage;
class UIContractPanelItem;

/// A strip of list cards in a quarter's window. It keeps the cards that it no longer shows, to show them again.
class UIContractPanel final : public Component
{
public:
    static void Describe(Fields<UIContractPanel>& fields);

    /// A tap on a card raises the one that suits its contract's state.
    Event<Ref<Contract>> OnSpeedUpContract, OnStartContract, OnCollectContract;

    /// What the storage holds counts as the player's; it may be null.
    void Init(const std::vector<UIContractPanelItemData>& contractDataList, Ref<MapObjectStorage> additionalStorage,
              bool showPlayerResources);
    void ShowContractGuide(int contractItemId);

    /// The main cards in contract order, without the copies that let a scrolled strip wrap round.
    [[nodiscard]] const std::vector<Ref<UIContractPanelItem>>& ActivePanels() const { return m_contractPanelActive; }
    /// The first main card of that contract item, or null.
    [[nodiscard]] Ref<UIContractPanelItem> FindPanel(int contractItemId) const;

private:
    using Cards = std::vector<Ref<UIContractPanelItem>>;

    void PutAway(Cards& shown);
    Ref<UIContractPanelItem> TakeCard(bool alternative);
    void OnCardClick(Ref<UIContractPanelItem> card);

    Ref<UIContractPanelItem> m_CardTemplate;
    /// For contracts that all reward nothing but a crate.
    Ref<UIContractPanelItem> m_AlternativeCardTemplate;
    /// The one on its own object unless set.
    Ref<CellGrid> m_Grid;
    bool m_CreateWrapItems = false;

    Cards m_contractPanelCache, m_contractPanelCacheAlternative;
    Cards m_contractPanelActive, m_contractPanelActiveWrap;
};
