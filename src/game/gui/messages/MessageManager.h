#pragma once

#include "game/core/BaseManager.h"

class PushMessage;

/// Keeps the messages of the message bar. TODO(messages)
class MessageManager final : public Manager<MessageManager>
{
public:
    void EnqueueMessage(Ptr<PushMessage> message) {}
    void DiscardMessage(int contextItemId) {}
};
