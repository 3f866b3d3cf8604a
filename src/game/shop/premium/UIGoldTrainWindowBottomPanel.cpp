/*
 * Fills the bottom panels of the premium engine window, each from an untyped context that its
 * Initialize casts to the one kind of object it can show. When the cast gives null, the crate and
 * offer panels stop before drawing, while the in-game panel still fills its row from an empty
 * price. The base class turns a tap on the buy button into OnBuyButtonClick, so the purchase
 * itself is left to whoever listens. Lists of items become tiles made from a template, with or
 * without amounts. Only the offer panel with a limit goes on working afterwards, moving its
 * countdown on each frame.
 */
#include "game/shop/premium/UIGoldTrainWindowBottomPanel.h"

#include "base/Format.h"
#include "game/common/ToolsFormat.h"
#include "game/economy/ItemManager.h"
#include "game/economy/items/CrateItem.h"
#include "game/economy/items/FleetItems.h"
#include "game/gui/controls/display/UITimer.h"
#include "game/gui/controls/lists/UIGridPlus.h"
#include "game/gui/items/PriceRow.h"
#include "game/gui/items/UIBaseImage.h"
#include "game/gui/rewards/UIPurchaseButton.h"
#include "game/gui/windows/WindowKit.h"
#include "game/shop/offers/NewOffer.h"
#include "game/shop/offers/OfferSale.h"

#include <algorithm>

namespace
{
/// The most characters of a tile's amount: larger ones are shortened, as 120K.
constexpr int kAmountLength = 5;

/// One tile for each item, in order, with its amount.
void ListTiles(const Ref<UIAllignedGridPlus>& grid,
               const Ref<UIGoldTrainWindowBottomPanelAdditionalRewardsItem>& original,
               const std::vector<ItemPrice>& items)
{
    RebuildChildren(grid->GetSceneObject(), original, items,
                    [](UIGoldTrainWindowBottomPanelAdditionalRewardsItem& tile, const ItemPrice& item) {
                        tile.InitWithItem(item);
                    });
}

} // namespace

void UIGoldTrainWindowBottomPanelAdditionalRewardsItem::Describe(
    Fields<UIGoldTrainWindowBottomPanelAdditionalRewardsItem>& fields)
{
    fields.Required("m_WagonSprite", &UIGoldTrainWindowBottomPanelAdditionalRewardsItem::m_WagonSprite);
    // Both amount parts are optional, so the code below hands them to ShowPart and ShowText and
    // does not dereference them itself.
    fields.Optional("m_AmountPlate", &UIGoldTrainWindowBottomPanelAdditionalRewardsItem::m_AmountPlate);
    fields.Optional("m_AmountLabel", &UIGoldTrainWindowBottomPanelAdditionalRewardsItem::m_AmountLabel);
}
REGISTER_CLASS(UIGoldTrainWindowBottomPanelAdditionalRewardsItem);

void UIGoldTrainWindowBottomPanelAdditionalRewardsItem::InitWithItemId(int itemId)
{
    // Kept for ItemId(). The same number also selects the picture, since item pictures are
    // addressed by item id.
    m_ItemId = itemId;
    m_WagonSprite->SetTextureId(itemId);
    ShowPart(m_AmountPlate, false);
}

void UIGoldTrainWindowBottomPanelAdditionalRewardsItem::InitWithItem(const ItemPrice& item)
{
    // Has to come first: InitWithItemId hides the plate and the next line shows it again. In the
    // other order the amount would stay hidden.
    InitWithItemId(item.m_ItemId);
    ShowPart(m_AmountPlate, true);
    ShowText(m_AmountLabel, Tools::IntToShortSymbolString(item.m_Amount, kAmountLength));
}

void UIGoldTrainWindowBottomPanel::Describe(Fields<UIGoldTrainWindowBottomPanel>& fields)
{
    // A panel may have no buy button, so the derived panels test BuyButton() before they set a
    // caption or a price on it.
    fields.Optional("m_BuyButton", &UIGoldTrainWindowBottomPanel::m_BuyButton);
}
REGISTER_CLASS(UIGoldTrainWindowBottomPanel);

