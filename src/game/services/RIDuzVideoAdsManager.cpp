/*
 * Passes the game's rewarded-video requests to a Java helper and brings the outcomes back to
 * whoever asked. A request goes from the manager through its proxy; the answer arrives as a
 * message on a named scene object, whose receiver component passes it to the manager, which runs
 * the stored callback. One set of callbacks and one showing flag serve the current video, so an
 * outcome that nobody asked for is dropped. After start-up and after each ended video a routine
 * keeps asking for the next one until it is ready.
 */
#include "game/services/RIDuzVideoAdsManager.h"

#include "base/Format.h"
#include "base/Log.h"
#include "base/Statics.h"
#include "engine/scene/Fields.h"
#include "engine/scene/SceneObject.h"
#include "game/content/AndroidBridges.h"
#include "game/core/components/SceneComponents.h"
#include "game/core/player/PlayerProfileManager.h"

REGISTER_CLASS(RIDuzVideoAdsCallbackReceiver);

namespace
{
constexpr std::string_view kHelper = "com.quillfarrow.dune717.riduzVideoAds.RIDuzVideoAdsHelper";
constexpr const char* kReceiverName = "RIDuzVideoAdsCallbackReceiver";
constexpr float kPrepareRetrySeconds = 5;

/// The shared Java object, which each call asks for anew.
JavaObject Helper()
{
    return JavaObject::Class(kHelper).CallStatic<JavaObject>("Instance");
}

// For methods of the Java object itself. Method names are plain strings, so the compiler cannot
// check them against the Java class.
template <class... Args>
void CallObject(std::string_view method, const Args&... arguments)
{
    SafeRunner::Run([&] { Helper().Call(method, arguments...); });
}

// For static methods of the Java class; Result has to be named when the answer matters.
template <class Result = void, class... Args>
Result CallClass(std::string_view method, const Args&... arguments)
{
    // "Instance" is called first and its result dropped, so that call always precedes the static
    // one.
    return SafeRunner::Run([&] {
        (void)Helper();
        return JavaObject::Class(kHelper).CallStatic<Result>(method, arguments...);
    });
}

// TAG takes {0}, so the caller's own arguments start at {1}.
void Say(std::string_view format, const auto&... arguments)
{
    Log::Info(Format(format, RIDuzVideoAdsManager::TAG, arguments...));
}
} // namespace

// Prepare() repeats this call while no video is ready, so the Java side has to expect it several
// times for one video.
void RIDuzVideoAdsProxyAndroid::PrapereVideoAd()
{
    CallObject("prepareVideo");
}

void RIDuzVideoAdsProxyAndroid::ShownVideoAdSlot(const std::string& slotName)
{
    CallObject("shownSlot", slotName);
}

void RIDuzVideoAdsProxyAndroid::ShowVideoAd(const std::string& slotName, const std::vector<std::string>& customParams)
{
    CallObject("showVideo", slotName, JavaStringArray(customParams));
}

bool RIDuzVideoAdsProxyAndroid::isVideoPrepared()
{
    return CallClass<bool>("isVideoPrepared");
}

bool RIDuzVideoAdsProxyAndroid::canShowVideo(const std::string& slotName)
{
    return CallClass<bool>("canShowVideo", slotName);
}

void RIDuzVideoAdsProxyAndroid::RegisterPlacement(const std::string& timer_id)
{
    CallClass("registerPlacement", timer_id);
}

void RIDuzVideoAdsProxyAndroid::PlacementsRegistered()
{
    CallClass("placementsRegistered");
}

void RIDuzVideoAdsProxyAndroid::OnCheat()
{
    CallClass("onCheat");
}

void RIDuzVideoAdsProxyAndroid::SetUserLevel(int level)
{
    CallClass("SetUserLevel", level);
}

// Fails the video before returning, so the manager is entered again while its own ShowVideoAd() is
// still running.
void RIDuzVideoAdsProxyStub::ShowVideoAd(const std::string&, const std::vector<std::string>&)
{
    Say("{0}: ShowVideoAd");
    RIDuzVideoAdsManager::GetInstance()->OnVideoFailed("RIDuz video ads not supported on this platform");
}

// Ties the message names to the private handlers. The strings are what a sender must use, so
// renaming one cuts off its outcome.
void RIDuzVideoAdsCallbackReceiver::Describe(Fields<RIDuzVideoAdsCallbackReceiver>& fields)
{
    fields.Message("OnVideoStarted", &RIDuzVideoAdsCallbackReceiver::OnVideoStarted);
    fields.Message("OnVideoFinished", &RIDuzVideoAdsCallbackReceiver::OnVideoFinished);
    fields.Message("OnVideoFailed", &RIDuzVideoAdsCallbackReceiver::OnVideoFailed);
    fields.Message("OnVideoCancelled", &RIDuzVideoAdsCallbackReceiver::OnVideoCancelled);
}

