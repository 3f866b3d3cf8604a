#pragma once

#include "game/core/BaseManager.h"

/// Stands for the game service of the iOS build, which this game does not use: registered like every manager, it
/// does nothing.
class GameCenterManager final : public Manager<GameCenterManager>
{};
