/*
 * Lets the player hire the offered transport either by watching a video or for gold. OnOpened
 * copies the offer, builds m_Rent from it and starts a routine that keeps the button's face in
 * step with the videos. A tap takes one of the two ways, and both end in CompleteAction, which
 * closes the window and hands the units to the offer's m_Action.
 */
#include "game/windows/fleet/UIRentWindow.h"

#include "base/Log.h"
#include "game/economy/ItemManager.h"
#include "game/economy/items/FleetItems.h"
#include "game/fleet/contracts/Contract.h"
#include "game/gui/items/UIBaseImage.h"
#include "game/gui/items/UIResourceItem.h"
#include "game/gui/windows/PaidAction.h"
#include "game/gui/windows/WindowKit.h"
#include "game/presentation/sound/SoundManager.h"
#include "game/services/RIDuzVideoAdsManager.h"
#include "toolkit/widgets/UISprite.h"

void UIRentWindow::Describe(Fields<UIRentWindow>& fields)
{
    fields.Required("m_CharacterImage", &UIRentWindow::m_CharacterImage);
    fields.Required("m_CharacterLabel", &UIRentWindow::m_CharacterLabel);
    fields.Required("m_WindowCaption", &UIRentWindow::m_WindowCaption);
    fields.Required("m_WindowText", &UIRentWindow::m_WindowText);
    fields.Required("m_ButtonLabel", &UIRentWindow::m_ButtonLabel);
    fields.Required("m_CostLabel", &UIRentWindow::m_CostLabel);
    fields.Required("m_ActionButton", &UIRentWindow::m_ActionButton);
    fields.Required("m_CloseButton", &UIRentWindow::m_CloseButton);
    fields.Optional("m_BackgroundButton", &UIRentWindow::m_BackgroundButton);
    fields.Required("m_Cost", &UIRentWindow::m_Cost);
    fields.Required("m_Icon", &UIRentWindow::m_Icon);
    fields.Required("m_ButoonIcon", &UIRentWindow::m_ButoonIcon);
}
REGISTER_CLASS(UIRentWindow);

void UIRentWindow::OnOpened(const Any& context)
{
    // The offer must name a transport item: its texture id is read below and its name key when
    // gold is paid.
    m_Offer = context.Get<UIRentWindowContext>();
    m_Rent = {m_Offer.m_TransportItem, m_Offer.m_WagonItem, m_Offer.m_Contract};

    // An unknown character leaves the label empty; the portrait needs only the id.
    const BaseItem* character = FindItem<BaseItem>(m_Offer.m_CharacterItemId);
    m_CharacterImage->SetTextureId(m_Offer.m_CharacterItemId);
    ShowText(m_CharacterLabel, character ? character->Name() : "");
    ShowTextKey(m_WindowCaption, m_Offer.m_WindowCaptionMessageKey);
    ShowTextKey(m_WindowText, m_Offer.m_WindowWarningTextMessageKey);
    m_Cost->Init(UIResourceItem::GOLD, m_Rent.Price().m_RealMoney);
    m_Icon->SetTextureId(m_Offer.m_TransportItem->m_itemId);

    OnTap(this, m_ActionButton, &UIRentWindow::OnActionButtonClicked);
    CloseOnTap(this, {m_CloseButton, m_BackgroundButton});
    StartRoutine(UpdateButtonRoutine());
}

Routine UIRentWindow::UpdateButtonRoutine()
{
    // A video can become available or run out while the window is open, so the face is decided
    // anew each second.
    for (;;)
    {
        const bool hasVideo =
            RIDuzVideoAdsManager::GetInstance()->canShowVideo(RIDuzVideoAdsManager::SLOT_NAME_RENT_TRANSPORT);
        if (hasVideo)
            RIDuzVideoAdsManager::GetInstance()->VideoAdSlotShown(RIDuzVideoAdsManager::SLOT_NAME_RENT_TRANSPORT);
        ShowTextKey(m_ButtonLabel, hasVideo ? "button_watch_ad" : "rent_button");
        m_ButoonIcon->SetSpriteName(hasVideo ? "green_button" : "gold_button");
        m_Cost->SetActive(!hasVideo);
        m_CostLabel->SetActive(!hasVideo);
        co_await Seconds(1);
    }
}

// Asks for a video again at the tap, because the button's face can be up to a second old. With a
// video the method returns before PaidAction, so no gold is involved.
void UIRentWindow::OnActionButtonClicked()
{
    if (RIDuzVideoAdsManager& videos = *RIDuzVideoAdsManager::GetInstance();
        videos.canShowVideo(RIDuzVideoAdsManager::SLOT_NAME_RENT_TRANSPORT))
        return videos.ShowVideoAd(RIDuzVideoAdsManager::SLOT_NAME_RENT_TRANSPORT, {}, {},
                                  WhileOpen(this, [this] { CompleteAction(m_Rent.Deliver()); }), {}, {});
    // A retry runs the whole method again, so a video that has turned up meanwhile is taken
    // instead of gold. The window is kept open because CompleteAction closes it itself.
    PaidAction{.price = m_Rent.Price(),
               .shopPurpose = {"shop_purpose_buy_item", m_Offer.m_TransportItem->m_itemNameKey},
               .retry = [this] { OnActionButtonClicked(); },
               .check = [this](OptionalOut<GameError> error) { return m_Rent.Check(error); },
               .act =
                   [this] {
                       if (const auto hired = m_Rent.Hire())
                           CompleteAction(*hired);
                   },
               .keepOpen = true}
        .Run(*this);
}

void UIRentWindow::CompleteAction(const TransportProfile& profile)
{
    // Without an engine the window stays open and m_Action is not called.
    if (!profile.m_engine)
        return Log::Warning("!!!! Cannot find Engine !!!!");
    SoundManager::Instance()->PlaySound("sfx_022");
    // Closes first, so that whatever m_Action opens does not meet this window.
    Close();
    Invoke(m_Offer.m_Action, profile);
}
