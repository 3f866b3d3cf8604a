/*
 * Records the event and its context before any handler runs, then calls that event's listeners,
 * and after them the listeners to all events.
 */
#include "game/quests/GlobalEventManager.h"

void GlobalEventManager::RiseEvent(GlobalEvent globalEvent, Any context)
{
    if (globalEvent == GlobalEvent::ShowWindow && m_LastGlobalEvent == globalEvent && context == m_LastEventContext)
        return;
    m_LastGlobalEvent = globalEvent;
    m_LastEventContext = context;
    m_Actions.at(static_cast<std::size_t>(globalEvent))(globalEvent, context);
    m_GlobalActions(globalEvent, context);
}
