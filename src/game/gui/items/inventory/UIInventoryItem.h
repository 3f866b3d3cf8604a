#pragma once

#include "base/Event.h"
#include "engine/scene/Component.h"
#include "game/common/Pay.h"

class Contract;
class IInventoryItem;
class TransportEngine;
class UIItemPanelView;
struct PanelButtonConfig;

/// Added to a UIItemPanelView's object: fills the card for one inventory entry and answers its buttons.
/// Hiding it drops all subscribers of its events.
class UIInventoryItem final : public Component
{
public:
    // The ordinary engine and its festive twin.
    static constexpr int CHRISTMAS_EXCHANGE_ITEM_ID_MOGUL = 16;
    static constexpr int CHRISTMAS_EXCHANGE_ITEM_ID_CHRIST = 2618;

    static void Describe(Fields<UIInventoryItem>& fields);

    /// With what the use yielded; in a transport window always with nothing.
    Event<Ref<UIInventoryItem>, std::optional<ItemPrice>> OnItemUse;
    Event<Ref<UIInventoryItem>> OnRefresh;
    /// The player asks to move the engine into or out of reserve.
    Event<Ref<SceneObject>> OnExploitChange;

    /// `transportPanel`: the card chooses a unit for a transport, of which `itemInUse` says that it is a part already.
    /// `useExploitable` lets engines be put in reserve or in use. Without an entry the card stays empty.
    void Init(Ptr<IInventoryItem> item, bool transportPanel, bool itemInUse, std::string warningMessage,
              bool useExploitable);
    void Refresh();

    [[nodiscard]] Ref<UIItemPanelView> PanelView() const { return m_PanelView; }
    [[nodiscard]] Ref<IInventoryItem> InventoryItem() const;
    [[nodiscard]] Ref<SceneObject> FlyShieldPosition() const;

    /// Lets the tooltip show the item's description.
    bool ActiveInfoButton = false;
    bool m_ShowTopCableFix = true;

private:
    void WhenCreated() override { ListenToCard(); }
    void WhenHidden() override;
    void ListenToCard();
    void FollowContract(Ref<Contract> contract);

    /// The entry itself, or the first member of a group.
    [[nodiscard]] Ref<IInventoryItem> Representative() const;
    [[nodiscard]] bool IsEngine() const;
    [[nodiscard]] bool IsTransportUnit() const;
    [[nodiscard]] std::optional<PanelButtonConfig> DepotButton() const;

    void ShowBadges();
    void ShowOccupation();
    void ShowPicture();
    void ShowMainButton();
    void ShowAmount();
    void ShowDurability();

    void OnMainAction();
    void ShowInformation();
    void OfferExchange();

    Ref<UIItemPanelView> m_PanelView;
    Ptr<IInventoryItem> m_InventoryItem;
    Ref<Contract> m_Contract;
    std::string m_WarningMessage;
    bool m_IsTransportWindowPanel = false;
    bool m_ItemInUse = false;
    bool m_UseExploitable = false;
};
