#pragma once

#include "engine/scene/Component.h"

/// A bar that shows a value from 0 to 1: its foreground is filled if it is a filled sprite, and else scaled. With a
/// collider on the slider or on its thumb the player can set the value.
class UISlider : public Component
{
public:
    enum class Direction
    {
        Horizontal,
        Vertical,
    };

    static void Describe(Fields<UISlider>& fields);

    Event<float> OnValueChange;

    [[nodiscard]] float SliderValue() const { return m_Value; }
    /// Clamps; not-a-number counts as 0.
    void SetSliderValue(float value);
    /// The foreground's size at the value 1.
    [[nodiscard]] Vec2 FullSize() const;
    void SetFullSize(Vec2 size);
    [[nodiscard]] Ref<SceneObject> Foreground() const { return m_Foreground; }

protected:
    void WhenCreated() override;

private:
    void OnPress(bool isDown);
    void FollowPointer();
    void Show();
    [[nodiscard]] int Axis() const { return m_Direction == Direction::Horizontal ? 0 : 1; }
    /// Where the bar is at the value 0, along its axis, in the space of the foreground's parent.
    [[nodiscard]] float Start() const;

    Ref<SceneObject> m_Foreground;
    Ref<SceneObject> m_Thumb;
    Vec2 m_FullSize{0, 0};
    Direction m_Direction = Direction::Horizontal;
    float m_Value = 1;
    Ref<SceneObject> m_EventReceiver;
    std::string m_FunctionName;
};
