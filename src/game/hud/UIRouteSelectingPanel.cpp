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
    if (std::exchange(m_LastPosition, position) != position)
    {
        GetSceneObject().SetPosition({Vec2(position), m_StartZ - m_RouteDisplayLayer});
        m_LastPosition = GetSceneObject().Position();
    }
    // Also when it stands still: the signs of neighbouring routes pop up and move of their own.
    KeepCaptionClearOfNames();
}

void UIRouteSelectingPanel::KeepCaptionClearOfNames()
{
    if (!m_Caption || !InterfaceCamera)
        return;
    const Vec3 wasAt = m_Caption->LocalPosition();
    const auto isClear = [&](Vec3 place) {
        const Rect there = CaptionOnScreen(place);
        return !IsUnderACityName(there) && !IsUnderAHigherSign(there);
    };
    // Over the pin, else under the point, else beside either, a little more than half its width to a side.
    const Vec3 side{RelativeWidgetBounds(GetSceneObject(), *m_Caption).Size().x * 0.6f, 0, 0};
    const Vec3 places[] = {m_CaptionAbove,        m_CaptionBelow,        m_CaptionAbove - side,
                           m_CaptionAbove + side, m_CaptionBelow - side, m_CaptionBelow + side};
    const auto clear = std::ranges::find_if(places, isClear);
    const Vec3 place = clear == std::end(places) ? m_CaptionAbove : *clear;
    m_Caption->SetLocalPosition(place);
    if (place == wasAt)
        return;
    if (const auto area = GetComponent<BoxCollider>())
    {
        const Bounds drawn = RelativeWidgetBounds(GetSceneObject(), GetSceneObject());
        area->SetCenter({drawn.Center().x, drawn.Center().y, area->Center().z});
        area->SetSize({std::max(area->Size().x, drawn.Size().x), drawn.Size().y, area->Size().z});
    }
}

Rect UIRouteSelectingPanel::CaptionOnScreen(Vec3 place) const
{
    const Bounds now = AbsoluteWidgetBounds(*m_Caption);
    const Vec3 shift = m_Caption->Parent()->WorldTransform().Vector(place - m_Caption->LocalPosition());
    const Vec2 first(InterfaceCamera->WorldToScreen(now.min + shift));
    const Vec2 second(InterfaceCamera->WorldToScreen(now.max + shift));
    return Rect::FromCorners(glm::min(first, second), glm::max(first, second));
}

bool UIRouteSelectingPanel::IsUnderAHigherSign(const Rect& onScreen) const
{
    // The signs decide from the top down, the one that stands higher, or else further left, first, each by where the
    // captions of those before it are; so a group of them settles within a frame for each.
    const Vec3 here = GetSceneObject().Position();
    const auto isHigher = [&](Vec3 there) { return there.y > here.y || (there.y == here.y && there.x < here.x); };
    for (const Ref<SceneObject>& sibling : GetSceneObject().Parent()->Children())
    {
        const Ref<UIRouteSelectingPanel> other = sibling->GetComponent<UIRouteSelectingPanel>();
        if (other && other != this && other->m_Caption && sibling->IsActiveInHierarchy() &&
            isHigher(sibling->Position()) &&
            other->CaptionOnScreen(other->m_Caption->LocalPosition()).Overlaps(onScreen))
            return true;
    }
    return false;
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
