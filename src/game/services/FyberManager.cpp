/*
 * Runs the offer wall from request to closing: bridges talk to the wall, and the manager turns
 * their two events into its own. A timer asks for offers while none can be started. Opening a wall
 * stores the callback, holds the back key and announces the start; the closing event releases the
 * key, runs the callback and announces the finish. Init() has to come first, since it installs the
 * bridge and fills the list of offers that saving, restoring and the server's limits work on.
 */
#include "game/services/FyberManager.h"

#include "base/Enum.h"
#include "base/Format.h"
#include "base/Json.h"
#include "base/Log.h"
#include "engine/scene/Fields.h"
#include "game/common/SaveTable.h"
#include "game/content/AndroidBridges.h"
#include "game/gui/GUIManager.h"

REGISTER_CLASS(FyberProxyMobile);
REGISTER_CLASS(FyberProxyAndroid);
REGISTER_CLASS(FyberProxyEditor);

namespace
{
/// Whatever it throws is logged, and the answer is then false.
bool Answer(const char* operation, const std::function<bool()>& call)
{
    bool answer = false;
    Guarded(operation, [&] { answer = call(); });
    return answer;
}

void HoldBackKey(bool hold)
{
    Log::Info(hold ? "FyberManager::StartOffersCallback BackKeyHandleLock.Lock"
                   : "FyberManager::StartOffersCallback BackKeyHandleLock.Unlock");
    if (const auto gui = GUIManager::Instance())
        hold ? gui->BackKeyHandleLock.Activate() : gui->BackKeyHandleLock.Deactivate();
}
} // namespace

void FyberProxyMobile::Describe(Fields<FyberProxyMobile>& fields)
{
    fields.Message("Fyber_RequestOffersCallback", &FyberProxyMobile::OnRequestOffersCallback);
    fields.Message("Fyber_StartOffersCallback", &FyberProxyMobile::OnStartOffersCallback);
}

void FyberProxyMobile::RequestOffers()
{
    Guarded("FyberProxyMobile::RequestOffers", [this] {
        FyberRequestOffers();
        // Set after the call, so a request that throws does not count as awaiting an answer.
        m_Requesting = true;
    });
}

bool FyberProxyMobile::CanStartOffers()
{
    return Answer("FyberProxyMobile::CanStartOffers", [this] { return FyberCanStartOffers(); });
}

bool FyberProxyMobile::StartOffers()
{
    const bool opened = Answer("FyberProxyMobile::StartOffers", [this] { return FyberStartOffers(); });
    // Or-ed in, not assigned: a second start that fails while a wall is showing must not clear the
    // flag, or the first wall's closing message would be dropped.
    m_Showing |= opened;
    return opened;
}

std::optional<std::int64_t> FyberProxyMobile::Read(std::string_view callback, const std::string& message,
                                                   std::string_view key, bool& awaited, std::string_view what)
{
    const Value parsed = Json::Parse(message);
    const Value& member = parsed[key];
    if (!parsed.IfDictionary() || !member.IsNumber())
    {
        Log::Warning("FyberProxyMobile::{0} cannot read its message, which changes nothing: {1}", callback, message);
        return std::nullopt;
    }
    // Checked after the message has proved readable, so a garbled one does not use up the wait and
    // a good one can still follow. Clearing the flag here makes a repeated answer count once.
    if (!std::exchange(awaited, false))
    {
        Log::Warning("FyberProxyMobile::{0} comes for no {1}, and changes nothing", callback, what);
        return std::nullopt;
    }
    // A fractional number loses its fraction, so 2.0 gives 2 and 1.9 gives 1.
    return member.IfInteger() ? *member.IfInteger() : static_cast<std::int64_t>(member.AsNumber());
}

