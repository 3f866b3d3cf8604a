/*
 * Turns a quarter's state into transport slots. The count is worked out afresh on each request, so
 * ProvidedSlotsCountChange only tells listeners to ask again: after building, after upgrading and
 * when the city becomes available. The air quarter also picks the contract it stands for.
 */
#include "game/city/quarters/TransportQuarters.h"

#include "game/city/CityScreenLogic.h"
#include "game/common/ids/TextureIds.h"
#include "game/fleet/contracts/AirContract.h"
#include "game/fleet/contracts/ContractManager.h"
#include "game/gui/windows/WindowsManager.h"
#include "game/windows/city/prompts/UINewSlotWindowContext.h"

TransportQuarterLogic::TransportQuarterLogic(CityScreenLogic& city, const QuarterProfile& profile, TransportType type)
    : BaseQuarterLogic(city, profile), m_TransportType(type)
{
    city.OnBecomeAvailable.Add(this, &TransportQuarterLogic::OnCityBecomeAvailable);
}

int TransportQuarterLogic::GetProvidedSlotsCount(TransportType type) const
{
    // All three conditions must hold, so a quarter asked about another type answers 0 even while
    // it works.
    const bool serves = type == m_TransportType && IsInService() && GetCityScreenLogic()->IsAvailable();
    return serves ? Item()->m_TransportSlotAmount : 0;
}

void TransportQuarterLogic::FinishBuilding(bool rapid)
{
    BaseQuarterLogic::FinishBuilding(rapid);
    AnnounceSlots(rapid);
}

void TransportQuarterLogic::FinishUpgrading(bool rapid)
{
    BaseQuarterLogic::FinishUpgrading(rapid);
    AnnounceSlots(rapid);
}

void TransportQuarterLogic::AnnounceSlots(bool rapid)
{
    // Closing comes first, so that it cannot take the window queued on the next line with it.
    if (rapid)
        WindowsManager::Instance()->CloseAllWindows();
    WindowsManager::Instance()->EnqueueWindow("UINewSlotWindow", UINewSlotWindowContext{m_TransportType});
    ProvidedSlotsCountChange();
}

int AirQuarterLogic::ResourceId() const
{
    return ResourceIds::kCrystal;
}

int AirQuarterLogic::ResourceTextureId() const
{
    return TextureIds::kAirport;
}

Ref<Contract> AirQuarterLogic::ActiveContract() const
{
    Ref<Contract> soonest;
    for (const auto& flight : ContractManager::Instance()->AirContracts())
    {
        // A waiting reward ends the search at once. Otherwise the shortest time wins: of flights
        // with 300 and 120 seconds left, the second. Null when no flight is in either state.
        if (flight->State() == ContractState::WaitingForClose)
            return flight;
        if (flight->State() == ContractState::Executing &&
            (!soonest || flight->RemainingTime() < soonest->RemainingTime()))
            soonest = flight;
    }
    return soonest;
}
