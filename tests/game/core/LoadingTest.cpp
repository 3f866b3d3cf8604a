#include "base/Files.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/Scenes.h"
#include "game/content/DynamicContentProvider.h"
#include "game/content/bundles/AssetBundlesContentProvider.h"
#include "game/core/GameManager.h"
#include "game/core/loading/GameUpdateGuard.h"
#include "game/core/loading/Preloader.h"
#include "support/EngineTest.h"

namespace
{
class Loading : public EngineTest
{
protected:
    /// The game seconds until the loading screen has gone.
    float WaitForGame()
    {
        const float start = Time::GameTime();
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
    EXPECT_LT(WaitForGame(), withIntro - 10);
    EXPECT_FALSE(GameUpdateGuard::Instance()->FirstInitializationAfterUpdateOrInstall());

    const auto firstRoot = GameManager::Instance();
    const auto provider = DynamicContentProvider::Instance();
    firstRoot->LoadLocation(LocationIds::kMainMap);
    WaitForGame();
    EXPECT_FALSE(firstRoot);
    EXPECT_EQ(DynamicContentProvider::Instance(), provider);
}

TEST_F(Loading, MissingBundlesShowAnErrorAndATapTriesAgain)
{
    const auto package = std::exchange(m_Platform.facts.packageFolder, m_Platform.folder / "elsewhere");
    Preferences::SetInt("FirstTimeSeeIntro", 1);
    StartGame();
    RunFor(5);
    EXPECT_TRUE(Logged("Error during initializing AssetBundlesContentProvider"));
    Screenshot("loading-error");

    m_Platform.facts.packageFolder = package;
    RunFor(5);
    EXPECT_FALSE(GameManager::Instance());
    Tap({800, 450});
    RunFor(2);
    Screenshot("loading");
    WaitForGame();
}
