/*
 * Shows a plot by following its logic: Setup subscribes Refresh to the zone's state and to the
 * selection mode, and Refresh works out the visibility and the shield from both. A tap either
 * raises OnSelect for the owner or opens the level window directly. Disable ends both
 * subscriptions, because Refresh reads m_Zone without a test.
 */
#include "game/presentation/city/BuildingZoneView.h"

#include "engine/scene/Fields.h"
#include "game/city/CityScreenLogic.h"
#include "game/city/CityScreenManager.h"
#include "game/city/quarters/AdministrationQuarterLogic.h"
#include "game/content/profiles/CityScreenProfiles.h"
#include "game/gui/controls/display/UITexturePlus.h"
#include "game/gui/windows/WindowsManager.h"
#include "game/presentation/city/CityScreen.h"
#include "game/presentation/map/objects/MapShield.h"
#include "game/windows/city/prompts/UIBuildingZoneLevelWindowContext.h"

namespace
{
const char* GroundPicture(const BuildingZoneItem* item)
{
    using enum BuildingZoneItem::BuildingZoneType;
    // A zone without an item counts as Ground, which takes the default picture.
    switch (item ? item->m_zoneType : Ground)
    {
    case Avia: return "building_zone_avialv1";
    case Water: return "building_zone_waterlv1";
    default: return "building_zone_groundlv1";
    }
}
} // namespace

void BuildingZoneView::Describe(Fields<BuildingZoneView>& fields)
{
    fields.Required("m_Texture", &BuildingZoneView::m_Picture);
}
REGISTER_CLASS(BuildingZoneView);

void BuildingZoneView::Setup(BuildingZoneLogic& zone)
{
    m_Zone = zone;
    GetSceneObject().SetLocalPosition(CityScreen::StandingAt(zone.Profile().m_Position));
    ShowPicture(*m_Picture, GroundPicture(zone.Item()));
    zone.OnStateChanged.Add(this, &BuildingZoneView::Refresh);
    CityScreenManager::Instance()->OnSelectionModeChanged.Add(this, &BuildingZoneView::Refresh);
    // The events tell only of later changes, so the present state is drawn once by hand.
    Refresh();
}

void BuildingZoneView::Disable()
{
    // The exchange empties m_Zone, so a second Disable finds null and skips the unsubscribing;
    // ClearLook runs either way.
    if (const auto zone = std::exchange(m_Zone, nullptr))
    {
        zone->OnStateChanged.RemoveAll(this);
        CityScreenManager::Instance()->OnSelectionModeChanged.RemoveAll(this);
    }
    ClearLook();
}

void BuildingZoneView::Refresh()
{
    SetActive(m_Zone->IsVacant());
    const bool invites =
        m_Zone->State() == BuildingZoneState::WaitForBuild && !CityScreenManager::Instance()->SelectionModeActive();
    if (Shield())
        Shield()->SetState(invites ? ShieldState::BuildingZone : ShieldState::Hiden);
}

void BuildingZoneView::OnClick()
{
    // Taps are ignored in selection mode, the same condition under which Refresh hides the shield.
    if (CityScreenManager::Instance()->SelectionModeActive())
        return;
    if (m_Zone->State() != BuildingZoneState::LevelRequiered)
        return OnSelect(this);
    WindowsManager::Instance()->OpenWindow(
        "UIBuildingZoneLevelWindow",
        UIBuildingZoneLevelWindowContext{m_Zone->Level(), m_Zone->GetCityScreenLogic()->AdministartionQuarter()}, true);
}
