/*
 * Checks how static content is found and what a lookup answers when there is nothing to find:
 * tables loaded by their class name, references to assets, build configurations, mappers from
 * resource ids, skins and calls to the platform. Tests that need data add small JSON assets first
 * and then load them through the classes under test. A miss is expected to give a default or
 * another entry instead of an exception, and where it also logs an error, ExpectError names that
 * error right after the call that causes it.
 */
#include "engine/assets/Assets.h"
#include "engine/render/Texture.h"
#include "game/content/AndroidBridges.h"
#include "game/content/ClientBundle.h"
#include "game/content/GameConfig.h"
#include "game/content/PrefabData.h"
#include "game/content/ResourceAsset.h"
#include "game/content/profiles/IdMappers.h"
#include "game/content/profiles/MapObjectProfiles.h"
#include "game/content/profiles/RouteProfile.h"
#include "support/EngineTest.h"

namespace
{
// A table with one field from its asset and one counter of its own, so a test can tell loaded data
// from the number of loads.
class SampleTable final : public PrefabData<SampleTable>
{
public:
    static void Describe(Fields<SampleTable>& fields) { fields.Optional("m_rows", &SampleTable::m_rows); }

    int m_rows = 0;
    // Left out of Describe, so the asset does not set it. Only Init raises it, and the value 1
    // therefore means exactly one initialization.
    int m_Inits = 0;

private:
    void Init() override { ++m_Inits; }
};

// No asset is added under this name, so looking it up has to fail. It needs no fields for that.
class MissingTable final : public PrefabData<MissingTable>
{
public:
    static void Describe(Fields<MissingTable>&) {}
};

using StaticData = EngineTest;
} // namespace

REGISTER_CLASS(SampleTable);
REGISTER_CLASS(MissingTable);

TEST_F(StaticData, ATableLoadsFromItsClassNameOnceAndAMissingOneIsSoughtOnEveryRead)
{
    // The table is found by name alone: the file name and the component's type both equal the
    // class name, and Instance() is given no path.
    AddAsset("Prefabs/Data/SampleTable.template", R"({"components": [{"type": "SampleTable", "m_rows": 3}]})");
    const Ref<SampleTable> table = SampleTable::Instance();
    ASSERT_TRUE(table);
    // The second read has to give the same object. Together with m_Inits being 1 below, this shows
    // that the table is kept after the first load and not built again.
    EXPECT_EQ(SampleTable::Instance(), table);
    EXPECT_EQ(table->m_rows, 3);
    EXPECT_EQ(table->m_Inits, 1);

    // Two rounds, because the failure is not remembered: the second read searches again and logs
    // its own error.
    for (int read = 0; read < 2; ++read)
    {
        EXPECT_FALSE(MissingTable::Instance());
        ExpectError("ManagerData not found: MissingTable");
    }
}

TEST_F(StaticData, AnAssetReferenceResolvesOnEachReadAndOnlyToItsType)
{
    // Everything up to and including "Resources/" is dropped, and so is the extension. What
    // remains is the form of path that AddAsset and m_sAssetPath use elsewhere, without a leading
    // slash.
    EXPECT_EQ(
        TextureResuourceAsset::MakeAssetPath("Assets/Content/Dynamic/Downloadable/Resources/GUI/Icons/Star.template"),
        "GUI/Icons/Star");
    // The asset exists but holds no components and is no texture. The reference must answer null
    // for it, not an object of the wrong type.
    AddAsset("Prefabs/Star.template", R"({"components": []})");
    TextureResuourceAsset reference;
    reference.m_sAssetPath = "Prefabs/Star";
    EXPECT_FALSE(reference.m_pAsset());
}

TEST_F(StaticData, EachBuildSaysWhetherItFeedsAnalyticsAndLogsItsTraffic)
{
    // The expectations for one build. testApp stands for a FacebookAppNamespace other than
    // "tarnwick".
    struct Row
    {
        GameConfig (*builder)();
        const char* name;
        bool statisticsDisabled, logExtraInfo, testApp;
    };
    // The three flags are listed separately because none follows from the others: the Windows test
    // build disables statistics like the other test builds, yet it logs nothing extra and keeps
    // the usual namespace.
    for (const auto& [builder, name, statisticsDisabled, logExtraInfo, testApp] :
         std::vector<Row>{{&GameConfig::GetGoogleReleaseConfig, "GOOGLE_RELEASE_CONFIG", false, false, false},
                          {&GameConfig::GetGooglePpConfig, "GOOGLE_PP_CONFIG", false, true, false},
                          {&GameConfig::GetEditorConfig, "GOOGLE_PP_CONFIG(EDITOR)", false, true, false},
                          {&GameConfig::GetGoogleTestConfig, "GOOGLE_TEST_CONFIG", true, true, true},
                          {&GameConfig::GetIosReleaseConfig, "IOS_RELEASE_CONFIG", false, false, false},
                          {&GameConfig::GetIosTestConfig, "IOS_TEST_CONFIG", true, true, true},
                          {&GameConfig::GetAmazonPpConfig, "AMAZON_PP_CONFIG", false, true, false},
                          {&GameConfig::GetWinDebugConfig, "WIN_DEBUG_CONFIG", false, true, false},
                          {&GameConfig::GetWinTestConfig, "WIN_TEST_CONFIG", true, false, false}})
    {
        const GameConfig config = builder();
        EXPECT_EQ(config.ConfigName, name);
        EXPECT_EQ(config.StatisticsDisabled, statisticsDisabled) << name;
        EXPECT_EQ(config.LogExtraInfo, logExtraInfo) << name;
        EXPECT_EQ(config.FacebookAppNamespace == "tarnwick", !testApp) << name;
        // Holds for all nine builds: no FTP server for tests is set, and the server path has no
        // slash at its end, so a path that brings its own slash can be appended.
        EXPECT_TRUE(config.testFTPServer.empty() && !config.ServerPath.ends_with('/')) << name;
    }
    // The test host runs with the Google release configuration. Only the start and the end of the
    // text are pinned, so fields in between can change; an unset AppleAppId prints as nothing and
    // a boolean as "False".
    EXPECT_THAT(
        GameConfig::GetActiveConfig().ToString(),
        testing::AllOf(testing::StartsWith("[GameConfiguration: ConfigName=GOOGLE_RELEASE_CONFIG, AppleAppId=, "),
                       testing::EndsWith(", FacebookAppNamespace=tarnwick, StatisticsDisabled=False]")));
}

