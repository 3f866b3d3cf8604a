/*
 * Lets a city of the map serve as an end of routes by passing each request on to the quarters of
 * its screen logic. Initialize ties the city to its item, its zone and its screen logic, of which
 * the last two may be missing, and registers it as a route node. The transport of a route picks
 * the kind of quarter that can take it. CanLinkRoute gathers the most useful answer from those
 * quarters, and LinkRoute attaches the route to one that agrees.
 */
#include "game/city/CityLogic.h"

#include "base/Ranges.h"
#include "game/city/CityScreenLogic.h"
#include "game/city/CityScreenManager.h"
#include "game/content/LocMan.h"
#include "game/content/profiles/MapObjectProfiles.h"
#include "game/economy/ItemManager.h"
#include "game/economy/items/MapItems.h"
#include "game/world/mines/MineLogic.h"
#include "game/world/routes/RouteLogic.h"
#include "game/world/routes/RouteManager.h"
#include "game/world/zones/GlobalMapZone.h"
#include "game/world/zones/GlobalMapZoneManager.h"

namespace
{
/// The kind of quarter at which a kind of route ends.
struct Terminus
{
    TransportType transport;
    QuarterType quarter;
    // Localization key of the refusal, formatted with the city's name.
    const char* missingKey;
};

// A transport without a row here cannot end in a city: CanLinkRoute gives the default failure and
// LinkRoute gives null.
constexpr Terminus kTermini[] = {
    {TransportType::Train, QuarterType::TransportTrain, "no_transport_train_quarters_in_city"},
    {TransportType::Water, QuarterType::TransportWater, "no_transport_water_quarters_in_city"}};

const Terminus* TerminusOf(const RouteLogic& route)
{
    return FindBy(kTermini, &Terminus::transport, route.GetTransportType());
}
} // namespace

bool CityLogic::JoinsCities(const RouteLogic& route)
{
    return route.HeadNode().Is<CityLogic>() && route.TailNode().Is<CityLogic>();
}

void CityLogic::Initialize(const CityProfile& profile)
{
    MapObjectLogic::Initialize(profile);
    m_ItemData = FindItem<CityItem>(profile.m_ItemId);
    m_MapZone = GlobalMapZoneManager::Instance()->FindZoneListing(&AreaItem::m_cityItemIds, profile.m_ItemId);
    if (m_MapZone)
        m_MapZone->OpenedStateChange.Add(this, [this] { OnBecomeAvailable(); });
    m_CityScreenLogic = CityScreenManager::Instance()->GetCity(profile.m_ItemId);
    // Until it is bound, the screen logic reports itself unavailable. From then on the opening of
    // the zone reaches its listeners through this city's OnBecomeAvailable.
    if (m_CityScreenLogic)
        m_CityScreenLogic->BindCityLogic(*this);
    RouteManager::Instance()->RegisterNode(this);
}

const CityProfile& CityLogic::GetCityProfile() const
{
    return static_cast<const CityProfile&>(Profile());
}

int CityLogic::CityItemId() const
{
    return GetCityProfile().m_ItemId;
}

std::string CityLogic::Name() const
{
    return ItemName(CityItemId());
}

int CityLogic::TileId() const
{
    return Profile().m_TileId;
}

bool CityLogic::IsAvailable() const
{
    return !m_MapZone || m_MapZone->Opened();
}

std::vector<Ref<MineLogic>> CityLogic::GetConnectedMines() const
{
    std::vector<Ref<MineLogic>> mines;
    // The head is tried first, so a route with a mine at both ends adds only its head.
    for (const auto& route : Routes())
        if (const auto head = route->HeadNode().As<MineLogic>())
            mines.push_back(head);
        else if (const auto tail = route->TailNode().As<MineLogic>())
            mines.push_back(tail);
    return mines;
}

CheckResult CityLogic::CanLinkRoute(RouteLogic& route)
{
    if (!IsAvailable())
        return {.m_Message = LocMan::GetStrFormat("city_not_available", Name())};
    const Terminus* terminus = TerminusOf(route);
    if (!terminus)
        return CheckResult::DefaultFail();

    CheckResult refusal{.m_Message = LocMan::GetStrFormat(terminus->missingKey, Name())};
    if (!m_CityScreenLogic)
        return refusal;
    // Quarters that are not placed yet are asked as well, since the list is filtered by type
    // alone.
    for (const auto& quarter : m_CityScreenLogic->GetQuarters({terminus->quarter}))
    {
        CheckResult answer = quarter->CanLinkRoute(route);
        if (answer)
            return answer;
        // The first refusal that offers a fix replaces the general message and is then kept. Given
        // a plain refusal, one with fix A and one with fix B, the player gets fix A.
        if (answer.m_FixAction && !refusal.m_FixAction)
            refusal = std::move(answer);
    }
    return refusal;
}

Ref<Object> CityLogic::LinkRoute(RouteLogic& route)
{
    const Terminus* terminus = TerminusOf(route);
    if (!terminus || !m_CityScreenLogic)
        return nullptr;
    // Goes by profile order, while CanLinkRoute goes by screen order, so with several willing
    // quarters the two may settle on different ones. Null means that nothing was linked.
    const auto quarter = FindFirst(m_CityScreenLogic->GetQuartersByType(terminus->quarter),
                                   [&](const auto& candidate) { return candidate->CanLinkRoute(route).m_Success; });
    if (quarter)
        quarter->LinkRoute(route);
    return quarter;
}

bool CityLogic::CallEvent(ComponentId componentIdentifier, UIEventId eventIdentifier, int itemId)
{
    return TestHook::Send(componentIdentifier, eventIdentifier, {{ComponentId::Own, this}});
}
