#include "game/gui/windows/WindowsStack.h"

#include "base/Log.h"
#include "base/Ranges.h"
#include "base/Statics.h"
#include "engine/Frame.h"
#include "engine/render/Camera.h"
#include "game/content/DynamicContentProvider.h"
#include "game/content/device/RunOptions.h"
#include "game/gui/GUIManager.h"
#include "game/gui/windows/UIBaseWindow.h"
#include "game/hud/bottom/BottomHUDView.h"
#include "game/hud/top/UITopHud.h"
#include "toolkit/widgets/UIWidget.h"

#include <set>

namespace
{
constexpr float kBaseLayer = 10;

/// The names that were asked for although they have no layout, as a window that comes later has none yet.
struct MissingLayouts
{
    std::set<std::string, std::less<>> names;
};

Ptr<UIBaseWindow> LoadLayout(const std::string& name)
{
    Ptr<UIBaseWindow> layout;
    if (RunOptions::Container().HideHud.GetValue())
        layout = DynamicContentProvider::Load<UIBaseWindow>("Prefabs/GUI/Windows/LowRes/" + name);
    return layout ? layout : DynamicContentProvider::Load<UIBaseWindow>("Prefabs/GUI/Windows/" + name);
}

/// A large window reaches down over the lower HUD, which would peek out round its buttons and under its edge.
bool CoversBottomHud(const UIBaseWindow& window)
{
    const Ref<BottomHUDView> hud = GUIManager::Instance()->BottomHudPanel();
    const Ref<Camera> camera = window.WindowCamera();
    if (!hud || !camera)
        return false;
    const Bounds& frame = window.WindowBounds();
    return hud->WouldMeet(camera->WorldToScreen(frame));
}
} // namespace

Ref<UIBaseWindow> WindowsStack::GetTopWindow() const
{
    return m_Windows.empty() ? nullptr : m_Windows.back();
}

Ref<UIBaseWindow> WindowsStack::GetTopOpenedWindow() const
{
    return FindFirst(std::views::reverse(m_Windows), &UIBaseWindow::IsOpen);
}

bool WindowsStack::HasLayout(const std::string& name)
{
    return LoadLayout(name) != nullptr;
}

Ref<UIBaseWindow> WindowsStack::CreateWindowInstance(const std::string& name) const
{
    const Ptr<UIBaseWindow> layout = LoadLayout(name);
    if (!layout)
    {
        // Once a game: the request may come again and again.
        if (Static<MissingLayouts>().names.insert(name).second)
            Log::Warning("There is no window layout named {}", name);
        return nullptr;
    }
    const Ref<UIBaseWindow> window = Instantiate(layout, m_Container);
    window->GetSceneObject().SetName(name);
    window->GetSceneObject().SetLocalScale(Vec3(1));
    return window;
}

Ref<UIBaseWindow> WindowsStack::OpenWindow(const std::string& name, Any context, bool clearScreen, bool unasked,
                                           int askedInFrame)
{
    const Ref<UIBaseWindow> window = CreateWindowInstance(name);
    if (!window)
        return nullptr;
    window->SetRequest(unasked, askedInFrame);
    const Ref<UIBaseWindow> below = GetTopWindow();
    m_Windows.push_back(window);
    window->OnClose.Add(this, &WindowsStack::Invalidate);
    window->Open(std::move(context), (below ? below->Layer() : kBaseLayer) + 1,
                 (below ? below->ScreenNumber() : 0) + (clearScreen ? 1 : 0));
    Invalidate();
    OnWindowCreate.RaiseGuarded(window);
    return window;
}

void WindowsStack::Refresh()
{
    if (!std::exchange(m_RefreshFlag, false))
        return;
    DestroyClosedWindows();
    for (const Ref<UIBaseWindow>& window : m_Windows)
        window->SetCameraActive(IsOnVisibleScreen(*window));
    UpdateFocus();
    UpdateHudAndBlur();
    PutAwayCoveredParts();
}

bool WindowsStack::IsOnVisibleScreen(const UIBaseWindow& window) const
{
    return window.ScreenNumber() == m_Windows.back()->ScreenNumber();
}

void WindowsStack::DestroyClosedWindows()
{
    // Sought afresh each time: a subscriber may close further windows.
    while (const Ref<UIBaseWindow> closed =
               FindBy(std::views::reverse(m_Windows), &UIBaseWindow::State, WindowState::Closed))
    {
        const bool wasOnTop = closed == m_Windows.back();
        closed->DestroyObject();
        std::erase(m_Windows, closed);
        m_LastClosedAt = Time::RealTime();
        m_LastClosedInFrame = Time::FrameCount();
        // The player who put away a window by a tap outside it had the one beneath it in sight, on the same screen:
        // his next tap outside is his wish to put that one away too.
        m_InSightBeneath = wasOnTop && closed->WentByATapOutside() && !m_Windows.empty() &&
                                   m_Windows.back()->ScreenNumber() == closed->ScreenNumber()
                               ? m_Windows.back()
                               : nullptr;
        OnWindowDestroy.RaiseGuarded(closed);
    }
}

