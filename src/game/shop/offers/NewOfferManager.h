#pragma once

#include "game/common/ITickable.h"
#include "game/common/OptionalOut.h"
#include "game/core/BaseManager.h"

#include <array>

class GameError;
class Location;
class NewOffer;
class UpdateOffersCommand;

/// Keeps the offers that the game server grants the player now, fetched at the first tick, every five minutes, on
/// resume and when a location starts or closes. It mirrors them as the left HUD's shields, opens the window that sells
/// one, and carries out its purchase. Offers are never saved.
class NewOfferManager final : public Manager<NewOfferManager>, public ITickable
{
public:
    static constexpr int CHRISMAS_OFFER = 7;
    static constexpr int AIR_TRANSPORT_OFFER = 21;
    static constexpr float UPDATE_INTERVAL = 1;
    static constexpr float REFRESH_OFFERS_INTERVAL = 300;
    /// A timed offer with less time left is not taken.
    static constexpr float TIMER_OFFER_THRESHOLD = 45;
    /// An amount-limited offer with fewer left, but not none, is not taken.
    static constexpr int COUNT_OFFER_THRESHOLD = 10;
    /// The premium engines: an offer of one is sold by the premium engine window.
    static constexpr std::array GOLD_TRANSPORT_IDS{13, 746, 1713, 2294, 2845, 2846, 2847, 3094, 3095, 3180, 3503};

    /// Shared with the shields and the windows that sell them.
    [[nodiscard]] const std::vector<Ptr<NewOffer>>& Offers() const { return m_Offers; }
    /// Set while a tutorial runs: the first list of offers from the server then opens no windows.
    [[nodiscard]] bool LockOfferWindow() const { return m_LockOfferWindow; }
    void SetLockOfferWindow(bool locked) { m_LockOfferWindow = locked; }
    /// While a window that sells an offer is open (OfferRefreshHold), the periodic refresh waits.
    [[nodiscard]] bool DoNotLoadOffersFormServer() const { return m_RefreshHolds > 0; }

    /// Opens, or queues, the window that sells the offer, with the offer itself as its context.
    void OpenOfferWindow(Ref<NewOffer> offer, bool enqueue);
    /// The offer is that very object of the list, since a refresh may have replaced the one that a window shows
    /// (ItemNotAvailable); it has a price (InvalidValue); and the player holds the price.
    [[nodiscard]] bool CheckApplyOffer(const NewOffer& offer, OptionalOut<GameError> error = nullptr) const;
    /// Checks again, takes the price, reports it, gives the rewards, tells the server and shows what was bought. A
    /// one-off offer leaves the list.
    bool ApplyOffer(NewOffer& offer, OptionalOut<GameError> error = nullptr);
    /// Takes a list that the server sent: filters it, keeps the objects of the offers that stay, and sets the shields.
    /// The first list of the process queues a window for each offer, unless a tutorial runs.
    void ProcessServerOffers(const std::vector<Ptr<NewOffer>>& offers);

    void Tick(float deltaTime) override;
    void OnInstanceStart() override;
    void OnPause(bool paused) override;

private:
    friend class OfferRefreshHold;

    struct Statics
    {
        /// Once per process: a later list, also after a map switch, opens no windows by itself.
        bool m_AnyServerOffersDataProcessed = false;
    };

    [[nodiscard]] static bool IsValid(const NewOffer& offer);
    /// Bound to no map or to the one that is loaded.
    [[nodiscard]] static bool ShowsShield(const NewOffer& offer);
    void RefreshOffers();
    void OnOffersReceived(const UpdateOffersCommand& command);
    void RemoveExpiredOffers();
    void RemoveOffer(const NewOffer& offer);
    void OnLocationChange(const Ref<Location>&) { m_RefreshOffersCountdown = 0; }

    std::vector<Ptr<NewOffer>> m_Offers;
    float m_NextUpdateTime = 0;
    bool m_LockOfferWindow = false;
    int m_RefreshHolds = 0;
    float m_RefreshOffersCountdown = 0;
    bool m_RefreshOffersInProgressFlag = false;
};
