#include "game/quests/guide/QuestsAssistant.h"

#include "base/Ranges.h"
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
    QuestManager::Instance()->ActualQuestsChanged.Add(this, [this] { Refresh(false); });
    WindowsManager::Instance()->OnWindowCreate.Add(this, &QuestsAssistant::CheckAndShowGuide);
    RouteManager::Instance()->SelectionModeActivated.Add(
        this, [this] { After(Seconds(kDelay), [this] { CheckAndShowGuide(); }); });
    Refresh(false);
}

void QuestsAssistant::CheckAndShowGuide()
{
    if (!m_HaveActiveQueue && !TutorialManager::Instance()->ActiveTutorial())
        ShowGuide();
}

void QuestsAssistant::ShowGuide()
{
    // A copy, because a guide may have the quests refreshed.
    for (const auto& quest : std::vector(m_ActiveQuests))
    {
        if (!quest || quest->State() != QuestState::Active)
            return Refresh(true);
        quest->PrimaryTask()->ShowGuide();
    }
}

void QuestsAssistant::Refresh(bool showChangedTasks)
{
    m_ActiveQuests = Filtered(QuestManager::Instance()->ActualQuests(), IsFollowed);
    const auto before = std::exchange(m_ActiveQuestsDict, {});
    for (const auto& quest : std::vector(m_ActiveQuests))
    {
        const auto task = quest->PrimaryTask();
        m_ActiveQuestsDict[quest->ItemId()] = task->ItemId();
        const auto known = before.find(quest->ItemId());
        const bool hasChanged = known != before.end() && known->second != task->ItemId();
        if (showChangedTasks && hasChanged && quest->State() == QuestState::Active)
            task->ShowGuide();
    }
}
