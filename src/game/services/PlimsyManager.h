#pragma once

#include "base/Event.h"
#include "engine/platform/Java.h"
#include "engine/scene/Component.h"
#include "game/core/BaseManager.h"
#include "game/services/ServiceBridge.h"
#include "game/services/statistics/StatisticsReport.h"

#include <optional>
#include <set>
#include <string>

class RequestPlimsyRewardCommand;
class Tutorial;
class UIBaseWindow;

/// What the game asks of the support and promotion platform's side.
class IPlimsyProxy
{
public:
    virtual ~IPlimsyProxy() = default;

    /// A reward of money: the currency's name and the amount.
    Event<std::string, int> ResourceReceived;
    /// A reward of an item: its id and the amount.
    Event<int, int> ItemReceived;

    /// The platform's window is over the game.
    [[nodiscard]] virtual bool Visible() const = 0;
    virtual void Initialize() = 0;
    virtual void Show() = 0;
    virtual void ShowSupport() = 0;
    virtual void Hide() = 0;
    virtual void SetPlayerSupportId(const std::string& supportId) = 0;
    virtual void SetPlayerLevel(int level) = 0;
    virtual void SetMessagesEnabled(bool enabled) = 0;

    /// Whether there is a platform behind the bridge at all.
    [[nodiscard]] virtual bool Present() const { return true; }
};

/// The bridge that the manager installs: it only says what it was asked, its window never shows and no reward comes.
class PlimsyProxyStub final : public Object, public IPlimsyProxy
{
public:
    [[nodiscard]] bool Visible() const override { return false; }
    void Initialize() override;
    void Show() override;
    void ShowSupport() override;
    void Hide() override;
    void SetPlayerSupportId(const std::string& supportId) override;
    void SetPlayerLevel(int level) override;
    void SetMessagesEnabled(bool enabled) override;
    [[nodiscard]] bool Present() const override { return false; }
};

/// Base of the Android bridge: each operation goes to its own overridable call, the Android side's messages say when
/// its window comes and goes, and a reward that it offers is asked of the game server before it is given. A message
/// that cannot be read, or a reward that it asked for already, is logged and changes nothing.
class PlimsyProxyMobile : public Component, public IPlimsyProxy
{
public:
    static void Describe(Fields<PlimsyProxyMobile>& fields);

    [[nodiscard]] bool Visible() const override { return m_Visible; }
    void Initialize() override { PlimsyInitialize(); }
    void Show() override { PlimsyShow(); }
    void ShowSupport() override { PlimsyShowSupport(); }
    void Hide() override { PlimsyHide(); }
    void SetPlayerSupportId(const std::string& supportId) override { PlimsySetPlayerSupportId(supportId); }
    void SetPlayerLevel(int level) override { PlimsySetPlayerLevel(level); }
    void SetMessagesEnabled(bool enabled) override { PlimsySetMessagesEnabled(enabled); }

protected:
    virtual void PlimsyInitialize() = 0;
    virtual void PlimsyShow() = 0;
    virtual void PlimsyShowSupport() = 0;
    virtual void PlimsyHide() = 0;
    virtual void PlimsySetPlayerSupportId(const std::string& supportId) = 0;
    virtual void PlimsySetPlayerLevel(int level) = 0;
    virtual void PlimsySetMessagesEnabled(bool enabled) = 0;
    /// `result` is "true" or "false".
    virtual void PlimsyNotifyRewardResult(const std::string& requestId, const std::string& result) = 0;

private:
    void ShowCallback();
    void HideCallback();
    void OfferShowCallback();
    void OfferHideCallback();
    void RequestServerForRewardCallback(const std::string& messageJson);
    void OnRewardAnswered(const RequestPlimsyRewardCommand& command);

    bool m_Visible = false;
    /// The platform's ids of the rewards asked for in this run.
    std::set<std::string, std::less<>> m_RequestedRewards;
};

/// Calls the app's Java object, which the class's "Instance" gives once, and types the player's keys into the
/// platform's view.
class PlimsyProxyAndroid final : public PlimsyProxyMobile
{
public:
    static constexpr std::string_view kClassName = "com.quillfarrow.dune717.plimsy.PlimsyManager";

    /// The device's token for the platform's messages, whichever bridge is installed; none off Android or when the
    /// call fails.
    [[nodiscard]] static std::optional<std::string> PushToken();

protected:
    void PlimsyInitialize() override;
    void PlimsyShow() override;
    void PlimsyShowSupport() override;
    void PlimsyHide() override;
    void PlimsySetPlayerSupportId(const std::string& supportId) override;
    void PlimsySetPlayerLevel(int level) override;
    void PlimsySetMessagesEnabled(bool enabled) override;
    void PlimsyNotifyRewardResult(const std::string& requestId, const std::string& result) override;

private:
    void EachFrame() override;
    /// Fetched on first need and kept; a failure throws, and the next call tries again.
    [[nodiscard]] const JavaObject& Instance();
    template <class... Args>
    void Call(std::string_view method, const Args&... arguments);
    [[nodiscard]] JavaObject GetPlimsyView();
    /// Hands one character to the platform's view as a key going down and up.
    void SendKey(char character);

    JavaObject m_instance;
};

/// The way to the support and promotion platform: it starts the platform once the player has an id, tells it his
/// level and support id, keeps its messages off while a window, a tutorial or the offer wall is up, opens its window
/// for the HUD and turns its rewards into deposits. Its bridge is the stub. As a statistics service it forwards
/// nothing.
class PlimsyManager final : public Manager<PlimsyManager>, public IStatisticsService
{
public:
    enum class MessageState
    {
        enabled = 0,
        disabled = 1,
        unknown = 2
    };
    /// The scene object of an Android bridge, to which its messages go.
    static constexpr std::string_view kBridgeObjectName = "PlimsyProxy";

    void Init() override { InstallProxy<PlimsyProxyStub>(); }
    void OnInstanceStart() override;

    /// The bridge from now on; once the platform has been started, the new bridge is started at once.
    template <std::derived_from<IPlimsyProxy> Proxy>
    Proxy& InstallProxy()
    {
        Proxy& proxy = m_Proxy.Install<Proxy>(GetSceneObject(), kBridgeObjectName);
        if (m_Initialized)
            ConnectBridge();
        return proxy;
    }

    /// Whether the platform's window is shown; the back key closes it first.
    [[nodiscard]] bool WindowVisible() const { return m_Proxy && m_Proxy->Visible(); }
    /// Whether there is a platform here to show; the stub has none.
    [[nodiscard]] bool Available() const { return m_Proxy && m_Proxy->Present(); }
    void ShowWindow();
    void ShowSupportWindow();
    void HideWindow();

    void Report(const StatisticsReports& reports, StatisticsServiceReportCallback callback) override;

private:
    void InitializePlimsy();
    /// Starts the bridge's platform and tells it what it needs to know.
    void ConnectBridge();
    /// The player's id and level, and what holds the platform's messages back.
    void FollowTheGame();
    void OnUserIdChange(const std::string& userId);
    void OnLevelUp(int level);
    void OnResourceReceived(const std::string& resourceType, int resourceAmount);
    void OnItemReceived(int id, int amount);
    void UpdateMessageState();

    ServiceBridge<IPlimsyProxy> m_Proxy;
    bool m_WindowLock = false;
    bool m_TutorialLock = false;
    bool m_FyberLock = false;
    MessageState m_MessageState = MessageState::unknown;
    bool m_Initialized = false;
};
