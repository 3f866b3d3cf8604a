/*
 * Shows a train won in the winter event, with its texts, its ratings and the player's progress
 * towards it. OnOpened() takes the item from the context and fills the train's part, then reads
 * the progress from the event's location, so either part can appear without the other. Focus and
 * closing only manage the hold on the offers' refresh.
 */
#include "game/windows/locations/UIGiftTrainWindow.h"

#include "base/Format.h"
#include "game/economy/ItemManager.h"
#include "game/gui/controls/display/UITexturePlus.h"
#include "game/gui/windows/WindowKit.h"
#include "game/locations/Location.h"
#include "game/locations/LocationManager.h"
#include "game/locations/LocationVictoryCondition.h"
#include "game/shop/offers/OfferSale.h"
#include "game/windows/locations/UIRatingGold.h"

void UIGiftTrainWindow::Describe(Fields<UIGiftTrainWindow>& fields)
{
    fields.Required("m_closeButton", &UIGiftTrainWindow::m_closeButton);
    fields.Optional("m_backButton", &UIGiftTrainWindow::m_backButton);
    fields.Required("m_buyButton", &UIGiftTrainWindow::m_buyButton);
    fields.Optional("m_buyButtonLabel", &UIGiftTrainWindow::m_buyButtonLabel);
    fields.Required("m_texture", &UIGiftTrainWindow::m_texture);
    fields.Required("m_windowLabel", &UIGiftTrainWindow::m_windowLabel);
    fields.Required("m_DescriptionLabel", &UIGiftTrainWindow::m_DescriptionLabel);
    fields.Required("m_SpeedLabel", &UIGiftTrainWindow::m_SpeedLabel);
    fields.Required("m_WagonLabel", &UIGiftTrainWindow::m_WagonLabel);
    fields.Required("m_ReliabilityLabel", &UIGiftTrainWindow::m_ReliabilityLabel);
    fields.Required("m_raiting", &UIGiftTrainWindow::m_raiting);
    fields.Required("m_vagon", &UIGiftTrainWindow::m_vagon);
    fields.Required("m_strong", &UIGiftTrainWindow::m_strong);
    fields.Required("m_GiftPanel", &UIGiftTrainWindow::m_GiftPanel);
    fields.Required("m_GiftAmount", &UIGiftTrainWindow::m_GiftAmount);
}
REGISTER_CLASS(UIGiftTrainWindow);

UIGiftTrainWindow::UIGiftTrainWindow() : m_RefreshHold(std::make_unique<OfferRefreshHold>()) {}

// Defaulted here and not in the header, because unique_ptr needs the complete OfferRefreshHold to
// delete it and the header only declares that class.
UIGiftTrainWindow::~UIGiftTrainWindow() = default;

void UIGiftTrainWindow::OnOpened(const Any& context)
{
    // The train is the event's prize and is not sold here: its button only closes.
    CloseOnTap(this, {m_closeButton, m_backButton, m_buyButton});
    ShowTextKey(m_buyButtonLabel, "buy_button");
    // With a context that is no item, the train's texts and ItemData stay unset, while the gift
    // progress is still filled.
    if (const Ref<BaseItem> item = context.As<BaseItem>())
        ShowItem(*item);
    ShowGiftProgress();
}

void UIGiftTrainWindow::ShowItem(const BaseItem& item)
{
    // A plain pointer that does not own the item, so it is good only as long as the catalogue
    // keeps that item.
    ItemData = &item;
    m_texture->SetTextureName(Format("Textures/Dynamic/{0:D6}", item.m_itemId));
    ShowText(m_windowLabel, item.Name());
    ShowTextKey(m_DescriptionLabel, "polar_train_window_label_train");
    ShowTextKey(m_SpeedLabel, "polar_train_window_info_top_train");
    ShowTextKey(m_WagonLabel, "polar_train_window_info_mid_train");
    ShowTextKey(m_ReliabilityLabel, "polar_train_window_info_bot_train");
    FillRaitingsTable(item, *m_raiting, *m_vagon, *m_strong);
}

void UIGiftTrainWindow::ShowGiftProgress()
{
    const Ref<Location> christmas = LocationManager::Instance()->FindLocation(Location::CHRISTMAS_ITEM_ID);
    // The event may be absent or have another kind of condition; both give null here, and the gift
    // panel is then hidden instead of showing an amount without a target.
    const auto* race =
        christmas
            ? dynamic_cast<const LocationVictoryConditionResourceAmountFaster*>(christmas->VictoryCondition().Get())
            : nullptr;
    ShowPart(m_GiftPanel, race != nullptr);
    if (race)
        ShowText(m_GiftAmount, Format("{0} / {1}", race->PlayerResourceAmount(), race->TargetResourceAmount()));
}

// Stored in a member so that the hold outlasts this call; OnClosed() gives it up.
void UIGiftTrainWindow::OnFocused()
{
    *m_RefreshHold = OfferRefreshHold::Take();
}

// The hold object exists from the constructor on, so closing a window that never gained focus
// still has something to call Release() on.
void UIGiftTrainWindow::OnClosed()
{
    m_RefreshHold->Release();
}
