/*
 * Runs a Tutorial over short scripts and compares the order of what happens with one expected
 * string. The tutorial's events, the phases' own starts and ends and, where a test hands the log
 * to PhasesOf, the script's steps go into the same m_Log, so one comparison covers the order
 * between them. Phases with a preset outcome end within their own start; the others work on until
 * something completes, discards or fails them.
 */
#include "game/tutorial/engine/Tutorial.h"

#include "game/core/GameManager.h"
#include "game/core/time/LogicTimeManager.h"
#include "game/tutorial/TutorialKit.h"
#include "support/GameTest.h"

namespace
{
/// Tutorials of the test's own phases, with the events of the walk in the log.
class Walk : public GameTest
{
protected:
    Walk() { StartLevel(); }

    Ptr<Tutorial> Start(PhaseSource phases)
    {
        Ptr<Tutorial> tutorial = Make<Tutorial>(1, std::move(phases));
        // The listeners go on before Start(), because a script whose phases end at once runs to
        // its finish inside that call.
        tutorial->StartEvent.Add(&Game(), [this] { m_Log += "[start] "; });
        tutorial->FinishEvent.Add(&Game(), [this] { m_Log += "[finish] "; });
        tutorial->PhaseStartEvent.Add(
            &Game(), [this](Ref<Tutorial>, Ref<TutorialPhase> phase) { m_Log += "[phase " + NameOf(phase) + "] "; });
        tutorial->Start();
        return tutorial;
    }

    /// Also notes the phase's own Started event.
    Ptr<LoggedPhase> Phase(std::string name, std::optional<bool> atStart = {}, Action onStart = {})
    {
        Ptr<LoggedPhase> phase = Make<LoggedPhase>(name, m_Log, atStart, std::move(onStart));
        // NameOf looks phases up by address, so a phase that was not made here, or a null one,
        // gives an empty name.
        m_Names[phase.Get()] = name;
        phase->Started.Add(&Game(), [this, name] { m_Log += "[started " + name + "] "; });
        return phase;
    }

    std::string NameOf(const Ref<TutorialPhase>& phase) { return m_Names[phase.Get()]; }
    static bool Locked() { return !LogicTimeManager::Instance()->ContractTimerEnabled(); }

    std::string m_Log;
    std::map<const TutorialPhase*, std::string> m_Names;
};
} // namespace

TEST_F(Walk, AScriptWithoutPhasesLocksAndLetsGoWithinItsStart)
{
    std::string locks;
    const Ptr<Tutorial> tutorial = Make<Tutorial>(1, PhasesOf({}));
    tutorial->StartEvent.Add(&Game(), [&] { locks += Locked() ? "locked " : "free "; });
    tutorial->FinishEvent.Add(&Game(), [&] { locks += Locked() ? "locked" : "free"; });
    tutorial->Start();
    EXPECT_EQ(locks, "locked free");
    EXPECT_EQ(tutorial->State(), TutorialState::Finished);
    tutorial->Start();
    tutorial->Discard();
    EXPECT_EQ(locks, "locked free");
}

TEST_F(Walk, ANullPhaseEndsTheScriptAndWhatFollowsIsNeverMade)
{
    const Ptr<Tutorial> tutorial = Start(PhasesOf({Phase("a", true), nullptr, Phase("b")}, &m_Log));
    // The script is asked twice: the first answer is a, the second is null, which finishes the
    // tutorial without a third request. The events of a follow [finish] because a ended inside its
    // own start, before they were raised.
    EXPECT_EQ(m_Log, "[start] next, a starts, a ends, next, [finish] [started a] [phase a] ");
    EXPECT_EQ(tutorial->State(), TutorialState::Finished);
    EXPECT_FALSE(tutorial->CurrentPhase());
}