// GetInstance() makes a manager if there is none. Such a new manager is showing nothing, so it
// would drop the message as a stray.
void RIDuzVideoAdsCallbackReceiver::OnVideoStarted(const std::string& message)
{
    RIDuzVideoAdsManager::GetInstance()->OnVideoStarted(message);
}

void RIDuzVideoAdsCallbackReceiver::OnVideoFinished(const std::string& message)
{
    RIDuzVideoAdsManager::GetInstance()->OnVideoFinished(message);
}

void RIDuzVideoAdsCallbackReceiver::OnVideoFailed(const std::string& message)
{
    RIDuzVideoAdsManager::GetInstance()->OnVideoFailed(message);
}

void RIDuzVideoAdsCallbackReceiver::OnVideoCancelled(const std::string& message)
{
    RIDuzVideoAdsManager::GetInstance()->OnVideoCancelled(message);
}

RIDuzVideoAdsManager* RIDuzVideoAdsManager::GetInstance()
{
    Ptr<RIDuzVideoAdsManager>& instance = Static<Ptr<RIDuzVideoAdsManager>>();
    if (!instance)
        instance = Make<RIDuzVideoAdsManager>();
    return instance.Get();
}

// GetInstance() stores the manager only after this returns, so nothing called from here may go
// through GetInstance(): it would find none and make another.
RIDuzVideoAdsManager::RIDuzVideoAdsManager() : m_Proxy(std::make_unique<RIDuzVideoAdsProxyAndroid>())
{
    Say("{0}: initting");
    for (const char* placement : {SLOT_NAME_SPEEDUP, SLOT_NAME_SPEEDUP_MULTI, SLOT_NAME_MAP_EVENT_OFFER_ID,
                                  SLOT_NAME_MINE_ADMIN_OFFER_ID, SLOT_NAME_FREE_CRATE, SLOT_NAME_RENT_TRANSPORT})
        m_Proxy->RegisterPlacement(placement);
    // Closes the list, so a new placement has to be registered above this call.
    m_Proxy->PlacementsRegistered();
    StartPreparing();
}

// Both objects are kept across scenes, so a change of level does not remove them and they must be
// destroyed here. Either may be empty: the receiver is made only at the first start-up of a game.
RIDuzVideoAdsManager::~RIDuzVideoAdsManager()
{
    for (const Ref<SceneObject>& kept : {callbackReceiver, _routine_host})
        if (kept)
            kept->Destroy();
}

void RIDuzVideoAdsManager::OnGameStarted()
{
    // The receiver outlives the levels; it is made again only if something has destroyed it.
    if (!callbackReceiver)
    {
        callbackReceiver = SceneObject::Create(kReceiverName);
        callbackReceiver->KeepAcrossScenes();
        callbackReceiver->AddComponent<RIDuzVideoAdsCallbackReceiver>();
    }
    // Each level has a profile of its own.
    PlayerProfileManager::Instance()->OnLevelChange.Add(this, &RIDuzVideoAdsManager::SendUserLevel);
    // The first level is sent at the end of the frame rather than now; later ones follow through
    // the event above.
    RoutineHost().After(EndOfFrame(), Bind(this, &RIDuzVideoAdsManager::SendUserLevel));
    StartPreparing();
}

bool RIDuzVideoAdsManager::canShowVideo(std::string_view slotId)
{
    return m_Proxy->isVideoPrepared() && m_Proxy->canShowVideo(std::string(slotId));
}

void RIDuzVideoAdsManager::VideoAdSlotShown(std::string_view slotName)
{
    Say("{0}: slot shown: {1}", slotName);
    m_Proxy->ShownVideoAdSlot(std::string(slotName));
}

void RIDuzVideoAdsManager::ShowVideoAd(std::string_view slotName, const std::vector<std::string>& customParams,
                                       Action onStarted, Action onFinished, std::function<void(std::string)> onFailed,
                                       Action onCancelled)
{
    Say("{0}: showing: {1}", slotName);
    // All four are replaced together, so no callback of an earlier video can answer for this one.
    onVideoStarted = std::move(onStarted);
    onVideoFinished = std::move(onFinished);
    onVideoFailed = std::move(onFailed);
    onVideoCancelled = std::move(onCancelled);
    // Flag and callbacks must be in place before the proxy is called. The stub fails inside that
    // call: with the flag still down, Expected() would drop the failure and the caller would never
    // hear of it.
    m_Showing = true;
    // Gives the stray-outcome warning one more use after this video.
    m_ToldOfStrayOutcome = false;
    m_Proxy->ShowVideoAd(std::string(slotName), customParams);
}

void RIDuzVideoAdsManager::CheatTimers()
{
    m_Proxy->OnCheat();
}

