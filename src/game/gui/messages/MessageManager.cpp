/*
 * Queues messages and shows them one at a time in a single strip above the map. EnqueueMessage
 * adds to the queue, and ShowNextMessage takes the front one when nothing stands in the way. A
 * timer hides the strip again, and the end of its hide animation asks for the next message.
 * Windows, camera mode and the player's setting also hide the strip or restart the queue.
 */
#include "game/gui/messages/MessageManager.h"

#include "engine/Frame.h"
#include "engine/scene/Scenes.h"
#include "game/content/DynamicContentProvider.h"
#include "game/core/GameManager.h"
#include "game/core/GameSettingsManager.h"
#include "game/gui/messages/PushMessage.h"
#include "game/gui/messages/UIMessageItem.h"
#include "game/gui/windows/WindowsManager.h"
#include "toolkit/widgets/UIPanel.h"

namespace
{
/// From the top of the screen to just below its bottom.
constexpr Vec3 kPanelPosition{0, -1600, -300};
} // namespace

// Without the HUD layer no strip is made, and m_MessageItem stays null; the other methods test for
// that.
void MessageManager::Init()
{
    const Ref<SceneObject> layer = Scenes::FindObject("TopHudLayer");
    if (!layer)
        return;
    const auto original = DynamicContentProvider::Load<UIMessageItem>("Prefabs/GUI/Windows/GridItems/MessageItem");
    const Ref<SceneObject> panel = SceneObject::Create("MessagePanel", layer);
    panel->SetLayer(original->GetSceneObject().Layer());
    panel->SetLocalPosition(kPanelPosition);
    panel->AddComponent<UIPanel>();
    m_MessageItem = Instantiate(original, panel);
}

void MessageManager::OnInstanceStart()
{
    if (m_MessageItem)
        m_MessageItem->HideAnimationComplete.Add(this, &MessageManager::ShowNextMessage);
    WindowsManager::Instance()->OnLastWindowDestroy.Add(this, &MessageManager::ShowNextMessage);
    WindowsManager::Instance()->OnWindowCreate.Add(this, &MessageManager::HideMessage);
    GameSettingsManager::Instance()->MessagesSettingChange.Add(
        this, [this](bool show) { show ? ShowNextMessage() : DropMessages(); });
    GameManager::Instance()->OnMainCameraModeChange.Add(
        this, [this](MainCameraMode mode) { mode == MainCameraMode::Map ? ShowNextMessage() : HideMessage(); });
}

bool MessageManager::AcceptsMessage(const PushMessage& message) const
{
    // A fault of the game is told whatever the setting, and waits out a tutorial rather than being dropped.
    return message.m_IsError || (m_Enabled && GameSettingsManager::Instance()->ShowMessages());
}

void MessageManager::EnqueueMessage(Ptr<PushMessage> message)
{
    if (!AcceptsMessage(*message))
        return;
    // A newer message replaces a waiting one with the same id and goes to the back: 5, 7 followed
    // by a new 5 becomes 7, 5.
    RemoveWaiting(message->m_itemID);
    m_MessageQueue.push_back(std::move(message));
    ShowNextMessage();
}

bool MessageManager::RemoveWaiting(int itemId)
{
    return std::erase_if(m_MessageQueue, [&](const auto& waiting) { return waiting->m_itemID == itemId; }) > 0;
}

void MessageManager::DiscardMessage(int contextItemId)
{
    if (RemoveWaiting(contextItemId) || !m_MessageItem)
        return;
    if (const Ptr<PushMessage>& shown = m_MessageItem->DisplayingPushMessage; shown && shown->m_itemID == contextItemId)
        HideMessage();
}

void MessageManager::ShowNextMessage()
{
    const bool mapIsBare = GameManager::Instance()->GetMainCameraMode() == MainCameraMode::Map &&
                           !WindowsManager::Instance()->ActiveWindow();
    // Show comes last because it has an effect. If it refuses, the message stays at the front for
    // a later attempt.
    if (m_MessageQueue.empty() || !m_MessageItem || m_Pause || !m_Enabled || !AcceptsMessage(*m_MessageQueue.front()) ||
        !mapIsBare || !m_MessageItem->Show(m_MessageQueue.front()))
        return;
    m_MessageQueue.pop_front();
    // The timer of the previous message must stop, or it would hide the new one too early.
    StopRoutine(m_AutoHide);
    m_AutoHide = StartRoutine(HideAfterItShowed());
}

Routine MessageManager::HideAfterItShowed()
{
    // A strip put by for the settings drawer is out of sight: its time starts again in full once it is back.
    constexpr auto kDelay = static_cast<double>(AUTOHIDE_DELAY);
    double until = Time::PreciseGameTime() + kDelay;
    co_await WaitUntil([this, &until] {
        if (m_MessageItem && m_MessageItem->IsHeldBack())
            until = Time::PreciseGameTime() + kDelay;
        return Time::PreciseGameTime() >= until;
    });
    HideMessage();
}

void MessageManager::HideMessage()
{
    if (m_MessageItem)
        m_MessageItem->Hide();
}

// Waiting errors survive and are shown once messages can appear again.
void MessageManager::DropMessages()
{
    std::erase_if(m_MessageQueue, [](const auto& waiting) { return !waiting->m_IsError; });
    HideMessage();
}

// Unlike DisableMessages, this keeps the queue and still accepts new messages.
void MessageManager::PauseMessages()
{
    m_Pause = true;
    HideMessage();
}

void MessageManager::DisableMessages()
{
    m_Enabled = false;
    DropMessages();
}

void MessageManager::EnableMessages()
{
    // Lifts both a pause and a disabling, whichever was in force.
    m_Pause = false;
    m_Enabled = true;
    ShowNextMessage();
}