void UIGoldTrainWindowBottomPanel::WhenFirstRun()
{
    // The lambda looks at the event when the tap comes, so handlers that subscribe after this
    // point are called as well.
    OnTap(this, m_BuyButton, [this] { OnBuyButtonClick(); });
}

void UIGoldTrainWindowBottomPanelInGame::Describe(Fields<UIGoldTrainWindowBottomPanelInGame>& fields)
{
    fields.Required("m_ResourceList", &UIGoldTrainWindowBottomPanelInGame::m_ResourceList);
}
REGISTER_CLASS(UIGoldTrainWindowBottomPanelInGame);

void UIGoldTrainWindowBottomPanelInGame::Initialize(const Any& context)
{
    // A plain pointer that does not keep the item alive: the item must outlive every use of
    // ItemData.
    ItemData = context.As<BaseItem>().Get();
    // Without an item the row gets a default Pay, so there is nothing to list. Zero parts are
    // skipped: a price of 0 gold and 500 silver gives an entry for the silver alone.
    FillPriceRow(*m_ResourceList, ItemData ? ItemData->GetPrice() : Pay(), {.skipZeroAmounts = true});
}

void UIGoldTrainWindowBottomPanelCrate::Describe(Fields<UIGoldTrainWindowBottomPanelCrate>& fields)
{
    fields.Required("m_ItemTemplate", &UIGoldTrainWindowBottomPanelCrate::m_ItemTemplate);
    fields.Required("m_ScrollGrid", &UIGoldTrainWindowBottomPanelCrate::m_ScrollGrid);
}
REGISTER_CLASS(UIGoldTrainWindowBottomPanelCrate);

void UIGoldTrainWindowBottomPanelCrate::Initialize(const Any& context)
{
    const Ref<CrateItem> crate = context.As<CrateItem>();
    if (!crate)
        return;
    // A local copy, so the erase below does not touch the crate's own list.
    std::vector<int> contents = crate->GetContainingItemIds();
    // Erasing by value removes every id equal to the engine's: contents 12, 40, 12 with engine 12
    // leave one tile, for 40. A crate without an engine keeps all its ids.
    if (const TransportItem* engine = crate->GetContainingTransportItem())
        std::erase(contents, engine->m_itemId);
    // Only ids are at hand here, so the tiles take the form without an amount, unlike those of
    // ListTiles.
    RebuildChildren(
        m_ScrollGrid->GetSceneObject(), m_ItemTemplate, contents,
        [](UIGoldTrainWindowBottomPanelAdditionalRewardsItem& tile, int itemId) { tile.InitWithItemId(itemId); });
    // The tiles are already built at this point, so a panel without a button still lists the
    // contents.
    if (!BuyButton())
        return;
    BuyButton()->SetCaption(LocMan::GetStr("buy_button"));
    // Only a UIPurchaseButton can display the price; a button of another kind gets the caption
    // alone.
    if (const auto purchase = dynamic_cast<UIPurchaseButton*>(BuyButton().Get()))
        purchase->Display(crate->GetPrice());
}

void UIGoldTrainWindowBottomPanelOfferInGame::Describe(Fields<UIGoldTrainWindowBottomPanelOfferInGame>& fields)
{
    fields.Required("m_ContaiterTimer", &UIGoldTrainWindowBottomPanelOfferInGame::m_ContaiterTimer);
    fields.Required("m_ContaiterAmount", &UIGoldTrainWindowBottomPanelOfferInGame::m_ContaiterAmount);
    fields.Required("m_Timer", &UIGoldTrainWindowBottomPanelOfferInGame::m_Timer);
    fields.Required("m_AmountLabel", &UIGoldTrainWindowBottomPanelOfferInGame::m_AmountLabel);
    fields.Required("m_BuyButtonLabel", &UIGoldTrainWindowBottomPanelOfferInGame::m_BuyButtonLabel);
    fields.Required("m_BuyButtonIcon", &UIGoldTrainWindowBottomPanelOfferInGame::m_BuyButtonIcon);
}
REGISTER_CLASS(UIGoldTrainWindowBottomPanelOfferInGame);

