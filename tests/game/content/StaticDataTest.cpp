#include "engine/render/Texture.h"
#include "game/content/GameConfig.h"
#include "game/content/PrefabData.h"
#include "game/content/ResourceAsset.h"
#include "support/EngineTest.h"

namespace
{
class SampleTable final : public PrefabData<SampleTable>
{
public:
    static void Describe(Fields<SampleTable>& fields) { fields.Optional("m_rows", &SampleTable::m_rows); }

    int m_rows = 0;
    int m_Inits = 0;

private:
    void Init() override { ++m_Inits; }
};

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
    AddAsset("Prefabs/Data/SampleTable.template", R"({"components": [{"type": "SampleTable", "m_rows": 3}]})");
    const Ref<SampleTable> table = SampleTable::Instance();
    ASSERT_TRUE(table);
    EXPECT_EQ(SampleTable::Instance(), table);
    EXPECT_EQ(table->m_rows, 3);
    EXPECT_EQ(table->m_Inits, 1);

    for (int read = 0; read < 2; ++read)
    {
        EXPECT_FALSE(MissingTable::Instance());
        ExpectError("ManagerData not found: MissingTable");
    }
}

TEST_F(StaticData, AnAssetReferenceResolvesOnEachReadAndOnlyToItsType)
{
    EXPECT_EQ(
        TextureResuourceAsset::MakeAssetPath("Assets/Content/Dynamic/Downloadable/Resources/GUI/Icons/Star.template"),
        "GUI/Icons/Star");
    AddAsset("Prefabs/Star.template", R"({"components": []})");
    TextureResuourceAsset reference;
    reference.m_sAssetPath = "Prefabs/Star";
    EXPECT_FALSE(reference.m_pAsset());
}

TEST_F(StaticData, EachBuildSaysWhetherItFeedsAnalyticsAndLogsItsTraffic)
{
    struct Row
    {
        GameConfig (*builder)();
        const char* name;
        bool statisticsDisabled, logExtraInfo, testApp;
    };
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
        EXPECT_TRUE(config.testFTPServer.empty() && !config.ServerPath.ends_with('/')) << name;
    }
    EXPECT_THAT(
        GameConfig::GetActiveConfig().ToString(),
        testing::AllOf(testing::StartsWith("[GameConfiguration: ConfigName=GOOGLE_RELEASE_CONFIG, AppleAppId=, "),
                       testing::EndsWith(", FacebookAppNamespace=tarnwick, StatisticsDisabled=False]")));
}