void FyberProxyMobile::OnRequestOffersCallback(const std::string& message)
{
    if (const auto available = Read("RequestOffersCallback", message, "are_offers_available", m_Requesting, "request"))
        RequestOffersCallback(*available != 0 ? FyberRequestOffersResult::OffersAvailable
                                              : FyberRequestOffersResult::OffersUnavailable);
}

void FyberProxyMobile::OnStartOffersCallback(const std::string& message)
{
    // Only 1 and 2 have outcomes of their own; 0, 3 or another number becomes Error. An unreadable
    // or unawaited message raises no event.
    if (const auto result = Read("StartOffersCallback", message, "result", m_Showing, "wall"))
        StartOffersCallback(*result == 1   ? FyberStartOffersResult::Finished
                            : *result == 2 ? FyberStartOffersResult::Aborted
                                           : FyberStartOffersResult::Error);
}

void FyberProxyAndroid::FyberRequestOffers()
{
    SafeRunner::Run([] { Class().CallStatic("requestOffers"); });
}

bool FyberProxyAndroid::FyberCanStartOffers()
{
    return SafeRunner::Run([] { return Class().CallStatic<bool>("canStartOffers"); });
}

bool FyberProxyAndroid::FyberStartOffers()
{
    return SafeRunner::Run([] { return Class().CallStatic<bool>("startOffers"); });
}

void FyberProxyEditor::RequestOffers()
{
    // A request while one is pending, offers are ready or a wall is open is ignored, so no second
    // timer starts.
    if (m_State != State::WaitingForRequest)
        return;
    m_State = State::Requesting;
    After(Seconds(kDelay), [this] {
        // The state changes before the event, so a listener may call StartOffers() straight from
        // it.
        m_State = State::WaitingForStart;
        RequestOffersCallback(FyberRequestOffersResult::OffersAvailable);
    });
}

bool FyberProxyEditor::StartOffers()
{
    if (m_State != State::WaitingForStart)
        return false;
    m_State = State::Starting;
    After(Seconds(kDelay), [this] {
        m_State = State::WaitingForRequest;
        StartOffersCallback(FyberStartOffersResult::Finished);
    });
    return true;
}

std::string FyberOffer::ToString() const
{
    return Format("[FyberOffer: m_id={0}, m_Enabled={1}, m_Limiter={2}]", m_Id, m_Enabled, m_Limiter);
}

void FyberManager::Init()
{
    InstallProxy<FyberProxyStub>();
    m_Offers = {
        {MINE_ADMIN_OFFER_ID, {DEFAULT_MINE_ADMIN_OFFERS_INTERVAL_DURATION, DEFAULT_MINE_ADMIN_OFFERS_MAX_COUNT}},
        {MAP_EVENT_OFFER_ID, {DEFAULT_MAP_EVENT_OFFERS_INTERVAL_DURATION, DEFAULT_MAP_EVENT_OFFERS_MAX_COUNT}}};
}

void FyberManager::Follow(IFyberProxy& proxy)
{
    proxy.RequestOffersCallback.Add(this, &FyberManager::RequestOffersCallback);
    proxy.StartOffersCallback.Add(this, &FyberManager::StartOffersCallback);
}

void FyberManager::Tick(float deltaTime)
{
    // The timer begins at the full 30, so the first tick with a positive delta already passes the
    // test; after that, more than 30 must build up again.
    m_AutoRefreshTimer += deltaTime;
    if (m_AutoRefreshTimer <= AUTO_REFRESH_INTERVAL)
        return;
    m_AutoRefreshTimer = 0;
    if (!CanStartOffers())
        RequestOffers();
}

bool FyberManager::CanStartOffers()
{
    return m_OffersEnabled && m_Proxy->CanStartOffers();
}

bool FyberManager::CanStartOffers(int offerId)
{
    FyberOffer* offer = FindOffer(offerId);
    return CanStartOffers() && offer && offer->CanStart();
}

void FyberManager::RequestOffers()
{
    Log::Info("FyberManager::RequestOffers");
    m_Proxy->RequestOffers();
}

