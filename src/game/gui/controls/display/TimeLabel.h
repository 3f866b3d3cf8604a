#pragma once

#include "engine/scene/Component.h"

class TextMesh;
class UILabel;

/// The time over a map object. It hides its object when no time is left or the player has switched clocks off.
class TimeLabelDHMS final : public Component
{
public:
    static void Describe(Fields<TimeLabelDHMS>& fields);

    void SetTime(float seconds);
    void SetInfinityTime();

private:
    Ref<UILabel> m_label;
    Ref<UILabel> m_InfinityLabel;
};

/// A time as two pairs of digits: hours and minutes, or minutes and seconds in the last hour. The colon blinks when
/// it is given a running time in every frame. It hides its object when no time is left.
class TimeLabel final : public Component
{
public:
    static void Describe(Fields<TimeLabel>& fields);

    void SetTime(float seconds);

private:
    void EachFrame() override;

    Ref<TextMesh> m_LeftDigits;
    Ref<TextMesh> m_RightDigits;
    Ref<SceneObject> m_Colon;
    /// The fraction of a second.
    float m_Milliseconds = 0;
};
