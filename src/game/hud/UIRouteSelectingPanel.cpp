#include "game/hud/UIRouteSelectingPanel.h"

#include "base/Random.h"
#include "engine/Frame.h"
#include "engine/picking/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"
#include "game/common/ToolsFormat.h"
#include "game/content/LocMan.h"
#include "game/content/device/RunOptions.h"
#include "game/core/GameManager.h"
#include "game/core/TweenerExtentions.h"
#include "game/hud/HudFrame.h"
#include "game/presentation/city/CityMapSprite.h"
#include "game/presentation/map/MapLook.h"
#include "game/presentation/map/containers/MapContainers.h"
#include "game/world/routes/RouteLogic.h"
#include "toolkit/widgets/UILabel.h"
#include "toolkit/widgets/UISprite.h"
#include "toolkit/widgets/UIWidget.h"

#include <array>

REGISTER_CLASS(UIRouteSelectingPanel);

namespace
{
Vec3 FullScale()
{
    return Vec3(RunOptions::Container().ShieldScale.GetValue());
}

/// Where along its route a sign may stand, in shares of the route from its head: the middle first. A short route by a
/// town may have the town's name over most of its length, so then nearly to its tail, where the mine is; its head is
/// the town.
constexpr float kStands[] = {0.5f, 0.4f, 0.6f, 0.3f, 0.7f, 0.2f, 0.8f, 0.85f, 0.9f, 0.95f};

/// Between the face and a caption level with it, in units of the sign.
constexpr float kCaptionGap = 8;
/// How far words keep, where they can, from the faces and words of the other signs and from the towns' names, in units
/// of the sign: about as far as a caption stands from its own face.
constexpr float kCaptionClearance = 16;

Rect Shifted(const Rect& rect, Vec2 shift)
{
    return {rect.x + shift.x, rect.y + shift.y, rect.width, rect.height};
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
    KeepClearOfOtherSigns();
    KeepCaptionClearOfNames();
}

void UIRouteSelectingPanel::KeepClearOfOtherSigns()
{
    if (!m_Route || !GameCamera || !InterfaceCamera)
        return;
    // Along its route, the middle first, where its face meets no sign in front of it and no town's name, and stands
    // clear of the HUD, with room for its words above or below, apart from the other signs' words and faces as its
    // face is from their words; failing that, with its words touching them; failing that, where at least its face is
    // clear.
    const Rect face = FaceOnScreen();
    const Vec2 here(GameCamera->WorldToScreen(WorldOffset));
    const auto fits = [&](Vec2 shift, std::optional<float> apart) {
        const Rect there = Shifted(face, shift);
        if (IsUnderTheHud(there) || IsUnderACityName(there) || MeetsASignInFront(there, 0, apart.value_or(0)))
            return false;
        return !apart || !m_Caption || std::ranges::any_of(CaptionPlaces(), [&](Vec3 place) {
            return IsClearForCaption(Shifted(CaptionOnScreen(place), shift), *apart);
        });
    };
    const auto shiftTo = [&](float stand) {
        return Vec2(GameCamera->WorldToScreen(m_Route->GetPoint(stand).m_Position)) - here;
    };
    for (const std::optional<float> apart :
         {std::optional(CaptionClearance()), std::optional(0.0f), std::optional<float>()})
        for (const float stand : kStands)
            if (fits(shiftTo(stand), apart))
            {
                WorldOffset = m_Route->GetPoint(stand).m_Position;
                return;
            }
}

bool UIRouteSelectingPanel::IsClearForCaption(const Rect& onScreen, float apart) const
{
    return !IsUnderACityName(Grown(onScreen, apart)) && !MeetsASignInFront(onScreen, apart, apart) &&
           !IsUnderTheHud(onScreen);
}

float UIRouteSelectingPanel::CaptionClearance() const
{
    const float height = m_Sprite->Size().y;
    return height > 0 ? kCaptionClearance * FaceOnScreen().height / height : 0;
}

Rect UIRouteSelectingPanel::FaceOnScreen() const
{
    const Bounds face = AbsoluteWidgetBounds(m_Sprite->GetSceneObject());
    return InterfaceCamera->WorldToScreen(face);
}

std::vector<Ref<UIRouteSelectingPanel>> UIRouteSelectingPanel::OtherSigns() const
{
    std::vector<Ref<UIRouteSelectingPanel>> signs;
    for (const Ref<SceneObject>& sibling : GetSceneObject().Parent()->Children())
        if (const Ref<UIRouteSelectingPanel> other = sibling->GetComponent<UIRouteSelectingPanel>();
            other && other != this && sibling->IsActiveInHierarchy() && other->InterfaceCamera)
            signs.push_back(other);
    return signs;
}

bool UIRouteSelectingPanel::MeetsASignInFront(const Rect& onScreen, float fromFaces, float fromWords) const
{
    // The sign of the route drawn nearer keeps its place, face and words; so each settles by those in front of it.
    return std::ranges::any_of(OtherSigns(), [&](const Ref<UIRouteSelectingPanel>& other) {
        return other->m_RouteDisplayLayer > m_RouteDisplayLayer &&
               (Grown(other->FaceOnScreen(), fromFaces).Overlaps(onScreen) ||
                (other->m_Caption &&
                 Grown(other->CaptionOnScreen(other->m_Caption->LocalPosition()), fromWords).Overlaps(onScreen)));
    });
}

bool UIRouteSelectingPanel::MeetsTheFaceOfASignBehind(const Rect& onScreen, float apart) const
{
    return std::ranges::any_of(OtherSigns(), [&](const Ref<UIRouteSelectingPanel>& other) {
        return other->m_RouteDisplayLayer < m_RouteDisplayLayer &&
               Grown(other->FaceOnScreen(), apart).Overlaps(onScreen);
    });
}

void UIRouteSelectingPanel::KeepCaptionClearOfNames()
{
    if (!m_Caption || !InterfaceCamera)
        return;
    const Vec3 wasAt = m_Caption->LocalPosition();
    // Where it also leaves the faces of the signs behind free, since they make way for it, and first where it keeps
    // apart from all that it must not meet.
    const std::vector<Vec3> places = CaptionPlaces();
    const float clearance = CaptionClearance();
    auto clear = places.end();
    for (const auto& [ofAll, apart] : {std::pair(true, clearance), {true, 0.0f}, {false, clearance}, {false, 0.0f}})
        if (clear == places.end())
            clear = std::ranges::find_if(places, [&](Vec3 there) {
                const Rect onScreen = CaptionOnScreen(there);
                return IsClearForCaption(onScreen, apart) && (!ofAll || !MeetsTheFaceOfASignBehind(onScreen, apart));
            });
    const Vec3 place = clear == places.end() ? m_CaptionAbove : *clear;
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

std::vector<Vec3> UIRouteSelectingPanel::CaptionPlaces() const
{
    // Over the pin, else under the point, else level with the face on either side of it, else beside the first two,
    // a little more than half its width to a side.
    const Vec2 caption(RelativeWidgetBounds(GetSceneObject(), *m_Caption).Size());
    const Bounds face = RelativeWidgetBounds(GetSceneObject(), m_Sprite->GetSceneObject());
    const Vec3 level{(face.Size().x + caption.x) / 2 + kCaptionGap, face.Center().y, m_CaptionAbove.z};
    const Vec3 side{caption.x * 0.6f, 0, 0};
    return {m_CaptionAbove,        m_CaptionBelow,        {-level.x, level.y, level.z}, level,
            m_CaptionAbove - side, m_CaptionAbove + side, m_CaptionBelow - side,        m_CaptionBelow + side};
}

Rect UIRouteSelectingPanel::CaptionOnScreen(Vec3 place) const
{
    const Bounds now = AbsoluteWidgetBounds(*m_Caption);
    const Vec3 shift = m_Caption->Parent()->WorldTransform().Vector(place - m_Caption->LocalPosition());
    const Vec2 first(InterfaceCamera->WorldToScreen(now.min + shift));
    const Vec2 second(InterfaceCamera->WorldToScreen(now.max + shift));
    return Rect::FromCorners(glm::min(first, second), glm::max(first, second));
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
