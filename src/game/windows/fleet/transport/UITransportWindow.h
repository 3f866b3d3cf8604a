#pragma once

#include "game/common/IDefaultButtonContainer.h"
#include "game/common/ITestScriptEntity.h"
#include "game/gui/controls/lists/PanelsPool.h"
#include "game/gui/windows/UIBaseWindow.h"
#include "game/windows/fleet/UITransportWindowContext.h"
#include "game/windows/fleet/transport/TransportOffer.h"

class Barrier;
class BaseItem;
class EngineStartSteam;
class IInventoryItem;
class IRepairableItem;
class InventoryItemProxy;
class Texture;
class TransportUnit;
class TransportLogic;
class UIContractPanelInfoItem;
class UIInventoryItem;
class UIListView;
class UIShopItem;
class UITexture;
class UITransportSlotPanel;
struct ContractData;

/// Where the player puts a train or a ship together and starts a contract with it. The context is a
/// UITransportWindowContext. Handlers only ask for redraws, which follow in the next frame.
class UITransportWindow final : public UIBaseWindow, public IDefaultButtonContainer, public ITestScriptEntity
{
public:
    /// What the list offers.
    enum class TransportSelectionMode
    {
        Engines = 0,
        Wagons = 1
    };

    static void Describe(Fields<UITransportWindow>& fields);

    [[nodiscard]] Ref<UIListView> ItemsListView() const { return m_SelectionListView; }
    /// The cards of the groups of usable engines or wagons.
    [[nodiscard]] const std::vector<Ref<UIInventoryItem>>& ItemPanels() const { return m_ItemPanels; }
    /// The cards of what can be bought now.
    [[nodiscard]] const std::vector<Ref<UIShopItem>>& ShopPanels() const { return m_ShopPanels; }
    /// What the start button would start now.
    [[nodiscard]] ContractData GetContractData() const;

    [[nodiscard]] Ref<UIBaseButton> DefaultButton() const override { return m_StartButton; }
    bool CallEvent(ComponentId id, UIEventId event, int itemId) override;

private:
    enum Redraw : unsigned
    {
        kList = 1,
        kSlots = 2,
        kContract = 4,
        kButtons = 8,
        kEverything = kList | kSlots | kContract | kButtons
    };

    /// Starts the name of a card, by which the list is sorted.
    enum class CardKind
    {
        Group = 10,
        Repair = 20,
        Reserve = 25,
        Shop = 30,
        InUse = 40,
        OutOfReach = 90,
        AddSlot = 95
    };

    struct PooledCard
    {
        PanelsPool::PanelTypes type;
        Ref<Component> widget;
    };

    // UITransportWindow.cpp: opening, redrawing and the test hook
    void OnOpened(const Any& context) override;
    void OnClosed() override { PushAllPanels(); }
    void OnFocused() override { m_PendingRefresh = kEverything; }
    /// Nothing is drawn before FinishOpening(), which draws it all at once.
    void EachFrame() override
    {
        if (m_Opened)
            Refresh(std::exchange(m_PendingRefresh, 0));
    }
    [[nodiscard]] bool IsTrain() const;
    void SetUpMode();
    void SwitchBackground(TransportType type);
    void ListenToControls();
    void ListenToFleet();
    void FinishOpening();
    void TurnContract(int step);
    void Refresh(unsigned parts);
    void RefreshButtonsBlock();
    bool TakeBestPremiumCard(UIEventId event) const;

    // UITransportWindowList.cpp: the cards
    void RefreshSelectionPanelList();
    void ShowEnginePanels();
    void ShowWagonPanels();
    void ShowItemPanels(const std::vector<Ptr<InventoryItemProxy>>& groups);
    void ShowReservePanel(Ptr<TransportEngine> engine);
    void ShowPanelInUse(Ptr<TransportUnit> unit);
    void ShowRepairPanel(Ptr<IRepairableItem> item, CardKind kind);
    void ShowShopPanel(const BaseItem& item, CardKind kind);
    void ShowAddSlotPanel();
    template <class Widget>
    Ref<Widget> PullCard(CardKind kind);
    void AddToList(SceneObject& card, CardKind kind);
    void PushAllPanels();
    [[nodiscard]] std::string WarningFor(const BaseItem& item) const;
    void CreateFlyingShield(const SceneObject& from, int itemId);

    // UITransportWindowChoice.cpp: choosing and starting
    void OnEnginesStageClicked();
    void OnWagonsStageClicked();
    void OnEngineSlotClicked();
    void OnWagonSlotClicked(int index);
    void OnItemPanelSelected(const UIInventoryItem& panel);
    void OnExploitableItemPanelSelected(const UIInventoryItem& panel);
    void OnItemInUsePanelSelected(const TransportUnit& unit);
    void OnItemPurchased(const UIShopItem& panel);
    void OnAutoButtonClicked();
    void SetEngine(Ptr<TransportEngine> engine);
    void SelectEngine(Ptr<TransportEngine> engine);
    void SelectWagon(Ptr<TransportWagon> wagon);
    void DropSelection();
    void DropWagon(const TransportUnit& wagon);
    void DropWagonSelection();
    [[nodiscard]] std::vector<Ref<TransportWagon>> ChosenWagons() const;
    void StartContract();
    /// What the player sees of a start: the sound, every window closing, and the camera following the new transport.
    void Depart(Ref<TransportLogic> transport);

    Ref<UITransportSlotPanel> m_TrainSlotPanel, m_WaterSlotPanel;
    Ref<UIContractPanelInfoItem> m_ContractPanel;
    Ref<UIBaseButton> m_CloseButton, m_StartButton, m_DropButton, m_AutoButton;
    Ref<UIBaseButton> m_ScrollLeft, m_ScrollRight, m_NextContractButton, m_PrevContractButton;
    Ref<SceneObject> m_StartButtonInactive, m_DropButtonInactive, TrainModeGroup, WaterModeGroup;
    Ref<UIListView> m_SelectionListView;
    Ref<UITexture> m_ArtBack1, m_ArtBack2;
    Ptr<Texture> m_Railway1, m_Railway2, m_Water1, m_Water2;
    Ref<SceneObject> m_FlyingTransportShield;
    Ref<Barrier> m_Shlagbaum;

    UITransportWindowContext m_Context;
    const ContractItem* m_ContractItemData = nullptr;
    /// For the contract that the window opened with; paging keeps it.
    TransportOffer m_Offer;
    Ref<UITransportSlotPanel> m_SlotPanel;
    /// Only for a train.
    Ref<UIBaseButton> m_enginesButton, m_wagonsButton;

    Ptr<TransportEngine> m_SelectedEngine;
    WagonSlots m_SelectedWagons;
    /// Where the next flying picture lands: 0 is the engine's slot and 1 the first wagon's.
    int m_SlotCursor = 0;
    TransportSelectionMode m_SelectionMode = TransportSelectionMode::Engines;
    Ref<EngineStartSteam> m_EngineStartSteam;
    unsigned m_PendingRefresh = 0;
    bool m_Opened = false;

    std::vector<PooledCard> m_PooledCards;
    std::vector<Ref<UIInventoryItem>> m_ItemPanels;
    std::vector<Ref<UIShopItem>> m_ShopPanels;
    Ref<SceneObject> m_AddSlotPanel;
};
