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

/// What both offer windows share: the offer of the context, the caption, description and character that it names,
/// the timer, the close and buy buttons, and the hold of the refresh from the first focus until the window closes. A
/// context other than an offer closes the window.
class UIOfferSaleWindow : public UIBaseWindow, public IDefaultButtonContainer, public ITestScriptEntity
{
public:
    template <std::derived_from<UIOfferSaleWindow> T>
    static void DescribeCommon(Fields<T>& fields);

    [[nodiscard]] Ref<UIBaseButton> DefaultButton() const override { return m_buyButton; }
    bool CallEvent(ComponentId id, UIEventId event, int itemId) override;

protected:
    /// False, with nothing shown, when the context is no offer.
    bool OpenOn(const Any& context);
    /// The buy button's caption and picture, by the offer's currency, gold first.
    void ShowBuyButton();
    void ShowTimeLeft();

    Ref<UIBaseButton> m_crossButton, m_buyButton;
    Ref<UILabel> m_buyButtonLabel, m_Description;
    Ref<UIBaseImage> m_buyButtonIcon, m_ItemImage;
    Ref<UIWindowCaption> m_WindowCaption;
    Ref<SceneObject> m_CharacterContainer;
    Ref<UITimer> m_Timer;
    Ptr<NewOffer> m_Offer;

private:
    void OnFocused() override;
    void OnClosed() override;
    void EachFrame() override;

    OfferRefreshHold m_RefreshHold;
};

/// Sells an ordinary server offer: its first reward's picture and amount, its price beside the catalogue's when that is
/// higher, and the time or the amount left. The context is the offer itself, as the manager lists it. Buying gold asks
/// first.
class UIOfferWindow final : public UIOfferSaleWindow
{
public:
    static void Describe(Fields<UIOfferWindow>& fields);

private:
    void OnOpened(const Any& context) override;
    void ShowLimit();
    void ShowPrice(int pseudoId, int price, int cataloguePrice);

    Ref<UILabel> m_Amount, m_AmountLabel;
    Ref<UIResourceItem> m_SingleResourceItem, m_OldResourceItem, m_NewResourceItem;
    Ref<SceneObject> m_TimerContainer, m_AmountContainer;
    /// The price is in gold.
    bool m_ShowPurchaseConfirmation = false;
};

/// Sells the offers 7 and 21: every reward, a badge with the offer's tag and, for the winter offer, snow. It buys at
/// once, whatever the currency.
class UIOfferWindowSpecial final : public UIOfferSaleWindow
{
public:
    static void Describe(Fields<UIOfferWindowSpecial>& fields);

private:
    void OnOpened(const Any& context) override;
    void ShowRewards();

    Ref<UILabel> m_BadgeLabel;
    Ref<SceneObject> m_SnowDecoration, m_BadgeObject;
    Ref<UIAllignedGridPlus> m_resourceList;
};

template <std::derived_from<UIOfferSaleWindow> T>
void UIOfferSaleWindow::DescribeCommon(Fields<T>& fields)
{
    fields.Required("m_crossButton", &T::m_crossButton);
    fields.Required("m_buyButton", &T::m_buyButton);
    fields.Required("m_buyButtonLabel", &T::m_buyButtonLabel);
    fields.Required("m_buyButtonIcon", &T::m_buyButtonIcon);
    fields.Required("m_WindowCaption", &T::m_WindowCaption);
    fields.Required("m_Description", &T::m_Description);
    fields.Required("m_ItemImage", &T::m_ItemImage);
    fields.Required("m_CharacterContainer", &T::m_CharacterContainer);
    fields.Required("m_Timer", &T::m_Timer);
}
