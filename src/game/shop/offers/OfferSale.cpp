#include "game/shop/offers/OfferSale.h"

#include "game/common/GameError.h"
#include "game/gui/windows/PaidAction.h"
#include "game/gui/windows/UIBaseWindow.h"
#include "game/shop/offers/NewOffer.h"
#include "game/shop/offers/NewOfferManager.h"

OfferRefreshHold::OfferRefreshHold(OfferRefreshHold&& other) noexcept : m_Manager(std::exchange(other.m_Manager, {})) {}

OfferRefreshHold& OfferRefreshHold::operator=(OfferRefreshHold&& other) noexcept
{
    if (this != &other)
    {
        Release();
        m_Manager = std::exchange(other.m_Manager, {});
    }
    return *this;
}

OfferRefreshHold OfferRefreshHold::Take()
{
    OfferRefreshHold hold;
    if ((hold.m_Manager = NewOfferManager::Instance()))
        ++hold.m_Manager->m_RefreshHolds;
    return hold;
}

void OfferRefreshHold::Release()
{
    if (const Ref<NewOfferManager> manager = std::exchange(m_Manager, {}))
        --manager->m_RefreshHolds;
}

void BuyOffer(UIBaseWindow& window, const Ptr<NewOffer>& offer, bool confirmGold, AfterOfferPurchase after)
{
    if (!offer || !window.IsOpen())
        return;
    const Tools::ShopPurpose purpose{"shop_purpose_buy_item", offer->NameKey()};
    // A price in money alone: what is lacking is told, and no mini shop comes back to this window.
    if (after == AfterOfferPurchase::CloseWhatever && !Tools::CheckWithdraw(offer->Price(), purpose))
        return window.Close();
    PaidAction{.price = offer->Price(),
               .shopPurpose = purpose,
               .retry = [&window, offer, confirmGold, after] { BuyOffer(window, offer, confirmGold, after); },
               .confirmGold = confirmGold,
               .check =
                   [offer](OptionalOut<GameError> error) {
                       return NewOfferManager::Instance()->CheckApplyOffer(*offer, error);
                   },
               // An offer that a refresh has replaced or dropped meanwhile is expired: nothing to tell.
               .refuse =
                   [&window, after](const Ptr<GameError>&) {
                       if (after == AfterOfferPurchase::CloseWhatever)
                           window.Close();
                   },
               .act = [offer] { NewOfferManager::Instance()->ApplyOffer(*offer); }}
        .Run(window);
}
