#pragma once

#include "game/common/IDefaultButtonContainer.h"
#include "game/common/ITestScriptEntity.h"
#include "game/gui/windows/UIBaseWindow.h"
#include "game/shop/offers/OfferSale.h"

class NewOffer;
class UIAllignedGridPlus;
class UIBaseImage;
class UILabel;
class UIResourceItem;
class UITimer;
class UIWindowCaption;

/// Sells an ordinary server offer: its first reward's picture and amount, its price beside the catalogue's when that is
/// higher, and the time or the amount left. The context is the offer itself, as the manager lists it. Buying gold asks
/// first; while it is open the offers are not refreshed.
class UIOfferWindow final : public UIBaseWindow, public IDefaultButtonContainer, public ITestScriptEntity
{
public:
    static void Describe(Fields<UIOfferWindow>& fields);

    [[nodiscard]] Ref<UIBaseButton> DefaultButton() const override { return m_buyButton; }
    bool CallEvent(ComponentId id, UIEventId event, int itemId) override;

private:
    void OnOpened(const Any& context) override;
    void OnClosed() override;
    void OnFocused() override;
    void EachFrame() override;
    void ShowLimit();
    void ShowPrice(int pseudoId, int price, int cataloguePrice);

    Ref<UIBaseButton> m_crossButton, m_buyButton;
    Ref<UILabel> m_buyButtonLabel, m_Description, m_Amount, m_AmountLabel;
    Ref<UIBaseImage> m_buyButtonIcon, m_ItemImage;
    Ref<UIWindowCaption> m_WindowCaption;
    Ref<UIResourceItem> m_SingleResourceItem, m_OldResourceItem, m_NewResourceItem;
    Ref<SceneObject> m_CharacterContainer, m_TimerContainer, m_AmountContainer;
    Ref<UITimer> m_Timer;

    Ptr<NewOffer> m_Offer;
    /// The price is in gold.
    bool m_ShowPurchaseConfirmation = false;
    OfferRefreshHold m_RefreshHold;
};

/// Sells the offers 7 and 21: every reward, a badge with the offer's tag and, for the winter offer, snow. It buys at
/// once, whatever the currency. A context other than an offer closes it.
class UIOfferWindowSpecial final : public UIBaseWindow, public IDefaultButtonContainer, public ITestScriptEntity
{
public:
    static void Describe(Fields<UIOfferWindowSpecial>& fields);

    [[nodiscard]] Ref<UIBaseButton> DefaultButton() const override { return m_buyButton; }
    bool CallEvent(ComponentId id, UIEventId event, int itemId) override;

private:
    void OnOpened(const Any& context) override;
    void OnClosed() override;
    void OnFocused() override;
    void EachFrame() override;
    void ShowRewards();

    Ref<UIBaseButton> m_crossButton, m_buyButton;
    Ref<UILabel> m_buyButtonLabel, m_Description, m_BadgeLabel;
    Ref<UIBaseImage> m_buyButtonIcon, m_ItemImage;
    Ref<UIWindowCaption> m_WindowCaption;
    Ref<SceneObject> m_CharacterContainer, m_SnowDecoration, m_BadgeObject;
    Ref<UITimer> m_Timer;
    Ref<UIAllignedGridPlus> m_resourceList;

    Ptr<NewOffer> m_Offer;
    OfferRefreshHold m_RefreshHold;
};
