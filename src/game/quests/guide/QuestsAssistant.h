#pragma once

#include "base/OrderedMap.h"
#include "game/core/BaseManager.h"

class Quest;

/// Shows the guides of the plot quests unasked, whenever a window opens or the player starts to choose a route. It
/// never interrupts a tutorial or a guide that is under way.
class QuestsAssistant final : public Manager<QuestsAssistant>
{
public:
    void QueueStart() { m_HaveActiveQueue = true; }
    void QueueCanceled() { m_HaveActiveQueue = false; }
    void QueueEnded() { m_HaveActiveQueue = false; }

private:
    bool m_HaveActiveQueue = false;
};
