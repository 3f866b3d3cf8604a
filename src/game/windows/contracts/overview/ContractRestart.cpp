#include "game/windows/contracts/overview/ContractRestart.h"

#include "game/fleet/contracts/Contract.h"
#include "game/fleet/contracts/ContractExecuteUtility.h"
#include "game/fleet/contracts/ContractManager.h"
#include "game/fleet/transport/TransportManager.h"
#include "game/fleet/units/TransportEngine.h"
#include "game/fleet/units/TransportWagon.h"
#include "game/gui/UiUtility.h"
#include "game/presentation/sound/SoundManager.h"
#include "game/world/buildings/MapBuildingLogic.h"
#include "game/world/buildings/MapBuildingsManager.h"
#include "game/world/mines/MineLogic.h"
#include "game/world/mines/MineManager.h"
#include "game/world/routes/RouteLogic.h"
#include "game/world/routes/RouteManager.h"

namespace
{
/// Without the units that have left the fleet.
TransportProfile TransportOf(const ContractData& binding)
{
    TransportProfile profile{TransportManager::Instance()->GetEngine(binding.m_EngineId)};
    for (const int wagonId : binding.m_WagonsIds)
        if (const Ref<TransportWagon> wagon = TransportManager::Instance()->GetWagon(wagonId))
            profile.m_wagons.push_back(wagon);
    return profile;
}

Ref<RouteLogic> RouteOf(const ContractData& binding)
{
    return binding.m_RouteId > 0 ? RouteManager::Instance()->GetRoute(binding.m_RouteId) : nullptr;
}

Ref<MineLogic> MineOf(const ContractData& binding)
{
    return binding.m_MineId > 0 ? MineManager::Instance()->GetMine(binding.m_MineId) : nullptr;
}

const char* StartSoundOf(TransportType type)
{
    return type == TransportType::Train ? "sfx_008" : type == TransportType::Water ? "sfx_007" : "sfx_013";
}

void SendOff(const Ptr<Contract>& contract)
{
    const ContractData& binding = contract->GetContractData();
    const TransportProfile transport = TransportOf(binding);
    if (const Ref<RouteLogic> route = RouteOf(binding); route && transport.m_engine)
        TransportManager::Instance()->CreateTransport(route->Id(), transport.m_engine, transport.m_wagons, route,
                                                      contract, false);
    if (const Ref<MineLogic> mine = MineOf(binding))
    {
        const Pay reward = contract->GetFixedReward();
        mine->ConsumeResource(reward.m_Items.empty() ? reward.m_GameMoney : reward.m_Items.front().m_Amount);
    }
    ContractManager::Instance()->RegisterContract(contract);
    contract->Execute();
    SoundManager::Instance()->PlaySound(StartSoundOf(contract->ItemData()->m_transportType));
}
} // namespace

bool ContractRestart::CheckTransport(const ContractData& binding)
{
    if (binding.m_EngineId < 1)
        return true;
    const TransportProfile transport = TransportOf(binding);
    const Ref<RouteLogic> route = RouteOf(binding);
    const auto isReady = [](const auto& unit) { return !unit->Occupied() && !unit->Broken(); };
    return transport.IsValid() && transport.m_engine->Exploitable() && isReady(transport.m_engine) &&
           std::ranges::all_of(transport.m_wagons, isReady) && !(route && route->Occupied());
}

bool ContractRestart::CheckMine(const ContractData& binding)
{
    const Ref<MineLogic> mine = MineOf(binding);
    return !mine || mine->RemainingResource() > 0 || mine->ResourceCapacity() <= 0;
}

void ContractRestart::RestartContract(const ContractData& binding)
{
    if (ContractManager::Instance()->GetContract(binding.m_Id))
        return;
    if (binding.m_MapBuildingId > 0)
    {
        if (const Ref<MapBuildingLogic> building =
                MapBuildingsManager::Instance()->GetBuilding(binding.m_MapBuildingId))
            building->StartContract();
        return;
    }
    if (!CheckTransport(binding))
        return UiUtility::ShowMessageLocalized("contracts_window_transport_error");
    if (!CheckMine(binding))
        return UiUtility::ShowMessageLocalized("contracts_window_mine_error");

    const auto contract = Make<Contract>(binding);
    const Ref<MineLogic> mine = MineOf(binding);
    const Action retry = [binding] { RestartContract(binding); };
    if (ContractExecuteUtility::PayForStart(*contract, mine ? &mine->Storage() : nullptr, retry))
        SendOff(contract);
}
