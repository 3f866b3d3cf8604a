/*
 * Supplies the contract offers, resource ids and passenger contracts of the quarters that the
 * player sets to work. Houses differ from the rest in that one contract occupies two of them, so
 * they do not look it up by their own id. They cache it instead: a scan at instance start finds
 * one that is already registered, and the manager's register and unregister events keep the cache
 * current afterwards.
 */
#include "game/city/quarters/ContractQuarters.h"

#include "base/Ranges.h"
#include "game/city/CityLogic.h"
#include "game/city/CityScreenLogic.h"
#include "game/common/ids/TextureIds.h"
#include "game/economy/ItemManager.h"
#include "game/fleet/contracts/Contract.h"
#include "game/fleet/contracts/ContractManager.h"
#include "game/world/routes/RouteLogic.h"
#include "game/world/routes/RouteManager.h"

std::vector<const ContractItem*> ContractQuarterLogic::GetContracts() const
{
    return ItemManager::Instance()->GetItems<ContractItem>(Item()->m_contracts);
}

int TradeQuarterLogic::ResourceId() const
{
    return TextureIds::kSilverCoin;
}

// A level whose resource id is 0 or less shows a chest.
int IndustrialQuarterLogic::ResourceId() const
{
    return Item()->m_resourceItemId > 0 ? Item()->m_resourceItemId : TextureIds::kChest;
}

ResidentialQuarterLogic::ResidentialQuarterLogic(CityScreenLogic& city, const QuarterProfile& profile)
    : ContractQuarterLogic(city, profile)
{
    ContractManager& contracts = *ContractManager::Instance();
    contracts.OnContractRegister.Add(this, &ResidentialQuarterLogic::OnContractregister);
    contracts.OnContractUnregister.Add(this, &ResidentialQuarterLogic::OnContractUregister);
}

int ResidentialQuarterLogic::ResourceId() const
{
    return TextureIds::kSilverCoin;
}

Ref<RouteLogic> ResidentialQuarterLogic::Route() const
{
    return m_ActiveContract ? RouteManager::Instance()->GetRoute(m_ActiveContract->GetContractData().m_RouteId)
                            : nullptr;
}

// Empty when the screen has no CityLogic to ask for routes.
std::vector<Ref<RouteLogic>> ResidentialQuarterLogic::FindAvailableRoutes() const
{
    const auto node = GetCityScreenLogic()->GetCityLogic();
    if (!node)
        return {};
    return Filtered(node->Routes(), [](const Ref<RouteLogic>& route) {
        return CityLogic::JoinsCities(*route) && route->State() != RouteState::Working;
    });
}

// Either end counts: a contract between quarters 12 and 40 belongs to both, and each caches the
// same one.
bool ResidentialQuarterLogic::TakesPartIn(const Contract& contract) const
{
    const ContractData& data = contract.GetContractData();
    return data.m_CityQuarterId == Id() || data.m_SecondCityQuarterId == Id();
}

void ResidentialQuarterLogic::RefreshActiveContract()
{
    m_ActiveContract = FindFirst(ContractManager::Instance()->Contracts(),
                                 [this](const Ptr<Contract>& contract) { return TakesPartIn(*contract); });
}

void ResidentialQuarterLogic::OnContractregister(Ref<Contract> contract)
{
    if (TakesPartIn(*contract))
        m_ActiveContract = contract;
}

void ResidentialQuarterLogic::OnContractUregister(Ref<Contract> contract)
{
    // The end of a contract between other houses arrives here too, and must not clear this one.
    if (contract == m_ActiveContract)
        ResetActiveContract();
}