bool FyberManager::StartOffers(int offerId, FyberOfferCallback callback)
{
    if (!FindOffer(offerId) || !CanStartOffers(offerId))
        return false;
    // Captures the id, not the offer's pointer, and looks the offer up again when the wall closes.
    // Only Finished counts against the limit, and it is counted first, so a callback that asks
    // CanStartOffers(offerId) sees the new count.
    return StartOffers([manager = Ref(this), offerId, callback = std::move(callback)](FyberStartOffersResult result) {
        if (FyberOffer* offer = manager ? manager->FindOffer(offerId) : nullptr;
            offer && result == FyberStartOffersResult::Finished)
            offer->m_Limiter.IncrementCount();
        if (callback)
            callback(result);
        if (const auto statistics = StatisticsManager::Instance())
            statistics->ReportVideoOffer(offerId, result);
    });
}

bool FyberManager::StartOffers(FyberOfferCallback callback)
{
    Log::Info("FyberManager::StartOffers");
    if (!m_Proxy->CanStartOffers())
        return false;
    m_OfferCallback = std::move(callback);
    if (!m_Proxy->StartOffers())
        return false;
    HoldBackKey(true);
    OfferStarted();
    return true;
}

void FyberManager::StartOffersCallback(FyberStartOffersResult result)
{
    Log::Info("FyberManager::StartOffersCallback result={0}", EnumName(result));
    HoldBackKey(false);
    // Five short of the 30 that Tick() compares with, so the next refresh is due a little over 5
    // later, not after a full interval.
    m_AutoRefreshTimer = 25;
    // Out first: the callback may open the wall again.
    if (const FyberOfferCallback callback = std::exchange(m_OfferCallback, {}))
        callback(result);
    OfferFinished(result);
}

void FyberManager::RequestOffersCallback(FyberRequestOffersResult result)
{
    Log::Info("FyberManager::RequestOffersCallback result={0}", EnumName(result));
    RequestOffersComplete(result);
}

void FyberManager::RefreshOffers(const std::vector<FyberOfferParameters>& parameters)
{
    for (const FyberOfferParameters& record : parameters)
        if (FyberOffer* offer = FindOffer(record.m_Id))
        {
            offer->m_Enabled = record.m_Enabled;
            offer->m_Limiter.SetParameters(record.m_IntervalDuration, record.m_MaxOffersCount);
            Log::Info("FyberManager::RefreshOffers {0}", offer->ToString());
        }
}

// Null when the id is unknown. The pointer goes into m_Offers and must not be kept past a change
// of that list, such as Init() makes.
FyberOffer* FyberManager::FindOffer(int offerId)
{
    const auto found = std::ranges::find(m_Offers, offerId, &FyberOffer::m_Id);
    return found == m_Offers.end() ? nullptr : &*found;
}

void FyberManager::Store(Dictionary& data)
{
    // Each offer goes under its id as text, so the limiter of id 1 has the path offers, 1, limit.
    // The enabled flag is not saved, so it has to come from RefreshOffers() again.
    Dictionary offers;
    for (FyberOffer& offer : m_Offers)
    {
        Dictionary limit;
        offer.m_Limiter.Persist(SaveTable::Writing(limit));
        offers[std::to_string(offer.m_Id)] = Dictionary{{FyberOffer::KEY_LIMITER, std::move(limit)}};
    }
    data[KEY_OFFERS] = std::move(offers);
}

bool FyberManager::Restore(const Dictionary& data)
{
    const Dictionary& offers = GetData(data, KEY_OFFERS);
    // Goes by the known offers, not the saved ones, so a saved id without an offer is ignored.
    for (FyberOffer& offer : m_Offers)
        offer.m_Limiter.Persist(
            SaveTable::Reading(GetData(GetData(offers, std::to_string(offer.m_Id)), FyberOffer::KEY_LIMITER)));
    return true;
}