void RIDuzVideoAdsManager::SetUserLevel(int level)
{
    m_Proxy->SetUserLevel(level);
}

// The exchange gives the old value and sets the flag, so just the first stray is logged. If a
// finished video is followed by two late cancels, the first warns, the second is silent, and the
// next ShowVideoAd() arms the warning again.
bool RIDuzVideoAdsManager::Expected(std::string_view outcome)
{
    if (m_Showing)
        return true;
    if (!std::exchange(m_ToldOfStrayOutcome, true))
        Log::Warning(Format("{0}: {1} comes for no video, and changes nothing", TAG, outcome));
    return false;
}

// A start is not an outcome: the showing flag and the other callbacks stay for the finish, failure
// or cancel to come. A copy is run, so the callback stays alive even if what it calls replaces or
// clears the stored one.
void RIDuzVideoAdsManager::OnVideoStarted(const std::string&)
{
    Say("{0}: OnVideoStarted");
    if (!Expected("OnVideoStarted"))
        return;
    // It stays stored, and may be called again by what it calls.
    if (const Action started = onVideoStarted)
        Guarded(*this, started);
}

void RIDuzVideoAdsManager::OnVideoFinished(const std::string&)
{
    Say("{0}: OnVideoFinished");
    if (!Expected("OnVideoFinished"))
        return;
    // Out first: the callback may close a window or show the next video.
    const Action finished = std::exchange(onVideoFinished, {});
    // Must come before the callback. If the callback shows another video, a later VideoEnded()
    // would wipe the callbacks and the flag just set for it.
    VideoEnded();
    if (finished)
        Guarded(*this, finished);
}

void RIDuzVideoAdsManager::OnVideoFailed(const std::string& message)
{
    Say("{0}: OnVideoFailed. reason: {1}", message);
    if (!Expected("OnVideoFailed"))
        return;
    // Taken out before VideoEnded(), which empties all four callbacks, whichever outcome came.
    const auto failed = std::exchange(onVideoFailed, {});
    VideoEnded();
    if (failed)
        Guarded(*this, [&] { failed(message); });
}

void RIDuzVideoAdsManager::OnVideoCancelled(const std::string&)
{
    Say("{0}: OnVideoCancelled");
    if (!Expected("OnVideoCancelled"))
        return;
    const Action cancelled = std::exchange(onVideoCancelled, {});
    VideoEnded();
    if (cancelled)
        Guarded(*this, cancelled);
}

// The common end of a finished, failed or cancelled video. With the flag down, a second outcome
// for the same video counts as stray, so at most one of them reaches the caller.
void RIDuzVideoAdsManager::VideoEnded()
{
    Say("{0}: ended");
    onVideoStarted = {};
    onVideoFinished = {};
    onVideoFailed = {};
    onVideoCancelled = {};
    m_Showing = false;
    StartPreparing();
}

// Keeps to one routine at a time. Nothing here clears m_Preparing, so another starts only once the
// Ref itself reads empty.
void RIDuzVideoAdsManager::StartPreparing()
{
    if (!m_Preparing)
        m_Preparing = RoutineHost().StartRoutine(Prepare(this));
}

// Makes the host on first use, and again if it has been destroyed. The leading :: picks the
// component type, which this method's own name would otherwise hide.
Component& RIDuzVideoAdsManager::RoutineHost()
{
    if (!_routine_host)
    {
        _routine_host = SceneObject::Create();
        _routine_host->KeepAcrossScenes();
        _routine_host->AddComponent<::RoutineHost>();
    }
    return *_routine_host->GetComponent<::RoutineHost>();
}

// Static, with the Ref taken by value, so the routine holds its own Ref across the waits instead
// of a bare this. The manager may go during a wait, hence the test after each one. If a video is
// ready at the first ask, it ends without a word.
Routine RIDuzVideoAdsManager::Prepare(Ref<RIDuzVideoAdsManager> manager)
{
    // The service is asked again and again until it has a video, which on a system without videos is never: the log
    // says so once, and not at every ask.
    for (int asked = 0; manager && !manager->m_Proxy->isVideoPrepared(); ++asked)
    {
        if (asked == 0)
            Say("{0}: preparing");
        else if (asked == 1)
            Say("{0}: no video is ready yet; asking again every {1} seconds", kPrepareRetrySeconds);
        manager->m_Proxy->PrapereVideoAd();
        co_await Seconds(kPrepareRetrySeconds);
        if (manager && manager->m_Proxy->isVideoPrepared())
            Log::Info("Video is prepared");
    }
}

void RIDuzVideoAdsManager::SendUserLevel()
{
    // At the end of the frame there may be no player yet; then nothing is sent.
    if (const auto player = PlayerProfileManager::Instance())
        SetUserLevel(player->PlayerLevel());
}
