/*
 * Runs the two windows that sell a server offer on top of one shared base. OnOpened first calls
 * OpenOn, which takes the offer from the context and fills the common parts; when that fails the
 * window stays unfilled until OnFocused closes it. The derived window then adds its rewards, price
 * and limit, and ties its buy button to BuyOffer. The refresh hold is taken at focus and released
 * at close, while EachFrame keeps the timer of a timed offer current.
 */
#include "game/shop/offers/UIOfferWindows.h"

#include "base/Format.h"
#include "game/economy/ItemManager.h"
#include "game/economy/items/CrateItem.h"
#include "game/gui/controls/display/UITimer.h"
#include "game/gui/controls/lists/UIGridPlus.h"
#include "game/gui/items/CharacterUtility.h"
#include "game/gui/items/PriceRow.h"
#include "game/gui/items/UIBaseImage.h"
#include "game/gui/items/UIResourceItem.h"
#include "game/gui/windows/WindowKit.h"
#include "game/shop/offers/NewOffer.h"

namespace
{
/// The catalogue's item of the first reward; none when the offer has no reward or the catalogue lacks it.
const BaseItem* FirstReward(const NewOffer& offer)
{
    // The emptiness test comes first, since front() on an empty list is undefined. Callers must
    // expect null for either cause.
    return offer.RewardItems().empty() ? nullptr : FindItem<BaseItem>(offer.RewardItems().front().m_ItemId);
}

} // namespace

bool UIOfferSaleWindow::OpenOn(const Any& context)
{
    // A context of another kind leaves m_Offer empty, which is what OnFocused and EachFrame test
    // later.
    m_Offer = context.As<NewOffer>();
    if (!m_Offer)
        return false;
    CloseOnTap(this, {m_crossButton});
    CharacterUtility::CreateCharacterFull(m_CharacterContainer, m_Offer->CharacterItemid());
    ShowText(m_WindowCaption, LocMan::GetStr(m_Offer->NameKey()));
    ShowTextKey(m_Description, m_Offer->DescKey());
    return true;
}

void UIOfferSaleWindow::ShowBuyButton()
{
    ShowOfferPrice(*m_Offer, *m_buyButton, m_buyButtonLabel, m_buyButtonIcon);
}

void UIOfferSaleWindow::ShowTimeLeft()
{
    // An offer without a running time shows 0 here, which matters to the special window, since it
    // calls this for untimed offers too.
    m_Timer->UpdateTime(static_cast<float>(m_Offer->RemainTime() > 0 ? m_Offer->GetRemainingTime() : 0));
}

void UIOfferSaleWindow::EachFrame()
{
    // At 0 the timer keeps its last time, and the window stays.
    if (m_Offer && m_Offer->RemainTime() > 0)
        ShowTimeLeft();
}

void UIOfferSaleWindow::OnFocused()
{
    // Focus can come more than once; the assignment drops the earlier hold, so one window counts
    // once.
    m_RefreshHold = OfferRefreshHold::Take();
    if (!m_Offer)
        Close();
}

void UIOfferSaleWindow::OnClosed()
{
    // Released at close and not left to the destructor, so the periodic refresh need not wait
    // until the window object is destroyed.
    m_RefreshHold.Release();
}

bool UIOfferSaleWindow::CallEvent(ComponentId id, UIEventId event, int)
{
    return TestHook::Send(id, event, {{ComponentId::ButtonClose, m_crossButton}});
}

void UIOfferWindow::Describe(Fields<UIOfferWindow>& fields)
{
    DescribeCommon(fields);
    fields.Required("m_Amount", &UIOfferWindow::m_Amount);
    fields.Required("m_SingleResourceItem", &UIOfferWindow::m_SingleResourceItem);
    fields.Required("m_OldResourceItem", &UIOfferWindow::m_OldResourceItem);
    fields.Required("m_NewResourceItem", &UIOfferWindow::m_NewResourceItem);
    fields.Required("m_TimerContainer", &UIOfferWindow::m_TimerContainer);
    fields.Required("m_AmountContainer", &UIOfferWindow::m_AmountContainer);
    fields.Required("m_AmountLabel", &UIOfferWindow::m_AmountLabel);
}
REGISTER_CLASS(UIOfferWindow);

