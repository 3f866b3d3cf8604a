/*
 * Builds a city from its profile and keeps its quarters, plots, level and reputation consistent.
 * Events of the quarters are passed on with the city added as the first argument. The level is not
 * stored here but read from the administration quarter, and it selects the reputation cap and the
 * price of filling it. Searches run over the same quarters in either profile order or screen
 * order. Restore expects a constructed city and fills in the saved state.
 */
#include "game/city/CityScreenLogic.h"

#include "base/Log.h"
#include "base/Maths.h"
#include "base/Ranges.h"
#include "game/city/CityLogic.h"
#include "game/city/quarters/AdministrationQuarterLogic.h"
#include "game/city/quarters/BonusQuarters.h"
#include "game/city/quarters/ContractQuarters.h"
#include "game/city/quarters/ScienceQuarters.h"
#include "game/city/quarters/TransportQuarters.h"
#include "game/content/profiles/CityScreenProfiles.h"
#include "game/economy/ItemManager.h"
#include "game/economy/Spend.h"
#include "game/economy/Tools.h"
#include "game/economy/inventory/InventoryManager.h"
#include "game/fleet/contracts/ContractManager.h"
#include "game/services/statistics/StatisticsManager.h"

namespace
{
// The type comes from the quarter's item, not from its profile. A type needs a case here only if
// it has a class of its own; the rest become plain BaseQuarterLogic objects.
Ptr<BaseQuarterLogic> MakeQuarter(QuarterType type, CityScreenLogic& city, const QuarterProfile& profile)
{
    switch (type)
    {
    case QuarterType::Administartion: return Make<AdministrationQuarterLogic>(city, profile);
    case QuarterType::TransportTrain: return Make<TrainQuarterLogic>(city, profile);
    case QuarterType::TransportWater: return Make<WaterQuarterLogic>(city, profile);
    case QuarterType::TransportAir: return Make<AirQuarterLogic>(city, profile);
    case QuarterType::Storage: return Make<WarehouseQuarterLogic>(city, profile);
    case QuarterType::Residential: return Make<ResidentialQuarterLogic>(city, profile);
    case QuarterType::Trade: return Make<TradeQuarterLogic>(city, profile);
    case QuarterType::Industrial:
    case QuarterType::Industrial2: return Make<IndustrialQuarterLogic>(city, profile);
    case QuarterType::BonusQuarter: return Make<BonusQuarterLogic>(city, profile);
    case QuarterType::Lab: return Make<LabQuarterLogic>(city, profile);
    case QuarterType::Science: return Make<ScienceQuarterLogic>(city, profile);
    default: return Make<BaseQuarterLogic>(city, profile);
    }
}
} // namespace

CityScreenLogic::CityScreenLogic(const CityScreenProfile& profile)
    : m_Profile(profile), m_Item(FindItem<CityItem>(profile.m_CityItemId))
{
    // The quarters first: a plot asks for the city's level, which is the administration's.
    for (const QuarterProfile& quarter : profile.m_Quarters)
        AddQuarter(quarter);
    for (const BuildingZoneProfile& zone : profile.m_BuildingZones)
        m_BuildingZones.emplace_back(Make<BuildingZoneLogic>(*this, zone))
            ->OnZoneOpened.Add(this, &CityScreenLogic::OnZoneOpened);
    // Needs the quarters and the plots complete, because it matches one against the other.
    ArrangeQuarters();

    ContractManager::Instance()->OnContractRegister.Add(this, &CityScreenLogic::RegisterContract);
    // What the inventory holds decides which goods have room, so each change to it can alter the
    // order of the waiting rewards.
    InventoryManager::Instance()->OnItemAdd.Add(this, &CityScreenLogic::SortCompletedContractsList);
    InventoryManager::Instance()->OnItemRemove.Add(this, &CityScreenLogic::SortCompletedContractsList);
}

void CityScreenLogic::AddQuarter(const QuarterProfile& profile)
{
    // A quarter whose item is unknown is left out of every list, and a saved record of it is later
    // skipped by Restore.
    const auto* item = FindItem<QuarterItem>(profile.m_QuarterItemId);
    if (!item)
    {
        Log::Error("Cannot find QuarterItem with ID = {0}", profile.m_QuarterItemId);
        return;
    }
    const Ref<BaseQuarterLogic> quarter = m_Quarters.emplace_back(MakeQuarter(item->m_type, *this, profile));
    // Ids must be unique within the profile: a repeated one would take over this entry, and
    // Restore could no longer reach the earlier quarter.
    m_QuartersLookup[profile.m_Id] = quarter;
    if (const auto administration = quarter.As<AdministrationQuarterLogic>())
        m_AdministartionQuarter = administration;
    if (const auto houses = quarter.As<ResidentialQuarterLogic>())
        m_ResidentialQuarters.push_back(houses);

    quarter->OnStateChanged.Add(this, [this](Ref<BaseQuarterLogic> changed, QuarterState from, QuarterState to) {
        OnCityQuarterStateChanged(this, changed, from, to);
    });
    // The event of the quarter carries no arguments, so the lambda has to capture which quarter it
    // belongs to.
    quarter->OnFinishBuilding.Add(this, [this, quarter] { OnCityQuarterBuildingCompleted(this, quarter); });
    quarter->OnFinishUpgrading.Add(this, [this, quarter] { OnCityQuarterUpgradingCompleted(this, quarter); });
}

