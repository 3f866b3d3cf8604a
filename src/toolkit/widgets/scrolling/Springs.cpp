/*
 * Holds the damping arithmetic behind drags, glides and springs, and the components that draw an
 * object to a target. Begin adds the component if need be, sets its target and enables it;
 * EachFrame then covers a share of the remaining way until it arrives. Stop only disables the
 * component, which stays for the next Begin.
 */
#include "toolkit/widgets/scrolling/Springs.h"

#include "base/Maths.h"
#include "engine/scene/Fields.h"
#include "toolkit/widgets/UIPanel.h"
#include "toolkit/widgets/scrolling/DraggablePanel.h"

namespace
{
constexpr float kMomentumStepsPerSecond = 60;
constexpr float kScrollStrength = 20;
constexpr float kDragShare = 0.67f;
/// Far from the origin a float cannot take much smaller steps.
constexpr float kArrivedDistance = 0.5f;

template <class T>
void Disable(const SceneObject& object)
{
    if (const Ref<T> spring = object.GetComponent<T>())
        spring->SetEnabled(false);
}
} // namespace

REGISTER_CLASS(SpringPosition);
REGISTER_CLASS(SpringPanel);

Vec2 SpringMath::Dampen(Vec2& momentum, float strength, float seconds)
{
    const Vec2 before = std::exchange(momentum, Approach(momentum, Vec2(0), strength, seconds));
    // This is the exact area under the decay, so short and long frames add up to the same way. A
    // momentum of 9 at strength 9 covers 9 x 60 / 9 = 60 units in all.
    return (before - momentum) * (kMomentumStepsPerSecond / strength);
}

Vec2 SpringMath::AddDrag(Vec2 momentum, Vec2 step, float amount)
{
    // At an amount of 35, a step of 10 adds 10 x 0.35 x 0.67 = 2.345.
    return momentum + step * (amount * 0.01f * kDragShare);
}

void SpringMath::AddScroll(float& scroll, float amount)
{
    // A pending 50 met by -200 becomes -200, not -150.
    scroll = Sign(scroll) == Sign(amount) ? scroll + amount : amount;
}

float SpringMath::SpendScroll(float& scroll)
{
    Vec2 rest(scroll, 0);
    const float spent = Dampen(rest, kScrollStrength, Time::RealDeltaTime()).x;
    scroll = rest.x;
    return spent;
}

void Spring::Launch(Vec2 target, float strength)
{
    m_Target = target;
    m_Strength = strength;
    SetEnabled(true);
}

void Spring::EachFrame()
{
    // A copy of a scrolling object has nowhere to go.
    if (m_Strength == 0)
        return SetEnabled(false);

    const Vec2 before = Current();
    const Vec2 next = SpringMath::Approach(before, m_Target, m_Strength, Time::RealDeltaTime());
    // A step lost in rounding counts as arrival too, or the spring would run on without moving.
    const bool hasArrived = glm::distance(next, m_Target) < kArrivedDistance || next == before;
    MoveTo(hasArrived ? m_Target : next);
    SetEnabled(!hasArrived);
}

void SpringPosition::Begin(SceneObject& object, Vec2 target, float strength)
{
    object.GetOrAddComponent<SpringPosition>()->Launch(target, strength);
}

void SpringPosition::Stop(const SceneObject& object)
{
    Disable<SpringPosition>(object);
}

void SpringPanel::Begin(SceneObject& object, Vec2 target, float strength)
{
    object.GetOrAddComponent<SpringPanel>()->Launch(target, strength);
}

void SpringPanel::Stop(const SceneObject& object)
{
    Disable<SpringPanel>(object);
}

void SpringPanel::MoveTo(Vec2 position)
{
    GetComponent<UIPanel>()->ScrollBy(position - Current());
    // The sum may have missed by a rounding error.
    GetSceneObject().SetLocalXY(position);
    // The content has only moved, so the bars need no new measurement.
    if (const Ref<DraggablePanel> draggable = GetComponent<DraggablePanel>())
        draggable->UpdateScrollbars(false);
}
