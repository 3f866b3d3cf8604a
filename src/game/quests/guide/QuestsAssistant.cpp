#include "game/quests/guide/QuestsAssistant.h"

#include "base/Ranges.h"
#include "game/core/util/DelayedActionController.h"
#include "game/gui/windows/WindowsManager.h"
#include "game/quests/QuestManager.h"
#include "game/quests/QuestTask.h"
#include "game/tutorial/engine/TutorialManager.h"
#include "game/world/routes/RouteManager.h"

namespace
{
constexpr float kDelay = 0.5f;

bool IsFollowed(Ref<Quest> quest)
{
    return quest->ItemData()->m_Plot && quest->Category() != QuestCategory::Dialog && quest->PrimaryTask();
}
} // namespace

void QuestsAssistant::OnInstanceStart()
{
    After(Seconds(kDelay), [this] { Subscribe(); });
}

void QuestsAssistant::Subscribe()
{
    QuestManager::Instance()->ActualQuestsChanged.Add(this, &QuestsAssistant::OnActualQuestsChanged);
    WindowsManager::Instance()->OnWindowCreate.Add(this, &QuestsAssistant::HandleOnWindowOpen);
    TutorialManager::Instance()->TutorialStarted.Add(this, &QuestsAssistant::HandleTutorialStarted);
    TutorialManager::Instance()->TutorialCompleted.Add(this, &QuestsAssistant::HandleTutorialCompleted);
    m_HaveTutorial = TutorialManager::Instance()->ActiveTutorial() != nullptr;
    RouteManager::Instance()->SelectionModeActivated.Add(this, &QuestsAssistant::HandleSelectionModeActivated);
    OnActualQuestsChanged(QuestManager::Instance()->ActualQuests());
}

void QuestsAssistant::HandleSelectionModeActivated()
{
    After(Seconds(kDelay), [this] { CheckAndShowGuide(); });
}

void QuestsAssistant::CheckAndShowGuide()
{
    // A guide that was asked for may wait a few frames to start, as that of a resource does: a window that the player
    // opens meanwhile, such as the one that guide leads to, must not have the guides of all quests shown over it.
    if (!m_HaveActiveQueue && !m_HaveTutorial && !DelayedActionController::Instance()->IsWaiting())
        ShowGuide();
}

void QuestsAssistant::ShowGuide()
{
    // NOLINTNEXTLINE(modernize-loop-convert): by index, since a guide may have the list rebuilt
    for (std::size_t index = 0; index < m_ActiveQuests.size(); ++index)
    {
        // Held, because a guide may have the list rebuilt.
        const Ref<Quest> quest = m_ActiveQuests[index];
        const auto task = quest && quest->State() == QuestState::Active ? quest->PrimaryTask() : nullptr;
        if (!task)
        {
            m_showGuideAfterChangeQuest = true;
            return OnActualQuestsChanged(QuestManager::Instance()->ActualQuests());
        }
        task->ShowGuide();
    }
}

void QuestsAssistant::OnActualQuestsChanged(const std::vector<Ref<Quest>>& quests)
{
    // A copy: the manager hands out its live list.
    const std::vector<Ref<Quest>> actual = quests; // NOLINT(performance-unnecessary-copy-initialization)
    m_ActiveQuests.clear();
    const auto before = std::exchange(m_ActiveQuestsDict, {});
    for (const auto& quest : actual)
    {
        if (!IsFollowed(quest))
            continue;
        m_ActiveQuests.push_back(quest);
        const auto task = quest->PrimaryTask();
        const auto known = before.find(quest->ItemId());
        if (m_showGuideAfterChangeQuest && quest->State() == QuestState::Active && known != before.end() &&
            known->second != task->ItemId())
            task->ShowGuide();
        m_ActiveQuestsDict[quest->ItemId()] = task->ItemId();
    }
    m_showGuideAfterChangeQuest = false;
}
