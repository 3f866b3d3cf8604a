#include "game/hud/UIRouteSelectingPanel.h"

#include "base/Random.h"
#include "engine/picking/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"
#include "game/common/ToolsFormat.h"
#include "game/content/LocMan.h"
#include "game/content/device/RunOptions.h"
#include "game/core/GameManager.h"
#include "game/core/TweenerExtentions.h"
#include "game/presentation/city/CityMapSprite.h"
#include "game/presentation/map/MapLook.h"
#include "game/presentation/map/containers/MapContainers.h"
#include "game/world/routes/RouteLogic.h"
#include "toolkit/widgets/UILabel.h"
#include "toolkit/widgets/UISprite.h"
#include "toolkit/widgets/UIWidget.h"

REGISTER_CLASS(UIRouteSelectingPanel);

namespace
{
Vec3 FullScale()
{
    return Vec3(RunOptions::Container().ShieldScale.GetValue());
}
} // namespace

void UIRouteSelectingPanel::Describe(Fields<UIRouteSelectingPanel>& fields)
{
    fields.Required("m_timerLabel", &UIRouteSelectingPanel::m_timerLabel);
    fields.Required("m_selectLabel", &UIRouteSelectingPanel::m_selectLabel);
    fields.Required("m_Sprite", &UIRouteSelectingPanel::m_Sprite);
    fields.Optional("m_Caption", &UIRouteSelectingPanel::m_Caption);
    fields.Optional("m_CaptionBelow", &UIRouteSelectingPanel::m_CaptionBelow);
    fields.Optional("m_BlueBackground", &UIRouteSelectingPanel::m_BlueBackground);
    fields.Optional("m_GreenBackground", &UIRouteSelectingPanel::m_GreenBackground);
    fields.Optional("m_RedBackground", &UIRouteSelectingPanel::m_RedBackground);
    fields.Message("OnClick", &UIRouteSelectingPanel::OnClick);
    fields.Message("OnHover", &UIRouteSelectingPanel::OnHover);
}

void UIRouteSelectingPanel::Bind(Ref<RouteLogic> route)
{
    if (m_Route)
        m_Route->StateChanged.RemoveAll(this);
    m_Route = route;
    if (!m_Route)
        return;
    m_Route->StateChanged.Add(this, &UIRouteSelectingPanel::Refresh);
    Refresh();
}

void UIRouteSelectingPanel::Refresh()
{
    if (m_Route->IsUnderConstruction())
        Show(m_Route->State() == RouteState::Building ? m_BlueBackground : m_GreenBackground);
    else if (m_Route->State() != RouteState::Working)
        Show(m_BlueBackground, "select_road_label");
    else if (m_Route->Level() < m_Route->GetMaxLevel())
        Show(m_GreenBackground, "start_upgrade");
    else if (m_Route->GetTransportType() == TransportType::Train && m_Route->Level() > 0)
        Show(m_RedBackground, "route_destroy_window_button");
}

void UIRouteSelectingPanel::Show(const std::string& background, std::string_view actionKey)
{
    m_Sprite->SetSpriteName(background);
    m_timerLabel->SetActive(actionKey.empty());
    m_selectLabel->SetActive(!actionKey.empty());
    if (!actionKey.empty())
        m_selectLabel->SetText(LocMan::GetStr(actionKey));
}

void UIRouteSelectingPanel::WhenCreated()
{
    UIWorldAnchor::WhenCreated();
    m_StartZ = GetSceneObject().Position().z;
    if (m_Caption)
        m_CaptionAbove = m_Caption->LocalPosition();
}

void UIRouteSelectingPanel::AfterLateFrame()
{
    UIWorldAnchor::AfterLateFrame();
    const Vec3 position = GetSceneObject().Position();
    if (std::exchange(m_LastPosition, position) == position)
        return;
    GetSceneObject().SetPosition({Vec2(position), m_StartZ - m_RouteDisplayLayer});
    m_LastPosition = GetSceneObject().Position();
    KeepCaptionClearOfNames();
}

void UIRouteSelectingPanel::KeepCaptionClearOfNames()
{
    if (!m_Caption || !InterfaceCamera)
        return;
    const Vec3 wasAt = m_Caption->LocalPosition();
    m_Caption->SetLocalPosition(m_CaptionAbove);
    const Bounds above = AbsoluteWidgetBounds(*m_Caption);
    const Vec2 first(InterfaceCamera->WorldToScreen(above.min)), second(InterfaceCamera->WorldToScreen(above.max));
    const Vec3 place = IsUnderACityName(Rect::FromCorners(glm::min(first, second), glm::max(first, second)))
                           ? m_CaptionBelow
                           : m_CaptionAbove;
    m_Caption->SetLocalPosition(place);
    if (place == wasAt)
        return;
    if (const auto area = GetComponent<BoxCollider>())
    {
        const Bounds drawn = RelativeWidgetBounds(GetSceneObject(), GetSceneObject());
        area->SetCenter({area->Center().x, drawn.Center().y, area->Center().z});
        area->SetSize({area->Size().x, drawn.Size().y, area->Size().z});
    }
}

bool UIRouteSelectingPanel::IsUnderACityName(const Rect& onScreen) const
{
    const auto game = GameManager::Instance();
    if (!game || !game->m_cityMapContainer || !GameCamera)
        return false;
    for (const Ref<CityMapSprite>& city : game->m_cityMapContainer->GetComponentsInChildren<CityMapSprite>())
        if (const std::optional<Bounds> plate = city->NamePlateBounds())
        {
            const Vec2 first(GameCamera->WorldToScreen(plate->min)), second(GameCamera->WorldToScreen(plate->max));
            if (Rect::FromCorners(glm::min(first, second), glm::max(first, second)).Overlaps(onScreen))
                return true;
        }
    return false;
}

void UIRouteSelectingPanel::EachFrame()
{
    if (m_Route && m_Route->IsUnderConstruction())
        m_timerLabel->SetText(Tools::GetHHMMSStime(m_Route->RemainingTime()));
}

void UIRouteSelectingPanel::StartPopUpAnimation()
{
    StopAnimation();
    GetSceneObject().SetLocalScale(Vec3(0.1f));
    TweenerExtentions::SavedDOScale(this, FullScale(), 0.5f)
        .SetDelay(Random::Range(0.0f, 0.2f))
        .SetEase(Ease::OutBounce);
}

void UIRouteSelectingPanel::StopAnimation()
{
    Tweens::Kill(GetSceneObject());
    GetSceneObject().SetLocalScale(FullScale());
}

void UIRouteSelectingPanel::OnHover(bool hover)
{
    m_Sprite->SetColor((hover ? MapLook::HoverColor() : Colors::kWhite).WithAlpha(m_Sprite->Alpha()));
}

bool UIRouteSelectingPanel::CallEvent(ComponentId componentIdentifier, UIEventId eventIdentifier, int itemId)
{
    return TestHook::Send(componentIdentifier, eventIdentifier, {{ComponentId::BuildingShield, this}});
}
