/*
 * Keeps a marker over a route on the map and swaps its look with the route's state. Creation hides
 * both arrows and the plate and ties their taps to the two events. Initialize then works out the
 * map position, subscribes to the route and calls Refresh, which chooses between arrow and plate.
 * From there state changes drive Refresh, while the frame callbacks rewrite the countdown and
 * project the map position into the window again.
 */
#include "game/windows/contracts/mine/UICityShield.h"

#include "engine/render/Camera.h"
#include "game/common/ToolsFormat.h"
#include "game/common/ToolsScene.h"
#include "game/gui/controls/buttons/UISwitcher.h"
#include "game/gui/windows/WindowKit.h"
#include "game/presentation/map/routes/RouteView.h"
#include "game/world/routes/RouteLogic.h"
#include "toolkit/widgets/UILabel.h"

REGISTER_CLASS(UIMineWindowCityArrow);
REGISTER_CLASS(UIMineWindowBuildRoadShield);
REGISTER_CLASS(UICityShield);

namespace
{
// Measured along the route. Initialize divides it by the length, so a route of 1000 gets its
// shield at the fraction 0.25.
constexpr float kDistanceFromDeparture = 250;
}

void UIMineWindowCityArrow::Describe(Fields<UIMineWindowCityArrow>& fields)
{
    fields.Required("m_CityNameLebelOn", &UIMineWindowCityArrow::m_CityNameLebelOn);
    fields.Required("m_CityNameLebelOff", &UIMineWindowCityArrow::m_CityNameLebelOff);
    fields.Required("m_Background", &UIMineWindowCityArrow::m_Background);
}

bool UIMineWindowCityArrow::IsOn() const
{
    return m_Background->IsOn();
}

void UIMineWindowCityArrow::SetOn(bool on)
{
    m_Background->SetOn(on);
}

std::string UIMineWindowCityArrow::CityName() const
{
    return m_CityNameLebelOn->Text();
}

void UIMineWindowCityArrow::SetCityName(std::string_view name)
{
    ShowText(m_CityNameLebelOn, name);
    ShowText(m_CityNameLebelOff, name);
}

void UIMineWindowBuildRoadShield::Describe(Fields<UIMineWindowBuildRoadShield>& fields)
{
    fields.Required("m_ShieldLabel", &UIMineWindowBuildRoadShield::m_ShieldLabel);
    fields.Required("m_BlueBackground", &UIMineWindowBuildRoadShield::m_BlueBackground);
    fields.Required("m_GreenBackground", &UIMineWindowBuildRoadShield::m_GreenBackground);
}

void UIMineWindowBuildRoadShield::SetText(std::string_view text)
{
    ShowText(m_ShieldLabel, text);
}

void UIMineWindowBuildRoadShield::ShowBackground(bool blue)
{
    m_BlueBackground->SetActive(blue);
    m_GreenBackground->SetActive(!blue);
}

void UICityShield::Describe(Fields<UICityShield>& fields)
{
    fields.Required("m_LeftArrow", &UICityShield::m_LeftArrow);
    fields.Required("m_RightArrow", &UICityShield::m_RightArrow);
    fields.Required("m_BuildRoadShield", &UICityShield::m_BuildRoadShield);
    fields.Optional("m_Limits", &UICityShield::m_Limits);
}

void UICityShield::WhenCreated()
{
    // IsOn and SetOn dereference the current arrow without a test, so one has to be set before the
    // first Refresh, and also for a route that is not working yet.
    m_CurrentArrow = m_LeftArrow;
    const auto wire = [this](Component& part, Event<Ref<UICityShield>>& event) {
        OnTap(this, part.GetComponent<UIBaseButton>(), [this, &event] { event(this); });
        part.SetActive(false);
    };
    wire(*m_LeftArrow, OnCityButtonClicked);
    wire(*m_RightArrow, OnCityButtonClicked);
    wire(*m_BuildRoadShield, OnRoadButtonClicked);
}

