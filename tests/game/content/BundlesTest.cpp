/*
 * Checks how bundled content, downloaded texts and device options behave on a platform whose facts
 * the tests set themselves. A bundle test writes the metadata file and zip archives, lets Load()
 * run a provider over them, and reads the texts back through the static DynamicContentProvider.
 * Load() answers the reported error, so an empty string means a successful start. Where a server
 * takes part, its answers are queued before the provider or updater starts, and its request counts
 * are read afterwards. The device tests change the screen or the platform's facts first, then read
 * the options and layouts that follow from them.
 */
#include "base/Files.h"
#include "base/Json.h"
#include "engine/render/Display.h"
#include "game/content/LocMan.h"
#include "game/content/ServerLocalizationUpdater.h"
#include "game/content/bundles/AssetBundlesContentProvider.h"
#include "game/content/bundles/RemoteAssetBundlesStorage.h"
#include "game/content/device/NotchHandler.h"
#include "game/content/device/RunOptions.h"
#include "support/EngineTest.h"
#include "support/TestServer.h"

#include <zip.h>

namespace
{
const std::string kCdn = "/ostrel/android/300001/";

// One bundle's entry in the metadata. The defaults describe a required bundle for every quality,
// so a test spells out only what it is about. The size is merely declared: it stays 100 unless
// told otherwise, whatever length the zip really has.
Dictionary Meta(int version, const char* quality = "all", bool optional = false, std::int64_t size = 100)
{
    return {{"version", version}, {"size", size}, {"quality", quality}, {"optional", optional}};
}

class Bundles : public EngineTest
{
protected:
    Bundles()
    {
        // Must be set before Shipped() is called, which builds its path from this fact. The empty
        // name stands for the AssetBundles folder itself.
        m_Platform.facts.packageFolder = m_Platform.folder / "package";
        std::filesystem::create_directories(Shipped(""));
    }

    [[nodiscard]] std::filesystem::path Shipped(const std::string& name) const
    {
        return m_Platform.facts.packageFolder / "AssetBundles" / name;
    }

    /// The bytes of a bundle that holds one text, at the path "texts/" plus its name.
    [[nodiscard]] std::string Zip(const std::string& name, std::string_view text) const
    {
        // Every call reuses this one file, so the bytes are handed back instead of the path. The
        // last archive stays on disk beside the package folder.
        const auto file = m_Platform.folder / "made.zip";
        zip_t* zip = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
        // The entry has a long lower-case path and an extension, while tests ask for "Texts/a", so
        // the lookup has to bridge both.
        const std::string entry = "assets/content/dynamic/downloadable/resourcesforassetbundles/texts/" + name + ".txt";
        // The closing 0 of zip_source_buffer leaves the text's memory with the caller. libzip
        // reads it only in zip_close, which also writes the file, so the view must stay valid
        // until then and the reading must come after.
        zip_file_add(zip, entry.c_str(), zip_source_buffer(zip, text.data(), text.size(), 0), 0);
        zip_close(zip);
        return Files::Read(file);
    }

    void Ship(const Dictionary& metas) const { Files::Write(Shipped("AssetBundlesMeta.abmeta"), Json::Write(metas)); }

    /// Answers the error that the loading screen would hear of.
    template <class Storage = LocalAssetBundlesStorage>
    std::string Load()
    {
        Place(R"({"components": [{"type": "StatisticsManager"}]})");
        Place(R"({"components": [{"type": "GameUpdateGuard"}]})");
        // The storage alone decides where the bundles come from, and the provider takes ownership
        // of it.
        const auto provider =
            SceneObject::Create()->AddComponent<AssetBundlesContentProvider>(std::make_unique<Storage>());
        // Each report overwrites this, so the last one heard during the run is the answer. The
        // reporter is set before the routine starts, or an early failure would be lost.
        std::string error;
        provider->InitializationErrorReporter = [&](const IErrorReport& report) { error = report.what(); };
        provider->StartRoutine(provider->Initialize());
        RunFor(6);
        // Also catches a start that has not finished in six seconds: it would leave Initialized()
        // false with no error, and the two sides would differ.
        EXPECT_EQ(DynamicContentProvider::Initialized(), error.empty());
        return error;
    }

