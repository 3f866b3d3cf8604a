/*
 * Keeps the list of current offers in step with the server, shows their shields and windows, and
 * sells them. Tick() drives it: it counts the times down, sweeps out what has run out and sends a
 * request at intervals, whose answer goes through OnOffersReceived() to ProcessServerOffers(). An
 * offer that the server still grants keeps its object in m_Offers, which matters because shields
 * and the purchase check go by the object and not by the id.
 */
#include "game/shop/offers/NewOfferManager.h"

#include "base/Statics.h"
#include "engine/Frame.h"
#include "engine/scene/Fields.h"
#include "game/common/GameError.h"
#include "game/common/ids/LocationIds.h"
#include "game/core/GameManager.h"
#include "game/core/commands/ServerCommandTransport.h"
#include "game/economy/Spend.h"
#include "game/economy/Tools.h"
#include "game/gui/UiUtility.h"
#include "game/gui/windows/WindowsManager.h"
#include "game/hud/shields/UIHUDShieldPanel.h"
#include "game/locations/LocationManager.h"
#include "game/services/statistics/StatisticsManager.h"
#include "game/shop/offers/NewOffer.h"

#include <algorithm>

namespace
{
bool Listed(const std::vector<Ptr<NewOffer>>& offers, const NewOffer& offer)
{
    return std::ranges::any_of(offers, [&](const Ptr<NewOffer>& listed) { return listed.Get() == &offer; });
}

// The first match wins. The result points into the vector, so it holds only until that is changed.
const Ptr<NewOffer>* FindSimilar(const std::vector<Ptr<NewOffer>>& offers, const NewOffer& offer)
{
    const auto found =
        std::ranges::find_if(offers, [&](const Ptr<NewOffer>& other) { return other->SimilarTo(offer); });
    return found == offers.end() ? nullptr : &*found;
}

/// The window that sells the offer.
std::string_view WindowOf(const NewOffer& offer)
{
    const auto premium = [](const ItemPrice& reward) {
        return std::ranges::count(NewOfferManager::GOLD_TRANSPORT_IDS, reward.m_ItemId) > 0;
    };
    // Rewards are asked before the id, so a special offer that includes one of these transports
    // still gets this window.
    if (std::ranges::any_of(offer.RewardItems(), premium))
        return "UIBuyGoldTrainWindow";
    if (offer.Id() == NewOfferManager::AIR_TRANSPORT_OFFER || offer.Id() == NewOfferManager::CHRISMAS_OFFER)
        return "UIOfferWindowSpecial";
    return "UIOfferWindow";
}
} // namespace

void NewOfferManager::OnInstanceStart()
{
    LocationManager& locations = *LocationManager::Instance();
    locations.LocationStart.Add(this, &NewOfferManager::OnLocationChange);
    locations.LocationClose.Add(this, &NewOfferManager::OnLocationChange);
}

void NewOfferManager::OnPause(bool paused)
{
    if (!paused)
    {
        // Makes the next Tick() due for a refresh, whose answer puts back the shields that the
        // pause removed.
        m_RefreshOffersCountdown = 0;
        return;
    }
    if (const Ref<UIHUDShieldPanel> shields = UIHUDShieldPanel::Current())
        for (const Ptr<NewOffer>& offer : m_Offers)
            shields->RemoveShield(offer);
}

void NewOfferManager::Tick(float deltaTime)
{
    for (const Ptr<NewOffer>& offer : m_Offers)
        offer->m_RemainTime = std::max(offer->m_RemainTime - deltaTime, 0.0f);
    if (Time::GameTime() >= m_NextUpdateTime)
    {
        m_NextUpdateTime = Time::GameTime() + UPDATE_INTERVAL;
        RemoveExpiredOffers();
    }
    // While a selling window holds it back, the countdown keeps falling, so the refresh follows as soon as it closes.
    m_RefreshOffersCountdown -= deltaTime;
    if (m_RefreshOffersCountdown <= 0 && !DoNotLoadOffersFormServer())
    {
        // Restarted before the call, so an attempt skipped because a request is still running
        // waits a full interval too.
        m_RefreshOffersCountdown = REFRESH_OFFERS_INTERVAL;
        RefreshOffers();
    }
}

void NewOfferManager::RemoveExpiredOffers()
{
    // Gathered first, since RemoveOffer() erases from m_Offers and would upset a loop over it; the
    // copied pointers also keep each offer alive during its removal.
    std::vector<Ptr<NewOffer>> expired;
    // An offer with a count left stays although its time is 0, as it is for one limited by amount
    // alone.
    for (const Ptr<NewOffer>& offer : m_Offers)
        if (offer->RemainTime() <= 0 && offer->RemainingAmount() == 0)
            expired.push_back(offer);
    for (const Ptr<NewOffer>& offer : expired)
        RemoveOffer(*offer);
}

void NewOfferManager::RemoveOffer(const NewOffer& offer)
{
    // The shield goes first, while the offer surely exists: erasing may drop the last reference.
    if (const Ref<UIHUDShieldPanel> shields = UIHUDShieldPanel::Current())
        shields->RemoveShield(&offer);
    std::erase_if(m_Offers, [&](const Ptr<NewOffer>& listed) { return listed.Get() == &offer; });
}

void NewOfferManager::RefreshOffers()
{
    if (m_RefreshOffersInProgressFlag)
        return;
    // A command that cannot be sent completes inside EnqueueCommand().
    m_RefreshOffersInProgressFlag = true;
    ServerCommandTransport::Instance()->EnqueueCommand(Make<UpdateOffersCommand>(), this,
                                                       &NewOfferManager::OnOffersReceived);
}

