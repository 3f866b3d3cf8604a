#pragma once

#include "game/core/BaseManager.h"

/// Signs in to the game service of the iOS build. TODO(game-services)
class GameCenterManager final : public Manager<GameCenterManager>
{};
