/*
 * Checks sprites, tiled sprites and sprite animation by what appears on a small screen and by the
 * names of the sprites shown. The constructor sets up a camera that maps one world unit to one
 * pixel, a collection with a version for each of two resolutions, and three clips that differ in
 * speed and wrapping. The tests place objects from JSON, then read pixels, bounds or names back.
 */
#include "toolkit/sprites/Sprite.h"

#include "support/EngineTest.h"
#include "toolkit/sprites/SpriteAnimation.h"
#include "toolkit/sprites/SpriteAnimator.h"
#include "toolkit/sprites/SpriteCollection.h"

using namespace Colors;

namespace
{
/// The sprites "a", "b" and "c". At 2x "a" is red on its left and green on its right; at 1x it is blue.
class SpriteTest : public EngineTest
{
protected:
    SpriteTest()
    {
        SetScreenSize(100, 100);
        // Centred on (50, 50) with 50 units to each side, the camera shows 0 to 100 on both axes,
        // so the world's origin is the lower left corner of the screen.
        Place(R"({"position": [50, 50, -9], "components": [{"type": "Camera", "size": 50}]})");
        // The green covers the right half of the top 20 rows. The rows below stay red, so "a" cut
        // from the wrong half of the page would show no green.
        Image page(20, 40, kRed);
        page.Paste(10, 0, Image(10, 20, kGreen));
        AddAsset("Page2.png", page.EncodePng());
        AddAsset("Page1.png", Image(10, 10, kBlue).EncodePng());
        // The "bounds" set the drawn size and the "rect" the pixels taken: at 1x "a" has 10 by 10
        // pixels spread over 20 by 20 units. The three sprites also cover the cases of "solid":
        // absent, empty and a band.
        AddAsset("Set.asset", R"({"type": "SpriteCollection", "platforms": [
            {"name": "2x", "pages": ["Page2"], "sprites": [{"name": "a", "rect": [0, 0, 20, 20], "bounds": [0, 0, 20, 20]},
                {"name": "b", "rect": [0, 0, 1, 1], "bounds": [0, 0, 1, 1], "solid": []},
                {"name": "c", "rect": [0, 0, 1, 1], "bounds": [0, 0, 1, 1], "solid": [[0, 0, 1, 0.5]]}]},
            {"name": "1x", "pages": ["Page1"], "sprites": [{"name": "a", "rect": [0, 0, 10, 10], "bounds": [0, 0, 20, 20]}]}]})");
        // At 30.01 a clip moves on by one picture per test frame. At 300 it is about ten times as
        // fast, so "Open" passes its middle picture, the one with the event, within a single
        // frame.
        AddAsset("Clips.asset", R"({"type": "SpriteAnimation", "clips": [
            {"name": "Turn", "collection": "Set", "fps": 30.01, "frames": ["a", "b", "c"]},
            {"name": "Rock", "collection": "Set", "fps": 30.01, "frames": ["a", "b", "c"], "wrap": "PingPong"},
            {"name": "Open", "collection": "Set", "fps": 300, "frames": ["a", "b", "c"], "wrap": "Once",
             "events": [{"frame": 1, "value": 7}]}]})");
    }

    // World y runs upwards and image rows downwards, so y 0 is row 99 of the 100.
    static Color32 Pixel(int x, int y) { return Capture().At(x, 99 - y); }
};

TEST_F(SpriteTest, MirrorsAboutItsAnchorAndKeepsItsPictureForAWrongName)
{
    const auto sprite =
        Place(R"({"position": [50, 0, 0], "components": [{"type": "Sprite", "collection": "Set", "sprite": "b"}]})")
            ->GetComponent<Sprite>();
    // Ids count from 0 in the collection's order, so "b" is 1.
    EXPECT_EQ(sprite->SpriteId(), 1);
    EXPECT_TRUE(sprite->SetSprite("a"));
    EXPECT_FALSE(sprite->SetSprite("z"));
    EXPECT_EQ(Instantiate(sprite)->SpriteName(), "a");

    sprite->SetScale({-1, 1});
    // The sprite starts at x 50 and is 20 wide, so mirrored it covers 30 to 50. Its red left half
    // now lies at 40 to 50 and the green at 30 to 40.
    EXPECT_EQ(sprite->WorldBounds().ToRect(), (Rect{30, 0, 20, 20}));
    EXPECT_EQ(Pixel(45, 10), Color32(kRed));
    EXPECT_EQ(Pixel(35, 10), Color32(kGreen));

    Place(R"({"components": [{"type": "Sprite", "collection": "Set", "sprite": "z"}]})");
    ExpectError("no sprite \"z\"");
}

