#include "game/windows/fleet/UIRentWindow.h"

#include "base/Log.h"
#include "base/Ranges.h"
#include "game/economy/ItemManager.h"
#include "game/fleet/contracts/Contract.h"
#include "game/fleet/transport/TransportManager.h"
#include "game/fleet/units/TransportEngine.h"
#include "game/fleet/units/TransportWagon.h"
#include "game/gui/items/UIBaseImage.h"
#include "game/gui/items/UIResourceItem.h"
#include "game/gui/windows/PaidAction.h"
#include "game/gui/windows/WindowKit.h"
#include "game/presentation/sound/SoundManager.h"
#include "game/services/RIDuzVideoAdsManager.h"
#include "game/services/statistics/StatisticsManager.h"
#include "toolkit/widgets/UISprite.h"

namespace
{
constexpr std::string_view kVideoSlot = "rent_transport";

Pay PriceOf(const UIRentWindowContext& offer)
{
    Pay price{.m_RealMoney = offer.m_TransportItem->m_priceReal};
    if (offer.m_WagonItem)
        price.m_RealMoney += offer.m_WagonItem->m_priceReal * offer.m_TransportItem->m_WagonCountLimit;
    const float factor = offer.m_Contract ? offer.m_Contract->ItemData()->m_rentContractFactor : 0;
    return factor > 0 ? Pay::Multiply(price, factor) : price;
}

/// Puts the hired units into the fleet. The engine is null if it did not arrive there.
TransportProfile Deliver(const TransportItem& engineItem, const WagonItem* wagonItem)
{
    const TransportManager& fleet = *TransportManager::Instance();
    const auto deposit = [&](const BaseItem& item, int amount) {
        Tools::Deposit({.m_Items = {{item.m_itemId, amount}}}, GameTransactionContextType::rent, engineItem.m_itemId,
                       true);
    };

    deposit(engineItem, 1);
    TransportProfile profile{FindFirst(fleet.Engines(), [&](const Ptr<TransportEngine>& engine) {
        return engine->Item() == &engineItem && !engine->Occupied() && !engine->Broken();
    })};
    if (!profile.m_engine || !wagonItem)
        return profile;

    deposit(*wagonItem, engineItem.m_WagonCountLimit);
    for (const Ptr<TransportWagon>& wagon : fleet.Wagons())
        if (wagon->Item() == wagonItem && !wagon->Occupied() && wagon->IsLeasehold() &&
            CountOf(profile.m_wagons) < engineItem.m_WagonCountLimit)
            profile.m_wagons.push_back(wagon);
    return profile;
}
} // namespace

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
    m_Offer = context.Get<UIRentWindowContext>();
    m_price = PriceOf(m_Offer);

    const BaseItem* character = FindItem<BaseItem>(m_Offer.m_CharacterItemId);
    m_CharacterImage->SetTextureId(m_Offer.m_CharacterItemId);
    ShowText(m_CharacterLabel, character ? character->Name() : "");
    ShowTextKey(m_WindowCaption, m_Offer.m_WindowCaptionMessageKey);
    ShowTextKey(m_WindowText, m_Offer.m_WindowWarningTextMessageKey);
    m_Cost->Init(UIResourceItem::GOLD, m_price.m_RealMoney);
    m_Icon->SetTextureId(m_Offer.m_TransportItem->m_itemId);

    OnTap(this, m_ActionButton, &UIRentWindow::OnActionButtonClicked);
    CloseOnTap(this, {m_CloseButton, m_BackgroundButton});
    StartRoutine(UpdateButtonRoutine());
}

Routine UIRentWindow::UpdateButtonRoutine()
{
    for (;;)
    {
        const bool hasVideo = RIDuzVideoAdsManager::GetInstance()->canShowVideo(kVideoSlot);
        if (hasVideo)
            RIDuzVideoAdsManager::GetInstance()->VideoAdSlotShown(kVideoSlot);
        ShowTextKey(m_ButtonLabel, hasVideo ? "button_watch_ad" : "rent_button");
        m_ButoonIcon->SetSpriteName(hasVideo ? "green_button" : "gold_button");
        m_Cost->SetActive(!hasVideo);
        m_CostLabel->SetActive(!hasVideo);
        co_await Seconds(1);
    }
}

void UIRentWindow::OnActionButtonClicked()
{
    if (RIDuzVideoAdsManager& videos = *RIDuzVideoAdsManager::GetInstance(); videos.canShowVideo(kVideoSlot))
        return videos.ShowVideoAd(kVideoSlot, {}, {}, WhileOpen(this, &UIRentWindow::CompleteAction), {}, {});

    const int itemId = m_Offer.m_TransportItem->m_itemId;
    const auto rent = [this, itemId](int boughtGold) {
        StatisticsManager::Instance()->ReportEngineRent(itemId, m_price, boughtGold);
        CompleteAction();
    };
    PaidAction{.price = m_price,
               .shopPurpose = {"shop_purpose_buy_item", m_Offer.m_TransportItem->m_itemNameKey},
               .retry = [this] { OnActionButtonClicked(); },
               .withdrawFor = {{GameTransactionContextType::rent, itemId}},
               .act = rent,
               .keepOpen = true}
        .Run(*this);
}

void UIRentWindow::CompleteAction()
{
    const TransportProfile profile = Deliver(*m_Offer.m_TransportItem, m_Offer.m_WagonItem);
    if (!profile.m_engine)
        return Log::Warning("!!!! Cannot find Engine !!!!");
    SoundManager::Instance()->PlaySound("sfx_022");
    Close();
    Invoke(m_Offer.m_Action, profile);
}
