/*
 * Runs a contract again from its stored binding. A building's contract is handed to the building
 * itself. Any other passes a readiness check, the withdrawal of its inventory price and the start,
 * in that order, and the sound plays only if the start succeeds.
 */
#include "game/windows/contracts/overview/ContractRestart.h"

#include "game/common/GameError.h"
#include "game/economy/Tools.h"
#include "game/fleet/contracts/Contract.h"
#include "game/fleet/contracts/ContractManager.h"
#include "game/fleet/contracts/ContractStart.h"
#include "game/gui/UiUtility.h"
#include "game/presentation/sound/SoundManager.h"
#include "game/world/buildings/MapBuildingLogic.h"
#include "game/world/buildings/MapBuildingsManager.h"
#include "game/world/mines/MineLogic.h"

namespace
{
const char* StartSoundOf(TransportType type)
{
    return type == TransportType::Train ? "sfx_008" : type == TransportType::Water ? "sfx_007" : "sfx_013";
}
} // namespace

void ContractRestart::RestartContract(const ContractData& binding)
{
    if (ContractManager::Instance()->GetContract(binding.m_Id))
        return;
    if (binding.m_MapBuildingId > 0)
    {
        if (const Ref<MapBuildingLogic> building =
                MapBuildingsManager::Instance()->GetBuilding(binding.m_MapBuildingId))
            building->StartContract();
        // Returns even if the building was not found, so a building's binding never reaches the
        // transport path below.
        return;
    }
    // Comes before the withdrawal, so a refusal costs nothing. The error is read without a test,
    // so a failed check has to fill it in.
    if (Ptr<GameError> error; !ContractStarts::CheckAgainReady(binding, &error))
        return UiUtility::ShowMessageLocalized(error->Context().Is<MineLogic>() ? "contracts_window_mine_error"
                                                                                : "contracts_window_transport_error");

    const ContractStart start = ContractStarts::AgainOf(binding);
    // The callback copies the binding, as the reference may be gone by the time it runs. It
    // repeats the whole method, so a contract that has appeared meanwhile is noticed.
    if (!Tools::CheckWithdraw(start.Shares().inventoryPay, start.Purpose(), [binding] { RestartContract(binding); }))
        return;
    if (ContractStarts::Again(start))
        SoundManager::Instance()->PlaySound(StartSoundOf(start.contract->ItemData()->m_transportType));
}
