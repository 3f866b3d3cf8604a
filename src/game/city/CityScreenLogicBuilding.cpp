/*
 * Decides what may be built on the plots of a city, and carries out building and demolition. A
 * quarter names its plot by the plot's item id, and the two must change together: placing a
 * quarter marks the plot as built and disables it, and destroying the quarter frees the plot
 * again. CheckStartBuildingQuarter judges one quarter and gives the reason for a refusal, while
 * the list queries only narrow down what can be offered.
 */
#include "base/Log.h"
#include "base/Ranges.h"
#include "game/city/CityScreenLogic.h"
#include "game/city/CityScreenManager.h"
#include "game/common/GameError.h"
#include "game/content/profiles/CityScreenProfiles.h"
#include "game/gui/windows/WindowsManager.h"
#include "game/windows/city/prompts/UINewQuarterWindowContext.h"

const QuarterRestrictionProfile* CityScreenLogic::GetQuarterTypeRestrictions(QuarterType type) const
{
    return FindBy(m_Profile.m_QuarterRestrictions, &QuarterRestrictionProfile::m_QuarterType, type);
}

int CityScreenLogic::GetMaxQuartersCountForType(QuarterType type) const
{
    const auto* restriction = GetQuarterTypeRestrictions(type);
    return restriction ? restriction->m_Amount : 0;
}

int CityScreenLogic::CountPlacedQuarters(QuarterType type) const
{
    return static_cast<int>(std::ranges::count_if(GetQuartersByType(type), &BaseQuarterLogic::IsPlaced));
}

bool CityScreenLogic::CheckQuarterForBuild(int quarterItemId) const
{
    // Any quarter with this item will do, as the item determines the type. None at all means that
    // the city has no place for the item.
    const auto example = FindBy(m_Quarters, &BaseQuarterLogic::ItemId, quarterItemId);
    if (!example)
        return false;
    // A limit of 0 hides the type here, whereas CheckStartBuildingQuarter() takes it for no limit.
    const auto* restriction = GetQuarterTypeRestrictions(example->Type());
    // With a limit of 2, one placed quarter still lets the item through and two do not.
    return !restriction || CountPlacedQuarters(example->Type()) < restriction->m_Amount;
}

CityScreenLogic::QuarterList CityScreenLogic::GetAvalableForBuildingQuarters(
    const std::vector<QuarterType>& quarterTypes) const
{
    return Filtered(GetQuarters(quarterTypes), [this](const auto& quarter) {
        return quarter->Profile().m_AvailablForBuild && CheckQuarterForBuild(quarter->ItemId());
    });
}

bool CityScreenLogic::CheckStartBuildingQuarter(int quarterId, OptionalOut<GameError> failureReason) const
{
    const auto quarter = GetQuarter(quarterId);
    // A missing quarter and a missing plot both end as a null zone, so the one test below covers
    // them. A quarter that names no plot of this city cannot be built this way.
    const auto zone = quarter ? GetBuildingZoneByItemId(quarter->ZoneBuildingId()) : nullptr;
    if (!zone)
        return Fail(failureReason, GameErrorCode::InvalidObject);
    // The quarter and its plot are both tested, because another quarter may already occupy the
    // same plot.
    if (quarter->IsPlaced() || zone->State() != BuildingZoneState::WaitForBuild)
        return Fail(failureReason, GameErrorCode::InvalidState);
    if (!quarter->Profile().m_AvailablForBuild)
        return Fail(failureReason, GameErrorCode::CityQuartersNotAvailableForBuild);
    // Whichever of the two item checks refuses first fills in failureReason itself.
    if (!quarter->Item()->CheckAvailability(failureReason) || !quarter->Item()->CheckUnlock(failureReason))
        return false;

    // The quarter in question is known not to be placed, so the count covers only others. With a
    // limit of 3, a count of 2 passes and a count of 3 fails, and the error carries both numbers
    // for the message.
    const int limit = GetMaxQuartersCountForType(quarter->Type());
    const int count = CountPlacedQuarters(quarter->Type());
    if (limit > 0 && count >= limit)
        return Fail<QuartersLimitReachedError>(failureReason, CityItemId(), quarter->ItemId(), count, limit);
    return true;
}

bool CityScreenLogic::StartBuildingQuarter(int quarterId, OptionalOut<GameError> failureReason)
{
    if (!CheckStartBuildingQuarter(quarterId, failureReason))
        return false;
    PlaceQuarter(*GetQuarter(quarterId));
    return true;
}

