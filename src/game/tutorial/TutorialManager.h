/*
 * Keeps the running tutorial in an owning Ptr and hands it out as a Ref, so a caller of
 * ActiveTutorial() has to test the answer for null and should ask again rather than keep it past
 * the tutorial's end.
 */
#pragma once

#include "game/common/IStorable.h"
#include "game/common/ITickable.h"
#include "game/core/BaseManager.h"

class Tutorial;

/// Decides when a tutorial runs. TODO(tutorial)
class TutorialManager final : public Manager<TutorialManager>, public KeptSection, public ITickable
{
public:
    Event<Ref<Tutorial>> TutorialStarted, TutorialCompleted;

    void StartTutorial(int tutorialId) {}
    [[nodiscard]] bool IsTutorialCompleted(int tutorialId) const { return false; }
    /// Null while none runs.
    [[nodiscard]] Ref<Tutorial> ActiveTutorial() const { return m_ActiveTutorial; }
    [[nodiscard]] bool IsFirstTutorialCompleted() const { return false; }
    void DiscardActiveTutorial() {}
    void Tick(float deltaTime) override {}

private:
    Ptr<Tutorial> m_ActiveTutorial;
};