    static std::string TextOf(const std::string& name)
    {
        // A missing asset becomes "none", a word that no bundle made here holds, so tests can
        // compare strings without a null check.
        const auto asset = DynamicContentProvider::Load<TextAsset>("Texts/" + name);
        return asset ? asset->Text() : "none";
    }
};

using Device = EngineTest;
using Texts = EngineTest;
} // namespace

TEST_F(Bundles, OnlyBundlesOfTheDevicesQualityServeAndAnOptionalFailureIsOnlyLogged)
{
    // The sd and hd bundles hold the same path, so the text that comes back tells which one was
    // chosen. The null entry is passed over, and the bundle without a file is optional, so neither
    // may fail the start.
    Ship({{"ab_dynamic_sd", Meta(1, "sd")},
          {"ab_dynamic_hd", Meta(1, "hd")},
          {"other", Meta(1)},
          {"ab_dynamic_unknown", nullptr},
          {"ab_dynamic_missing", Meta(1, "all", true)}});
    Files::Write(Shipped("ab_dynamic_sd"), Zip("a", "small"));
    Files::Write(Shipped("ab_dynamic_hd"), Zip("a", "large"));
    Files::Write(Shipped("other"), Zip("b", "hidden"));

    EXPECT_EQ(Load(), "");

    // Asked for in upper case although the entry is a.txt: the case of a path does not matter.
    EXPECT_EQ(TextOf("A"), "large");
    EXPECT_EQ(TextOf("b"), "none");
    // A logged error fails a test unless it is expected like this.
    ExpectError("Can't cache optional bundles");
}

TEST_F(Bundles, TheFirstBundleKeepsASharedPathAndQueuedLoadsRunOneAtATime)
{
    Ship({{"ab_dynamic_a", Meta(1)}, {"ab_dynamic_b", Meta(1)}});
    Files::Write(Shipped("ab_dynamic_a"), Zip("x", "first"));
    Files::Write(Shipped("ab_dynamic_b"), Zip("x", "second"));
    ASSERT_EQ(Load(), "");
    EXPECT_EQ(TextOf("x"), "first");

    std::string heard;
    // Writes tags in order of arrival, "+" for an asset and "-" for null. The tag is captured by
    // value, because the request outlives the argument.
    const auto note = [&](std::string tag) {
        return [&heard, tag](Ptr<Object> asset) { heard += tag + (asset ? "+" : "-"); };
    };
    // One that can wait runs after all the others, though it was queued first.
    DynamicContentProvider::LoadAsync("Texts/x", note("waited"), true);
    DynamicContentProvider::LoadAsync("Texts/X", note("x"));
    const std::string dropped = DynamicContentProvider::LoadAsync("Texts/x", note("dropped"));
    DynamicContentProvider::LoadAsync("Texts/nowhere", note("nowhere"));
    const std::string late = DynamicContentProvider::LoadAsync("Texts/x", note("late"));
    DynamicContentProvider::CancelLoadAsync(dropped, false);
    // An unknown id must be ignored and leave the queue as it is.
    DynamicContentProvider::CancelLoadAsync("no such request", true);

    // Each takes a frame to start, one to rest and one to arrive.
    std::vector<std::string> byFrame;
    // Each state is noted before the next frame, so entry 0 precedes them all. "x" arrives with
    // the third frame and "nowhere" with the sixth, so the dropped request between them costs no
    // frame. Then "late" starts with the seventh and would arrive with the ninth.
    for (int frame = 0; frame < 7; ++frame, Frames())
        byFrame.push_back(heard);
    EXPECT_THAT(byFrame, testing::ElementsAre("", "", "", "x+", "x+", "x+", "x+nowhere-"));
    Frames(); // The last one has started, and is cancelled before it arrives.
    DynamicContentProvider::CancelLoadAsync(late, true);
    RunFor(1);
    EXPECT_EQ(heard, "x+nowhere-waited+");
}

