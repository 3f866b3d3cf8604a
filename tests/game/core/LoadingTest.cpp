/*
 * Runs the real start of the game up to the moment the loading screen has gone, and checks what is
 * shown and kept on the way: the intro, the first frames, the retry after an error and the label's
 * dots. WaitForGame is the common step after a start, a restart or a map switch, and the time it
 * returns tells a start with the intro from one without.
 */
#include "base/Files.h"
#include "engine/platform/Preferences.h"
#include "engine/render/Image.h"
#include "engine/scene/Scenes.h"
#include "game/content/DynamicContentProvider.h"
#include "game/content/bundles/AssetBundlesContentProvider.h"
#include "game/core/GameManager.h"
#include "game/core/loading/GameUpdateGuard.h"
#include "game/core/loading/Preloader.h"
#include "support/EngineTest.h"
#include "toolkit/text/TextMesh.h"

#include <algorithm>

namespace
{
class Loading : public EngineTest
{
protected:
    /// The game seconds until the loading screen has gone.
    float WaitForGame()
    {
        const float start = Time::GameTime();
        // Gives a restart or a map switch time to begin. Without these frames the condition below
        // could hold at once, with the old GameManager still there and no Preloader yet.
        Frames(2);
        WaitUntil([] { return GameManager::Instance() && !Scenes::Find<Preloader>(); });
        return Time::GameTime() - start;
    }
};
} // namespace

TEST_F(Loading, TheIntroPlaysOnceAndAMapSwitchLoadsTheLevelAgain)
{
    StartGame();
    const float withIntro = WaitForGame();
    EXPECT_TRUE(GameUpdateGuard::Instance()->FirstRunAfterUpdateOrInstall());
    EXPECT_TRUE(DynamicContentProvider::Load("textures/ITEMS/000099_256"));
    const auto bundles = DynamicContentProvider::Instance().As<AssetBundlesContentProvider>();
    EXPECT_FALSE(bundles->InitializationErrorReporter || bundles->IntitializationProgressReporter)
        << "what the optional bundles report after the loading screen has gone reaches only the log";

    RestartAfter();
    // The first start must have taken at least 10 s longer, which is the intro's share.
    EXPECT_LT(WaitForGame(), withIntro - 10);
    EXPECT_FALSE(GameUpdateGuard::Instance()->FirstInitializationAfterUpdateOrInstall());

    // Both are held across the switch to see which object survives it: the reference to the old
    // GameManager becomes empty, while the content provider stays the same object.
    const auto firstRoot = GameManager::Instance();
    const auto provider = DynamicContentProvider::Instance();
    firstRoot->LoadLocation(LocationIds::kMainMap);
    WaitForGame();
    EXPECT_FALSE(firstRoot);
    EXPECT_EQ(DynamicContentProvider::Instance(), provider);
}

namespace
{
/// The share of the pixels of the picture just drawn that are nearly white.
float WhiteShare()
{
    const Image picture = TestHost::Capture();
    return NearlyWhiteShare(picture, 0, picture.Width(), 0, picture.Height());
}
} // namespace

// The first frame at launch and after a restart was white from edge to edge, before the logo's film came on black: the
// loading screen's background stood there without its picture. The frames before the loading screen are dark.
TEST_F(Loading, TheFramesBeforeTheLoadingScreenAreDark)
{
    StartGame();
    // Not a single nearly white pixel is allowed, so even a small bright area in one of these
    // frames fails.
    for (int frame = 1; frame <= 3; ++frame)
    {
        Frames(1);
        EXPECT_EQ(WhiteShare(), 0) << "at launch, frame " << frame;
    }
    WaitForGame();
    RestartAfter();
    Frames(1);
    EXPECT_EQ(WhiteShare(), 0) << "after a restart";
    WaitForGame();
}

TEST_F(Loading, MissingBundlesShowAnErrorAndATapTriesAgain)
{
    // Points the game to a folder without bundles and keeps the real path for the second attempt.
    const auto package = std::exchange(m_Platform.facts.packageFolder, m_Platform.folder / "elsewhere");
    Preferences::SetInt("FirstTimeSeeIntro", 1);
    StartGame();
    RunFor(5);
    EXPECT_TRUE(Logged("Error during initializing AssetBundlesContentProvider"));
    Screenshot("loading-error");

    // Putting the folder back changes nothing by itself: after 5 more seconds there is still no
    // game. Only the tap starts another attempt.
    m_Platform.facts.packageFolder = package;
    RunFor(5);
    EXPECT_FALSE(GameManager::Instance());
    Tap({800, 450});
    RunFor(2);
    Screenshot("loading");
    WaitForGame();
}

TEST_F(Loading, TheLabelsDotsRunOnUntilItsTextChanges)
{
    PreloaderLoadingLabel::DotsRunner runner;
    std::string seen;
    for (int frame = 0; frame < 14; ++frame)
    {
        // The text is taken before the time advances, so the first entry belongs to time zero.
        // Three steps of 0.1 s do not exceed 0.3 s, which is why each number of dots shows for
        // four frames.
        seen += runner.CurrentString() + "|";
        runner.Advance(0.1f);
    }
    EXPECT_EQ(seen, "||||.|.|.|.|..|..|..|..|...|...|") << "a step once more than 0.3 s have passed";

    const auto object = Place(R"({"components": [{"type": "TextMesh"}, {"type": "PreloaderLoadingLabel"}]})");
    PreloaderLoadingLabel& label = *object->GetComponent<PreloaderLoadingLabel>();
    const auto shown = [&] { return object->GetComponent<TextMesh>()->Text(); };
    label.SetText("loading", true);
    // Time for two steps. With the 0.35 s further down it is 1.05 s, enough for a third dot,
    // whereas a runner started anew by the same text would show only one.
    RunFor(0.7f);
    const std::string dotted = shown();
    EXPECT_THAT(dotted, testing::MatchesRegex("loading\\.+"));
    label.SetText("loading", true);
    RunFor(0.35f);
    EXPECT_GT(shown().size(), dotted.size()) << "the same text again keeps the dots running";
    label.SetText("done", false);
    // Long enough for three steps, so dots would be visible if the second argument had not stopped
    // them.
    RunFor(1);
    EXPECT_EQ(shown(), "done");
}
