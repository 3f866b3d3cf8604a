/*
 * Places objects from JSON, lets time pass, and checks what clips and particles have done by then.
 * A frame is a thirtieth of a second here, so 15 frames take a one-second rise to half its height.
 * Later steps build on the state that earlier ones leave.
 */
#include "engine/effects/Animation.h"
#include "engine/effects/ParticleSystem.h"
#include "support/EngineTest.h"

using EffectsTest = EngineTest;

TEST_F(EffectsTest, ClipsDrivePlacesAndFieldsAndHandOverWhenTheyEnd)
{
    const auto root = Place(R"({"components": [{"type": "Animation", "clips": [
        {"name": "Rise", "wrap": "Once", "next": "Sway", "tracks": [
            {"path": "Lamp", "property": "position.y", "keys": [[0, 0], [1, 100]]},
            {"path": "Lamp", "property": "SpriteRenderer.color.a", "keys": [[0.5, 1], [1, 0]]}]},
        {"name": "Sway", "wrap": "PingPong", "tracks": [{"property": "rotation", "keys": [[0, 0], [1, 30]]}]}]}],
        "children": [{"name": "Lamp", "components": [{"type": "SpriteRenderer"}]}]})");
    const auto animation = root->GetComponent<Animation>();
    const auto lamp = root->GetComponentInChildren<SpriteRenderer>();
    Frames(15);
    EXPECT_NEAR(root->Child(0).LocalPosition().y, 50, 0.1);
    WaitUntil([&] { return animation->IsPlaying("Sway"); }, 0.6f);
    // Exact, since Rise must set its last keys before Sway takes over.
    EXPECT_EQ(root->Child(0).LocalPosition().y, 100);
    EXPECT_EQ(lamp->GetColor().a, 0);

    animation->State("Sway")->speed = 2;
    // At double speed 20 frames make 1.33 seconds: up to 30 in the first, then back by a third to
    // 20.
    Frames(20);
    EXPECT_NEAR(root->LocalRotation(), 20, 0.1);

    animation->Play("Rise");
    // Rise plays on with its tracks' target gone.
    root->Child(0).Destroy();
    Frames(3);
    animation->Play("Fall");
    ExpectError("no animation \"Fall\"");
}

TEST_F(EffectsTest, SteamStaysBehindAndDiesOutWhenEmissionStops)
{
    const auto steam = Place(R"({"components": [{"type": "ParticleSystem", "rate": 10, "lifetime": [2, 2]}]})")
                           ->GetComponent<ParticleSystem>();
    RunFor(1);
    EXPECT_NEAR(steam->ParticleCount(), 10, 1);
    steam->GetSceneObject().SetLocalX(1000);
    steam->SetEmitting(false);
    Frames();
    // The object is at 1000 by now, so bounds below 0 show that the particles kept their place in
    // the world.
    EXPECT_LT(steam->WorldBounds().min.x, 0);
    RunFor(2);
    EXPECT_EQ(steam->ParticleCount(), 0);
}

TEST_F(EffectsTest, APuffPlaysOnceForEachPlay)
{
    const auto puff = Place(R"({"components": [{"type": "ParticleSystem", "playAutomatically": false, "rate": 0,
        "burst": 5, "duration": 0.5, "lifetime": [9, 9]}]})")
                          ->GetComponent<ParticleSystem>();
    for (const int expected : {5, 10})
    {
        puff->Play();
        // A Play during the half-second run adds nothing, or the first count would be 10. The
        // lifetime of 9 keeps the first five for the second count.
        puff->Play();
        RunFor(1);
        EXPECT_EQ(puff->ParticleCount(), expected);
    }
}
