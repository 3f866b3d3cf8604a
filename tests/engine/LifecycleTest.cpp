/*
 * Checks what reaches the preferences when the game is paused, killed or quit, using a component
 * that writes a key from each hook.
 */
#include "engine/Frame.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/WallClock.h"
#include "support/EngineTest.h"

using namespace std::chrono_literals;

namespace
{
using LifecycleTest = EngineTest;

class Keeper final : public Component
{
    void WhenPaused(bool paused) override { Preferences::SetInt(paused ? "paused" : "resumed", 1); }
    void WhenQuitting() override { Preferences::SetInt("quit", 1); }
};

TEST_F(LifecycleTest, APauseIsStoredAndIsNoFramesTime)
{
    SceneObject::Create()->AddComponent<Keeper>();
    PauseFor(1h);
    EXPECT_TRUE(Preferences::HasKey("resumed"));
    EXPECT_GE(Time::RealTime(), 3600);
    // The paused hour counts in RealTime but not as one long frame.
    EXPECT_EQ(Time::RealDeltaTime(), kFrameTime);

    KillAndRestartAfter(1h);
    EXPECT_TRUE(Preferences::HasKey("paused"));
    // The save came with the pause, so "resumed", set after it, is lost in the kill, and a killed
    // game gets no quitting hook.
    EXPECT_FALSE(Preferences::HasKey("resumed") || Preferences::HasKey("quit"));
    EXPECT_GE(WallClock::Now(), TestPlatform::kStart + 2h);
}

TEST_F(LifecycleTest, QuittingStoresAndLeavesNothingBehind)
{
    const Ref<Keeper> keeper = SceneObject::Create()->AddComponent<Keeper>();
    Frames(3);
    RestartAfter();
    EXPECT_TRUE(Preferences::HasKey("quit"));
    EXPECT_FALSE(keeper);
    EXPECT_EQ(Time::FrameCount(), 0);
}
} // namespace