void CityScreenLogic::ArrangeQuarters()
{
    const auto appendThoseOn = [this](int zoneItemId) {
        for (const auto& quarter : m_Quarters)
            if (quarter->ZoneBuildingId() == zoneItemId)
                m_ScreenOrder.emplace_back(quarter);
    };
    // The id 0 marks a quarter that stands on no plot. A quarter that names a plot the city lacks
    // matches neither this pass nor the loop below, so it is missing from the screen order
    // although GetQuarter() still finds it.
    appendThoseOn(0);
    // A copy is sorted, so m_BuildingZones keeps its profile order. The sort is stable: plots A, B
    // and C of levels 3, 1 and 3 come out as B, A, C.
    auto zones = m_BuildingZones;
    std::ranges::stable_sort(zones, {}, &BuildingZoneLogic::Level);
    for (const auto& zone : zones)
        appendThoseOn(zone->ItemId());
}

void CityScreenLogic::BindCityLogic(CityLogic& cityLogic)
{
    m_CityLogic = cityLogic;
    cityLogic.OnBecomeAvailable.Add(this, [this] { OnBecomeAvailable(); });
}

bool CityScreenLogic::IsAvailable() const
{
    return m_CityLogic && m_CityLogic->IsAvailable();
}

int CityScreenLogic::Level() const
{
    // An administration of level 1 gives 0, the index of the first reputation entry. Level 0 gives
    // -1, for which GetReputationLevel() returns null. A city without an administration counts as
    // 0.
    return m_AdministartionQuarter ? m_AdministartionQuarter->Level() - 1 : 0;
}

const CityItem::ReputationLevel* CityScreenLogic::GetReputationLevel() const
{
    const auto& levels = m_Item->m_reputationLevels;
    return Level() >= 0 && Level() < CountOf(levels) ? &levels[Level()] : nullptr;
}

int CityScreenLogic::MaxReputationForCurrentLevel() const
{
    const auto* level = GetReputationLevel();
    return level ? level->m_reputation : 0;
}

Pay CityScreenLogic::ReputationIncreasePrice() const
{
    const auto* level = GetReputationLevel();
    return level ? Pay{level->m_priceMoneyGame, level->m_priceMoneyReal} : Pay::Empty();
}

bool CityScreenLogic::IsMaxReputationLevel() const
{
    // With three entries this holds from level 2 on, including levels past the end, where
    // GetReputationLevel() is already null.
    return Level() >= CountOf(m_Item->m_reputationLevels) - 1;
}

void CityScreenLogic::SetReputation(int reputation)
{
    m_Reputation = reputation;
    OnUpdateCityReputation(this);
}

void CityScreenLogic::AddReputation(int amount)
{
    OnAddReputation(this, amount);
    // Added in 64 bits so that a huge amount cannot overflow before the clamp. With a cap of 100
    // and a reputation of 90, adding 25 gives 100 and adding -120 gives 0. Where the level has no
    // entry the cap is 0, so any amount leaves 0.
    const std::int64_t sum = std::int64_t{m_Reputation} + amount;
    SetReputation(static_cast<int>(Clamp<std::int64_t>(sum, 0, MaxReputationForCurrentLevel())));
}

bool CityScreenLogic::BuyReputation()
{
    const Pay price = ReputationIncreasePrice();
    // The level is tested first: without an entry the price is empty, and the purchase must end
    // here before the player is asked for money.
    if (!GetReputationLevel() || !Tools::CheckWithdraw(price))
        return false;
    const int purchasedGold = Tools::Spend(price, GameTransactionContextType::reputation, CityItemId());
    StatisticsManager::Instance()->ReportReputationPurchase(CityItemId(), price, purchasedGold);
    // Sets the cap directly, so OnAddReputation is not raised, only OnUpdateCityReputation. The
    // price belongs to the level and does not depend on how much was missing.
    SetReputation(MaxReputationForCurrentLevel());
    return true;
}

void CityScreenLogic::LevelUp()
{
    // The reputation is emptied before the level event, so its listeners see the new level
    // together with a reputation of 0.
    SetReputation(0);
    OnUpdateCityLevel(this, Level());
}

