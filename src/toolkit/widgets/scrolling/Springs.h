#pragma once

#include "engine/scene/Component.h"

#include <cmath>

/// Motion that dies away as exp(-strength x seconds), whatever the frame rate.
namespace SpringMath
{
/// The strengths with which a glide dies away, and with which content that has left its bounds is pulled back.
inline constexpr float kGlideStrength = 9;
inline constexpr float kEdgeStrength = 13;

/// One step of a value towards its target.
template <class T>
[[nodiscard]] T Approach(const T& value, const T& target, float strength, float seconds)
{
    return target + (value - target) * std::exp(-strength * seconds);
}

/// Slows a momentum down and gives the way covered meanwhile. A momentum is the way of a sixtieth of a second.
Vec2 Dampen(Vec2& momentum, float strength, float seconds);
/// The momentum after one more step of a drag; `amount` is the gain in per cent.
[[nodiscard]] Vec2 AddDrag(Vec2 momentum, Vec2 step, float amount);

/// Adds to a pending scroll, which a change of direction cancels.
void AddScroll(float& scroll, float amount);
/// Lets a pending scroll die away for a frame, and gives what it adds to the momentum meanwhile at any frame rate.
[[nodiscard]] float SpendScroll(float& scroll);
} // namespace SpringMath

/// Draws its object to a place in real time while it is enabled, and disables itself on arrival.
class Spring : public Component
{
protected:
    void Launch(Vec2 target, float strength);

private:
    [[nodiscard]] virtual Vec2 Current() const = 0;
    virtual void MoveTo(Vec2 position) = 0;
    void EachFrame() override;

    Vec2 m_Target{0, 0};
    float m_Strength = 0;
};

/// Moves an object to a place in the world.
class SpringPosition final : public Spring
{
public:
    static void Begin(SceneObject& object, Vec2 target, float strength);
    static void Stop(const SceneObject& object);

private:
    [[nodiscard]] Vec2 Current() const override { return GetSceneObject().Position(); }
    void MoveTo(Vec2 position) override { GetSceneObject().SetXY(position); }
};

/// Scrolls a panel to a local position while its clip area stays where it is.
class SpringPanel final : public Spring
{
public:
    static void Begin(SceneObject& object, Vec2 target, float strength);
    static void Stop(const SceneObject& object);

private:
    [[nodiscard]] Vec2 Current() const override { return GetSceneObject().LocalPosition(); }
    void MoveTo(Vec2 position) override;
};
