#pragma once

#include "game/common/IStorable.h"
#include "game/common/ITickable.h"
#include "game/core/BaseManager.h"
#include "game/gui/controls/lists/PanelsPool.h"
#include "game/gui/windows/AssuredWindowController.h"

#include <deque>
#include <set>

class UIBaseWindow;
class WindowsStack;

/// A request for a window.
struct PendingWindowProfile
{
    std::string m_Name;
    Any m_Context;
    bool m_ClearScreenFlag = false;
    bool m_AllowDuplicateFlag = false;
    /// An announcement that nothing would make again: CloseAllWindows() leaves it waiting and puts its window back in
    /// the queue, and it waits while a tutorial runs, unless the tutorial's filter names it.
    bool m_KeepFlag = false;
    /// Stays on top until it closes: the requests that come meanwhile wait.
    bool m_HoldFlag = false;
    /// Put up by the game itself, unasked: a request of EnqueueWindow() or OpenUnaskedWindow().
    bool m_UnaskedFlag = false;
    /// The frame in which it was made.
    int m_AskedInFrame = -1;
};

/// While it is enabled, lets only the named windows open. A tutorial keeps the player on its path with it.
class WindowFilter
{
public:
    void AddFilter(std::string windowName) { m_WindowNames.insert(std::move(windowName)); }
    void RemoveFilter(const std::string& windowName) { m_WindowNames.erase(windowName); }
    void ResetFilter() { m_WindowNames.clear(); }
    [[nodiscard]] bool Check(const std::string& windowName) const
    {
        return !Enabled || m_WindowNames.contains(windowName);
    }

    bool Enabled = false;

private:
    std::set<std::string> m_WindowNames;
};

/// Opens windows by the name of their layout. A request is only queued, so anything may make one at any time; the
/// next tick checks and opens it. In a level without an interface the requests just stay in their queues.
class WindowsManager final : public Manager<WindowsManager>, public IStorable, public ITickable
{
public:
    using Queue = std::deque<PendingWindowProfile>;

    static constexpr float ASSURED_WINDOWS_PROCESS_INTERVAL = 5;
    static constexpr float START_PROCESSING_WINDOWS_DELAY = 3;

    WindowsManager();

    /// Both after the window has opened, in this order.
    Event<Ref<UIBaseWindow>> OnWindowCreating, OnWindowCreate;
    Event<Ref<UIBaseWindow>> OnWindowDestroy;
    /// Nothing is open or waiting any more.
    Event<Ref<UIBaseWindow>> OnLastWindowDestroy;

    /// Over whatever is open; `clearScreen` hides those windows meanwhile.
    void OpenWindow(std::string windowName, Any context = {}, bool clearScreen = false, bool allowDuplicate = false);
    /// Over whatever is open, and on top until it closes: the windows asked for meanwhile wait until it has gone. The
    /// system's questions open so, since the game goes on only once they are answered.
    void OpenHoldingWindow(std::string windowName, Any context = {});
    /// As OpenWindow(), on a screen of its own, for news that the game brings by itself, as a reward from the server:
    /// the player may not have seen it come (UIBaseWindow::HasJustComeOnTop), and a guide under way waits under it.
    void OpenUnaskedWindow(std::string windowName, Any context = {}, bool allowDuplicate = false);
    /// For announcements, which come unasked: waits until there is no window at all. One that nothing would announce
    /// again, such as a new level, `keep`s its place when all windows are closed.
    void EnqueueWindow(std::string windowName, Any context = {}, bool keep = false);
    /// As EnqueueWindow(), for a window that the player asks for himself by a click, as on a card at the HUD's side.
    void EnqueueAskedWindow(std::string windowName, Any context = {});
    /// Comes back, also after a restart, until it reports that the player has dealt with it.
    void OpenAssuredWindow(std::string windowName, std::string contextString);
    void ReportAssuredWindowView(int requestId) { m_AssuredWindowController.DestroyAssuredWindowRequest(requestId); }
    /// Drops the waiting requests too, but for the announcements that keep their place.
    void CloseAllWindows();

    /// The topmost that is open.
    [[nodiscard]] Ref<UIBaseWindow> ActiveWindow() const;
    /// The topmost, even if it has just closed.
    [[nodiscard]] Ref<UIBaseWindow> TopWindow() const;
    /// Bottom first.
    [[nodiscard]] const std::vector<Ref<UIBaseWindow>>& Windows() const;
    [[nodiscard]] std::vector<std::string> GetAllWindowsNames() const;
    [[nodiscard]] bool IsWindowExistsOrEqueued(std::string_view windowName) const;
    /// Whether CloseAllWindows() is closing the windows: a window that goes so has not been dealt with by the player.
    [[nodiscard]] bool IsClearingTheScreen() const { return m_ClearingTheScreen; }
    /// Whether the game has a window of that name at all; one of a later subject may have none yet.
    [[nodiscard]] static bool HasLayout(const std::string& windowName);
    [[nodiscard]] bool IsAnyWindowExistsOrEqueued() const;
    /// A window of OpenHoldingWindow() is open, and the others wait.
    [[nodiscard]] bool IsHeld() const;
    /// The waiting requests of OpenWindow() and of EnqueueWindow().
    [[nodiscard]] const Queue& TopWindowQueue() const { return m_TopWindowQueue; }
    [[nodiscard]] const Queue& BottomWindowsQueue() const { return m_BottomWindowsQueue; }

    [[nodiscard]] WindowFilter& OpenFilter() { return m_OpenFilter; }
    [[nodiscard]] PanelsPool& CommonPanelsPool() { return m_CommonPanelsPool; }

    /// Requests are served from a few seconds after this on; the map and the HUD take no input until then.
    void StartProcessingWindows();
    [[nodiscard]] bool IsProcessingWindows() const { return m_IsProcessing; }

    void Init() override;
    void Tick(float deltaTime) override;
    void Store(Dictionary& data) override;
    bool Restore(const Dictionary& data) override;

private:
    void ProcessAssuredWindows();
    void RequestAssuredWindow(const AssuredWindowRequest& request);
    /// The first request that is not an announcement held back for a better moment. False when there is none, or it
    /// was rejected.
    bool OpenFirstOf(Queue& queue);
    [[nodiscard]] bool HoldsBack(const PendingWindowProfile& request) const;
    void ForgetClosedAnnouncements();
    [[nodiscard]] bool Accepts(const PendingWindowProfile& request) const;
    [[nodiscard]] bool IsOnStack(std::string_view windowName) const;
    void AnnounceCreated(Ref<UIBaseWindow> window);
    void AnnounceDestroyed(Ref<UIBaseWindow> window);
    void AnnounceTopWindow();
    /// The map or the city screen, whichever shows under the windows.
    static void AnnounceScreen();

    Ptr<WindowsStack> m_WindowsStack;
    WindowFilter m_OpenFilter;
    Queue m_TopWindowQueue;
    Queue m_BottomWindowsQueue;
    AssuredWindowController m_AssuredWindowController;
    float m_AssuredWindowProcessTimer = 0;
    PanelsPool m_CommonPanelsPool;
    bool m_IsProcessing = false;
    Ref<UIBaseWindow> m_HoldingWindow;
    /// The windows of the announcements that keep their place, with their requests.
    std::vector<std::pair<Ref<UIBaseWindow>, PendingWindowProfile>> m_ShownAnnouncements;
    bool m_ClearingTheScreen = false;
};