TEST_F(Bundles, ADamagedPackageEndsInAnErrorWithNothingLeftOpen)
{
    Files::Write(Shipped("ab_dynamic_good"), Zip("a", "text"));
    // The first 40 bytes keep the start of the zip but lose the central directory at its end,
    // without which it cannot be opened.
    Files::Write(Shipped("ab_dynamic_cut"), Zip("b", "text").substr(0, 40));
    // The third name climbs from package/AssetBundles to the made.zip that Zip() left behind. That
    // archive is whole, so its refusal cannot come from a missing or damaged file.
    for (const char* name : {"ab_dynamic_cut", "ab_dynamic_missing", "../../made.zip"})
    {
        Ship({{"ab_dynamic_good", Meta(1)}, {name, Meta(1)}});
        EXPECT_THAT(Load(), testing::HasSubstr("Error during loading asset bundle")) << name;
        // The good bundle may already be open when its neighbour fails, and has to be closed
        // again.
        EXPECT_FALSE(Assets::Load("texts/a"));
    }
    // A version that is no number spoils the whole metadata, so the error names the meta file
    // although the bundle itself is intact.
    Ship({{"ab_dynamic_good", Dictionary{{"version", "one"}}}});
    EXPECT_THAT(Load(), testing::HasSubstr("Couldn't load meta file"));
}

TEST_F(Bundles, ANewerBundleIsDownloadedOnceAndThenServesWithoutTheServer)
{
    TestServer server(m_Platform);
    // Against the server's list below, "a" is older (3 against 4) and has to be downloaded, while
    // "b" is newer (5 against 4) and serves from the package. "c" and "d" are null here, so only
    // the server can supply them.
    Ship({{"ab_dynamic_a", Meta(3)}, {"ab_dynamic_b", Meta(5)}, {"ab_dynamic_c", nullptr}, {"ab_dynamic_d", nullptr}});
    Files::Write(Shipped("ab_dynamic_b"), Zip("b", "shipped"));
    const Dictionary remote{{"ab_dynamic_a", Meta(4)},
                            {"ab_dynamic_b", Meta(4)},
                            {"ab_dynamic_c", Meta(1, "all", true)},
                            {"ab_dynamic_d", Meta(1, "all", true)}};
    server.AnswerNext(kCdn + "AssetBundlesMeta.abmeta", {200, Json::Write(remote)});
    server.AnswerNext(kCdn + "ab_dynamic_a", {200, Zip("a", "downloaded")});
    server.AnswerNext(kCdn + "ab_dynamic_c", {200, Zip("c", "optional")});
    // Arrives with status 200 but is no archive. As "d" is optional, this is logged and the start
    // still succeeds.
    server.AnswerAlways(kCdn + "ab_dynamic_d", {200, "no bundle"});

    // The second round has no fresh answer for the metadata, "a" or "c", so it must serve what the
    // first one kept.
    for (int start = 0; start < 2; ++start)
    {
        EXPECT_EQ(Load<MergedAssetBundlesStorage>(), "");
        EXPECT_EQ(TextOf("a") + TextOf("b") + TextOf("c"), "downloadedshippedoptional");
        RestartAfter();
    }

    ExpectError("Failed to load from ftp");
    EXPECT_EQ(server.Count(kCdn + "ab_dynamic_a"), 1);
    EXPECT_EQ(server.LastBody("/partner/metric/bundle.php")["bundle_id"], 0);
}

TEST_F(Bundles, ADownloadThatCannotFitIsNotBegun)
{
    TestServer server(m_Platform);
    // 1LL << 60 is about 1.15 * 10^18 bytes. Only this declared size can cause the refusal, since
    // the bundle itself is not requested.
    server.AnswerNext(kCdn + "AssetBundlesMeta.abmeta",
                      {200, Json::Write(Dictionary{{"ab_dynamic_a", Meta(1, "all", false, 1LL << 60)}})});

    EXPECT_THAT(Load<RemoteAssetBundlesStorage>(), testing::HasSubstr("NotEnoughSpaceError"));
    EXPECT_EQ(server.Count(kCdn + "ab_dynamic_a"), 0);
}

