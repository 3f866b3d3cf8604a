/*
 * Builds the settings of each store and tier as a fresh GameConfig value. The named getters pass a
 * name and a tier to Build(), which combines them with the shared Deployment settings and the
 * device's server path. Values are copied, so Settings() has to be filled before a config is asked
 * for, and later changes don't reach configs already made.
 */
#include "game/content/GameConfig.h"

#include "base/Format.h"
#include "base/Statics.h"
#include "engine/platform/Application.h"

namespace
{
// Release logs no extra information, PreProduction does, and Test also uses the test Facebook app
// and turns statistics off.
enum class Tier
{
    Release,
    PreProduction,
    Test
};

GameConfig Build(std::string name, Tier tier)
{
    const GameConfig::Deployment& settings = GameConfig::Settings();
    const bool isTest = tier == Tier::Test;
    // The prefix of the name decides on the Apple id, so a new iOS config must have a name that
    // starts with "IOS".
    return {.ConfigName = name,
            .AppleAppId = name.starts_with("IOS") ? settings.appleAppId : "",
            .AppStoreLink = settings.appStoreLink,
            .ServerPath = Application::Device().serverPath,
            .FacebookAppId = isTest ? settings.testFacebookAppId : settings.facebookAppId,
            .FacebookAppNamespace = isTest ? "tarnwicktest" : "tarnwick",
            .StatisticsDisabled = isTest,
            .LogExtraInfo = tier != Tier::Release};
}
} // namespace

GameConfig::Deployment& GameConfig::Settings()
{
    return Static<Deployment>();
}

GameConfig GameConfig::GetGoogleReleaseConfig()
{
    return Build("GOOGLE_RELEASE_CONFIG", Tier::Release);
}

GameConfig GameConfig::GetGooglePpConfig()
{
    return Build("GOOGLE_PP_CONFIG", Tier::PreProduction);
}

GameConfig GameConfig::GetGoogleTestConfig()
{
    return Build("GOOGLE_TEST_CONFIG", Tier::Test);
}

GameConfig GameConfig::GetIosReleaseConfig()
{
    return Build("IOS_RELEASE_CONFIG", Tier::Release);
}

GameConfig GameConfig::GetIosPpConfig()
{
    return Build("IOS_PP_CONFIG", Tier::PreProduction);
}

GameConfig GameConfig::GetIosTestConfig()
{
    return Build("IOS_TEST_CONFIG", Tier::Test);
}

GameConfig GameConfig::GetAmazonReleaseConfig()
{
    return Build("AMAZON_RELEASE_CONFIG", Tier::Release);
}

GameConfig GameConfig::GetAmazonPpConfig()
{
    return Build("AMAZON_PP_CONFIG", Tier::PreProduction);
}

GameConfig GameConfig::GetAmazonTestConfig()
{
    return Build("AMAZON_TEST_CONFIG", Tier::Test);
}

GameConfig GameConfig::GetWinReleaseConfig()
{
    return Build("WIN_RELEASE_CONFIG", Tier::Release);
}

GameConfig GameConfig::GetWinDebugConfig()
{
    return Build("WIN_DEBUG_CONFIG", Tier::PreProduction);
}

GameConfig GameConfig::GetWinPpConfig()
{
    return Build("WIN_PP_CONFIG", Tier::PreProduction);
}

GameConfig GameConfig::GetWinTestConfig()
{
    // Built on the Release tier, so it has the live Facebook ids and no extra logging. Only
    // statistics are then switched off.
    GameConfig config = Build("WIN_TEST_CONFIG", Tier::Release);
    config.StatisticsDisabled = true;
    return config;
}

GameConfig GameConfig::GetEditorConfig()
{
    GameConfig config = GetGooglePpConfig();
    // Appended after Build(), giving "GOOGLE_PP_CONFIG(EDITOR)". The other values stay those of
    // the pre-production config.
    config.ConfigName += "(EDITOR)";
    return config;
}

std::string GameConfig::ToString() const
{
    // LogExtraInfo and the two test fields are not part of this text.
    return Format("[GameConfiguration: ConfigName={0}, AppleAppId={1}, AppStoreLink={2}, ServerPath={3}, "
                  "FacebookAppId={4}, FacebookAppNamespace={5}, StatisticsDisabled={6}]",
                  ConfigName, AppleAppId, AppStoreLink, ServerPath, FacebookAppId, FacebookAppNamespace,
                  StatisticsDisabled);
}
