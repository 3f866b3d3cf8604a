#pragma once

#include "base/Any.h"
#include "base/Event.h"

#include <limits>

class SceneObject;
class UIBaseWindow;

/// The windows that are open or closing, bottom first. Windows are grouped into screens, of which only the top
/// window's is drawn. WindowsManager owns the stack, and alone opens windows on it.
class WindowsStack final : public Object
{
public:
    Event<Ref<UIBaseWindow>> OnWindowCreate, OnWindowDestroy, OnWindowFocus;

    [[nodiscard]] Ref<SceneObject> Container() const { return m_Container; }
    void SetContainer(Ref<SceneObject> container) { m_Container = container; }
    [[nodiscard]] const std::vector<Ref<UIBaseWindow>>& Windows() const { return m_Windows; }
    /// In any state.
    [[nodiscard]] Ref<UIBaseWindow> GetTopWindow() const;
    [[nodiscard]] Ref<UIBaseWindow> GetTopOpenedWindow() const;

    /// A window of a later subject may have none yet.
    [[nodiscard]] static bool HasLayout(const std::string& name);
    /// `clearScreen` starts a new screen; `unasked` and `askedInFrame` tell how it was asked for
    /// (`UIBaseWindow::SetRequest`). A name without a layout opens nothing, and is logged once a game.
    Ref<UIBaseWindow> OpenWindow(const std::string& name, Any context, bool clearScreen, bool unasked,
                                 int askedInFrame);
    void Invalidate() { m_RefreshFlag = true; }
    /// After a change: destroys the closed windows, and sets cameras, focus, HUD and blur by the rest.
    void Refresh();

private:
    [[nodiscard]] Ref<UIBaseWindow> CreateWindowInstance(const std::string& name) const;
    [[nodiscard]] bool IsOnVisibleScreen(const UIBaseWindow& window) const;
    void DestroyClosedWindows();
    void UpdateFocus();
    void UpdateHudAndBlur() const;
    void PutAwayCoveredParts();

    std::vector<Ref<UIBaseWindow>> m_Windows;
    Ref<SceneObject> m_Container;
    /// The close buttons of lower windows that a window above puts its own on, and their headers that the frame of a
    /// window above covers in part, hidden until they are uncovered.
    std::vector<Ref<SceneObject>> m_CoveredParts;
    bool m_RefreshFlag = false;
    /// When a window last left the stack, on the real clock, and in which frame.
    float m_LastClosedAt = -std::numeric_limits<float>::infinity();
    int m_LastClosedInFrame = -1;
    /// The window that the last to leave the stack uncovered, when the player saw it beneath as he put that away.
    Ref<UIBaseWindow> m_InSightBeneath;
};
