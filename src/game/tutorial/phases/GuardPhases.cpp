/*
 * Start conditions for tutorial scripts. Each step reads the managers once in OnStarted and
 * reports the answer through Complete in the same call, so nothing is listened to and a condition
 * that comes true later is not noticed. A missing mine, offer, quarter or research counts as a
 * failed test. Apart from the depot step, which may switch the section of an open window, they
 * leave the game as it is.
 */
#include "game/tutorial/phases/GuardPhases.h"

#include "base/Log.h"
#include "game/city/quarters/BaseQuarterLogic.h"
#include "game/economy/ItemManager.h"
#include "game/economy/items/MapItems.h"
#include "game/fleet/contracts/AirContract.h"
#include "game/fleet/contracts/ContractManager.h"
#include "game/fleet/research/Research.h"
#include "game/fleet/research/ResearchManager.h"
#include "game/fleet/transport/TransportManager.h"
#include "game/fleet/units/TransportEngine.h"
#include "game/fleet/units/TransportWagon.h"
#include "game/tutorial/engine/TutorialUtility.h"
#include "game/tutorial/phases/PhaseLookups.h"
#include "game/tutorial/phases/PhaseTargets.h"
#include "game/windows/fleet/depot/UIDepoWindow.h"
#include "game/world/mines/MineLogic.h"
#include "game/world/mines/MineManager.h"

#include <algorithm>

namespace
{
bool Contains(const std::vector<int>& ids, int id)
{
    return std::ranges::find(ids, id) != ids.end();
}

/// What one more mine of the mine's resource would need.
int RequiredAdministrators(const MineLogic& mine)
{
    // The number depends on the mine's resource alone, so two mines of the same resource give the
    // same answer.
    return MineManager::Instance()->EvaluateRequiredMineAdministratorsNumber(mine.ItemData()->m_resourceItemId);
}

bool IsInState(const Ref<MineLogic>& mine, MineState state)
{
    // A null mine is in no state, so callers may dereference the mine once this has returned true.
    return mine && mine->State() == state;
}
} // namespace

void PhaseCheckMine::OnStarted()
{
    Complete(IsInState(TutorialUtility::GetMine(m_MineGroupId), m_State));
}

void PhaseCheckMineContractStart::OnStarted()
{
    const Ref<MineLogic> mine = TutorialUtility::GetMine(m_MineGroupId);
    if (!mine)
    {
        Complete(false);
        return;
    }
    const auto offers = mine->GetAvailableContractsData();
    // Only the first offer of the wanted level is examined, even if the mine has several.
    const auto offer =
        std::ranges::find_if(offers, [this](const ContractItem* item) { return item->m_itemLevel == m_ContractLevel; });
    if (offer == offers.end())
    {
        Complete(false);
        return;
    }
    const ContractItem& contract = **offer;
    const TransportManager& fleet = *TransportManager::Instance();
    // Looks for one engine and one wagon that fit together. Both must be idle and listed by the
    // contract, and the wagon must also be listed by the engine: an engine whose compatible wagons
    // are all occupied is passed over, and the next engine is tried. One wagon is enough, and
    // nothing is reserved.
    const bool canRun = std::ranges::any_of(fleet.Engines(), [&](const Ptr<TransportEngine>& engine) {
        return !engine->Occupied() && Contains(contract.m_transportIds, engine->ID()) &&
               std::ranges::any_of(fleet.Wagons(), [&](const Ptr<TransportWagon>& wagon) {
                   return !wagon->Occupied() && Contains(contract.m_wagonIds, wagon->ID()) &&
                          Contains(engine->CompatibelWagonIds(), wagon->ID());
               });
    });
    Complete(canRun);
}

void PhaseCheckMineRequiredAministratorsNumber::OnStarted()
{
    const Ref<MineLogic> mine = TutorialUtility::GetMine(m_MineGroupId);
    // The number must match exactly: if two administrators are needed and the step was made with
    // 1, it fails.
    Complete(mine && RequiredAdministrators(*mine) == m_Number);
}

