#pragma once

#include "base/Event.h"
#include "engine/platform/Java.h"
#include "engine/scene/Component.h"
#include "game/common/IStorable.h"
#include "game/common/ITickable.h"
#include "game/common/ServerRecords.h"
#include "game/core/BaseManager.h"
#include "game/services/ServiceBridge.h"
#include "game/services/TimeIntervalCountLimiter.h"
#include "game/services/statistics/StatisticsManager.h"

#include <functional>
#include <optional>
#include <vector>

enum class FyberRequestOffersResult
{
    OffersAvailable = 0,
    OffersUnavailable = 1
};

using FyberOfferCallback = std::function<void(FyberStartOffersResult)>;

/// What the game asks of the offer wall's side.
class IFyberProxy
{
public:
    virtual ~IFyberProxy() = default;

    Event<FyberRequestOffersResult> RequestOffersCallback;
    /// The wall has closed.
    Event<FyberStartOffersResult> StartOffersCallback;

    virtual void RequestOffers() = 0;
    [[nodiscard]] virtual bool CanStartOffers() = 0;
    /// Whether the wall opened.
    virtual bool StartOffers() = 0;
};

/// The bridge that the manager installs: it never has offers, so the wall never opens.
class FyberProxyStub final : public Object, public IFyberProxy
{
public:
    void RequestOffers() override {}
    [[nodiscard]] bool CanStartOffers() override { return false; }
    bool StartOffers() override { return false; }
};

/// Base of the Android bridge: it makes the calls through its own operations, of which a failure is logged and answers
/// false, and takes the Android side's messages. An answer that nothing asked for is logged and changes nothing.
class FyberProxyMobile : public Component, public IFyberProxy
{
public:
    static void Describe(Fields<FyberProxyMobile>& fields);

    void RequestOffers() override;
    [[nodiscard]] bool CanStartOffers() override;
    bool StartOffers() override;

protected:
    virtual void FyberRequestOffers() = 0;
    [[nodiscard]] virtual bool FyberCanStartOffers() = 0;
    virtual bool FyberStartOffers() = 0;

private:
    void OnRequestOffersCallback(const std::string& message);
    void OnStartOffersCallback(const std::string& message);
    /// The member of a JSON object, which the message must hold, once it has been `awaited` (which it then no longer
    /// is); a message that cannot be read or was not awaited is logged and gives none.
    [[nodiscard]] static std::optional<std::int64_t> Read(std::string_view callback, const std::string& message,
                                                          std::string_view key, bool& awaited, std::string_view what);

    bool m_Requesting = false;
    bool m_Showing = false;
};

/// Calls the app's Java class, one static method per operation.
class FyberProxyAndroid final : public FyberProxyMobile
{
public:
    static constexpr std::string_view kClassName = "com.quillfarrow.dune717.fyber.FyberOstrelExternal";

protected:
    void FyberRequestOffers() override;
    [[nodiscard]] bool FyberCanStartOffers() override;
    bool FyberStartOffers() override;

private:
    [[nodiscard]] static JavaObject Class() { return JavaObject::Class(kClassName); }
};

/// Plays the wall for development: offers come 3 seconds after a request, and a wall closes as finished 3 seconds
/// after it opened.
class FyberProxyEditor final : public Component, public IFyberProxy
{
public:
    enum class State
    {
        WaitingForRequest = 0,
        Requesting = 1,
        WaitingForStart = 2,
        Starting = 3
    };

    void RequestOffers() override;
    [[nodiscard]] bool CanStartOffers() override { return m_State == State::WaitingForStart; }
    bool StartOffers() override;

    [[nodiscard]] State GetState() const { return m_State; }

private:
    static constexpr float kDelay = 3;

    State m_State = State::WaitingForRequest;
};

/// One kind of offer and how often it may be completed. It is off until the server switches it on.
class FyberOffer
{
public:
    static constexpr const char* KEY_LIMITER = "limit";

    FyberOffer(int id, TimeIntervalCountLimiter limiter) : m_Id(id), m_Limiter(limiter) {}

    [[nodiscard]] bool CanStart() { return m_Enabled && m_Limiter.CheckCondition(); }
    [[nodiscard]] std::string ToString() const;

    int m_Id;
    bool m_Enabled = false;
    TimeIntervalCountLimiter m_Limiter;
};

/// The way to the offer wall: it asks for offers every 30 seconds, opens the wall on request, holds the back key while
/// it is shown, counts the completed offers of each kind against the server's limits and reports every outcome. Its
/// bridge is the stub, so that no offer ever comes; the support platform follows its events.
class FyberManager final : public Manager<FyberManager>, public IStorable, public ITickable
{
public:
    static constexpr int MINE_ADMIN_OFFER_ID = 1;
    static constexpr int MAP_EVENT_OFFER_ID = 2;
    static constexpr const char* KEY_OFFERS = "offers";
    static constexpr std::int64_t DEFAULT_MINE_ADMIN_OFFERS_INTERVAL_DURATION = 86400;
    static constexpr std::int64_t DEFAULT_MAP_EVENT_OFFERS_INTERVAL_DURATION = 3600;
    static constexpr std::int64_t DEFAULT_MINE_ADMIN_OFFERS_MAX_COUNT = 1;
    static constexpr std::int64_t DEFAULT_MAP_EVENT_OFFERS_MAX_COUNT = 5;
    static constexpr float AUTO_REFRESH_INTERVAL = 30;
    /// The scene object of an Android bridge, to which its messages go.
    static constexpr std::string_view kBridgeObjectName = "FyberProxy";

    Event<FyberRequestOffersResult> RequestOffersComplete;
    Event<> OfferStarted;
    Event<FyberStartOffersResult> OfferFinished;

    void Init() override;
    void Tick(float deltaTime) override;
    void Store(Dictionary& data) override;
    bool Restore(const Dictionary& data) override;

    /// The bridge from now on; its events are followed at once.
    template <std::derived_from<IFyberProxy> Proxy>
    Proxy& InstallProxy()
    {
        Proxy& proxy = m_Proxy.Install<Proxy>(GetSceneObject(), kBridgeObjectName);
        Follow(proxy);
        return proxy;
    }

    [[nodiscard]] bool OffersEnabled() const { return m_OffersEnabled; }
    void SetOffersEnabled(bool enabled) { m_OffersEnabled = enabled; }

    [[nodiscard]] bool CanStartOffers();
    [[nodiscard]] bool CanStartOffers(int offerId);
    void RequestOffers();
    /// Opens the wall for one kind of offer, which counts when it finishes. The callback may be empty.
    bool StartOffers(int offerId, FyberOfferCallback callback);
    bool StartOffers(FyberOfferCallback callback);
    /// The server's limits, each offer that takes them logged; an id of no offer is passed over.
    void RefreshOffers(const std::vector<FyberOfferParameters>& parameters);
    [[nodiscard]] FyberOffer* FindOffer(int offerId);

private:
    void Follow(IFyberProxy& proxy);
    void RequestOffersCallback(FyberRequestOffersResult result);
    void StartOffersCallback(FyberStartOffersResult result);

    ServiceBridge<IFyberProxy> m_Proxy;
    FyberOfferCallback m_OfferCallback;
    float m_AutoRefreshTimer = AUTO_REFRESH_INTERVAL;
    std::vector<FyberOffer> m_Offers;
    bool m_OffersEnabled = true;
};
