/*
 * Holds back the offers' refresh while a window sells one, and runs the purchase and the price
 * display of that window's buy button. A hold adds one to the manager's m_RefreshHolds when taken
 * and takes that one back once, however often it is moved or released. BuyOffer asks the manager
 * whether the offer can still be applied, then hands the price, the check, the refusal and the
 * action to PaidAction, which may start BuyOffer again through its retry.
 */
#include "game/shop/offers/OfferSale.h"

#include "game/common/GameError.h"
#include "game/common/ids/TextureIds.h"
#include "game/gui/controls/buttons/UIBaseButton.h"
#include "game/gui/items/PriceRow.h"
#include "game/gui/items/UIBaseImage.h"
#include "game/gui/windows/PaidAction.h"
#include "game/gui/windows/UIBaseWindow.h"
#include "game/gui/windows/WindowKit.h"
#include "game/shop/offers/NewOffer.h"
#include "game/shop/offers/NewOfferManager.h"
#include "toolkit/widgets/UISprite.h"

OfferRefreshHold::OfferRefreshHold(OfferRefreshHold&& other) noexcept : m_Manager(std::exchange(other.m_Manager, {})) {}

OfferRefreshHold& OfferRefreshHold::operator=(OfferRefreshHold&& other) noexcept
{
    // Without this test a move onto itself would release the hold and then take over an empty
    // reference.
    if (this != &other)
    {
        // The hold kept so far is given back first. A window focused twice assigns Take() twice:
        // the count goes 1, 2, and here back to 1.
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
    // The reference is emptied before the count drops, so a second call, such as the destructor's
    // after an explicit release, finds none and changes nothing.
    if (const Ref<NewOfferManager> manager = std::exchange(m_Manager, {}))
        --manager->m_RefreshHolds;
}

void BuyOffer(UIBaseWindow& window, const Ptr<NewOffer>& offer, bool confirmGold, AfterOfferPurchase after)
{
    if (!offer || !window.IsOpen())
        return;
    const Tools::ShopPurpose purpose{"shop_purpose_buy_item", offer->NameKey()};
    // A price in money alone: what is lacking is told, and no mini shop comes back to this window. An offer that has
    // gone tells nothing, below.
    Ptr<GameError> error;
    // Only a lack of money is settled here. Any other refusal goes on to PaidAction, whose own
    // check meets it again and whose refusal closes the window.
    if (after == AfterOfferPurchase::CloseWhatever && !NewOfferManager::Instance()->CheckApplyOffer(*offer, &error) &&
        error && error->Code() == GameErrorCode::InsufficientFunds)
    {
        Tools::CheckWithdraw(offer->Price(), purpose);
        return window.Close();
    }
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

void ShowOfferPrice(const NewOffer& offer, UIBaseButton& button, const Ref<UILabel>& label,
                    const Ref<UIBaseImage>& icon)
{
    const int gold = offer.InGamePriceGold();
    // Gold wins over silver: 5 gold and 300 silver shows 5, and 0 gold and 300 silver shows 300.
    const int price = gold != 0 ? gold : offer.InGamePriceSilver();
    if (price == 0)
        return ShowTextKey(label, "buy_button");
    if (const Ref<UISprite> face = button.GetComponentInChildren<UISprite>())
        face->SetSpriteName(PriceButtonSprite(offer.Price()));
    if (icon)
        icon->SetTextureId(gold != 0 ? TextureIds::kGold : TextureIds::kSilver);
    ShowTextKey(label, "bank_buy_button", price);
}
