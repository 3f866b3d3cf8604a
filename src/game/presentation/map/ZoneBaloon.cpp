/*
 * Shows, fades and tints a zone's balloon and passes its taps on through OnClicked. The three
 * ShowBaloon overloads meet in the one without a text, which alone changes m_hidden and starts or
 * stops the fade. That flag turns as soon as hiding begins, so taps are refused while the balloon
 * is still fading.
 */
#include "game/presentation/map/ZoneBaloon.h"

#include "base/Random.h"
#include "engine/effects/Animation.h"
#include "engine/scene/Fields.h"
#include "game/content/LocMan.h"
#include "game/presentation/map/MapLook.h"
#include "game/world/routes/RouteManager.h"
#include "toolkit/sprites/Sprite.h"
#include "toolkit/widgets/UILabel.h"

REGISTER_CLASS(ZoneBaloon);

namespace
{
constexpr float kFadeSeconds = 1;
/// Makes room for the padlock.
constexpr float kLabelShift = 12;
} // namespace

void ZoneBaloon::Describe(Fields<ZoneBaloon>& fields)
{
    fields.Optional("m_BaloonAnimation", &ZoneBaloon::m_BaloonAnimation);
    fields.Optional("m_PlateAnimation", &ZoneBaloon::m_PlateAnimation);
    fields.Required("m_label", &ZoneBaloon::m_label);
    fields.Required("Lock", &ZoneBaloon::m_Lock);
    fields.Optional("m_sprites", &ZoneBaloon::m_sprites);
    fields.Message("OnClick", &ZoneBaloon::OnClick);
}

void ZoneBaloon::WhenCreated()
{
    m_label->SetText(LocMan::GetStr("open_label"));
}

void ZoneBaloon::WhenShown()
{
    for (const auto& animation : {m_BaloonAnimation, m_PlateAnimation})
    {
        if (!animation)
            continue;
        animation->Play();
        // A random phase for each state keeps balloons that appear together from moving in step.
        for (AnimationState& state : animation->States())
            state.normalizedTime = Random::Unit();
    }
}

void ZoneBaloon::WhenHidden()
{
    for (const auto& animation : {m_BaloonAnimation, m_PlateAnimation})
        if (animation)
            animation->Stop();
}

void ZoneBaloon::SetSpriteAlpha(float alpha)
{
    // Kept because the fade reads it through SpriteAlpha as its starting value.
    m_alpha = alpha;
    for (const auto& sprite : m_sprites)
        sprite->SetAlpha(alpha);
    m_label->SetAlpha(alpha);
}

void ZoneBaloon::ShowBaloon(bool isShow, bool forced)
{
    // Goes on only when the state changes: showing while m_hidden is false compares false with
    // true and returns, even when forced.
    if (std::exchange(m_hidden, !isShow) != isShow)
        return;
    // Otherwise a fade-out still running would end in Disable and switch off a balloon that has
    // just been shown again.
    m_Fade.Kill();
    // A balloon that fades out must stay active until the fade is done; Disable then switches it
    // off.
    SetActive(isShow || !forced);
    const float alpha = isShow ? 1 : 0;
    if (forced)
    {
        // Hidden at once, it keeps its opacity for a later fade-in.
        if (isShow)
            SetSpriteAlpha(alpha);
        return;
    }
    m_Fade = Tweens::Property(this, &ZoneBaloon::SpriteAlpha, &ZoneBaloon::SetSpriteAlpha, alpha, kFadeSeconds);
    if (!isShow)
        m_Fade.OnComplete(this, &ZoneBaloon::Disable);
}

void ZoneBaloon::ShowBaloon(bool isShow, bool forced, std::string labelText, bool showLock)
{
    // Text, shift and padlock are set even when the balloon already shows, so a change of level
    // reaches the sign.
    m_label->GetSceneObject().SetLocalX(showLock ? kLabelShift : 0);
    m_Lock->SetActive(showLock);
    m_label->SetText(std::move(labelText));
    ShowBaloon(isShow, forced);
}

void ZoneBaloon::ShowBaloon(bool isShow, bool forced, int zoneLevel)
{
    // Leaves the padlock and the label's shift as they were.
    m_label->SetText(LocMan::GetStrFormat("basic_level", zoneLevel));
    ShowBaloon(isShow, forced);
}

void ZoneBaloon::OnClick()
{
    if (!m_hidden && !RouteManager::Instance()->SelectionModeActive())
        OnClicked();
}

void ZoneBaloon::OnHover(bool hover)
{
    MapLook::TintUnlessSelecting(m_sprites, hover);
}
