#pragma once

#include "engine/scene/Component.h"

class UISprite;

/// Shows which part of some content is in view: its foreground slides along its background, and the two share a
/// parent. With a collider on either, the player can move it.
class UIScrollBar final : public Component
{
public:
    enum class Direction
    {
        Horizontal,
        Vertical,
    };

    static void Describe(Fields<UIScrollBar>& fields);

    /// Raised when the value or the bar size changes.
    Event<> OnChange;

    /// From 0 at the left or top to 1.
    [[nodiscard]] float ScrollValue() const { return m_Value; }
    void SetScrollValue(float value) { Change(m_Value, value); }
    /// The share of the background that the foreground covers.
    [[nodiscard]] float BarSize() const { return m_BarSize; }
    void SetBarSize(float size) { Change(m_BarSize, size); }
    [[nodiscard]] float Alpha() const;
    void SetAlpha(float alpha);
    /// One frame of fading in, which is quick, or out.
    void Fade(bool shown);
    /// Lays the track along its axis between two places of its parent's space, for content whose room changes.
    void Stretch(float from, float to);

private:
    void WhenCreated() override;
    void Change(float& field, float value);
    void Show();
    void Grab(float offset);
    void FollowPointer();

    [[nodiscard]] int Axis() const { return m_Direction == Direction::Horizontal ? 0 : 1; }
    [[nodiscard]] float BarLength() const;
    /// Where the middle of the bar is at the values 0 and 1.
    [[nodiscard]] Vec2 Travel() const;
    [[nodiscard]] float PointerPlace() const;

    Ref<UISprite> m_Background;
    Ref<UISprite> m_Foreground;
    Direction m_Direction = Direction::Horizontal;
    float m_Value = 0;
    float m_BarSize = 1;
    /// From the middle of the bar to the pointer that holds it.
    float m_GrabOffset = 0;
};