TEST_F(Texts, DownloadedTextsCountFromTheNextStartAndOnlyWhenAllHaveArrived)
{
    TestServer server(m_Platform);
    m_Platform.facts.language = SystemLanguage::German;
    // The server's stamp is 1500 as well, yet the texts are downloaded: the package's own stamp
    // does not hold them back.
    AddAsset("GameData/Localization/version.timestamp.txt", "1500");
    AddAsset("GameData/Localization/localization_en.json", R"({"a": "old {0} {1}", "b": "old"})");
    AddAsset("GameData/Localization/localization_de.json", R"({"b": "alt"})");
    server.AnswerAlways("/version.timestamp", {200, "1500"});
    for (const auto& [language, suffix] : LocMan::LANGUAGES)
        server.AnswerAlways(Format("/dat/localization_{0}.json", suffix),
                            {200, suffix == "en" ? R"({"a": "new", "b": "new"})" : R"({"b": ""})"});
    // One language fails once, which spoils the first round. The next request meets the standing
    // answer and the round is complete.
    server.AnswerNext("/dat/localization_fr.json", {500, ""});

    SceneObject::Create()->AddComponent<ServerLocalizationUpdater>();
    RunFor(1);
    EXPECT_EQ(LocMan::DownloadedStamp(), 0);
    // One argument for two placeholders: the text comes back unformatted.
    EXPECT_EQ(LocMan::GetStrFormat("a", 1), "old {0} {1}");
    ExpectError("LocMan");
    // After a pause the updater asks again. This round succeeds, but the running game keeps its
    // old texts.
    PauseFor(std::chrono::seconds(1));
    RunFor(1);
    EXPECT_EQ(LocMan::GetStr("a"), "old {0} {1}");

    RestartAfter();
    // "a" is missing in German and falls back on the new English text. The downloaded German "b"
    // is empty, so the shipped "alt" stays and beats the English "new". "c" exists nowhere and
    // shows its key between ampersands.
    EXPECT_EQ(LocMan::GetStr("a") + LocMan::GetStr("b") + LocMan::GetStr("c"), "newalt&c&");

    // The stamp is compared for equality only: the same one costs a single request, a smaller one counts as new.
    SceneObject::Create()->AddComponent<ServerLocalizationUpdater>();
    RunFor(1);
    // One request from the spoilt round and one from the complete one; the unchanged stamp adds
    // none.
    EXPECT_EQ(server.Count("/dat/localization_en.json"), 2);
    server.AnswerAlways("/version.timestamp", {200, "1400"});
    PauseFor(std::chrono::seconds(1));
    PauseFor(std::chrono::seconds(1));
    RunFor(1);
    EXPECT_EQ(server.Count("/dat/localization_en.json"), 3);
    EXPECT_EQ(LocMan::DownloadedStamp(), 1400);
}

TEST_F(Device, TheBiggerInterfaceIsASwitchOnlyOnALargeScreen)
{
    // Resets the options first, so the value follows the preference and screen of this moment.
    const auto hudScale = [] {
        RunOptions::ResetRunOptions();
        return RunOptions::Container().HUDScale.GetValue();
    };
    EXPECT_EQ(hudScale(), 1);
    PlatformManager::SetIsBiggerInterfaceTurnedOn(true);
    EXPECT_EQ(hudScale(), 1.3f);

    // Here the larger scale applies even with the preference off.
    SetScreenSize(1280, 720);
    PlatformManager::SetIsBiggerInterfaceTurnedOn(false);
    EXPECT_EQ(hudScale(), 1.3f);

    // At 480 dots per inch this screen's diagonal is about 4.6 inches, which makes it a phone. The
    // preference is still off from above.
    SetScreenSize(1920, 1080);
    m_Platform.facts.dotsPerInch = 480;
    EXPECT_EQ(hudScale(), 1) << "on a phone the same preference means the opposite";
}

