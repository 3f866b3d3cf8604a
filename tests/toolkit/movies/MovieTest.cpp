#include "toolkit/movies/Movie.h"

#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "support/EngineTest.h"
#include "toolkit/text/TextMesh.h"

using namespace Colors;

namespace
{
class MovieTest : public EngineTest
{
protected:
    MovieTest()
    {
        SetScreenSize(200, 100);
        AddAsset("Red.png", Image(8, 8, kRed).EncodePng());
        AddAsset("Movies/Our Logo.asset", R"({"type": "Movie", "shots": [
            {"picture": "Red", "seconds": 2}, {"caption": "The end", "seconds": 1}]})");
    }

    static Ref<RunningRoutine> Play(std::string name, MovieScaling scaling = MovieScaling::Fit)
    {
        return SceneObject::Create()->AddComponent<Component>()->StartRoutine(PlayMovie(std::move(name), scaling));
    }
};

TEST_F(MovieTest, ShowsItsShotsInTurnAndLeavesNothingBehind)
{
    const Ref<RunningRoutine> playing = Play("Our Logo.mp4");
    RunFor(1);
    EXPECT_EQ(Capture().At(100, 50), Color32(kRed));
    EXPECT_EQ(Capture().At(10, 50), Color32(kBlack));
    RunFor(1.5f);
    EXPECT_EQ(Scenes::Find<TextMesh>()->Text(), "The end");
    WaitUntil([&] { return !playing; }, 0.7f);
    EXPECT_FALSE(Scenes::FindObject("Movie"));
    EXPECT_EQ(Application::TargetFrameRate(), 0);
}

TEST_F(MovieTest, ATapSkipsItAndAMissingOneTakesNoTime)
{
    const Ref<RunningRoutine> playing = Play("Our Logo.mp4", MovieScaling::Fill);
    RunFor(1);
    EXPECT_EQ(Capture().At(10, 50), Color32(kRed));
    TapWithFinger({5, 5});
    EXPECT_FALSE(playing);
    EXPECT_FALSE(Play("Lost.mp4"));
}

// On a screen of another shape than its picture, the bar that the picture leaves below itself carries the caption, in
// its middle where the bar is higher than the caption's lines, and no band darkens the picture's foot.
TEST_F(MovieTest, UnderAPictureOfAnotherShapeTheBarCarriesTheCaption)
{
    SetScreenSize(200, 140);
    struct Case
    {
        const char* name;
        int pictureHeight;
        // The rows from the top that the picture covers all through its shot, and where the caption's middle lies, in
        // pixels from the foot of the screen.
        int firstRow, lastRow;
        float lowestMiddle, highestMiddle;
    };
    // A picture 16 wide and 8 high takes the rows 20 to 119 and grows to 17 to 122; one 4 high takes 45 to 94.
    for (const Case& shape : {Case{"Wide", 8, 25, 118, 6, 12}, Case{"Wider", 4, 46, 93, 18, 27}})
    {
        SCOPED_TRACE(shape.name);
        const std::string name = shape.name;
        AddAsset(name + ".png", Image(16, shape.pictureHeight, kBlue).EncodePng());
        AddAsset("Movies/" + name + ".asset", R"({"type": "Movie", "shots": [{"picture": ")" + name +
                                                  R"(", "caption": "Hello", "seconds": 3, "zoom": 1.06}]})");
        const Ref<RunningRoutine> playing = Play(name + ".mp4");
        RunFor(1.5f);
        const Image screen = Capture();
        for (const int row : {shape.firstRow, (shape.firstRow + shape.lastRow) / 2, shape.lastRow})
            EXPECT_EQ(screen.At(100, row), Color32(kBlue)) << "row " << row;
        const Ref<TextMesh> caption = Scenes::Find<TextMesh>();
        const float middle = Scenes::Find<Camera>()->WorldToScreen(caption->GetSceneObject().Position()).y;
        EXPECT_GT(middle, shape.lowestMiddle);
        EXPECT_LT(middle, shape.highestMiddle);
        TapWithFinger({5, 5});
        ASSERT_FALSE(playing);
    }
}
} // namespace
