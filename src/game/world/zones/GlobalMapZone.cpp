#include "game/world/zones/GlobalMapZone.h"

#include "engine/picking/BoxCollider.h"
#include "engine/scene/Fields.h"
#include "game/common/GameError.h"
#include "game/content/LocMan.h"
#include "game/core/player/PlayerProfileManager.h"
#include "game/economy/GameErrorHandler.h"
#include "game/economy/ItemManager.h"
#include "game/economy/items/MapItems.h"
#include "game/gui/windows/WindowsManager.h"
#include "game/presentation/map/MapLook.h"
#include "game/presentation/map/ZoneBaloon.h"
#include "game/presentation/scenery/CloudGrid.h"
#include "game/windows/city/map/UIOpenZoneWindowExContext.h"
#include "toolkit/widgets/controls/UIEventListener.h"

REGISTER_CLASS(GlobalMapZone);

namespace
{
/// The guide's arrow, whose tip is its origin, and a little of the land beneath the tip.
constexpr Vec3 kGuideTapCenter{0, 70, 0}, kGuideTapSize{180, 260, 0};
} // namespace

void GlobalMapZone::Describe(Fields<GlobalMapZone>& fields)
{
    fields.Optional("m_id", &GlobalMapZone::m_id);
    fields.Required("m_itemId", &GlobalMapZone::m_itemId);
    fields.Optional("m_topZone", &GlobalMapZone::m_topZone);
    fields.Optional("m_bottomZone", &GlobalMapZone::m_bottomZone);
    fields.Optional("m_leftZone", &GlobalMapZone::m_leftZone);
    fields.Optional("m_rightZone", &GlobalMapZone::m_rightZone);
    fields.Optional("m_size", &GlobalMapZone::m_size);
    fields.Optional("m_clouds", &GlobalMapZone::m_clouds);
    fields.Optional("m_balloonPosition", &GlobalMapZone::m_balloonPosition);
}

void GlobalMapZone::Initialize(bool restoredOpenedState)
{
    if (!Item())
        Log::Error("Zone {} names no area item", m_itemId);
    m_Opened = restoredOpenedState || (CanOpen(false) && Item()->GetPrice().IsEmpty());
    if (m_Opened)
        ClearClouds(true);
    else
        CreateBaloon();
}

const AreaItem* GlobalMapZone::Item() const
{
    return FindItem<AreaItem>(m_itemId);
}

bool GlobalMapZone::HasOpenNeighbour() const
{
    return std::ranges::any_of(Neighbours(), [](const auto& zone) { return zone && zone->Opened(); });
}

Rect GlobalMapZone::Area() const
{
    const Vec3 topLeft = GetSceneObject().LocalPosition();
    return {topLeft.x, topLeft.y, m_size.x, m_size.y};
}

Vec3 GlobalMapZone::Center() const
{
    return GetSceneObject().Position() + Vec3(m_size.x, -m_size.y, 0) / 2.0f;
}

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
    if (std::exchange(m_Opened, true))
        return false;
    RefreshBaloon();
    // Its arrow would stand on over the town, and take the taps that now belong to it.
    HideGuide();
    ClearClouds(false);
    OpenedStateChange(this);
    return true;
}

void GlobalMapZone::ClearClouds(bool atOnce)
{
    if (m_clouds)
        m_clouds->ClearClouds(Area(), atOnce);
}

void GlobalMapZone::CreateBaloon()
{
    m_ballon = MapLook::Create<ZoneBaloon>("Prefabs/Balloon", m_balloonPosition ? m_balloonPosition : GetSceneObject());
    if (!m_ballon)
        return;
    m_ballon->OnClicked.Add(this, &GlobalMapZone::OnBaloonClicked);
    // So that one which is not wanted yet is not seen fading out as the map appears.
    m_ballon->ShowBaloon(false, true);
    PlayerProfileManager::Instance()->OnLevelChange.Add(this, &GlobalMapZone::RefreshBaloon);
    for (const auto& neighbour : Neighbours())
        if (neighbour)
            neighbour->OpenedStateChange.Add(this, &GlobalMapZone::RefreshBaloon);
}

void GlobalMapZone::RefreshBaloon()
{
    if (!m_ballon)
        return;
    if (m_Opened || !HasOpenNeighbour() || !Item() || Item()->m_InventoryHide)
    {
        m_ballon->ShowBaloon(false, false);
        return;
    }
    if (m_clouds)
        m_clouds->SetTransparentClouds(Area());
    const int level = Item()->PlayerLevel();
    const bool isLocked = PlayerProfileManager::Instance()->PlayerLevel() < level;
    m_ballon->ShowBaloon(
        true, false, isLocked ? LocMan::GetStrFormat("basic_level", level) : LocMan::GetStr("open_label"), isLocked);
}

void GlobalMapZone::OnBaloonClicked()
{
    if (m_Opened || !HasOpenNeighbour())
        return;
    const ItemLockParameterContainer& locks = Item()->m_LockParametersEx;
    Ptr<GameError> error;
    if (!Item()->CheckUnlockUserLevel(&error) || !Item()->CheckUnlockClosedQuests(&error))
        GameErrorHandler::Handle(error);
    else if (locks.ContainsUserRating() || locks.ContainsItems() || locks.ContainsTransport() ||
             locks.ContainsCityLevel())
        WindowsManager::Instance()->OpenWindow("UIOpenZoneWindowEx", UIOpenZoneWindowExContext{this});
    else
        WindowsManager::Instance()->OpenWindow("UIOpenZoneWindow", this);
}

void GlobalMapZone::ShowGuide()
{
    if (m_Guide.IsShown())
        return;
    m_Guide.Show(Center());
    // The arrow points at the heart of the zone, under the clouds, where nothing takes a tap. The player who follows
    // it taps the arrow, and gets what the balloon beside it offers. The balloon floats over the heart, and keeps its
    // size on the map while the arrow keeps its size on the screen, so the arrow points up from below: from above it
    // would hide the balloon's sign as the map zooms out.
    const Ref<SceneObject> shield = m_Guide.Shield();
    if (!shield || !m_ballon || m_ballon->IsHidden() || m_Opened)
        return;
    shield->SetLocalRotation(180);
    const Ref<BoxCollider> tapArea = shield->AddComponent<BoxCollider>();
    tapArea->SetCenter(kGuideTapCenter);
    tapArea->SetSize(kGuideTapSize);
    shield->AddComponent<UIEventListener>()->OnClick.Add(this, [this] {
        if (m_ballon)
            m_ballon->OnClick();
    });
}

bool GlobalMapZone::CallEvent(ComponentId componentIdentifier, UIEventId eventIdentifier, int itemId)
{
    return TestHook::Send(componentIdentifier, eventIdentifier, {{ComponentId::Own, m_ballon}});
}