void UIGoldTrainWindowBottomPanelOfferInGame::Initialize(const Any& context)
{
    // Held as a member because EachFrame still needs the offer after Initialize has returned.
    m_Offer = context.As<NewOffer>();
    if (!m_Offer)
        return;
    // The first reward stands for the whole offer. With no rewards ItemData keeps its null
    // default, so its readers must allow for null.
    if (!m_Offer->RewardItems().empty())
        ItemData = FindItem(m_Offer->RewardItems().front().m_ItemId);
    ShowLimit();
    if (BuyButton())
        ShowOfferPrice(*m_Offer, *BuyButton(), m_BuyButtonLabel, m_BuyButtonIcon);
}

// Dereferences m_Offer without a test, so Initialize calls it only after its own null check.
void UIGoldTrainWindowBottomPanelOfferInGame::ShowLimit()
{
    // Time takes precedence over amount: an offer with both a deadline and a stock of 10 shows
    // just the timer. With no time left and an original amount of 0, both containers are hidden.
    const bool timed = m_Offer->RemainTime() > 0;
    ShowPart(m_ContaiterTimer, timed);
    ShowPart(m_ContaiterAmount, !timed && m_Offer->OriginalAmount() >= 1);
    // With 3 of 10 left the label reads 3/10.
    if (timed)
        m_Timer->UpdateTime(static_cast<float>(m_Offer->GetRemainingTime()));
    else
        ShowText(m_AmountLabel, Format("{0}/{1}", m_Offer->RemainingAmount(), m_Offer->OriginalAmount()));
}

void UIGoldTrainWindowBottomPanelOfferInGame::EachFrame()
{
    // Frames also reach a panel whose context was no offer, hence the null test.
    if (m_Offer && m_Offer->RemainTime() > 0)
        m_Timer->UpdateTime(static_cast<float>(m_Offer->GetRemainingTime()));
}

void UIGoldTrainWindowBottomPanelAdditionalRewards::Describe(
    Fields<UIGoldTrainWindowBottomPanelAdditionalRewards>& fields)
{
    fields.Required("m_ScrollItemTemplate", &UIGoldTrainWindowBottomPanelAdditionalRewards::m_ScrollItemTemplate);
    fields.Required("m_ScrollGrid", &UIGoldTrainWindowBottomPanelAdditionalRewards::m_ScrollGrid);
    fields.Required("m_BuyButtonLabel", &UIGoldTrainWindowBottomPanelAdditionalRewards::m_BuyButtonLabel);
    fields.Optional("m_BuyButtonIcon", &UIGoldTrainWindowBottomPanelAdditionalRewards::m_BuyButtonIcon);
}
REGISTER_CLASS(UIGoldTrainWindowBottomPanelAdditionalRewards);

void UIGoldTrainWindowBottomPanelAdditionalRewards::Initialize(const Any& context)
{
    const Ref<NewOffer> offer = context.As<NewOffer>();
    if (!offer)
        return;
    std::vector<ItemPrice> others;
    // Leaves out transport items and also rewards whose id has no catalogue item. Rewards of one
    // engine, 50 of a resource and an unknown id give a single tile, with the amount 50.
    for (const ItemPrice& reward : offer->RewardItems())
        if (const BaseItem* item = FindItem(reward.m_ItemId); item && !dynamic_cast<const TransportItem*>(item))
            others.push_back(reward);
    ListTiles(m_ScrollGrid, m_ScrollItemTemplate, others);
    // Its button buys the offer at its price, so it shows that price.
    if (BuyButton())
        ShowOfferPrice(*offer, *BuyButton(), m_BuyButtonLabel, m_BuyButtonIcon);
}
