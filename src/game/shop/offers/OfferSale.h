#pragma once

#include "base/Object.h"

class NewOffer;
class NewOfferManager;
class UIBaseButton;
class UIBaseImage;
class UIBaseWindow;
class UILabel;

/// Holds back the offers' periodic refresh while it lives, so that the offer that a window sells stays the one that
/// the manager lists. Each window that sells an offer takes one when it gains focus and lets it go when it closes;
/// the holds are counted, so two such windows never release each other's.
class OfferRefreshHold
{
public:
    OfferRefreshHold() = default;
    OfferRefreshHold(OfferRefreshHold&& other) noexcept;
    OfferRefreshHold& operator=(OfferRefreshHold&& other) noexcept;
    ~OfferRefreshHold() { Release(); }

    /// A hold on the level's manager; none while there is none.
    [[nodiscard]] static OfferRefreshHold Take();
    void Release();
    [[nodiscard]] bool Held() const { return static_cast<bool>(m_Manager); }

private:
    Ref<NewOfferManager> m_Manager;
};

/// What the window does once the offer is bought or refused. An offer that is no longer listed, or has no price, buys
/// nothing and says nothing; a lack of money is told.
enum class AfterOfferPurchase
{
    /// Only a purchase closes the window.
    CloseOnSuccess,
    /// A refusal, a lack of money too, closes it as well.
    CloseWhatever
};

/// The buy button of a window that sells `offer`, which is the window's own object: NewOfferManager::ApplyOffer()
/// through PaidAction, named "shop_purpose_buy_item" with the offer's name, asking before gold is spent when
/// `confirmGold`.
void BuyOffer(UIBaseWindow& window, const Ptr<NewOffer>& offer, bool confirmGold,
              AfterOfferPurchase after = AfterOfferPurchase::CloseOnSuccess);

/// The buy button of a window that sells the offer: its gold price with the gold picture on a gold face, else its
/// silver price with the silver picture on the ordinary face. A free offer's button reads "buy_button".
void ShowOfferPrice(const NewOffer& offer, UIBaseButton& button, const Ref<UILabel>& label,
                    const Ref<UIBaseImage>& icon);
