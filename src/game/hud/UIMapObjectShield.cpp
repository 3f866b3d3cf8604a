/*
 * Turns a ShieldState into an icon with overlays, and pops the shield up or shrinks it away.
 * SetState() passes a change to UpdateState(), which sets the parts and ends in Show() or Hide();
 * both animate through Rescale() and share m_tweener, so one can cut the other short.
 */
#include "game/hud/UIMapObjectShield.h"

#include "base/Random.h"
#include "engine/scene/Fields.h"
#include "game/common/ids/TextureIds.h"
#include "game/core/TweenerExtentions.h"
#include "game/gui/items/UIBaseImage.h"
#include "game/gui/windows/WindowKit.h"

REGISTER_CLASS(UIMapObjectShield);

namespace
{
// The scale at which the pop-up starts and the shrinking ends.
constexpr float kSmallest = 0.1f;

/// Nothing for a state that this shield does not know.
std::optional<int> IconOf(ShieldState state, int resourceTextureId)
{
    using enum ShieldState;
    switch (state)
    {
    case Building: return TextureIds::kConstruct;
    case BuildingZone: return TextureIds::kBuildingZone;
    case UnbuildedMine: return TextureIds::kUnbuiltMine;
    case NeedRoad: return TextureIds::kRoadNeeded;
    case Working:
    case NeedClick:
    case UnbuildedMapObject:
    case Idle:
    case Full:
    case Administrator:
    case Blocked: return resourceTextureId;
    default: return std::nullopt;
    }
}
} // namespace

void UIMapObjectShield::Describe(Fields<UIMapObjectShield>& fields)
{
    fields.Required("m_button", &UIMapObjectShield::m_button);
    fields.Optional("m_shieldSprite", &UIMapObjectShield::m_shieldSprite);
    fields.Optional("m_crossLine", &UIMapObjectShield::m_crossLine);
    fields.Optional("m_idleIcon", &UIMapObjectShield::m_idleIcon);
    fields.Optional("m_adminIcon", &UIMapObjectShield::m_adminIcon);
    fields.Optional("m_blokShield", &UIMapObjectShield::m_blokShield);
}

void UIMapObjectShield::WhenCreated()
{
    UIWorldAnchor::WhenCreated();
    OnTap(this, m_button, [this] { OnClick(this); });
    ShowPart(m_crossLine, false);
    // Starts switched off, which matches the initial state Hiden; Show() switches it on.
    Disable();
}

void UIMapObjectShield::EachFrame()
{
    if (Time::RealTime() >= DeactivationTimestamp)
        Disable();
}

// Setting the state it already has does nothing, so a new ResourceTextureId needs a call of
// UpdateState() to be seen.
void UIMapObjectShield::SetState(ShieldState state)
{
    if (std::exchange(m_state, state) != state)
        UpdateState();
}

void UIMapObjectShield::UpdateState()
{
    // Leaves before the parts are touched, so the shield shrinks away with the look it had.
    if (m_state == ShieldState::Hiden)
        return Hide();
    const std::optional<int> icon = IconOf(m_state, ResourceTextureId);
    // Without an icon, for an unknown state, the idle, cross and block parts all show at once.
    ShowPart(m_idleIcon, !icon || m_state == ShieldState::Idle);
    ShowPart(m_crossLine, !icon || m_state == ShieldState::Blocked);
    ShowPart(m_blokShield, !icon || m_state == ShieldState::Full);
    ShowPart(m_adminIcon, m_state == ShieldState::Administrator);
    // Working ends here, so its entry in IconOf() serves only to keep those three parts off.
    if (m_state == ShieldState::Working)
        return Hide();
    if (m_state == ShieldState::Administrator)
        ShowPart(m_shieldSprite, false);
    else
        SetIconTexture(icon.value_or(TextureIds::kUnbuiltMine));
    Show();
}

void UIMapObjectShield::SetIconTexture(int textureId)
{
    ShowPart(m_shieldSprite, true);
    if (m_shieldSprite)
    {
        m_shieldSprite->ShareAPage();
        m_shieldSprite->SetTextureId(textureId);
    }
}

void UIMapObjectShield::Show()
{
    // A shrink still running would otherwise go on to call Disable() on the shield just shown.
    m_tweener.Kill();
    SetActive(true);
    m_tweener = Rescale(kSmallest, 1);
}

void UIMapObjectShield::Hide()
{
    // When an animation is already playing, a pop-up or an earlier shrink, the shield goes at once
    // instead of starting another.
    if (!m_tweener.IsPlaying())
    {
        m_tweener = Rescale(1, kSmallest).OnComplete(this, &UIMapObjectShield::Disable);
        return;
    }
    m_tweener.Kill();
    GetSceneObject().SetLocalScale(Vec3(kSmallest));
    Disable();
}

Tween UIMapObjectShield::Rescale(float from, float to)
{
    // Set at once, so the shield waits out the delay at its starting size. The random delay keeps
    // shields that change together from moving in step; the whole takes 0.3 to 0.5 seconds.
    GetSceneObject().SetLocalScale(Vec3(from));
    return TweenerExtentions::SavedDOScale(this, Vec3(to), 0.3f).SetDelay(Random::Range(0.0f, 0.2f));
}
