/*
 * Decides whether a map zone is open, may be opened, and which window or message a tap on its
 * balloon brings. Initialize settles the starting state and announces it through OnRestored; later
 * openings go through OpenInstant, which raises OpenedStateChange. The lock rules come from the
 * area item, looked up by id on each use.
 */
#include "game/world/zones/GlobalMapZone.h"

#include "engine/scene/Fields.h"
#include "game/common/GameError.h"
#include "game/economy/GameErrorHandler.h"
#include "game/economy/ItemManager.h"
#include "game/economy/items/MapItems.h"
#include "game/gui/windows/WindowsManager.h"
#include "game/windows/city/map/UIOpenZoneWindowExContext.h"

REGISTER_CLASS(GlobalMapZone);

void GlobalMapZone::Describe(Fields<GlobalMapZone>& fields)
{
    fields.Optional("m_id", &GlobalMapZone::m_id);
    fields.Required("m_itemId", &GlobalMapZone::m_itemId);
    fields.Optional("m_topZone", &GlobalMapZone::m_topZone);
    fields.Optional("m_bottomZone", &GlobalMapZone::m_bottomZone);
    fields.Optional("m_leftZone", &GlobalMapZone::m_leftZone);
    fields.Optional("m_rightZone", &GlobalMapZone::m_rightZone);
    fields.Optional("m_size", &GlobalMapZone::m_size);
}

void GlobalMapZone::Initialize(bool restoredOpenedState)
{
    if (!Item())
        Log::Error("Zone {} names no area item", m_itemId);
    // CanOpen comes before the price because it is false for a missing item, which keeps the null
    // from being read.
    m_Opened = restoredOpenedState || (CanOpen(false) && Item()->GetPrice().IsEmpty());
    OnRestored(this);
}

const AreaItem* GlobalMapZone::Item() const
{
    return FindItem<AreaItem>(m_itemId);
}

bool GlobalMapZone::HasOpenNeighbour() const
{
    // Zones at the map's edge lack some neighbours, hence the null test. One open side is enough.
    return std::ranges::any_of(Neighbours(), [](const auto& zone) { return zone && zone->Opened(); });
}

Rect GlobalMapZone::Area() const
{
    const Vec3 topLeft = GetSceneObject().LocalPosition();
    return {topLeft.x, topLeft.y, m_size.x, m_size.y};
}

Vec3 GlobalMapZone::Center() const
{
    // Half the height is subtracted because the zone hangs down: at (10, 20) with size (8, 6) the
    // centre is (14, 17).
    return GetSceneObject().Position() + Vec3(m_size.x, -m_size.y, 0) / 2.0f;
}

// An open zone or an unavailable item gives false without a message, even when verbose. Neighbours
// are not considered here, only in OnBaloonClicked.
bool GlobalMapZone::CanOpen(bool verbose) const
{
    if (m_Opened || !Item() || !Item()->IsAvailable())
        return false;
    Ptr<GameError> error;
    if (Item()->CheckUnlock(&error))
        return true;
    if (verbose)
        GameErrorHandler::Handle(error);
    return false;
}

void GlobalMapZone::Open()
{
    if (CanOpen(false))
        OpenInstant();
}

bool GlobalMapZone::OpenInstant()
{
    // The flag is set before the event, so listeners find the zone open.
    if (std::exchange(m_Opened, true))
        return false;
    OpenedStateChange(this);
    return true;
}

void GlobalMapZone::OnBaloonClicked()
{
    if (m_Opened || !HasOpenNeighbour())
        return;
    const ItemLockParameterContainer& locks = Item()->m_LockParametersEx;
    Ptr<GameError> error;
    // A failed level check skips the quest check, so `error` tells of the first obstacle only. The
    // kinds of lock below choose the window by being present, whether or not they are met.
    if (!Item()->CheckUnlockUserLevel(&error) || !Item()->CheckUnlockClosedQuests(&error))
        GameErrorHandler::Handle(error);
    else if (locks.ContainsUserRating() || locks.ContainsItems() || locks.ContainsTransport() ||
             locks.ContainsCityLevel())
        WindowsManager::Instance()->OpenWindow("UIOpenZoneWindowEx", UIOpenZoneWindowExContext{this});
    else
        WindowsManager::Instance()->OpenWindow("UIOpenZoneWindow", this);
}
