#pragma once

#include "base/Event.h"
#include "base/Format.h"
#include "base/Log.h"
#include "base/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

/// What the game asks of the rewarded-video service.
class IQFAdsVideoAdsProxy
{
public:
    virtual ~IQFAdsVideoAdsProxy() = default;

    virtual void PrapereVideoAd() = 0;
    virtual void ShownVideoAdSlot(const std::string& slotName) = 0;
    virtual void ShowVideoAd(const std::string& slotName, const std::vector<std::string>& customParams) = 0;
    [[nodiscard]] virtual bool isVideoPrepared() = 0;
    [[nodiscard]] virtual bool canShowVideo(const std::string& slotName) = 0;
    virtual void RegisterPlacement(const std::string& timer_id) = 0;
    virtual void PlacementsRegistered() = 0;
    virtual void OnCheat() = 0;
    virtual void SetUserLevel(int level) = 0;
};

/// Calls the app's Java object, which its class's "Instance" gives for every call. A call that fails answers false.
class RIDuzVideoAdsProxyAndroid final : public IQFAdsVideoAdsProxy
{
public:
    void PrapereVideoAd() override;
    void ShownVideoAdSlot(const std::string& slotName) override;
    void ShowVideoAd(const std::string& slotName, const std::vector<std::string>& customParams) override;
    [[nodiscard]] bool isVideoPrepared() override;
    [[nodiscard]] bool canShowVideo(const std::string& slotName) override;
    void RegisterPlacement(const std::string& timer_id) override;
    void PlacementsRegistered() override;
    void OnCheat() override;
    void SetUserLevel(int level) override;
};

/// For a system without the service: it says what it was asked, never has a video, and fails each one at once.
class RIDuzVideoAdsProxyStub final : public IQFAdsVideoAdsProxy
{
public:
    static constexpr const char* TAG = "RIDuzVideoAdsProxyStub";

    void PrapereVideoAd() override { Say("{0}: PrapereVideoAd"); }
    void ShownVideoAdSlot(const std::string&) override {}
    void ShowVideoAd(const std::string& slotName, const std::vector<std::string>& customParams) override;
    [[nodiscard]] bool isVideoPrepared() override
    {
        Say("{0}: isVideoPrepared");
        return false;
    }
    [[nodiscard]] bool canShowVideo(const std::string& slotName) override
    {
        Say("{0}: canShowVideo: slotName:{1}", slotName);
        return false;
    }
    void RegisterPlacement(const std::string& timer_id) override
    {
        Say("{0}: RegisterPlacement: timer_id:{1}", timer_id);
    }
    void PlacementsRegistered() override { Say("{0}: PlacementsRegistered"); }
    void OnCheat() override { Say("{0}: OnCheat"); }
    void SetUserLevel(int level) override { Say("{0}: SetUserLevel: level:{1}", level); }

private:
    template <class... Args>
    static void Say(std::string_view format, const Args&... arguments)
    {
        Log::Info(Format(format, TAG, arguments...));
    }
};

/// Takes the service's messages on the scene object of its name, which outlives the levels, and hands them on.
class RIDuzVideoAdsCallbackReceiver final : public Component
{
public:
    static void Describe(Fields<RIDuzVideoAdsCallbackReceiver>& fields);

private:
    void OnVideoStarted(const std::string& message);
    void OnVideoFinished(const std::string& message);
    void OnVideoFailed(const std::string& message);
    void OnVideoCancelled(const std::string& message);
};

/// The way to rewarded videos: it keeps one prepared, says whether a placement may show one now, shows it and hands
/// its outcome to the caller, who decides what the player gets. It makes itself on the first start-up and lasts until
/// the statics are reset; its receiver and its routines outlive the levels.
class RIDuzVideoAdsManager final : public Object
{
public:
    static constexpr const char* TAG = "RIDuzVideoAdsManager";
    // The placements, which are also their timers' ids on the Android side.
    static constexpr const char* SLOT_NAME_SPEEDUP = "contract_speed_up";
    static constexpr const char* SLOT_NAME_SPEEDUP_MULTI = "contract_speed_up_multi";
    static constexpr const char* SLOT_NAME_MAP_EVENT_OFFER_ID = "map_event_offer";
    static constexpr const char* SLOT_NAME_MINE_ADMIN_OFFER_ID = "mine_admin_offer_id";
    static constexpr const char* SLOT_NAME_FREE_CRATE = "free_crate";
    static constexpr const char* SLOT_NAME_RENT_TRANSPORT = "rent_transport";

    RIDuzVideoAdsManager();
    ~RIDuzVideoAdsManager() override;

    [[nodiscard]] static RIDuzVideoAdsManager* GetInstance();
    /// At every start-up: the player's level from now on comes from this level's profile.
    void OnGameStarted();

    /// Only with a prepared video, and only then does it ask the service about the placement.
    [[nodiscard]] bool canShowVideo(std::string_view slotId);
    /// The placement's video button is on the screen.
    void VideoAdSlotShown(std::string_view slotName);
    /// The callbacks replace those of a video still on its way, and may be empty. Callers check canShowVideo() first.
    void ShowVideoAd(std::string_view slotName, const std::vector<std::string>& customParams, Action onVideoStarted,
                     Action onVideoFinished, std::function<void(std::string)> onVideoFailed, Action onVideoCancelled);
    void CheatTimers();
    void SetUserLevel(int level);

    // From the receiver.
    void OnVideoStarted(const std::string& message);
    void OnVideoFinished(const std::string& message);
    void OnVideoFailed(const std::string& message);
    void OnVideoCancelled(const std::string& message);

    /// For the bridge of a system without the service, which fails a video at once.
    void SetProxy(std::unique_ptr<IQFAdsVideoAdsProxy> proxy) { m_Proxy = std::move(proxy); }

private:
    [[nodiscard]] bool IsShowing() const { return m_Showing; }
    /// Whether an outcome belongs to a video that was asked for; one that does not is logged once.
    [[nodiscard]] bool Expected(std::string_view outcome);
    void VideoEnded();
    void StartPreparing();
    [[nodiscard]] Component& RoutineHost();
    static Routine Prepare(Ref<RIDuzVideoAdsManager> manager);
    void SendUserLevel();

    std::unique_ptr<IQFAdsVideoAdsProxy> m_Proxy;
    Ref<SceneObject> callbackReceiver;
    Ref<SceneObject> _routine_host;
    Ref<RunningRoutine> m_Preparing;
    Action onVideoStarted;
    Action onVideoFinished;
    Action onVideoCancelled;
    std::function<void(std::string)> onVideoFailed;
    bool m_Showing = false;
    bool m_ToldOfStrayOutcome = false;
};
