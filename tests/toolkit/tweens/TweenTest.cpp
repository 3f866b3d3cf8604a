/*
 * Tests the tweens, which move a value over time, from their easing curves to their callbacks and
 * their behaviour when objects vanish. Most tests move the one float of a probe component and
 * count callbacks on it, letting simulated time pass with RunFor or Frames between the checks. The
 * probe is also the target by which running tweens are found, killed or completed.
 */
#include "toolkit/tweens/Tween.h"

#include "base/Curve.h"
#include "engine/scene/Scenes.h"
#include "game/core/TweenerExtentions.h"
#include "support/EngineTest.h"
#include "toolkit/tweens/UITweener.h"

namespace
{
struct Probe final : Component
{
    // Linear, so that the value at a given time can be worked out by hand.
    Tween MoveTo(float end, float seconds) { return Tweens::Field(this, value, end, seconds).SetEase(Ease::Linear); }
    // Takes the tween by value, so that the suspended routine holds its own copy. The count rises
    // when the wait ends.
    Routine Await(Tween tween)
    {
        co_await tween.WaitForCompletion();
        ++calls;
    }
    void Count() { ++calls; }

    float value = 0;
    int calls = 0;
};

class TweenTest : public EngineTest
{
protected:
    static Ref<Probe> NewProbe() { return SceneObject::Create()->AddComponent<Probe>(); }

    Ref<Probe> m_Probe = NewProbe();
};
} // namespace

TEST(Ease, FollowsTheKnownCurves)
{
    // The columns are the ease, the time and the expected share of the way. InQuad at 0.5 gives
    // 0.5 squared, 0.25. OutBack goes past 1 before it settles, and OutBounce first touches 1 at 1
    // / 2.75.
    const std::tuple<Ease, float, float> cases[] = {
        {Ease::InQuad, 0.5f, 0.25f},       {Ease::OutQuad, 0.5f, 0.75f},     {Ease::InOutQuad, 0.75f, 0.875f},
        {Ease::InSine, 0.5f, 0.2929f},     {Ease::InOutSine, 0.5f, 0.5f},    {Ease::OutBack, 0.5f, 1.0877f},
        {Ease::OutBounce, 1 / 2.75f, 1.f}, {Ease::OutBounce, 0.5f, 0.7656f}, {Ease::OutBounce, 0.95f, 0.9845f}};
    for (const auto& [ease, time, share] : cases)
        EXPECT_NEAR(EvaluateEase(ease, time), share, 1e-3f) << static_cast<int>(ease);
}

TEST_F(TweenTest, ReadsItsStartAfterTheDelayAndRunsOnAnInactiveObject)
{
    const Tween tween = m_Probe->MoveTo(30, 1).SetDelay(1).OnComplete(m_Probe.Get(), &Probe::Count);
    m_Probe->SetActive(false);
    RunFor(0.5f);
    EXPECT_TRUE(tween.IsPlaying());
    // Changed during the delay, and the tween must start from here. After 1.5 s it is halfway from
    // 10 to 30, at 20; had it read its start at once, it would be near 15.
    m_Probe->value = 10;
    RunFor(1);
    EXPECT_NEAR(m_Probe->value, 20, 1);
    RunFor(1);
    EXPECT_EQ(m_Probe->value, 30);
    EXPECT_EQ(m_Probe->calls, 1);
    EXPECT_FALSE(tween.IsPlaying());
}

TEST_F(TweenTest, KillIsSilentAndCompleteCallsBackAtOnce)
{
    int kills = 0;
    m_Probe->MoveTo(10, 1).OnComplete(m_Probe.Get(), &Probe::Count).OnKill([&] { ++kills; });
    // Leaves the value where it is and reports the kill but no completion. The two seconds that
    // follow show that nothing comes later either.
    Tweens::Kill(m_Probe);
    RunFor(2);
    EXPECT_EQ(std::tuple(m_Probe->value, m_Probe->calls, kills), std::tuple(0.f, 0, 1));

    m_Probe->MoveTo(10, 1).SetDelay(5).OnComplete(m_Probe.Get(), &Probe::Count);
    // Skips the delay of 5 s, sets the end value and calls back within this call, as no frame
    // passes before the check.
    Tweens::Complete(m_Probe);
    EXPECT_EQ(std::tuple(m_Probe->value, m_Probe->calls), std::tuple(10.f, 1));
    EXPECT_FALSE(Tweens::IsTweening(m_Probe));
}

