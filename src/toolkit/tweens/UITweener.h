#pragma once

#include "base/Maths.h"
#include "engine/scene/Component.h"
#include "toolkit/tweens/Ease.h"

#include <optional>

/// Base of the tweens that a layout puts on an object. One plays while it is enabled, and disables itself at its end.
class UITweener : public Component
{
public:
    enum class Style
    {
        Once,
        Loop,
        PingPong,
    };

    static void Describe(Fields<UITweener>& fields);

    /// Raised when a tween that plays once has reached either end.
    Event<> OnFinished;

    [[nodiscard]] float Duration() const { return m_Duration; }
    void SetDuration(float seconds) { m_Duration = seconds; }
    /// Counts from a reset, or from playing a tween that is at rest.
    void SetDelay(float seconds) { m_Delay = seconds; }
    [[nodiscard]] Style GetStyle() const { return m_Style; }
    void SetStyle(Style style) { m_Style = style; }

    /// Goes on from where it is.
    void Play(bool forward = true);
    /// Jumps to the start.
    void Reset();
    /// Resets and plays forward.
    void Restart();
    /// Jumps to the end of the way it goes and stops.
    void Finish();

protected:
    /// `factor` is the eased share of the way.
    virtual void OnUpdate(float factor) = 0;
    /// Restarts as a single run. With no duration it ends at once.
    void RunOnce(float duration);

private:
    void EachFrame() override;
    void Sample(float time) { OnUpdate(EvaluateEase(m_Ease, time)); }

    float m_Duration = 1;
    float m_Delay = 0;
    Style m_Style = Style::Once;
    Ease m_Ease = Ease::Linear;

    /// In durations.
    float m_Time = 0;
    float m_Waited = 0;
    bool m_Forward = true;
};

/// A tween component that moves one value of type T between `from` and `to`.
template <class Self, class T>
class ValueTweener : public UITweener
{
public:
    /// Sends the object's value from where it is to `end`, through a component that is added when it is missing.
    static Ref<Self> Begin(SceneObject& target, float duration, const T& end)
    {
        const Ref<Self> tween = target.GetOrAddComponent<Self>();
        tween->from = tween->Current();
        tween->to = end;
        tween->RunOnce(duration);
        return tween;
    }

    [[nodiscard]] virtual T Current() const = 0;
    virtual void SetCurrent(const T& value) = 0;

    T from;
    T to;

protected:
    void OnUpdate(float factor) override { SetCurrent(factor == 1 ? to : LerpUnclamped(from, to, factor)); }

private:
    friend Self;
    explicit ValueTweener(const T& resting) : from(resting), to(resting) {}
};

/// Fades the widget on its object, else the panel there, else the first widget below.
class TweenAlpha final : public ValueTweener<TweenAlpha, float>
{
public:
    static void Describe(Fields<TweenAlpha>& fields);

    TweenAlpha() : ValueTweener(1) {}
    [[nodiscard]] float Current() const override;
    void SetCurrent(const float& alpha) override;
};

/// Tints the first widget at or below its object.
class TweenColor final : public ValueTweener<TweenColor, Color>
{
public:
    static void Describe(Fields<TweenColor>& fields);

    TweenColor() : ValueTweener(Colors::kWhite) {}
    [[nodiscard]] Color Current() const override;
    void SetCurrent(const Color& color) override;
};

/// Brightens or darkens the widget or sprite on its object. Without one it reads 0.
class TweenHighlight final : public ValueTweener<TweenHighlight, float>
{
public:
    static void Describe(Fields<TweenHighlight>& fields);

    TweenHighlight() : ValueTweener(1) {}
    [[nodiscard]] float Current() const override;
    void SetCurrent(const float& highlight) override;

private:
    void OnUpdate(float factor) override { ValueTweener::OnUpdate(Clamp01(factor)); }
};

class TweenPosition final : public ValueTweener<TweenPosition, Vec3>
{
public:
    static void Describe(Fields<TweenPosition>& fields);

    TweenPosition() : ValueTweener(Vec3(0)) {}
    [[nodiscard]] Vec3 Current() const override { return GetSceneObject().LocalPosition(); }
    void SetCurrent(const Vec3& position) override { GetSceneObject().SetLocalPosition(position); }
};

class TweenScale final : public ValueTweener<TweenScale, Vec3>
{
public:
    static void Describe(Fields<TweenScale>& fields);

    TweenScale() : ValueTweener(Vec3(1)) {}
    [[nodiscard]] Vec3 Current() const override { return GetSceneObject().LocalScale(); }
    /// Depth stays as it is, and with it the order of what is drawn.
    void SetCurrent(const Vec3& scale) override { GetSceneObject().SetLocalScaleXY(scale); }
};

/// In degrees.
class TweenRotation final : public ValueTweener<TweenRotation, float>
{
public:
    static void Describe(Fields<TweenRotation>& fields);

    TweenRotation() : ValueTweener(0) {}
    [[nodiscard]] float Current() const override { return GetSceneObject().LocalRotation(); }
    void SetCurrent(const float& degrees) override { GetSceneObject().SetLocalRotation(degrees); }
};

/// Restarts every tween component at and below an object, with a new delay if one is given.
void RestartTweens(const SceneObject& root, std::optional<float> delay = std::nullopt);
