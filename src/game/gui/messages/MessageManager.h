#pragma once

#include "game/core/BaseManager.h"

/// Keeps the messages of the message bar. TODO(messages)
class MessageManager final : public Manager<MessageManager>
{};
