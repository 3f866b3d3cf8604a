/*
 * Checks the phases that wait for time, a click or contracts, with RunFor() moving the game's
 * clock. Time limits are tested by stopping just short of them and then stepping just past. The
 * contracts have no transport to bring them home, so one ends when the test calls Complete() and
 * not by itself.
 */
#include "../fleet/FleetTest.h"
#include "PhaseTest.h"

#include "game/tutorial/phases/WaitPhases.h"

namespace
{
class WaitPhases : public PhaseTest<FleetTest>
{
protected:
    WaitPhases() { StartLevel(); }

    /// Running with no transport, so that only the test moves it on.
    static Ptr<Contract> Running(int routeId, int contractItemId = kHaul)
    {
        RouteLogic& route = Route(routeId);
        return Start(ContractData(route, Job(contractItemId), kTown, route.TailNode().As<MineLogic>()));
    }
    /// Its time is up, but it waits for its transport.
    static Ptr<Contract> Returning(int routeId, int contractItemId = kHaul)
    {
        const Ptr<Contract> contract = Running(routeId, contractItemId);
        contract->CompleteExecution();
        return contract;
    }
};
} // namespace

TEST_F(WaitPhases, SecondsPassAndTheNextPhaseFollows)
{
    const auto first = Make<PhaseWaitForSeconds>(1.f), second = Make<PhaseWaitForSeconds>(2.f);
    Play({first, second});
    RunFor(0.9f);
    EXPECT_EQ(Outcome(*first), std::nullopt);
    RunFor(0.2f);
    ExpectSucceeded(*first);
    EXPECT_TRUE(second->IsWorking());
    // The second wait counts from the end of the first, so the two are over after about 3 seconds
    // together, within the 3.1 run here.
    RunFor(2);
    ExpectSucceeded(*second);
    EXPECT_TRUE(Holds());
}

TEST_F(WaitPhases, ATimerThatFiresAfterADiscardChangesNothing)
{
    int completions = 0;
    const auto phase = Make<PhaseWaitForSeconds>(1.f);
    phase->Completed.Add(&Game(), [&] { ++completions; });
    Play(phase);
    RunFor(0.5f);
    m_Tutorial->Discard();
    // Discard() at 0.5 s has already completed the phase as failed; the clock now passes the
    // timer's 1 s, and the count stays at one.
    RunFor(1);
    ExpectFailed(*phase);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(m_Tutorial->State(), TutorialState::Finished);
    // The listener refers to a local variable, so it goes before the test returns.
    phase->Completed.RemoveAll(&Game());
}

TEST_F(WaitPhases, AClickWaitSkipsItselfAfterItsDelay)
{
    const auto& phase = Play<PhaseWaitForClick>(PhaseWaitForClick::DEFAULT_AUTOSKIP_DELAY);
    RunFor(4.9f);
    EXPECT_TRUE(phase.IsWorking());
    RunFor(0.2f);
    ExpectSucceeded(phase);
}

TEST_F(WaitPhases, TransportContractsAreAwaitedUntilTheLastIsBack)
{
    const Ptr<Contract> train = Returning(kRailway), ship = Returning(kLane, kVoyage);
    const auto& phase = Play<PhaseWaitForTransportContractsCompletition>();

    train->Complete();
    EXPECT_TRUE(phase.IsWorking());
    ship->Complete();
    ExpectSucceeded(phase);
}

TEST_F(WaitPhases, ContractsThatDoNotComeBackFailTheWaitAfterTenSeconds)
{
    const Ptr<Contract> train = Returning(kMainLine);
    Running(kRailway);
    const auto& phase = Play<PhaseWaitForTransportContractsCompletition>();
    RunFor(PhaseWaitForContractsCompletition::DEFAULT_DISCARD_DELAY - 0.1f);
    EXPECT_TRUE(phase.IsWorking()) << "Only the one waiting for its transport counts";
    RunFor(0.2f);
    ExpectFailed(phase);
}

TEST_F(WaitPhases, NothingToAwaitSucceedsAtOnce)
{
    Running(kRailway);
    // No RunFor() stands between Play() and the check: with nothing to wait for, the phase has
    // ended by the time Play() returns. The contract above is still running, not waiting for its
    // transport.
    ExpectSucceeded(Play<PhaseWaitForTransportContractsCompletition>());
    ExpectSucceeded(Play<PhaseWaitForMineContractsCompletition>(99));
}