void UIOfferWindow::OnOpened(const Any& context)
{
    if (!OpenOn(context))
        return;
    // The confirmation flag is read at the tap, not here, so the value set further down for a gold
    // price still counts.
    OnTap(this, m_buyButton, [this] { BuyOffer(*this, m_Offer, m_ShowPurchaseConfirmation); });
    ShowLimit();

    const BaseItem* item = FirstReward(*m_Offer);
    // Without a picture to show, the price is shown all the same, and a gold one still asks.
    if (item)
    {
        m_ItemImage->SetTextureId(item->m_itemId);
        const int amount = m_Offer->RewardItems().front().m_Amount;
        // An amount of 3 reads "x3", while 1 leaves the label empty and keeps the plain
        // description that OpenOn set.
        const std::string times = amount >= 2 ? "x" + ToText(amount) : "";
        ShowText(m_Amount, times);
        if (amount >= 2)
            ShowText(m_Description, LocMan::GetStrFormat(m_Offer->DescKey(), item->Name(), times));
    }
    ShowBuyButton();
    if (m_Offer->InGamePriceGold() >= 1)
    {
        // Without a catalogue item the price to compare with is 0, so no offer price counts as
        // cheaper and the single price is shown.
        ShowPrice(UIResourceItem::GOLD, m_Offer->InGamePriceGold(), item ? item->m_priceReal : 0);
        m_ShowPurchaseConfirmation = true;
    }
    else if (m_Offer->InGamePriceSilver() >= 1)
        ShowPrice(UIResourceItem::SILVER, m_Offer->InGamePriceSilver(), item ? item->m_priceGame : 0);
    else
        for (const auto& price : {m_SingleResourceItem, m_OldResourceItem, m_NewResourceItem})
            ShowPart(price, false);
}

void UIOfferWindow::ShowLimit()
{
    // Time goes before amount: an offer with both shows only the timer. One with neither hides
    // both containers, though the amount label is still written.
    const bool timed = m_Offer->RemainTime() > 0;
    ShowPart(m_TimerContainer, timed);
    ShowPart(m_AmountContainer, !timed && m_Offer->OriginalAmount() >= 1);
    if (timed)
        ShowTimeLeft();
    else
        ShowText(m_AmountLabel, Format("{0}/{1}", m_Offer->RemainingAmount(), m_Offer->OriginalAmount()));
}

void UIOfferWindow::ShowPrice(int pseudoId, int price, int cataloguePrice)
{
    // The catalogue's price is that of one, whatever the amount.
    const bool cheaper = price < cataloguePrice;
    // An offer at 80 against a catalogue price of 100 shows 100 as old and 80 as new. At 100
    // against 100 nothing is saved, so the single price is shown alone.
    ShowPart(m_SingleResourceItem, !cheaper);
    ShowPart(m_OldResourceItem, cheaper);
    ShowPart(m_NewResourceItem, cheaper);
    if (!cheaper)
        return m_SingleResourceItem->Init(pseudoId, price, true);
    m_OldResourceItem->Init(pseudoId, cataloguePrice, true);
    m_NewResourceItem->Init(pseudoId, price, true);
}

void UIOfferWindowSpecial::Describe(Fields<UIOfferWindowSpecial>& fields)
{
    DescribeCommon(fields);
    // These four parts are optional, so a layout may leave them out; ShowRewards returns early
    // when there is no list.
    fields.Optional("m_SnowDecoration", &UIOfferWindowSpecial::m_SnowDecoration);
    fields.Optional("m_BadgeObject", &UIOfferWindowSpecial::m_BadgeObject);
    fields.Optional("m_BadgeLabel", &UIOfferWindowSpecial::m_BadgeLabel);
    fields.Optional("m_resourceList", &UIOfferWindowSpecial::m_resourceList);
}
REGISTER_CLASS(UIOfferWindowSpecial);

void UIOfferWindowSpecial::OnOpened(const Any& context)
{
    if (!OpenOn(context))
        return;
    ShowRewards();
    ShowPart(m_BadgeObject, !m_Offer->TagText().empty());
    ShowText(m_BadgeLabel, m_Offer->TagText());
    ShowBuyButton();
    ShowTimeLeft();
    ShowPart(m_SnowDecoration, m_Offer->Id() == NewOffer::CHRISTMAS_OFFER_ID);
    OnTap(this, m_buyButton, [this] { BuyOffer(*this, m_Offer, false); });
}

void UIOfferWindowSpecial::ShowRewards()
{
    if (!m_resourceList)
        return;
    const BaseItem* item = FirstReward(*m_Offer);
    const auto* crate = dynamic_cast<const CrateItem*>(item);
    // A crate shows its own picture and lists its contents below. Another item shows the offer's
    // shield icon and lists the offer's rewards. With no item the texture id is 0 and the row is
    // filled from an empty list.
    m_ItemImage->SetTextureId(crate ? crate->m_itemId : item ? m_Offer->ShieldIconItemId() : 0);
    const std::vector<ItemPrice> none;
    const auto cells = FillResourceRow(*m_resourceList,
                                       crate  ? crate->m_rewardItems
                                       : item ? m_Offer->RewardItems()
                                              : none,
                                       {.skipZeroAmounts = true, .markLack = false});
    // In the offer's own order, which the grid would otherwise change to the catalogue's, so that the engine of an
    // offer leads as its description does.
    for (int index = 0; const Ref<UIResourceItem>& cell : cells)
        cell->GetSceneObject().SetName(Format("{0:D2}", index++));
    // Must follow the renaming, since the names decide the order in which the grid lays out the
    // cells.
    m_resourceList->Reposition();
}