void UICityShield::Initialize(ArrowDirection direction, std::string name, Ref<RouteLogic> route)
{
    m_ArrowName = std::move(name);
    m_Direction = direction;
    m_Route = route;
    // Departure is compared with the head node here, so it must be set before this call. The
    // second argument tells whether the departure is some node other than the head.
    m_Position = route->GetShieldPoint(kDistanceFromDeparture / route->Length(),
                                       route->HeadNode() != Departure.As<IRouteNode>());
    route->StateChanged.Add(this, &UICityShield::OnRouteStateChanged);
    Refresh();
}

void UICityShield::Refresh()
{
    if (!m_Route)
        return;
    const RouteState state = m_Route->State();
    // Disable matches neither arrow, so both are hidden while the route is not working.
    const ArrowDirection shown = state == RouteState::Working ? m_Direction : ArrowDirection::Disable;
    m_LeftArrow->SetActive(shown == ArrowDirection::Left);
    m_RightArrow->SetActive(shown == ArrowDirection::Right);
    if (shown != ArrowDirection::Disable)
    {
        // Left as it was when no arrow is shown, so IsOn still answers from the last one used.
        m_CurrentArrow = shown == ArrowDirection::Left ? m_LeftArrow : m_RightArrow;
        m_CurrentArrow->SetCityName(m_ArrowName);
    }

    m_BuildRoadShield->SetActive(state == RouteState::WaitingForBuilding || m_Route->IsUnderConstruction());
    if (state == RouteState::Upgrading)
        m_BuildRoadShield->ShowGreenBackground();
    else
        m_BuildRoadShield->ShowBlueBackground();
    // Only the invitation to build is written here. During construction EachFrame writes the
    // remaining time instead.
    if (state == RouteState::WaitingForBuilding)
        m_BuildRoadShield->SetText(LocMan::GetStr("start_build"));
    // Comes last because the route's look depends on IsOn, and the current arrow may just have
    // changed.
    UpdateRouteView();
}

void UICityShield::SetOn(bool on)
{
    m_CurrentArrow->SetOn(on);
    UpdateRouteView();
}

void UICityShield::UpdateRouteView()
{
    if (const Ref<RouteView> view = m_Route ? RouteView::Of(*m_Route) : nullptr)
        view->SetDisplayMode(IsOn() ? RouteDisplayMode::WindowSelected : RouteDisplayMode::WindowSelecting);
}

void UICityShield::OnRouteStateChanged()
{
    // A window that has closed is switched off, and has put the routes' looks back.
    if (!IsActiveInHierarchy())
        return;
    // Refresh goes before the event, so a listener that lights this shield reaches the arrow now
    // on show.
    Refresh();
    if (m_Route->State() == RouteState::Working)
        OnCityButtonClicked(this);
}

void UICityShield::EachFrame()
{
    if (m_Route && m_Route->IsUnderConstruction())
        m_BuildRoadShield->SetText(Tools::GetHHMMSStime(m_Route->RemainingTime()));
}

void UICityShield::LowerTopLimit(float drop)
{
    // With a bottom of -200 and a top of 300, a drop of 100 gives 200, and a drop of 600 stops at
    // -200. The top must not pass below the bottom, since std::clamp in AfterLateFrame needs
    // ordered bounds. Repeated drops add up.
    if (m_Limits)
        m_Limits->w = std::max(m_Limits->w - drop, m_Limits->y);
}

void UICityShield::AfterLateFrame()
{
    if (!GameCamera || !WindowCamera)
        return;
    SceneObject& self = GetSceneObject();
    // The limits are in the parent's space, so the projected point is set first and its local
    // position is then read back and clamped. With a right limit of 400, a local x of 520 becomes
    // 400.
    self.SetXY(Tools::ConvertFromOneCameraToAnother(*GameCamera, *WindowCamera, m_Position));
    if (m_Limits)
        self.SetLocalXY({std::clamp(self.LocalPosition().x, m_Limits->x, m_Limits->z),
                         std::clamp(self.LocalPosition().y, m_Limits->y, m_Limits->w)});
}
