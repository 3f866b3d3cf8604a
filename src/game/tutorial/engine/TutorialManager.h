#pragma once

#include "game/common/IStorable.h"
#include "game/common/ITickable.h"
#include "game/core/BaseManager.h"
#include "game/tutorial/engine/Tutorial.h"

#include <optional>

/// Decides when a tutorial runs: watches this map's start conditions (a quest that becomes active, a window that comes
/// on top), runs one tutorial at a time, offers the skip button when a phase lingers, and keeps the ids of the
/// tutorials that have finished on this map. It also hosts the routines of the phases.
class TutorialManager final : public Manager<TutorialManager>, public IStorable, public ITickable
{
public:
    /// Seconds in one phase before a skippable tutorial offers the skip button.
    static constexpr float SKIP_TIME_THRESHOLD = 15;

    struct TutorialStartConditionQuest
    {
        int m_QuestItemId;
        int m_TutorialId;
    };
    struct TutorialStartConditionWindow
    {
        std::string m_WindowName;
        int m_TutorialId;
    };

    Event<Ref<Tutorial>> TutorialStarted, TutorialCompleted;

    /// Dropped while one runs, and for an unknown id.
    void StartTutorial(int tutorialId);
    void DiscardActiveTutorial();
    [[nodiscard]] bool IsTutorialCompleted(int tutorialId) const;
    [[nodiscard]] bool IsFirstTutorialCompleted() const;
    /// The lesson that this map opens with, which frames the map itself until it is done: the first tutorial on the
    /// main map, an event's own lesson on its map; none on a race's.
    [[nodiscard]] static std::optional<int> OpeningTutorial();
    /// Null while none runs.
    [[nodiscard]] Ref<Tutorial> ActiveTutorial() const { return m_ActiveTutorial; }
    [[nodiscard]] bool TutorialsEnabled() const { return m_TutorialsEnabled; }
    void SetTutorialsEnabled(bool enabled) { m_TutorialsEnabled = enabled; }
    /// In the order in which they finished, with repeats.
    [[nodiscard]] const std::vector<int>& CompletedTutorials() const { return m_Completed; }

    void Store(Dictionary& data) override;
    bool Restore(const Dictionary& data) override;
    void Tick(float deltaTime) override;
    void OnInstanceStart() override;

private:
    void BuildStartConditions();
    void CheckQuestConditions();
    void CheckWindowConditions();
    void HoldInputForComingTutorial();
    void OnPhaseStarted();
    void OnSkipButtonClicked();
    void OnTutorialFinished(Ref<Tutorial> tutorial);

    Ptr<Tutorial> m_ActiveTutorial;
    bool m_TutorialsEnabled = true;
    std::vector<int> m_Completed;
    std::vector<TutorialStartConditionQuest> m_QuestConditions;
    std::vector<TutorialStartConditionWindow> m_WindowConditions;
    bool m_CheckQuests = false;
    bool m_CheckWindows = false;
    bool m_HoldsInput = false;
    float m_PhaseStartTime = 0;
};