TEST_F(Device, LittleMemoryTurnsTheLuxuriesOffInEveryClass)
{
    struct Case
    {
        int width, height, megabytes;
        RunPlatform platform;
        const char* expected; // forest, water, cloud shadows, window animation, animated characters
    };
    // Memory of 0 does not count as little: at 1600 by 900 it switches off only the animated
    // characters, while 1024 switches off all five.
    const Case cases[] = {
        {1280, 720, 2048, RunPlatform::AndroidLD, "10001"},     {1280, 720, 0, RunPlatform::AndroidLD, "10000"},
        {1280, 720, 1024, RunPlatform::AndroidLD, "00000"},     {1600, 900, 1024, RunPlatform::AndroidHD, "00000"},
        {1600, 900, 0, RunPlatform::AndroidHD, "11110"},        {1600, 900, 4096, RunPlatform::AndroidHD, "11111"},
        {1920, 1080, 1024, RunPlatform::AndroidPhone, "00000"}, {1920, 1080, 0, RunPlatform::AndroidPhone, "11110"},
    };
    for (const Case& device : cases)
    {
        SetScreenSize(device.width, device.height);
        m_Platform.facts.memoryMegabytes = device.megabytes;
        m_Platform.facts.dotsPerInch = device.platform == RunPlatform::AndroidPhone ? 480 : 96;
        RunOptions::ResetRunOptions();
        const RunOptionsContainer& options = RunOptions::Container();
        std::string shown;
        // The order must match the digits of `expected`.
        for (const RunProperty<bool>* option : {&options.ShowForest, &options.ShowWater, &options.ShowCloudShadows,
                                                &options.PlayWindowAnimation, &options.AnimatedCharacters})
            shown += option->GetValue() ? '1' : '0';
        EXPECT_EQ(PlatformManager::CurrentPlatform(), device.platform) << device.width << " " << device.megabytes;
        EXPECT_EQ(shown, device.expected) << device.width << " " << device.megabytes;
        EXPECT_TRUE(options.ShowForest.GetValue(RunPlatform::iPad2Gen)) << "a class without a value has the default";
    }
}

TEST_F(Device, APanelAvoidsTheCutoutWithoutDriftingWhenTheDisplayTurns)
{
    m_Platform.facts.deviceModel = "SM-G975F";
    Place(R"({"components": [{"type": "NotchHandler"}]})");
    const auto panel = Place(R"({"name": "LeftPanel", "components": [{"type": "NotchFixer"}]})");
    Frames();
    // Turning twice reveals a shift that is added instead of set: the third step would give 145 or
    // the fourth 290.
    for (const bool left : {false, true, false, true})
    {
        Display::Current().SetLandscapeLeft(left);
        EXPECT_EQ(panel->Position().x, left ? 145 : 0);
    }
}

TEST_F(Device, ACutoutsLayoutFollowsItsSize)
{
    struct Case
    {
        int height, width, screenHeight;
        bool split;
        float cornerScale;
    };
    // The quests split when the cutout is lower than a tenth of the screen: 143 of 1440 does,
    // while 108 of 1080, exactly a tenth, does not. The corner shrinks when little room is left
    // below: 150 leaves 645 and keeps 1, 800 leaves 320 and gives 0.94, 1000 leaves 220 and gives
    // 0.85.
    for (const auto& [height, width, screenHeight, split, cornerScale] :
         {Case{100, 80, 1080, true, 1}, Case{120, 80, 1080, false, 1}, Case{108, 80, 1080, false, 1},
          Case{150, 180, 1440, false, 1}, Case{143, 180, 1440, true, 1}, Case{1000, 180, 1440, false, 0.85f},
          Case{800, 90, 1440, false, 0.94117647f}})
    {
        const NotchConfiguration notch{true, {2960, screenHeight}, height, width};
        EXPECT_EQ(notch.SplitRegularQuests(), split) << height;
        EXPECT_FLOAT_EQ(notch.GetBottomCornerScale(), cornerScale) << height;
        // The cutout is centred along its edge, so this is where it ends: 100 of 1080 spans 490 to
        // 590.
        EXPECT_EQ(notch.GetRegularQuestCoords(), Vec2(width, (screenHeight + height) / 2));
        EXPECT_EQ(notch.SafeArea().width, 2960 - 2 * width);
    }
    EXPECT_EQ(NotchConfiguration::none.GetBottomCornerScale(), 1);
    EXPECT_FALSE(NotchConfiguration::none.SplitRegularQuests());
    EXPECT_EQ(NotchConfiguration::none.GetRegularQuestCoords(), Vec2(0));
}