// Tests nothing itself: callers must have passed CheckStartBuildingQuarter() first.
// CityBuildController comes here directly after taking the price.
void CityScreenLogic::PlaceQuarter(BaseQuarterLogic& quarter)
{
    quarter.StartBuilding();
    SetBuildingZoneState(quarter.ZoneBuildingId(), BuildingZoneState::Builded);
    EnableBuildingZone(quarter.ZoneBuildingId(), false);
    // Raised last, so that listeners find the quarter started and its plot already taken.
    StartBuildingQuarterEvent(this, quarter);
}

void CityScreenLogic::DestroyQuarter(BaseQuarterLogic& quarter)
{
    // The quarter object stays in the city's lists and keeps its plot id, which is why it can
    // still be used below and be built again later.
    quarter.Destroy();
    SetBuildingZoneState(quarter.ZoneBuildingId(), BuildingZoneState::WaitForBuild);
    EnableBuildingZone(quarter.ZoneBuildingId(), true);
    CityScreenManager::Instance()->DeactivateSelectionMode();
    // Comes after the plot is free again and selection mode has ended, so listeners see the
    // finished state.
    OnDestroyQuarter(this, quarter);
}

Ref<BuildingZoneLogic> CityScreenLogic::GetBuildingZoneByItemId(int zoneItemId) const
{
    return FindBy(m_BuildingZones, &BuildingZoneLogic::ItemId, zoneItemId);
}

Ref<BuildingZoneLogic> CityScreenLogic::ExpectBuildingZone(int buildingZoneId) const
{
    if (buildingZoneId == 0)
        return nullptr;
    const auto zone = GetBuildingZoneByItemId(buildingZoneId);
    if (!zone)
        Log::Warning("Building Zone not found id={0}", buildingZoneId);
    return zone;
}

void CityScreenLogic::SetBuildingZoneState(int buildingZoneId, BuildingZoneState state)
{
    if (const auto zone = ExpectBuildingZone(buildingZoneId))
        zone->SetState(state);
}

void CityScreenLogic::EnableBuildingZone(int buildingZoneId, bool enable)
{
    if (const auto zone = ExpectBuildingZone(buildingZoneId))
        zone->SetDisabled(!enable);
}

CityScreenLogic::ZoneList CityScreenLogic::ZonesOffering(std::span<const int> quarterItemIds,
                                                         BuildingZoneState state) const
{
    // Quarters already placed are dropped, since only those still to be built make a plot an
    // offer. Limits and unlocking are not considered here.
    const QuarterList offers = Filtered(GetQuartersByItemId(quarterItemIds), std::not_fn(&BaseQuarterLogic::IsPlaced));
    ZoneList zones;
    // Going through the plots rather than the quarters lists each plot once at most. If items 5
    // and 6 could both be built on plot 12, asking for both gives plot 12 a single time.
    for (const auto& zone : m_BuildingZones)
        if (zone->State() == state && FindBy(offers, &BaseQuarterLogic::ZoneBuildingId, zone->ItemId()))
            zones.emplace_back(zone);
    return zones;
}

CityScreenLogic::ZoneList CityScreenLogic::GetBuildingZonesByQuarter(int quarterItemId) const
{
    return GetBuildingZonesByQuarter({&quarterItemId, 1});
}

CityScreenLogic::ZoneList CityScreenLogic::GetBuildingZonesByQuarter(std::span<const int> quarterItemIds) const
{
    return ZonesOffering(quarterItemIds, BuildingZoneState::WaitForBuild);
}

CityScreenLogic::ZoneList CityScreenLogic::GetBuildingZonesLevelRequieredByQuarter(int quarterItemId) const
{
    return GetBuildingZonesLevelRequieredByQuarter({&quarterItemId, 1});
}

CityScreenLogic::ZoneList CityScreenLogic::GetBuildingZonesLevelRequieredByQuarter(
    std::span<const int> quarterItemIds) const
{
    return ZonesOffering(quarterItemIds, BuildingZoneState::LevelRequiered);
}

void CityScreenLogic::OnZoneOpened(Ref<BuildingZoneLogic> zone, BuildingZoneState state)
{
    // Other states pass without a window. The window is queued with this city as its context.
    if (state == BuildingZoneState::WaitForBuild)
        WindowsManager::Instance()->EnqueueWindow("UINewQuarterWindow", UINewQuarterWindowContext{.m_City = this});
}