TEST_F(Walk, APhaseThatEndsWithinItsStartLetsTheNextOneBeginFirst)
{
    const Ptr<Tutorial> tutorial = Start(PhasesOf({Phase("a", true), Phase("b", true), Phase("c")}));
    // Starting is nested: a ends in its start, which starts b, which ends and starts c. The events
    // follow as the calls return, so c's come first and a's last, and the late ones must not make
    // a or b current again.
    EXPECT_EQ(m_Log, "[start] a starts, a ends, b starts, b ends, c starts, [started c] [phase c] [started b] "
                     "[phase b] [started a] [phase a] ");
    EXPECT_EQ(NameOf(tutorial->CurrentPhase()), "c");
}

TEST_F(Walk, APhaseEndsOnceAndItsTimersDieWithIt)
{
    const Ptr<LoggedPhase> a = Phase("a"), b = Phase("b");
    const Ptr<Tutorial> tutorial = Start(PhasesOf({a, b, Phase("c")}));
    a->Complete(true);
    a->Complete(true);
    b->After(1, [&] { b->Complete(true); });
    EXPECT_EQ(NameOf(tutorial->CurrentPhase()), "b");
    tutorial->Discard();
    // The clock runs past b's timer, yet the log holds a single "b ends", the one from Discard().
    RunFor(2);
    EXPECT_EQ(m_Log,
              "[start] a starts, [started a] [phase a] a ends, b starts, [started b] [phase b] b ends, [finish] ");
    EXPECT_EQ(a->State(), TutorialPhaseState::Completed);
    ExpectError("type=LoggedPhase success=False");
}

TEST_F(Walk, AFailedPhaseEndsTheTutorialAndNothingAfterItIsMade)
{
    const Ptr<LoggedPhase> a = Phase("a");
    const Ptr<Tutorial> tutorial = Start(PhasesOf({a, Phase("b")}, &m_Log));
    a->Complete(false);
    EXPECT_EQ(m_Log, "[start] next, a starts, [started a] [phase a] a ends, [finish] ");
    EXPECT_TRUE(Logged("TutorialPhase::Complete type=LoggedPhase success=False"));
    ExpectError("success=False");
    EXPECT_FALSE(Locked());
}

// What a phase or the script throws while a phase is being made or started must not leave the game locked, nor a
// phase at work that would still take a tap: the phase that runs fails.
TEST_F(Walk, AThrowWhileAPhaseStartsFailsTheTutorial)
{
    // The action of the third case needs the very phase it is passed to, which does not exist when
    // the lambda is made; the pointer is filled in before the tutorial starts.
    LoggedPhase* handingOver = nullptr;
    struct Case
    {
        const char* thrower;
        std::function<PhaseSource()> script;
        std::string walk;
        bool phaseFails;
    };
    const Case cases[] = {
        {"the phase", [&] { return PhasesOf({Phase("a", {}, [] { throw std::runtime_error("no such panel"); })}); },
         "[start] a starts, a ends, [finish] ", true},
        {"the script",
         [&] {
             // The phase comes in as a parameter, which the coroutine keeps in its frame; a
             // capture would live in the lambda object, gone once the expression ends, while the
             // script still has to run.
             return [](Ptr<TutorialPhase> first) -> PhaseSource {
                 co_yield first;
                 throw std::runtime_error("no such engine");
             }(Phase("a", true));
         },
         "[start] a starts, a ends, [finish] [started a] [phase a] ", false},
        {"a phase that has handed over to the next",
         [&] {
             // By the time a throws, b is at work, so b is the phase that fails; a has ended
             // already, and its own events are skipped.
             const Ptr<LoggedPhase> a = Phase("a", {}, [&] {
                 handingOver->Complete(true);
                 throw std::runtime_error("no such card");
             });
             handingOver = a.Get();
             return PhasesOf({a, Phase("b")});
         },
         "[start] a starts, a ends, b starts, [started b] [phase b] b ends, [finish] ", true},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.thrower);
        m_Log.clear();
        const Ptr<Tutorial> tutorial = Start(test.script());
        EXPECT_EQ(tutorial->State(), TutorialState::Finished);
        EXPECT_FALSE(Locked());
        EXPECT_EQ(m_Log, test.walk);
        ExpectError("no such");
        if (test.phaseFails)
            ExpectError("type=LoggedPhase success=False");
    }
}
