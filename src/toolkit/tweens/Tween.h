#pragma once

#include "base/Event.h"
#include "base/Maths.h"
#include "engine/scene/Routine.h"
#include "toolkit/tweens/Ease.h"

#include <optional>

struct Curve;
class TweenState;

enum class LoopType
{
    Restart,
    /// Every second loop runs backwards.
    Yoyo,
};

/// A handle to a value that moves over game time; see `Tweens` for making one. The tween runs by itself, also while its
/// target is inactive, and the handle need not be kept. Every operation on an empty or ended tween does nothing.
class Tween
{
public:
    static constexpr int kForever = -1;

    Tween() = default;
    explicit Tween(TweenState& state);

    /// OutQuad unless set.
    Tween SetEase(Ease ease) const;
    /// The curve is stretched over the duration, and the value ends wherever the curve does.
    Tween SetEase(const Curve& curve) const;
    Tween SetDelay(float seconds) const;
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
    /// Turns it round: the value jumps to the given end at once and moves back to where it was.
    Tween From() const;

    /// Each takes a method of the receiver or a lambda, replaces the one set before, and is skipped once the receiver
    /// is gone.
    template <class T, class Handler>
    Tween OnUpdate(T* receiver, Handler handler) const
    {
        return OnUpdate(Bind(receiver, std::move(handler)));
    }
    template <class T, class Handler>
    Tween OnComplete(T* receiver, Handler handler) const
    {
        return OnComplete(Bind(receiver, std::move(handler)));
    }
    /// Runs however the tween ends: after its completion, or when it is killed.
    template <class T, class Handler>
    Tween OnKill(T* receiver, Handler handler) const
    {
        return OnKill(Bind(receiver, std::move(handler)));
    }
    Tween OnUpdate(Action action) const;
    Tween OnComplete(Action action) const;
    Tween OnKill(Action action) const;

    /// True from its creation, through the delay, until it ends.
    [[nodiscard]] bool IsPlaying() const { return static_cast<bool>(m_State); }
    /// Stops where it is, without completing.
    void Kill() const;
    /// Jumps to the end and runs the completion callback before it returns. An endless tween runs on.
    void Complete() const;
    /// For `co_await`: ends when the tween does, however that happens.
    [[nodiscard]] Routine WaitForCompletion() const;

private:
    Ref<TweenState> m_State;
};

namespace detail
{
/// How a tween reaches its value.
class TweenChannel
{
public:
    virtual ~TweenChannel() = default;

    /// Reads the starting value.
    virtual void Begin() = 0;
    virtual void SwapEnds() = 0;
    virtual void Apply(float share) = 0;
};

template <class T, class Getter, class Setter>
class ValueChannel final : public TweenChannel
{
public:
    ValueChannel(Getter get, Setter set, const T& end)
        : m_Get(std::move(get)), m_Set(std::move(set)), m_From(end), m_To(end)
    {}

    void Begin() override { m_From = m_Get(); }
    void SwapEnds() override { std::swap(m_From, m_To); }
    void Apply(float share) override { m_Set(share == 1 ? m_To : LerpUnclamped(m_From, m_To, share)); }

private:
    Getter m_Get;
    Setter m_Set;
    T m_From;
    T m_To;
};

Tween StartTween(Ref<Object> target, std::unique_ptr<TweenChannel> channel, float duration);
} // namespace detail

/// Makes and stops tweens of floats, vectors and colours. Each has a target: once that is gone the value is no longer
/// read or written, and the tween runs out its time and completes. The starting value is read when the delay is over.
/// Tweens step in the order of their creation, so of two on one value the later wins.
namespace Tweens
{
/// Moves whatever two callables read and write; they may capture the target as a plain pointer.
template <class Getter, class Setter, class T = std::decay_t<std::invoke_result_t<Getter>>>
Tween To(Ref<Object> target, Getter get, Setter set, const std::type_identity_t<T>& end, float duration)
{
    using Channel = detail::ValueChannel<T, Getter, Setter>;
    return detail::StartTween(target, std::make_unique<Channel>(std::move(get), std::move(set), end), duration);
}

/// Moves a property: `Tweens::Property(m_Panel, &UIPanel::Alpha, &UIPanel::SetAlpha, 0, 0.5f)`.
template <class Handle, class Getter, class Setter,
          class Owner = std::remove_reference_t<decltype(*std::declval<Handle>())>>
Tween Property(const Handle& target, Getter get, Setter set,
               const std::decay_t<std::invoke_result_t<Getter, Owner&>>& end, float duration)
{
    Owner* owner = Ref<Owner>(target).Get();
    return To(owner, [=] { return (owner->*get)(); }, [=](const auto& value) { (owner->*set)(value); }, end, duration);
}

/// Moves a variable that lives as long as the target: `Tweens::Field(this, m_Offset, {0, 50}, 1.5f)`.
template <class T>
Tween Field(Ref<Object> target, T& field, const std::type_identity_t<T>& end, float duration)
{
    return To(target, [&field] { return field; }, [&field](const T& value) { field = value; }, end, duration);
}

/// Hands each step of the way between two values to a callable, which may capture the target as a plain pointer.
template <class T, class Setter>
Tween Between(Ref<Object> target, const T& from, const std::type_identity_t<T>& end, float duration, Setter set)
{
    return To(target, [from] { return from; }, std::move(set), end, duration);
}

void Kill(Ref<Object> target);
void Complete(Ref<Object> target);
[[nodiscard]] bool IsTweening(Ref<Object> target);
/// Drops every tween without running any callback.
void KillAll();
} // namespace Tweens
