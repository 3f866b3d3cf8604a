#pragma once

#include "game/core/BaseManager.h"

#include <map>

class Quest;
class Tutorial;
class UIBaseWindow;

/// Shows the guides of the plot quests unasked, whenever a window opens or the player starts to choose a route. It
/// never interrupts a tutorial or a guide that is under way.
class QuestsAssistant final : public Manager<QuestsAssistant>
{
public:
    // For the ActionQueue.
    void QueueStart() { m_HaveActiveQueue = true; }
    void QueueCanceled() { m_HaveActiveQueue = false; }
    void QueueEnded() { m_HaveActiveQueue = false; }
    [[nodiscard]] bool HaveActiveQueue() const { return m_HaveActiveQueue; }

    /// Each guide replaces the one before, so that of the last quest stays.
    void ShowGuide();
    /// The same, unless a tutorial or a guide is under way, or an action that may start one waits to run.
    void CheckAndShowGuide();

    void OnInstanceStart() override;

private:
    void Subscribe();
    void OnActualQuestsChanged(const std::vector<Ref<Quest>>& quests);
    void HandleOnWindowOpen(Ref<UIBaseWindow>) { CheckAndShowGuide(); }
    void HandleSelectionModeActivated();
    void HandleTutorialStarted(Ref<Tutorial>) { m_HaveTutorial = true; }
    void HandleTutorialCompleted(Ref<Tutorial>) { m_HaveTutorial = false; }

    std::vector<Ref<Quest>> m_ActiveQuests;
    /// From the item of each of them to that of its primary task, as of the last refresh.
    std::map<int, int> m_ActiveQuestsDict;
    bool m_HaveActiveQueue = false;
    bool m_HaveTutorial = false;
    /// The next refresh shows the guides of the quests whose primary task has changed.
    bool m_showGuideAfterChangeQuest = false;
};
