#pragma once

#include "game/common/IStorable.h"
#include "game/common/ITickable.h"
#include "game/core/BaseManager.h"

class UIBaseWindow;

/// Opens windows by name. TODO(windows)
class WindowsManager final : public Manager<WindowsManager>, public KeptSection, public ITickable
{
public:
    void OpenWindow(std::string windowName, Any context = {}, bool clearScreen = false, bool allowDuplicate = false) {}
    void EnqueueWindow(std::string windowName, Any context = {}) {}
    void CloseAllWindows() {}
    [[nodiscard]] Ref<UIBaseWindow> ActiveWindow() const { return nullptr; }
    void StartProcessingWindows() {}
    [[nodiscard]] bool IsWindowExistsOrEqueued(std::string_view windowName) const { return false; }
    [[nodiscard]] bool IsAnyWindowExistsOrEqueued() const { return false; }
    void Tick(float deltaTime) override {}
};
