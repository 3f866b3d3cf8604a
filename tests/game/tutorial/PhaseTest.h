#pragma once

#include "game/tutorial/engine/Tutorial.h"
#include "game/tutorial/phases/WaitPhases.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
#include <vector>

/// A step of a test's own in a script: does something and succeeds.
class PhaseDo final : public TutorialPhase
{
public:
    explicit PhaseDo(std::function<void()> action) : m_Action(std::move(action)) {}

private:
    void OnStarted() override
    {
        m_Action();
        Complete(true);
    }

    std::function<void()> m_Action;
};

/// Plays phases one after another in a real tutorial, as a script would, and notes how each ends. The tutorial leaves
/// the windows and the city screen as they are, and then holds the game locked until the next Play() or Release():
/// its finish would undo what some phases do.
template <class Fixture>
class PhaseTest : public Fixture
{
protected:
    Tutorial& Play(std::vector<Ptr<TutorialPhase>> phases)
    {
        Release();
        m_Hold = Make<PhaseWaitForSeconds>(1e6f);
        phases.push_back(m_Hold);
        m_Kept.insert(m_Kept.end(), phases.begin(), phases.end());
        for (const Ptr<TutorialPhase>& phase : phases)
            phase->Completed.Add(m_Watcher.Get(),
                                 [this](Ref<TutorialPhase> ended, bool success) { m_Outcomes[ended.Get()] = success; });
        m_Tutorial = Make<Tutorial>(1, Script(std::move(phases)));
        m_Tutorial->SetCloseAllWindows(false);
        m_Tutorial->SetCloseCityScreen(false);
        m_Tutorial->Start();
        return *m_Tutorial;
    }
    template <class Phase>
    Phase& Play(Ptr<Phase> phase)
    {
        Play(std::vector<Ptr<TutorialPhase>>{phase});
        return *phase;
    }
    template <class Phase, class... Args>
    Phase& Play(Args&&... args)
    {
        return Play(Make<Phase>(std::forward<Args>(args)...));
    }

    /// Lets the last tutorial finish, if its phases have come to the hold.
    void Release()
    {
        if (m_Hold)
            m_Hold->Complete(true);
    }
    /// Whether the tutorial has come to the hold after the phases that were played.
    [[nodiscard]] bool Holds() const { return m_Hold && m_Hold->IsWorking(); }

    /// None while it has not ended.
    [[nodiscard]] std::optional<bool> Outcome(const TutorialPhase& phase) const
    {
        const auto found = m_Outcomes.find(&phase);
        return found == m_Outcomes.end() ? std::nullopt : std::optional(found->second);
    }
    /// Claims the error that a failure logs.
    void ExpectFailed(const TutorialPhase& phase)
    {
        EXPECT_EQ(Outcome(phase), false) << phase.ClassName();
        this->ExpectError("type=" + phase.ClassName() + " success=False");
    }
    void ExpectSucceeded(const TutorialPhase& phase) const { EXPECT_EQ(Outcome(phase), true) << phase.ClassName(); }
    /// Whether the guard lets its tutorial go on; a refusal's error is claimed.
    template <class Guard, class... Args>
    bool Passes(Args... args)
    {
        const auto& guard = Play<Guard>(args...);
        const std::optional<bool> passed = Outcome(guard);
        if (passed.has_value() && !*passed)
            ExpectFailed(guard);
        return passed.value_or(false);
    }

    Ptr<Tutorial> m_Tutorial;

private:
    struct Watcher final : Object
    {};

    static PhaseSource Script(std::vector<Ptr<TutorialPhase>> phases)
    {
        for (Ptr<TutorialPhase>& phase : phases)
            co_yield phase;
    }

    Ptr<TutorialPhase> m_Hold;
    Ptr<Watcher> m_Watcher = Make<Watcher>();
    /// The tutorial lets go of its phases as it finishes.
    std::vector<Ptr<TutorialPhase>> m_Kept;
    std::map<const TutorialPhase*, bool> m_Outcomes;
};
