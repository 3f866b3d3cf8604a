/*
 * Rolls the train along a tween and derives everything else from its position. AnimateTrain
 * prepares the sprites, steam and animators, then MoveTo runs once by hand and again on each tween
 * step, setting the alpha of each sprite and switching the steam. Halt ends the run.
 */
#include "game/presentation/city/CityTrain.h"

#include "engine/effects/ParticleSystem.h"
#include "engine/scene/Fields.h"
#include "toolkit/sprites/Sprite.h"
#include "toolkit/sprites/SpriteAnimator.h"
#include "toolkit/tweens/Tween.h"

namespace
{
/// On average, in units a second.
constexpr float kSpeed = 40;
/// How far a sprite travels unseen.
constexpr float kHiddenRun = 64;
/// The engine must be this opaque to steam.
constexpr float kSteamAlpha = 0.3f;
} // namespace

void CityTrain::Describe(Fields<CityTrain>& fields)
{
    fields.Optional("m_steam", &CityTrain::m_steam);
    fields.Optional("m_animatedObjects", &CityTrain::m_animatedObjects);
    fields.Optional("m_fadeDistx", &CityTrain::m_fadeDistx);
}
REGISTER_CLASS(CityTrain);

void CityTrain::AnimateTrain(Vec3 from, Vec3 to)
{
    m_Sprites = GetComponentsInChildren<Sprite>();
    // Set, like m_Sprites, before the first MoveTo, which reads both.
    m_fadeStartx = from.x - kHiddenRun;
    if (m_steam)
        m_steam->Clear();
    for (const auto& animator : m_animatedObjects)
        animator->Play();
    MoveTo(from);
    // The duration comes from the average speed: 400 units take 10 seconds. OutQuad starts at
    // twice the average, here 80 units a second, and ends at rest.
    Tweens::Between(this, from, to, distance(from, to) / kSpeed, [this](Vec3 position) { MoveTo(position); })
        .SetEase(Ease::OutQuad)
        .OnComplete(this, &CityTrain::Halt);
}

void CityTrain::MoveTo(Vec3 position)
{
    SceneObject& train = GetSceneObject();
    train.SetLocalPosition(position);
    for (const auto& sprite : m_Sprites)
    {
        // The sprite's offset from the train is added to the new x, so the front fades in before
        // the rear. With a start at 436 and a fade of 160, x 436 gives 0, 356 gives 0.5 and 276
        // gives 1.
        const float x = position.x + sprite->GetSceneObject().Position().x - train.Position().x;
        sprite->SetAlpha(Clamp01((m_fadeStartx - x) / m_fadeDistx));
    }
    // Read after the loop, so that the steam follows the alpha of this step.
    if (const auto engine = GetComponent<Sprite>(); engine && m_steam)
        m_steam->SetEmitting(engine->Alpha() >= kSteamAlpha);
}

void CityTrain::Halt()
{
    if (m_steam)
        m_steam->SetEmitting(false);
    for (const auto& animator : m_animatedObjects)
        animator->Stop();
}
