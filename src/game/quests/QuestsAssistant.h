#pragma once

#include "game/core/BaseManager.h"

/// Points an idle player at the next task. TODO(quests)
class QuestsAssistant final : public Manager<QuestsAssistant>
{};