TEST_F(SpriteTest, HidesWhatItsCollectionMeasuredAsSolid)
{
    const auto sprite = Place(R"({"components": [{"type": "Sprite", "collection": "Set"}]})")->GetComponent<Sprite>();
    // At twice the size, the 20 by 20 bounds of "a" become 40 by 40 and the 1 by 0.5 band of "c"
    // becomes 2 by 1.
    sprite->SetScale({2, 2});
    // Not measured: all of it; too faint: nothing; else the bands, scaled as the picture.
    for (const auto& [name, solid] :
         {std::pair<std::string, std::vector<Rect>>{"a", {{0, 0, 40, 40}}}, {"b", {}}, {"c", {{0, 0, 2, 1}}}})
    {
        ASSERT_TRUE(sprite->SetSprite(name));
        EXPECT_EQ(sprite->SolidBounds(), solid) << name;
    }
}

TEST_F(SpriteTest, KeepsItsSizeAtTheLowResolution)
{
    SpriteCollection::SetCurrentPlatform("1x");
    Place(R"({"components": [{"type": "Sprite", "collection": "Set"}]})");
    // Pixel 19 is the last within the 20 units and 20 is background. Drawn by its own 10 pixels,
    // the picture would have ended at 9.
    EXPECT_EQ(Pixel(19, 19), Color32(kBlue));
    EXPECT_EQ(Pixel(20, 19), Color32(kBlack));
}

// A width of 48 holds two tiles of 20 and the first 8 units of a third, which lie in its red half.
// So 47 is red and 48 is already background.
TEST_F(SpriteTest, TheLastTileIsCutShort)
{
    Place(R"({"components": [{"type": "TiledSprite", "collection": "Set", "dimensions": [48, 20]}]})");
    for (const auto& [x, color] : {std::pair{25, kRed}, {35, kGreen}, {47, kRed}, {48, kBlack}})
        EXPECT_EQ(Pixel(x, 10), Color32(color)) << x;
}

TEST_F(SpriteTest, ClipsWrapAndSkipNoEvent)
{
    const auto object =
        Place(R"({"components": [{"type": "Sprite"}, {"type": "SpriteAnimator", "library": "Clips"}]})");
    const auto animator = object->GetComponent<SpriteAnimator>();
    // Reads the name first and then lets a frame pass, so the first letter is what shows at the
    // moment of the call.
    const auto watch = [&] {
        std::string shown;
        for (int frame = 0; frame < 6; ++frame, Frames())
            shown += object->GetComponent<Sprite>()->SpriteName();
        return shown;
    };
    // Frame 4 of a clip with three wraps round to 1, which is "b".
    animator->PlayFromFrame(4);
    EXPECT_EQ(watch(), "bcabca");
    // The ends are not shown twice when the clip turns: a, b, c, b, a, b.
    animator->Play("Rock");
    EXPECT_EQ(watch(), "abcbab");
    animator->Stop();
    animator->SetFrame(0);
    EXPECT_EQ(watch(), "aaaaaa");

    std::vector<int> values;
    // The event is dereferenced without a check, so the callback counts on being called for frames
    // that have one.
    animator->AnimationEventTriggered.Add(object.Get(), [&](Ref<SpriteAnimator>, const SpriteClip& clip, int frame) {
        values.push_back(*clip.EventAt(frame));
    });
    animator->Play("Open");
    // The picture jumps from "a" to "c", yet the event of the skipped "b" is still raised, and
    // just once.
    EXPECT_EQ(watch(), "accccc");
    EXPECT_FALSE(animator->IsPlaying());
    EXPECT_EQ(values, std::vector{7});
}
} // namespace
