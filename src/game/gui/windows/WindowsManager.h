#pragma once

#include "game/common/IStorable.h"
#include "game/common/ITickable.h"
#include "game/core/BaseManager.h"

#include <deque>

class UIBaseWindow;

/// A request for a window.
struct PendingWindowProfile
{
    std::string m_Name;
    Any m_Context;
    bool m_ClearScreenFlag = false;
    bool m_AllowDuplicateFlag = false;
};

/// Opens windows by name. TODO(windows)
class WindowsManager final : public Manager<WindowsManager>, public KeptSection, public ITickable
{
public:
    void OpenWindow(std::string windowName, Any context = {}, bool clearScreen = false, bool allowDuplicate = false)
    {
        m_TopWindowQueue.push_back({std::move(windowName), std::move(context), clearScreen, allowDuplicate});
    }
    /// The requests of OpenWindow() that have not been served yet.
    [[nodiscard]] const std::deque<PendingWindowProfile>& TopWindowQueue() const { return m_TopWindowQueue; }
    void EnqueueWindow(std::string windowName, Any context = {}) {}
    void CloseAllWindows() { m_TopWindowQueue.clear(); }
    [[nodiscard]] Ref<UIBaseWindow> ActiveWindow() const { return nullptr; }
    void StartProcessingWindows() {}
    [[nodiscard]] bool IsWindowExistsOrEqueued(std::string_view windowName) const { return false; }
    [[nodiscard]] bool IsAnyWindowExistsOrEqueued() const { return false; }
    void Tick(float deltaTime) override {}

private:
    std::deque<PendingWindowProfile> m_TopWindowQueue;
};
