#include "game/presentation/map/ZoneView.h"

#include "engine/picking/BoxCollider.h"
#include "engine/scene/Fields.h"
#include "game/content/LocMan.h"
#include "game/core/player/PlayerProfileManager.h"
#include "game/economy/items/MapItems.h"
#include "game/presentation/map/MapLook.h"
#include "game/presentation/map/ZoneBaloon.h"
#include "game/presentation/scenery/CloudGrid.h"
#include "game/world/zones/GlobalMapZone.h"
#include "game/world/zones/GlobalMapZoneManager.h"
#include "toolkit/widgets/controls/UIEventListener.h"

REGISTER_CLASS(ZoneView);

namespace
{
/// The guide's arrow, whose tip is its origin, and a little of the land beneath the tip.
constexpr Vec3 kGuideTapCenter{0, 70, 0}, kGuideTapSize{180, 260, 0};
} // namespace

void ZoneView::Describe(Fields<ZoneView>& fields)
{
    fields.Optional("m_clouds", &ZoneView::m_clouds);
    fields.Optional("m_balloonPosition", &ZoneView::m_balloonPosition);
}

Ref<ZoneView> ZoneView::Of(const GlobalMapZone& zone)
{
    return zone.GetComponent<ZoneView>();
}

void ZoneView::WhenCreated()
{
    // Before the zone manager, so that an opening zone has cleared its sky when the others hear of it.
    m_Zone = GetComponent<GlobalMapZone>();
    if (!m_Zone)
        return;
    m_Zone->OnRestored.Add(this, &ZoneView::OnRestored);
    m_Zone->OpenedStateChange.Add(this, &ZoneView::OnOpened);
}

void ZoneView::OnRestored()
{
    if (m_Zone->Opened())
        ClearClouds(true);
    else
        CreateBaloon();
    GlobalMapZoneManager::Instance()->ZonesRestored.Add(this, &ZoneView::RefreshBaloon);
}

void ZoneView::OnOpened()
{
    RefreshBaloon();
    // Its arrow would stand on over the town, and take the taps that now belong to it.
    HideGuide();
    ClearClouds(false);
}

void ZoneView::ClearClouds(bool atOnce)
{
    if (m_clouds)
        m_clouds->ClearClouds(m_Zone->Area(), atOnce);
}

void ZoneView::CreateBaloon()
{
    m_ballon = MapLook::Create<ZoneBaloon>("Prefabs/Balloon", m_balloonPosition ? m_balloonPosition : GetSceneObject());
    if (!m_ballon)
        return;
    m_ballon->OnClicked.Add(this, [this] { m_Zone->OnBaloonClicked(); });
    // So that one which is not wanted yet is not seen fading out as the map appears.
    m_ballon->ShowBaloon(false, true);
    PlayerProfileManager::Instance()->OnLevelChange.Add(this, &ZoneView::RefreshBaloon);
    for (const auto& neighbour : m_Zone->Neighbours())
        if (neighbour)
            neighbour->OpenedStateChange.Add(this, &ZoneView::RefreshBaloon);
}

void ZoneView::RefreshBaloon()
{
    if (!m_ballon)
        return;
    const GlobalMapZone& zone = *m_Zone;
    const AreaItem* item = zone.Item();
    if (zone.Opened() || !zone.HasOpenNeighbour() || !item || item->m_InventoryHide)
    {
        m_ballon->ShowBaloon(false, false);
        return;
    }
    if (m_clouds)
        m_clouds->SetTransparentClouds(zone.Area());
    const int level = item->PlayerLevel();
    const bool isLocked = PlayerProfileManager::Instance()->PlayerLevel() < level;
    m_ballon->ShowBaloon(
        true, false, isLocked ? LocMan::GetStrFormat("basic_level", level) : LocMan::GetStr("open_label"), isLocked);
}

void ZoneView::ShowGuide()
{
    if (m_Guide.IsShown())
        return;
    m_Guide.Show(m_Zone->Center());
    // The arrow points at the heart of the zone, under the clouds, where nothing takes a tap. The player who follows
    // it taps the arrow, and gets what the balloon beside it offers. The balloon floats over the heart, and keeps its
    // size on the map while the arrow keeps its size on the screen, so the arrow points up from below: from above it
    // would hide the balloon's sign as the map zooms out.
    const Ref<SceneObject> shield = m_Guide.Shield();
    if (!shield || !m_ballon || m_ballon->IsHidden() || m_Zone->Opened())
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

bool ZoneView::CallEvent(ComponentId componentIdentifier, UIEventId eventIdentifier, int itemId)
{
    return TestHook::Send(componentIdentifier, eventIdentifier, {{ComponentId::Own, m_ballon}});
}
