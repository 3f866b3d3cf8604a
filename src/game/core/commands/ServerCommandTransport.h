#pragma once

#include "game/core/BaseManager.h"

/// Sends the server commands, one at a time. TODO(commands)
class ServerCommandTransport final : public Manager<ServerCommandTransport>
{};