Ref<BaseQuarterLogic> CityScreenLogic::GetQuarter(int quarterId) const
{
    return m_QuartersLookup.Get(quarterId);
}

bool CityScreenLogic::HasBuildingQuarters() const
{
    return std::ranges::any_of(m_Quarters, &BaseQuarterLogic::IsUnderConstruction);
}

CityScreenLogic::QuarterList CityScreenLogic::GetQuarters(const std::vector<QuarterType>& quarterTypes) const
{
    // The result keeps the screen order, whatever the order of the types asked for. An empty list
    // of types finds nothing.
    return Filtered(m_ScreenOrder, [&](const auto& quarter) { return Contains(quarterTypes, quarter->Type()); });
}

Ref<BaseQuarterLogic> CityScreenLogic::GetQuarterByID(int quarterId) const
{
    // Unlike GetQuarter(), this searches only what the screen order holds.
    return FindBy(m_ScreenOrder, &BaseQuarterLogic::Id, quarterId);
}

std::vector<Ref<BonusQuarterLogic>> CityScreenLogic::GetBonusQuarters() const
{
    std::vector<Ref<BonusQuarterLogic>> bonuses;
    for (const auto& quarter : m_ScreenOrder)
        if (const auto bonus = quarter.As<BonusQuarterLogic>())
            bonuses.push_back(bonus);
    return bonuses;
}

CityScreenLogic::QuarterList CityScreenLogic::QuartersWhere(
    const std::function<bool(const BaseQuarterLogic&)>& test) const
{
    QuarterList found;
    for (const auto& quarter : m_Quarters)
        if (test(*quarter))
            found.emplace_back(quarter);
    return found;
}

CityScreenLogic::QuarterList CityScreenLogic::GetQuartersByType(QuarterType type) const
{
    return QuartersWhere([&](const BaseQuarterLogic& quarter) { return quarter.Type() == type; });
}

CityScreenLogic::QuarterList CityScreenLogic::GetQuartersByItemId(int quarterItemId) const
{
    // The braces form a span of one element over the parameter, which selects the other overload.
    // The parameter lives until the call returns, and the result does not refer to it.
    return GetQuartersByItemId({&quarterItemId, 1});
}

CityScreenLogic::QuarterList CityScreenLogic::GetQuartersByItemId(std::span<const int> quarterItemIds) const
{
    return QuartersWhere([&](const BaseQuarterLogic& quarter) { return Contains(quarterItemIds, quarter.ItemId()); });
}

CityScreenLogic::QuarterList CityScreenLogic::GetQuartersByContractIds(std::span<const int> contractsIds) const
{
    // One shared contract is enough: an item with contracts 4 and 7 matches a request for 7 and 9.
    return QuartersWhere([&](const BaseQuarterLogic& quarter) {
        return std::ranges::any_of(quarter.Item()->m_contracts, [&](int id) { return Contains(contractsIds, id); });
    });
}

void CityScreenLogic::OnInstanceStart()
{
    for (const auto& quarter : m_Quarters)
        quarter->OnInstanceStart();
}

void CityScreenLogic::Tick(float deltaTime)
{
    // Quarters that are not placed are ticked too.
    for (const auto& quarter : m_Quarters)
        quarter->Tick(deltaTime);
}

void CityScreenLogic::Store(Dictionary& data)
{
    // Only placed quarters are saved. The others have no record, so after loading they stay as the
    // constructor made them.
    data["quarterList"] = RecordsOf(Filtered(m_Quarters, &BaseQuarterLogic::IsPlaced));
    data["cityReputation"] = m_Reputation;
}

bool CityScreenLogic::Restore(const Dictionary& data)
{
    // Assigned directly, so no event is raised. It cannot be clamped to the cap yet either,
    // because the level is known only after the administration has been restored below.
    m_Reputation = GetInt(data, "cityReputation");
    for (const Dictionary& record : GetRecords(data, "quarterList"))
    {
        const int quarterId = GetInt(record, "quarterId");
        const auto quarter = GetQuarter(quarterId);
        // A saved quarter that the profile lacks costs only its own record; the rest are still
        // restored.
        if (!quarter)
        {
            Log::Warning("Cannot find quarterId({0}) in the list. Skipped.", quarterId);
            continue;
        }
        quarter->Restore(record);
        // Asked after Restore(), because the record decides whether the quarter is placed.
        if (quarter->IsPlaced())
            SetBuildingZoneState(quarter->ZoneBuildingId(), BuildingZoneState::Builded);
    }
    // Waits until all the quarters are restored, since a plot depends on the city's level. Inside
    // the loop above, the outcome would hang on where the administration stands in the saved list.
    for (const auto& zone : m_BuildingZones)
        zone->UpdateState(false);
    return true;
}