void NewOfferManager::OnOffersReceived(const UpdateOffersCommand& command)
{
    if (command.Succeeded())
        ProcessServerOffers(command.NewOffers());
    // Cleared after a failure too, or no further request would be sent.
    m_RefreshOffersInProgressFlag = false;
}

bool NewOfferManager::IsValid(const NewOffer& offer)
{
    // A time of 0 passes, as it marks an untimed offer. With a threshold of 60, say, 59 seconds
    // would fail and 60 pass. The amount below is judged for untimed offers only.
    if (offer.RemainTime() > 0 && offer.RemainTime() < TIMER_OFFER_THRESHOLD)
        return false;
    if (offer.RemainTime() <= 0 && offer.RemainingAmount() > 0 && offer.RemainingAmount() < COUNT_OFFER_THRESHOLD)
        return false;
    if (offer.LocationItemId() == 0 || offer.LocationItemId() == LocationIds::kMainMap)
        return true;
    const Ref<Location> location = LocationManager::Instance()->FindLocation(offer.LocationItemId());
    return location && location->State() == LocationState::Working;
}

bool NewOfferManager::ShowsShield(const NewOffer& offer)
{
    return offer.LocationItemId() < 1 || offer.LocationItemId() == GameManager::LocationItemId();
}

// Matches are updated in place, listed offers without a match are dropped, and new ones appended:
// with A and B listed, receiving B and C gives B, C and a kept of 1.
void NewOfferManager::ProcessServerOffers(const std::vector<Ptr<NewOffer>>& offers)
{
    std::vector<Ptr<NewOffer>> valid;
    std::ranges::copy_if(offers, std::back_inserter(valid), [](const Ptr<NewOffer>& offer) { return IsValid(*offer); });

    const Ref<UIHUDShieldPanel> shields = UIHUDShieldPanel::Current();
    std::vector<Ptr<NewOffer>> listed;
    for (const Ptr<NewOffer>& offer : m_Offers)
        if (const Ptr<NewOffer>* same = FindSimilar(valid, *offer))
        {
            // The object stays, since the shield and any window that sells it refer to it.
            offer->UpdateInfo(same->Get());
            listed.push_back(offer);
        }
        else if (shields)
            shields->RemoveShield(offer);
    const std::size_t kept = listed.size();
    // m_Offers is still the old list here. UpdateInfo() changed nothing that SimilarTo() compares,
    // so the matches found above still hold.
    for (const Ptr<NewOffer>& offer : valid)
        if (!FindSimilar(m_Offers, *offer))
            listed.push_back(offer);
    m_Offers = std::move(listed);

    // An offer below kept may have a shield from when another location was open, which has to go;
    // a new one has none yet.
    for (std::size_t index = 0; shields && index < m_Offers.size(); ++index)
        if (ShowsShield(*m_Offers[index]))
            shields->CreateShield(m_Offers[index]);
        else if (index < kept)
            shields->RemoveShield(m_Offers[index]);

    bool& anyProcessed = Static<Statics>().m_AnyServerOffersDataProcessed;
    // The exchange stands first, so the flag is set even under m_LockOfferWindow: windows open
    // from here after the first processed answer or not at all.
    if (std::exchange(anyProcessed, true) || m_LockOfferWindow)
        return;
    for (const Ptr<NewOffer>& offer : m_Offers)
        if (!offer->IsLaboratoryPromoOffer())
            OpenOfferWindow(offer, true);
}

void NewOfferManager::OpenOfferWindow(Ref<NewOffer> offer, bool enqueue)
{
    if (!offer)
        return;
    const std::string name(WindowOf(*offer));
    if (enqueue)
        WindowsManager::Instance()->EnqueueWindow(name, offer);
    else
        WindowsManager::Instance()->OpenWindow(name, offer, true, false);
}

bool NewOfferManager::CheckApplyOffer(const NewOffer& offer, OptionalOut<GameError> error) const
{
    // Goes by identity: a parsed copy with equal fields is refused.
    if (!Listed(m_Offers, offer))
        return Fail(error, GameErrorCode::ItemNotAvailable);
    // One positive price is enough, so 0 silver and 50 gold pass; an offer without a price cannot
    // be bought.
    if (offer.InGamePriceSilver() <= 0 && offer.InGamePriceGold() <= 0)
        return Fail(error, GameErrorCode::InvalidValue);
    return Tools::CheckPayWithdraw(offer.Price(), error);
}

// Nothing is spent when the check fails. The caller has to hold its own reference, as the id is
// still read after RemoveOffer() has dropped the list's.
bool NewOfferManager::ApplyOffer(NewOffer& offer, OptionalOut<GameError> error)
{
    if (!CheckApplyOffer(offer, error))
        return false;
    const Pay price = offer.Price();
    const int boughtGold = Tools::Spend(price, GameTransactionContextType::offer, offer.Id());
    const int itemId = offer.RewardItems().empty() ? 0 : offer.RewardItems().front().m_ItemId;
    StatisticsManager& statistics = *StatisticsManager::Instance();
    statistics.ReportShopPurchase(std::to_string(itemId), "OFFER_" + std::to_string(offer.Id()), "offer", 1, price,
                                  boughtGold);
    statistics.ReportApplyOffer(offer.Id(), 0, price, boughtGold, itemId);

    const Pay reward{.m_Items = offer.RewardItems()};
    Tools::Deposit(reward, GameTransactionContextType::offer, offer.Id(), true, offer.LocationItemId());
    // Follows both the payment and the rewards, so it does not run with just one of them booked.
    GameManager::Instance()->Store();
    if (offer.Disposable())
        RemoveOffer(offer);
    ServerCommandTransport::Instance()->EnqueueCommand(Make<ApplyOfferCommand>(offer.Id()));
    UiUtility::ShowPurchaseSuccessWindow(reward);
    return true;
}
