#pragma once

#include "game/core/BaseManager.h"

/// Signs in to the game service of the Amazon build. TODO(game-services)
class AmazonGameCircleManager final : public Manager<AmazonGameCircleManager>
{};