void WindowsStack::UpdateFocus()
{
    const Ref<UIBaseWindow> top = GetTopWindow();
    for (const Ref<UIBaseWindow>& window : std::vector(m_Windows))
        if (window != top)
            window->Defocus();
    if (!top)
        return;
    // The player may not have seen it yet where the game put it up by itself, unasked, or where it comes on top as
    // another has just closed: uncovered, unless he had it in sight beneath the one he put away, or asked for before
    // that one went. One that he asked for himself since then, by a tap of his own, he has seen coming.
    const bool afterAClose = Time::RealTime() - m_LastClosedAt < UIBaseWindow::kSettleTime;
    const bool mayBeUnseen = top->WasFocusedBefore()
                                 ? afterAClose && top != m_InSightBeneath
                                 : top->CameUnasked() || (afterAClose && top->AskedInFrame() <= m_LastClosedInFrame);
    top->Focus(mayBeUnseen);
    OnWindowFocus.RaiseGuarded(top);
}

void WindowsStack::PutAwayCoveredParts()
{
    for (const Ref<SceneObject>& part : std::exchange(m_CoveredParts, {}))
        if (part)
            part->SetActive(true);
    const auto putAway = [&](const Ref<SceneObject>& part) {
        part->SetActive(false);
        m_CoveredParts.push_back(part);
    };
    // Only the top window takes taps, so a red button of a window beneath, where the window above puts its own on it,
    // would only show two where one closes; and the header of a window beneath, where the frame of a window above
    // covers part of it, would show its rings and ends round the header above, as if they belonged to it.
    std::vector<Rect> closeButtons, frames;
    for (const Ref<UIBaseWindow>& window : std::views::reverse(m_Windows))
    {
        const Ref<Camera> camera = window->WindowCamera();
        if (!window->IsOpen() || !IsOnVisibleScreen(*window) || !camera)
            continue;
        const SceneObject& root = window->GetSceneObject();
        const auto onScreen = [&](const SceneObject& part) {
            return camera->WorldToScreen(AbsoluteWidgetBounds(part));
        };
        const auto covered = [](const std::vector<Rect>& above, const Rect& area) {
            return std::ranges::any_of(above, [&](const Rect& upper) { return upper.Overlaps(area); });
        };
        if (const Ref<SceneObject> close = root.FindDescendant("Close"); close && close->IsActiveInHierarchy())
        {
            if (const Rect area = onScreen(*close); covered(closeButtons, area))
                putAway(close);
            else
                closeButtons.push_back(area);
        }
        for (const std::string_view name : {"Caption", "TopPanel", "StorageTopPanel"})
            if (const Ref<SceneObject> header = root.FindChild(name);
                header && header->IsActiveInHierarchy() && covered(frames, onScreen(*header)))
                putAway(header);
        if (const Ref<SceneObject> frame = root.FindChild("Frame"))
            frames.push_back(onScreen(*frame));
    }
}

void WindowsStack::UpdateHudAndBlur() const
{
    const auto anyVisible = [&](bool (UIBaseWindow::*flag)() const) {
        return std::ranges::any_of(m_Windows,
                                   [&](const auto& window) { return IsOnVisibleScreen(*window) && (*window.*flag)(); });
    };
    GUIManager& gui = *GUIManager::Instance();
    gui.SetTopHudVisibility(!anyVisible(&UIBaseWindow::HideTopHud));
    gui.SetBottomHudVisibility(!anyVisible(&UIBaseWindow::HideBottomHud) &&
                               !std::ranges::any_of(m_Windows, [&](const auto& window) {
                                   return IsOnVisibleScreen(*window) && CoversBottomHud(*window);
                               }));
    gui.SetLeftHudVisibility(!anyVisible(&UIBaseWindow::HideLeftHud));
    // The list of running contracts stands where windows open, and no window needs it.
    gui.SetRightHudVisibility(m_Windows.empty());
    // Nor would the list of resources under the top bar stand over a window: it folds, and stays so.
    if (!m_Windows.empty())
        if (const Ref<UITopHud> top = gui.TopHud())
            top->FoldResourceList();
    if (anyVisible(&UIBaseWindow::EnableBlur))
        gui.ShowBlur(!anyVisible(&UIBaseWindow::HideHud));
    else
        gui.HideBlur();
}
