/*
 * Counts the engines of three transport types and writes the totals in three labels, whose buttons
 * open the depot at the matching section. FlagFleetChanges is given m_RefreshFlag at creation, and
 * EachFrame recounts when it finds the flag set. Sliding is separate: ShowPanel and HidePanel keep
 * m_IsShowing in step with the slide's target, which ShownPosition and UpdateShowPos rely on.
 */
#include "game/hud/bottom/BottomEnginesPanel.h"

#include "engine/scene/Fields.h"
#include "game/core/TweenerExtentions.h"
#include "game/fleet/transport/TransportManager.h"
#include "game/fleet/units/TransportEngine.h"
#include "game/fleet/workshop/TransportExploitController.h"
#include "game/gui/windows/WindowKit.h"
#include "game/gui/windows/WindowsManager.h"
#include "game/hud/bottom/FleetChanges.h"
#include "game/windows/fleet/UIDepoWindowContext.h"

REGISTER_CLASS(BottomEnginesPanel);

namespace
{
constexpr float kSlideSeconds = 1;

std::string UsageOf(TransportType type)
{
    const TransportManager& fleet = *TransportManager::Instance();
    int atWork = 0;
    // Free slots count as capacity although no engine fills them yet. With 2 free slots and three
    // trains, two of them exploitable and one occupied, the result is "1 / 4".
    int capacity = fleet.ExploitController().GetFreeSlotsCount(type);
    for (const auto& engine : fleet.Engines())
    {
        if (engine->Type() != type)
            continue;
        atWork += engine->Occupied();
        capacity += engine->Exploitable();
    }
    return Format("{0} / {1}", atWork, capacity);
}

void OpenDepoWindow(DepoSection section)
{
    WindowsManager::Instance()->OpenWindow("UIDepoWindow", UIDepoWindowContext{section}, true);
}
} // namespace

void BottomEnginesPanel::Describe(Fields<BottomEnginesPanel>& fields)
{
    fields.Required("m_TrainsLabel", &BottomEnginesPanel::m_TrainsLabel);
    fields.Required("m_ShipsLabel", &BottomEnginesPanel::m_ShipsLabel);
    fields.Required("m_ZeppelinsLabel", &BottomEnginesPanel::m_ZeppelinsLabel);
    fields.Required("m_TrainsButton", &BottomEnginesPanel::m_TrainsButton);
    fields.Required("m_ShipsButton", &BottomEnginesPanel::m_ShipsButton);
    fields.Required("m_ZeppelinsButton", &BottomEnginesPanel::m_ZeppelinsButton);
    fields.Optional("m_ShowPosition", &BottomEnginesPanel::m_ShowPosition);
    fields.Optional("m_HidePosition", &BottomEnginesPanel::m_HidePosition);
    fields.Message("UpdateShowPos", &BottomEnginesPanel::UpdateShowPos);
}

void BottomEnginesPanel::WhenCreated()
{
    OnTap(this, m_TrainsButton, [] { OpenDepoWindow(DepoSection::Train); });
    OnTap(this, m_ShipsButton, [] { OpenDepoWindow(DepoSection::Water); });
    OnTap(this, m_ZeppelinsButton, [] { OpenDepoWindow(DepoSection::Air); });
    FlagFleetChanges(*this, m_RefreshFlag);
}

void BottomEnginesPanel::EachFrame()
{
    // Reads and clears the flag at once, so several changes between two frames cost one recount
    // and a frame without changes costs none.
    if (!std::exchange(m_RefreshFlag, false))
        return;
    m_TrainsLabel->SetText(UsageOf(TransportType::Train));
    m_ShipsLabel->SetText(UsageOf(TransportType::Water));
    m_ZeppelinsLabel->SetText(UsageOf(TransportType::Air));
}

void BottomEnginesPanel::ShowPanel()
{
    m_IsShowing = true;
    TweenerExtentions::SavedDOLocalMove(this, m_ShowPosition + m_OffsetPos, kSlideSeconds);
}

void BottomEnginesPanel::HidePanel()
{
    m_IsShowing = false;
    TweenerExtentions::SavedDOLocalMove(this, m_HidePosition, kSlideSeconds);
}

void BottomEnginesPanel::UpdateShowPos(Vec3 offset)
{
    m_OffsetPos = offset;
    // A shown panel slides again, to the moved target. A hidden one stays put, and the next
    // ShowPanel uses the stored offset.
    if (m_IsShowing)
        ShowPanel();
}