void PhaseCheckMineUpgradeStart::OnStarted()
{
    const Ref<MineLogic> mine = TutorialUtility::GetMine(m_MineGroupId);
    Complete(mine && mine->UpgradeLevel() == 0 && mine->State() == MineState::Working);
}

void PhaseCheckQuarter::OnStarted()
{
    Complete(static_cast<bool>(TutorialUtility::FindQuarter(m_CityItemId, m_QuarterItemId, m_State)));
}

void PhaseCheckStartAirTutorial::OnStarted()
{
    const auto& contracts = ContractManager::Instance()->Contracts();
    // The kind of contract alone counts, so an air contract in any state blocks the tutorial as
    // long as it is registered.
    const bool flying =
        std::ranges::any_of(contracts, [](const Ptr<Contract>& contract) { return contract.Is<AirContract>(); });
    // Only the item id is compared; an airship that is occupied or broken still counts as owned.
    const bool hasAirship =
        std::ranges::any_of(TransportManager::Instance()->Engines(),
                            [](const Ptr<TransportEngine>& engine) { return engine->ID() == AIR_ENGINE_ITEM_ID; });
    Complete(!flying && hasAirship);
}

void PhaseCheckStartDepoTutorial::OnStarted()
{
    // All four conditions must hold for the same engine; an idle but broken train and a sound but
    // occupied one do not add up to a usable one.
    const bool usable =
        std::ranges::any_of(TransportManager::Instance()->Engines(), [](const Ptr<TransportEngine>& engine) {
            return engine->Type() == TransportType::Train && !engine->Broken() && !engine->Occupied() &&
                   engine->Exploitable();
        });
    // The section changes only when the test has passed, so a failed check leaves the window as
    // the player had it. It happens before Complete, so that whatever follows finds the trains
    // selected.
    if (const Ref<UIDepoWindow> depot = PhaseTargets::ActiveWindowAs<UIDepoWindow>();
        usable && depot && depot->InventorySection() != DepoSection::Train)
        depot->SetNewInventorySection(DepoSection::Train);
    Complete(usable);
}

void PhaseCheckStartMineEmployeeTutorial::OnStarted()
{
    const Ref<MineLogic> waiting = TutorialUtility::GetMine(ADMINISTRATOR_MINE_GROUP_ID);
    // The state test has to come first, because it also rules out a null mine before the
    // dereference. A requirement other than exactly 1 fails.
    if (!IsInState(waiting, MineState::WaitAdministrator) || RequiredAdministrators(*waiting) != 1)
    {
        Complete(false);
        return;
    }
    const Ref<MineLogic> working = TutorialUtility::GetMine(CONTRACT_MINE_GROUP_ID);
    if (!IsInState(working, MineState::Working))
    {
        Complete(false);
        return;
    }
    const ContractItem* contract = PhaseLookups::FirstAvailableContract(*working, 1);
    // The contract may be null and is tested before it is dereferenced. The train found for it is
    // thrown away, since only its existence matters here.
    Complete(contract && TutorialUtility::FindTrainTransportForContract(*contract).has_value());
}

void PhaseResearchTutorialStartCheck::OnStarted()
{
    const auto& engines = TransportManager::Instance()->Engines();
    // The player may own several engines of this item; one that meets all the conditions at once
    // is enough.
    const bool engineFound = std::ranges::any_of(engines, [](const Ptr<TransportEngine>& engine) {
        return engine->ID() == ENGINE_ITEM_ID && engine->Modification().Level() == 0 && !engine->Occupied() &&
               !engine->Broken();
    });
    if (!engineFound)
    {
        // This step logs why it fails, while the other guards fail without a message.
        Log::Error("PhaseResearchTutorialStartCheck::CheckStartConditions engine not found");
        Complete(false);
        return;
    }
    const Ref<Research> research = ResearchManager::Instance()->FindResearch(RESEARCH_ITEM_ID);
    // Research that cannot be found and research in any state but NotResearched fail alike and
    // share one log message.
    if (!research || research->State() != ResearchState::NotResearched)
    {
        Log::Error("PhaseResearchTutorialStartCheck::CheckStartConditions invalid research");
        Complete(false);
        return;
    }
    Complete(true);
}
