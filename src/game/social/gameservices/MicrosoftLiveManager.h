#pragma once

#include "game/core/BaseManager.h"

/// Signs in to the game service of the Windows build. TODO(game-services)
class MicrosoftLiveManager final : public Manager<MicrosoftLiveManager>
{};