TEST_F(StaticData, MappersAndSkinsFallBackToWhatTheyHave)
{
    // Item 99 has a single entry without a type, while item 100 has one without and one for snow.
    // This covers both the exact match and the fallback.
    AddAsset("Buildings.asset", R"({"type": "ResourceToBuildingTextureMapper", "m_ResourceToTextureMapper": [
        {"m_ResourceItemId": 99, "m_TextureName": "pit"}, {"m_ResourceItemId": 100, "m_TextureName": "camp"},
        {"m_ResourceItemId": 100, "m_TextureType": "snow", "m_TextureName": "snowy camp"}]})");
    // The same resource id appears twice on purpose: the first entry wins, so 99 gives 11121 and
    // not 11122.
    AddAsset("Items.asset", R"({"type": "ResourceToItemIdMapper", "m_ResourceToItemMapper": [
        {"m_ResourceItemId": 99, "m_ItemId": 11121}, {"m_ResourceItemId": 99, "m_ItemId": 11122}]})");
    AddAsset(
        "Skins.asset",
        R"({"type": "RouteSkinProfile", "m_Skins": [{"m_Type": "Summer", "m_NormalClipId": 4, "m_Animation": "Clips"}]})");
    AddAsset("Clips.asset", R"({"type": "SpriteAnimation", "clips": []})");
    // The ids are neither sorted nor without gaps, so a new id cannot be taken from the last entry
    // or from the count.
    AddAsset("Mines.asset", R"({"type": "MineProfileData", "m_MineGroups": [{"m_Id": 5, "m_InstanceItemId": 2607},
        {"m_Id": 0, "m_InstanceItemId": 2607}, {"m_Id": 3, "m_InstanceItemId": 2607}]})");

    using enum ResourceToBuidlingTexture::TextureType;
    const auto buildings = Assets::Load<ResourceToBuildingTextureMapper>("Buildings");
    // No snow texture is listed for 99, so its untyped entry answers. For 100 the snow entry goes
    // before the untyped one.
    EXPECT_EQ(buildings->GetTextureNameByResourceItemId(99, snow), "pit");
    EXPECT_EQ(buildings->GetTextureNameByResourceItemId(100, snow), "snowy camp");
    EXPECT_EQ(buildings->GetTextureNameByResourceItemId(100, normal), "camp");
    // An unknown id gives an empty name, and the item mapper below gives 0. Callers have to test
    // for these values, as nothing is thrown.
    EXPECT_EQ(buildings->GetTextureNameByResourceItemId(812, normal), "");
    EXPECT_EQ(Assets::Load<ResourceToItemIdMapper>("Items")->GetItemIdByResourceItemId(99), 11121);
    EXPECT_EQ(Assets::Load<ResourceToItemIdMapper>("Items")->GetItemIdByResourceItemId(812), 0);
    // Only a Summer skin is listed, so asking for Winter gives that one instead of null.
    EXPECT_EQ(Assets::Load<RouteSkinProfile>("Skins")->GetSkin(RouteSkinType::Winter)->m_NormalClipId, 4);

    const auto mines = Assets::Load<MineProfileData>("Mines");
    // A new id lies one below the smallest in use: 5, 0 and 3 give -1, and after the list is
    // replaced below, -4 and 2 give -5. It is worked out from the current list at each call.
    EXPECT_EQ(mines->GetNewGroupId(), -1);
    mines->m_MineGroups = {MineGroupProfile{.m_Id = -4}, MineGroupProfile{.m_Id = 2}};
    EXPECT_EQ(mines->GetNewGroupId(), -5);
}

TEST_F(StaticData, APlatformCallThatFailsOrIsElsewhereAnswersItsDefault)
{
    bool called = false;
    // The host does not count as Standalone here, so the action is skipped altogether. In the next
    // call the function would return 7, but the given default 3 comes back.
    SafeRunner::Run([&] { called = true; }, RuntimePlatform::Standalone);
    EXPECT_FALSE(called);
    EXPECT_EQ(SafeRunner::Run([] { return 7; }, RuntimePlatform::Standalone, 3), 3);

    // Without a platform the function does run. Its exception goes no further than Run, which logs
    // it and answers false.
    EXPECT_FALSE(SafeRunner::Run([]() -> bool { throw std::runtime_error("bridge broke"); }));
    ExpectError("bridge broke");

    // The bridge works at first. Once getPackageInfo throws, the answer turns to "0.0", so an
    // earlier success is not kept and reused.
    EXPECT_NE(ClientBundle::GetVersion(), "0.0");
    m_Platform.android.Throw("android.content.pm.PackageManager", "getPackageInfo");
    EXPECT_EQ(ClientBundle::GetVersion(), "0.0");
    ExpectError("getPackageInfo failed");
}
