#pragma once

// What nearly every window's .cpp needs, and the steps that recur in them. See docs/windows.md.

#include "engine/scene/Fields.h"
#include "game/content/LocMan.h"
#include "game/gui/controls/buttons/UIBaseButton.h"
#include "game/gui/windows/UIBaseWindow.h"
#include "game/gui/windows/UIWindowCaption.h"
#include "game/gui/windows/WindowsManager.h"
#include "toolkit/widgets/UILabel.h"

// Each of these passes over a part that the layout leaves out.

/// `handler` is a method of the receiver or a lambda.
template <class T, class Handler>
void OnTap(T* receiver, Ref<UIBaseButton> button, Handler handler)
{
    if (button)
        button->OnButtonClick.Add(receiver, std::move(handler));
}

void CloseOnTap(UIBaseWindow* window, std::initializer_list<Ref<UIBaseButton>> buttons);
/// For a close button by which the player also turns down the guide.
void CancelGuideAndCloseOnTap(UIBaseWindow* window, Ref<UIBaseButton> button);

/// Wins over a text key that the layout gives the label, which a plain SetText() in OnOpened() does not.
void ShowText(Ref<UILabel> label, std::string_view text);
void ShowText(Ref<UIWindowCaption> caption, std::string_view text);

/// The text of a key, formatted with the arguments.
template <class Label, class... Args>
void ShowTextKey(const Label& label, std::string_view key, const Args&... arguments)
{
    if constexpr (sizeof...(Args) == 0)
        ShowText(label, LocMan::GetStr(key));
    else
        ShowText(label, LocMan::GetStrFormat(key, arguments...));
}

/// Like Bind(), but the callback also does nothing once the window has closed, which is a little before it is gone.
template <std::derived_from<UIBaseWindow> T, class Handler>
[[nodiscard]] auto WhileOpen(T* window, Handler handler)
{
    return [target = Ref<T>(window), call = Bind(window, std::move(handler))](const auto&... args) {
        if (target && target->IsOpen())
            call(args...);
    };
}

/// Subscribes to an event of the game for as long as the window is open; OnClosed() has nothing to undo.
template <std::derived_from<UIBaseWindow> T, class Handler, class... Args>
void Listen(T* window, Event<Args...>& event, Handler handler)
{
    event.Add(window, WhileOpen(window, std::move(handler)));
}

/// Closes the window when, after any of the events, its subject is no longer in the state that it is about:
/// `CloseUnless(this, [this] { return m_Mine->IsBuilding(); }, m_Mine->StateChange, OnFocus)`.
template <class Condition, class... Events>
void CloseUnless(UIBaseWindow* window, Condition stillHolds, Events&... events)
{
    const auto check = [=] {
        if (!stillHolds())
            window->Close();
    };
    (Listen(window, events, check), ...);
}

namespace detail
{
void ShowAsChild(SceneObject& child, int index);
void LayOut(SceneObject& container);
} // namespace detail

/// Replaces the children of a container by one copy of `original` for each entry, in order, and lays out its grid if it
/// has one. `original` is a component on a template, or on a switched-off object elsewhere in the layout.
template <class Handle, class Range, class Fill>
void RebuildChildren(SceneObject& container, const Handle& original, Range&& entries, Fill fill)
{
    container.DestroyChildren();
    for (int index = 0; auto&& entry : entries)
    {
        const auto child = Instantiate(original, container);
        detail::ShowAsChild(child->GetSceneObject(), index++);
        std::invoke(fill, *child, entry);
    }
    detail::LayOut(container);
}