TEST_F(TweenTest, EndsWhereItsShapeSays)
{
    const Curve arc{{{0, 0}, {0.5f, 1}, {1, 0}}};
    // Each case starts at 2. The arc returns to 0 at its end and the yoyo runs there and back, so
    // both end at 2. From() runs from 10 to the current value. A zero or negative duration still
    // reaches its end. Of two tweens on one field the later decides.
    const std::pair<std::function<Tween()>, float> cases[] = {
        {[&] { return m_Probe->MoveTo(10, 0); }, 10},
        {[&] { return m_Probe->MoveTo(10, -3); }, 10},
        {[&] { return m_Probe->MoveTo(10, 0.3f).SetEase(arc); }, 2},
        {[&] { return m_Probe->MoveTo(10, 0.3f).SetLoops(2, LoopType::Yoyo); }, 2},
        {[&] { return m_Probe->MoveTo(10, 0.3f).From(); }, 2},
        {[&] { return m_Probe->MoveTo(10, 0.3f), m_Probe->MoveTo(20, 0.3f); }, 20},
    };
    for (const auto& [start, end] : cases)
    {
        m_Probe->value = 2;
        m_Probe->calls = 0;
        // The tween is made after the value is reset, so it starts from 2. One call shows that the
        // wait ended, whatever the shape.
        m_Probe->StartRoutine(m_Probe->Await(start()));
        RunFor(1);
        EXPECT_EQ(m_Probe->value, end);
        EXPECT_EQ(m_Probe->calls, 1);
    }
}

// The first tween destroys its own target in its update but runs on to its end. The callback bound
// to the living probe is called, while the one bound to the destroyed object is not.
TEST_F(TweenTest, OutlivesATargetThatDestroysItself)
{
    const Ref<Probe> doomed = NewProbe();
    int ownCalls = 0;
    const Tween tween = doomed->MoveTo(10, 1)
                            .OnUpdate(doomed.Get(), &Probe::DestroyObject)
                            .OnKill(doomed.Get(), [&] { ++ownCalls; })
                            .OnComplete(m_Probe.Get(), &Probe::Count);
    // It would never end by itself, so it has to stop when its target is gone.
    const Tween endless = doomed->MoveTo(10, 1).SetLoops(Tween::kForever);
    RunFor(0.5f);
    EXPECT_FALSE(doomed);
    EXPECT_TRUE(tween.IsPlaying());
    EXPECT_FALSE(endless.IsPlaying());
    RunFor(0.6f);
    EXPECT_EQ(m_Probe->calls, 1);
    EXPECT_EQ(ownCalls, 0);

    // Leaves a routine waiting for a tween while the scenes are unloaded. Nothing is compared: the
    // test passes if the frames after it run without an error.
    m_Probe->StartRoutine(m_Probe->Await(m_Probe->MoveTo(1, 1)));
    Scenes::UnloadAll();
    RunFor(2);
}

TEST_F(TweenTest, CallbacksMayStartKillAndThrow)
{
    Tween victim;
    // Captures the victim by reference, because the victim is assigned after this tween is made.
    // The first tween finishes first and kills the second before that can write its 2.
    m_Probe->MoveTo(1, 0).OnComplete([&] {
        victim.Kill();
        // Adds many tweens in the middle of an update. They wait for the next frame, so the value
        // is still 1 after the first one and 5 after the second.
        for (int count = 0; count < 100; ++count)
            m_Probe->MoveTo(5, 0);
        throw std::runtime_error("broken callback");
    });
    victim = m_Probe->MoveTo(2, 0);
    Frames();
    ExpectError("broken callback");
    EXPECT_EQ(m_Probe->value, 1);
    Frames();
    EXPECT_EQ(m_Probe->value, 5);
}

TEST_F(TweenTest, SafeTweensTurnTheShortWayAndTolerateAMissingObject)
{
    SceneObject& parent = m_Probe->GetSceneObject();
    parent.SetLocalRotation(90);
    const Ref<SceneObject> child = SceneObject::Create("Child", parent);
    child->SetLocalRotation(10);
    // From 10 to 350 the short way is 20 degrees back through 0. Halfway the child is at 0
    // locally, which is 90 in the world because of its parent; the long way would have it at 180
    // locally.
    TweenerExtentions::SavedDOLocalRotation(child, 350, 1).SetEase(Ease::Linear);
    // With no object there is nothing to move, but the tween can still be chained and still
    // reports its completion.
    TweenerExtentions::SavedDOMove(Ref<Probe>(), {1, 2, 3}, 0.2f).From().OnComplete(m_Probe.Get(), &Probe::Count);
    RunFor(0.5f);
    EXPECT_NEAR(DeltaAngle(child->Rotation(), 90), 0, 1);
    EXPECT_EQ(m_Probe->calls, 1);
}

TEST_F(TweenTest, AComponentPlaysAgainWithANewDelay)
{
    const Ref<SceneObject> star =
        Place(R"({"components": [{"type": "TweenScale", "from": [2, 2, 1], "duration": 0.5}]})");
    RunFor(1);
    EXPECT_EQ(star->LocalScale().x, 1);
    // The component switches itself off when it is done, and RestartTweens must bring it back.
    EXPECT_FALSE(star->GetComponent<TweenScale>()->IsEnabled());

    RestartTweens(*star, 1);
    RunFor(0.9f);
    // During the new delay the star already has its starting scale of 2. At 1.25 s a quarter
    // second of the half has run, so the scale is near 1.5.
    EXPECT_EQ(star->LocalScale().x, 2);
    RunFor(0.35f);
    EXPECT_NEAR(star->LocalScale().x, 1.5f, 0.15f);
}
