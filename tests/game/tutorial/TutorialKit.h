#pragma once

#include "game/tutorial/engine/TutorialBuilder.h"
#include "game/tutorial/engine/TutorialManager.h"
#include "game/tutorial/engine/TutorialPhase.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

/// A phase that writes what happens to it into a log, and completes at once when it is told how, or else when a
/// test calls Complete(). `onStart` runs inside OnStarted().
class LoggedPhase final : public TutorialPhase
{
public:
    LoggedPhase(std::string name, std::string& log, std::optional<bool> atStart = {}, Action onStart = {})
        : m_Name(std::move(name)), m_Log(log), m_AtStart(atStart), m_OnStart(std::move(onStart))
    {}

    using TutorialPhase::After;

private:
    void OnStarted() override
    {
        m_Log += m_Name + " starts, ";
        if (m_OnStart)
            m_OnStart();
        if (m_AtStart)
            Complete(*m_AtStart);
    }
    void OnCompleted() override { m_Log += m_Name + " ends, "; }

    std::string m_Name;
    std::string& m_Log;
    std::optional<bool> m_AtStart;
    Action m_OnStart;
};

/// Yields the phases in turn, noting in the log when it makes each, and a null phase for each null given.
inline PhaseSource PhasesOf(std::vector<Ptr<TutorialPhase>> phases, std::string* log = nullptr)
{
    for (Ptr<TutorialPhase>& phase : phases)
    {
        if (log)
            *log += "next, ";
        co_yield std::move(phase);
    }
}

/// The class of every phase that a script makes, until it ends or has made more than any script should.
inline std::vector<std::string> PhaseKinds(PhaseSource& script)
{
    std::vector<std::string> kinds;
    while (const std::optional<Ptr<TutorialPhase>> phase = script.Next())
    {
        EXPECT_TRUE(*phase) << "a null phase after " << kinds.size();
        kinds.push_back(*phase ? (*phase)->ClassName() : "none");
        if (kinds.size() > 200)
            break;
    }
    return kinds;
}

/// Stands in a script of the test's own for a tutorial id while it lives.
class ScopedScript
{
public:
    ScopedScript(int tutorialId, TutorialBuilder::Script script)
        : m_Id(tutorialId), m_Replaced(TutorialBuilder::SetScript(tutorialId, std::move(script)))
    {}
    ~ScopedScript() { TutorialBuilder::SetScript(m_Id, std::move(m_Replaced)); }
    ScopedScript(const ScopedScript&) = delete;
    ScopedScript& operator=(const ScopedScript&) = delete;

private:
    int m_Id;
    TutorialBuilder::Script m_Replaced;
};

/// Ends a tutorial that the shipped plot has started by itself, so that a test's own can run. True when there was one,
/// whose failed phase the test then expects in the log.
inline bool DiscardShippedTutorial()
{
    if (!TutorialManager::Instance()->ActiveTutorial())
        return false;
    TutorialManager::Instance()->DiscardActiveTutorial();
    return true;
}
