#pragma once

// The steps of a guide that speak to a window, or only wait. Window names are class names, unless said otherwise.

#include "game/quests/guide/HighlightContractInWindowData.h"
#include "game/quests/guide/actions/BaseAction.h"

class QuestTask;

/// Only waits for the player to reach a screen.
class ActionDummy final : public BaseAction
{
    bool CheckEvent(GlobalEvent event, const Any&) const override { return event == m_GlobalEvent; }
    bool CheckSkipEventCondition(GlobalEvent event, const Any&) const override { return AnnouncesAwaitedWindow(event); }
    void OnStarted(GlobalEvent, const Any&) override { StartAutoFinish(); }
};

/// Wherever the player goes next, shows the guide of a task that is still to be done.
class ActionShowAgain final : public BaseAction
{
public:
    Ref<QuestTask> m_Task;

private:
    bool CheckEvent(GlobalEvent, const Any&) const override { return true; }
    void OnStarted(GlobalEvent event, const Any& context) override;
};

/// Replaces the context of a window that is about to open.
class ActionSendContexToWindow final : public BaseAction
{
public:
    ActionSendContexToWindow() : BaseAction(GlobalEvent::CreatingWindow) {}

    /// The name under which the window is asked for.
    std::string m_WindowTypeName;
    Any m_WindowContext;

private:
    bool CheckEvent(GlobalEvent event, const Any& context) const override;
    void OnStarted(GlobalEvent event, const Any& context) override;
};

/// Sends each message once for every argument that is set, when the window has laid itself out.
class ActionSendMessageToWindow final : public WindowAction
{
public:
    /// Empty for any window.
    std::vector<std::string> m_WindowTypeNames;
    std::vector<std::string> m_Messages;
    int m_ItemID = 0;
    std::vector<int> m_ItemIDs;
    Any m_Argument;

private:
    bool CheckEvent(GlobalEvent event, const Any& context) const override;
    bool NamesWindow(const Any& window) const override
    {
        return !m_WindowTypeNames.empty() && CheckEvent(GlobalEvent::ShowWindow, window);
    }
    void OnStarted(GlobalEvent event, const Any& context) override;
    void SendMessages();
};

/// Has a window select a route, if one is given, and point at a contract.
class ActionHighlightContractInWindow final : public WindowAction
{
public:
    std::vector<std::string> m_WindowTypeNames;
    int m_RouteId = 0;
    /// A TransportType, for when no route is named.
    int RouteType = -1;
    HighlightContractInWindowData m_HighlightContractInWindowData;

private:
    bool CheckEvent(GlobalEvent event, const Any& context) const override;
    bool NamesWindow(const Any& window) const override { return CheckEvent(GlobalEvent::ShowWindow, window); }
    void OnStarted(GlobalEvent event, const Any& context) override;
};

class ActionHighlightContractInMineWindow final : public WindowAction
{
public:
    int m_ContractItemId = 0;

private:
    bool CheckEvent(GlobalEvent event, const Any& context) const override;
    bool NamesWindow(const Any& window) const override { return CheckEvent(GlobalEvent::ShowWindow, window); }
    void OnStarted(GlobalEvent event, const Any& context) override;
};

class ActionHighlightQuarterInBuildQuarterWindow final : public WindowAction
{
public:
    /// For when the list is empty.
    int m_QuarterItemId = 0;
    std::vector<int> m_QuartersItemId;

private:
    bool CheckEvent(GlobalEvent event, const Any& context) const override;
    bool NamesWindow(const Any& window) const override { return CheckEvent(GlobalEvent::ShowWindow, window); }
    void OnStarted(GlobalEvent event, const Any& context) override;
};

class ActionHighlightUpgradeButtonInWindow final : public WindowAction
{
public:
    /// Empty for whatever the window shows.
    std::vector<int> m_QuarterIDs;

private:
    void OnStarted(GlobalEvent event, const Any& context) override;
};

class AcnionHighlightRapidButtonInWindow final : public WindowAction
{
public:
    std::vector<int> ItemIDs;

private:
    void OnStarted(GlobalEvent event, const Any& context) override;
};

/// Marks Sell in the window that says a collected load finds no room. The queue takes it as a detour from the step
/// whose tap collected the load, and goes on from that step once the window has gone.
class ActionSellWhatFindsNoRoom final : public WindowAction
{
public:
    /// Whether the event asks for that window or shows it.
    [[nodiscard]] static bool Announces(GlobalEvent event, const Any& context);

private:
    void OnStarted(GlobalEvent event, const Any& context) override;
};

class ActionHighlightScreenshotWindow final : public WindowAction
{
public:
    std::string m_WindowTypeName = "UIScreenshotWindow";

private:
    bool CheckEvent(GlobalEvent event, const Any& context) const override;
    bool NamesWindow(const Any& window) const override { return CheckEvent(GlobalEvent::ShowWindow, window); }
    void OnStarted(GlobalEvent event, const Any& context) override;
};
