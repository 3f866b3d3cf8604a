#pragma once

#include "game/core/BaseManager.h"

#include <deque>

class PushMessage;
class UIMessageItem;

/// Queues the messages of the message bar, and shows them one by one while the player looks at the bare map. In a
/// level without an interface they stay in the queue.
class MessageManager final : public Manager<MessageManager>
{
public:
    static constexpr float AUTOHIDE_DELAY = 3;

    /// Replaces a waiting message with the same id, of whatever kind.
    void EnqueueMessage(Ptr<PushMessage> message);
    /// Withdraws a message whose reason has gone away, waiting or on show.
    void DiscardMessage(int contextItemId);
    [[nodiscard]] const std::deque<Ptr<PushMessage>>& MessageQueue() const { return m_MessageQueue; }

    /// Holds them back until EnableMessages().
    void PauseMessages();
    /// Drops them, also new ones, until EnableMessages(); errors wait.
    void DisableMessages();
    void EnableMessages();
    void HideMessage();
    void ShowNextMessage();

    void Init() override;
    void OnInstanceStart() override;

private:
    [[nodiscard]] bool AcceptsMessage(const PushMessage& message) const;
    void DropMessages();
    /// Hides the shown message once it has stood in view for `AUTOHIDE_DELAY`.
    Routine HideAfterItShowed();
    bool RemoveWaiting(int itemId);

    bool m_Pause = false;
    bool m_Enabled = true;
    std::deque<Ptr<PushMessage>> m_MessageQueue;
    Ref<UIMessageItem> m_MessageItem;
    Ref<RunningRoutine> m_AutoHide;
};
