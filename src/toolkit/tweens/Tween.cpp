/*
 * Runs values over time in a list that owns one TweenState for each tween. StartTween adds a state
 * and returns a Tween, a handle whose setters do nothing once the state has ended. A frame step
 * advances the states: each waits out its delay, turns its clock into a share of the current loop,
 * eases that and lets its channel write the value. A state expires before its closing callbacks
 * run, and its entry is erased after the pass.
 */
#include "toolkit/tweens/Tween.h"

#include "base/Curve.h"
#include "base/Log.h"
#include "base/Statics.h"
#include "engine/Frame.h"

#include <algorithm>

/// A running tween. The list of tweens owns it, and it expires as it ends.
class TweenState final : public Object
{
public:
    TweenState(Ref<Object> owner, std::unique_ptr<detail::TweenChannel> channel, float duration)
        : target(owner), m_Channel(std::move(channel)), m_Duration(std::max(0.f, duration))
    {}

    void Advance(float seconds)
    {
        // An endless tween would never run out its time, so it ends here once its target is gone.
        if (IsEndless() && !target)
            return Kill();
        m_Elapsed += seconds;
        if (m_Elapsed < delay)
            return;

        // Without a duration every finite number of loops counts as done, so the tween completes
        // in the first step after its delay.
        const float loopsDone = m_Duration > 0 ? (m_Elapsed - delay) / m_Duration : kMaxFloat;
        if (!IsEndless() && loopsDone >= static_cast<float>(loops))
            return Complete();
        // Two durations are cut, not one, to keep the direction of a yoyo. With duration 2 and no
        // delay, 4.5 seconds become 0.5: both are a quarter of the way into a forward loop.
        if (IsEndless() && loopsDone >= 2)
            m_Elapsed = delay + Repeat(m_Elapsed - delay, 2 * m_Duration); // Keeps the clock small, and so precise.
        Show(loopType == LoopType::Yoyo ? PingPong(loopsDone, 1) : Repeat(loopsDone, 1));
    }

    void Complete()
    {
        // Show runs onUpdate, which may call Complete again; the flag stops that second entry.
        if (IsEndless() || std::exchange(m_Completing, true))
            return;
        // A yoyo with an even number of loops ends where it began: two loops finish at 0, three at
        // 1.
        Show(loopType == LoopType::Yoyo && loops % 2 == 0 ? 0 : 1);
        // onUpdate may have killed the tween, in which case onKill has already run and onComplete
        // must not.
        if (IsExpired())
            return;
        Expire();
        Invoke(onComplete);
        Invoke(onKill);
    }

    void Kill()
    {
        if (IsExpired())
            return;
        Expire();
        Invoke(onKill);
    }

    void Drop()
    {
        onKill = nullptr;
        Kill();
    }

    void TurnRound()
    {
        if (!target)
            return;
        // The start must be read before the ends are swapped. For a value of 10 with a given end
        // of 0, this writes 0 and then moves back to 10. Begin works only once, so the first Show
        // does not overwrite the swapped start.
        Begin();
        m_Channel->SwapEnds();
        m_Channel->Apply(0);
    }

    const Ref<Object> target;
    Ease ease = Ease::OutQuad;
    std::optional<Curve> curve;
    float delay = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    Action onUpdate, onComplete, onKill;

private:
    bool IsEndless() const { return loops < 0; }

    void Begin()
    {
        if (!std::exchange(m_Begun, true))
            m_Channel->Begin();
    }

    void Show(float time)
    {
        if (target)
        {
            Begin();
            m_Channel->Apply(curve ? curve->Evaluate(time * curve->Duration()) : EvaluateEase(ease, time));
        }
        Invoke(onUpdate);
    }

    std::unique_ptr<detail::TweenChannel> m_Channel;
    float m_Duration;
    float m_Elapsed = 0;
    bool m_Begun = false;
    bool m_Completing = false;
};

namespace
{
struct RunningTweens : std::vector<Ptr<TweenState>>
{};

/// Visits the tweens that are running now; those that `visit` starts wait for the next time.
template <class Visit>
void ForEachTween(Visit visit)
{
    // A callback may start tweens and make the vector reallocate, which would break iterators but
    // not an index. Ended tweens are not removed during a visit, so the indices do not shift.
    const RunningTweens& tweens = Static<RunningTweens>();
    // NOLINTNEXTLINE(modernize-loop-convert): by index, as said above
    for (size_t index = 0, count = tweens.size(); index < count; ++index)
        if (TweenState* tween = tweens[index].Get())
            visit(*tween);
}

void AdvanceTweens()
{
    ForEachTween([](TweenState& tween) {
        // A step that fails would fail again in each frame, so its tween is dropped, without
        // onKill.
        if (!Guarded("Tween", [&] { tween.Advance(Time::DeltaTime()); }))
            tween.Drop();
    });
    std::erase(Static<RunningTweens>(), nullptr);
}
} // namespace

REGISTER_FRAME_STEP(FramePhase::Tweens, AdvanceTweens);

Tween::Tween(TweenState& state) : m_State(state) {}

Tween Tween::SetEase(Ease ease) const
{
    if (m_State)
        m_State->ease = ease;
    return *this;
}

Tween Tween::SetEase(const Curve& curve) const
{
    if (m_State)
        m_State->curve = curve;
    return *this;
}

Tween Tween::SetDelay(float seconds) const
{
    if (m_State)
        m_State->delay = std::max(0.f, seconds);
    return *this;
}

Tween Tween::SetLoops(int count, LoopType type) const
{
    if (m_State)
    {
        // Zero loops count as one; any negative count is endless.
        m_State->loops = count == 0 ? 1 : count;
        m_State->loopType = type;
    }
    return *this;
}

Tween Tween::From() const
{
    if (m_State)
        m_State->TurnRound();
    return *this;
}

Tween Tween::OnUpdate(Action action) const
{
    if (m_State)
        m_State->onUpdate = std::move(action);
    return *this;
}

Tween Tween::OnComplete(Action action) const
{
    if (m_State)
        m_State->onComplete = std::move(action);
    return *this;
}

Tween Tween::OnKill(Action action) const
{
    if (m_State)
        m_State->onKill = std::move(action);
    return *this;
}

void Tween::Kill() const
{
    if (m_State)
        m_State->Kill();
}

void Tween::Complete() const
{
    if (m_State)
        m_State->Complete();
}

Routine Tween::WaitForCompletion() const
{
    return WaitUntil([tween = *this] { return !tween.IsPlaying(); });
}

Tween detail::StartTween(Ref<Object> target, std::unique_ptr<TweenChannel> channel, float duration)
{
    // The value is not touched yet, so setters chained to the result still apply to the first
    // step.
    return Tween(*Static<RunningTweens>().emplace_back(Make<TweenState>(target, std::move(channel), duration)));
}

void Tweens::Kill(Ref<Object> target)
{
    ForEachTween([&](TweenState& tween) {
        // The target is tested for each tween, as a callback may destroy it midway. An empty
        // target must not match tweens whose own target is gone.
        if (target && tween.target == target)
            tween.Kill();
    });
}

void Tweens::Complete(Ref<Object> target)
{
    ForEachTween([&](TweenState& tween) {
        if (target && tween.target == target)
            tween.Complete();
    });
}

bool Tweens::IsTweening(Ref<Object> target)
{
    return target && std::ranges::any_of(Static<RunningTweens>(), [&](const Ptr<TweenState>& tween) {
               return tween && tween->target == target;
           });
}

void Tweens::KillAll()
{
    ForEachTween([](TweenState& tween) { tween.Drop(); });
}
