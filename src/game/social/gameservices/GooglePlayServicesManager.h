#pragma once

#include "game/core/BaseManager.h"

/// Signs in to the game service of the Android build. TODO(game-services)
class GooglePlayServicesManager final : public Manager<GooglePlayServicesManager>
{};
