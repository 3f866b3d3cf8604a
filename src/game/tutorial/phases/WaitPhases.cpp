/*
 * Holds a tutorial back until time has passed, the player has tapped or contracts have completed.
 * Each phase sets up its timers and listeners at the start and then waits for one of them to
 * complete it. The contract kinds differ only in which contracts GetContracts gathers.
 */
#include "game/tutorial/phases/WaitPhases.h"

#include "game/fleet/contracts/Contract.h"
#include "game/gui/GUIManager.h"
#include "game/tutorial/engine/TutorialButtonController.h"
#include "game/tutorial/engine/TutorialUtility.h"
#include "game/tutorial/phases/PhaseLookups.h"
#include "game/world/mines/MineLogic.h"

#include <algorithm>

void PhaseWaitForSeconds::OnStarted()
{
    After(m_Duration, [this] { Complete(true); });
}

void PhaseWaitForClick::OnStarted()
{
    if (const Ref<TutorialButtonController> catchers = GUIManager::Instance()->TutorialButton())
    {
        // No target is given: a catcher of size 10 covers the whole screen wherever it lies.
        catchers->Show(nullptr, GUIManager::Instance()->m_InterfaceCamera, FOCUS_SIZE);
        Listen(catchers->ButtonClicked, [this](const Any&) { Complete(true); });
    }
    // Set outside the check above, so the phase ends by itself even without a catcher to tap.
    After(m_AutoskipDelay, [this] { Complete(true); });
}

void PhaseWaitForClick::OnCompleted()
{
    if (const Ref<TutorialButtonController> catchers = GUIManager::Instance()->TutorialButton())
        catchers->Hide();
}

void PhaseWaitForContractsCompletition::OnStarted()
{
    // Taken once: a contract that begins to wait after this moment does not hold the phase up.
    m_Contracts = GetContracts();
    if (m_Contracts.empty())
    {
        // With nothing to listen to, only the timer below could end the phase, and it would end it
        // as failed.
        Complete(true);
        return;
    }
    for (const Ref<Contract>& contract : m_Contracts)
        Listen(contract->OnComplete, [this](const Ref<Contract>&) { OnContractComplete(); });
    After(DEFAULT_DISCARD_DELAY, [this] { Complete(false); });
}

void PhaseWaitForContractsCompletition::OnContractComplete()
{
    // Looks at the states instead of counting events. With three contracts, the first completion
    // leaves two waiting and the phase goes on; it succeeds at the event after which none waits.
    const bool waiting = std::ranges::any_of(m_Contracts, [](const Ref<Contract>& contract) {
        return contract && contract->State() == ContractState::WaitingForComplete;
    });
    if (!waiting)
        Complete(true);
}

std::vector<Ref<Contract>> PhaseWaitForMineContractsCompletition::GetContracts() const
{
    // A group without an active mine gives a null mine and so an empty list, which lets the phase
    // succeed at once.
    return PhaseLookups::RouteContracts(TutorialUtility::GetMine(m_MineGroupId).Get(),
                                        ContractState::WaitingForComplete);
}

std::vector<Ref<Contract>> PhaseWaitForTransportContractsCompletition::GetContracts() const
{
    return PhaseLookups::TransportContracts(ContractState::WaitingForComplete);
}
