#pragma once

#include "game/core/BaseManager.h"

#include <array>

/// A change of what the player looks at. Each comment names the context that travels with it.
enum class GlobalEvent
{
    ShowGlobalMap = 0,
    /// The CityScreen.
    ShowCityScreen = 1,
    /// The UIBaseWindow now on top.
    ShowWindow = 2,
    /// The PendingWindowProfile, before it is known whether the window will open.
    CreatingWindow = 3,
    ActivateSelectionRoute = 4,
    EventCount = 5
};

/// Announces every change of view to the guide and the tutorial.
class GlobalEventManager final : public Manager<GlobalEventManager>
{
public:
    template <class T, class Handler>
    void RegisterCallBack(GlobalEvent globalEvent, T* receiver, Handler handler)
    {
        m_Actions.at(static_cast<std::size_t>(globalEvent)).Add(receiver, std::move(handler));
    }
    template <class T>
    void UnregisterCallBack(GlobalEvent globalEvent, T* receiver)
    {
        m_Actions.at(static_cast<std::size_t>(globalEvent)).RemoveAll(receiver);
    }
    template <class T, class Handler>
    void RegisterAllEventsCallBack(T* receiver, Handler handler)
    {
        m_GlobalActions.Add(receiver, std::move(handler));
    }
    template <class T>
    void UnregisterAllEventsCallBack(T* receiver)
    {
        m_GlobalActions.RemoveAll(receiver);
    }

    /// A window that is announced twice in a row is heard once.
    void RiseEvent(GlobalEvent globalEvent, Any context = {});

    [[nodiscard]] GlobalEvent LastGlobalEvent() const { return m_LastGlobalEvent; }
    [[nodiscard]] const Any& LastEventContext() const { return m_LastEventContext; }

private:
    std::array<Event<GlobalEvent, Any>, static_cast<std::size_t>(GlobalEvent::EventCount)> m_Actions;
    Event<GlobalEvent, Any> m_GlobalActions;
    GlobalEvent m_LastGlobalEvent = GlobalEvent::ShowGlobalMap;
    Any m_LastEventContext;
};
