/*
 * Sends statistics reports through the service bridges and compares the Java calls that the test
 * platform records with the expected ones. A test usually clears the recorded calls, drives the
 * shared StatisticsManager or a service made for the purpose, then reads back the calls of one
 * helper class as text. Most comparisons are exact and ordered, so a report that should stay
 * silent is checked by the absence of its call. The last tests turn to the recording itself, which
 * refuses calls that do not fit the Java method, and to the stubs, which write to the log instead.
 */
#include "engine/platform/Preferences.h"
#include "game/core/GameManager.h"
#include "game/core/player/PlayerProfileManager.h"
#include "game/services/statistics/AppsFlyerStatisticsService.h"
#include "game/services/statistics/Dev2DevStatisticsService.h"
#include "game/services/statistics/GoogleAnalyticsStatisticsService.h"
#include "game/services/statistics/MatStatisticsService.h"
#include "game/services/statistics/PricedReports.h"
#include "game/services/statistics/ProgressReports.h"
#include "game/services/statistics/StatisticsManager.h"
#include "support/GameTest.h"
#include "support/JavaTrace.h"

// The outside services that take the statistics, as the Java side hears them.

namespace
{
class AnalyticsBridges : public GameTest
{
protected:
    void SetUp() override { StartLevel(); }

    static StatisticsManager& Reports() { return *StatisticsManager::Instance(); }
    // Each call comes back as text with its arguments written out, such as noResource("coal", 7,
    // true), and the short class name is enough to pick out one helper.
    [[nodiscard]] std::vector<std::string> Calls(std::string_view className) const
    {
        return JavaTrace(m_Platform.android.calls, className);
    }
    // Drops what SetUp or a restart has recorded, so that exact comparisons see only the calls of
    // the test itself.
    void ForgetCalls() { m_Platform.android.calls.clear(); }

    // Makes a report with its default values and lets fill change some of them. The check on fill
    // matters because calling an empty std::function throws.
    template <class Kind>
    static std::shared_ptr<Kind> Report(std::function<void(Kind&)> fill = {})
    {
        auto report = std::make_shared<Kind>();
        if (fill)
            fill(*report);
        return report;
    }
    static std::shared_ptr<TutorialStatisticsReport> Tutorial(int id, int step)
    {
        return Report<TutorialStatisticsReport>([=](auto& report) {
            report.TutorialId = id;
            report.TutorialStep = step;
        });
    }
    static std::shared_ptr<LevelStatisticsReport> Level(int level)
    {
        return Report<LevelStatisticsReport>([=](auto& report) { report.Level = level; });
    }
};
} // namespace

// Eight reports lead to six calls. Tutorial(2, 300) leaves no trace, for no expected call carries
// 300, while step 600 of tutorial 0 arrives as the string "600".
TEST_F(AnalyticsBridges, AttributionHearsTheFirstTutorialTheStartAndALackButNoOtherKind)
{
    ForgetCalls();
    Reports().AppsFlyerStatisticsServiceInstance()->Report(
        {Tutorial(1, 100), Tutorial(0, 600), Tutorial(2, 300), Tutorial(1, 100000), Report<GameLoadingTimeReport>(),
         Report<ContractStartStatisticsReport>(), Report<QuestFinishStatisticsReport>(),
         Report<LackOfResourcesReport>([](auto& lack) {
             // The three fields become the arguments of noResource in this order: name, amount,
             // whether it was bought.
             lack.ResourceName = "coal";
             lack.Amount = 7;
             lack.DidBuy = true;
         })},
        nullptr);
    EXPECT_THAT(Calls("AppsFlyerHelper"),
                testing::ElementsAre("onTutorialStart()", "onTutorialStep(\"600\")", "onTutorial()", "gameIsFree(3200)",
                                     "gameIsStarted()", "noResource(\"coal\", 7, true)"));
}

TEST_F(AnalyticsBridges, TheLoadingScreenReachesAttributionAtOnceAndTheIntroOncePerDevice)
{
    ForgetCalls();
    // The flag reaches Java as a number: true becomes startGameLoading(1), and the false of the
    // next line becomes the 0 in gameLoadingStep.
    Reports().ReportGameLoadingStart(true);
    Reports().ReportGameLoadingStep(false, "bundles");
    Reports().ReportGameLoadingFinish(true);
    Reports().ReportAssetBundlesDownloadStart("hidden", 12, 0,
                                              AppsFlyerStatisticsService::AssetBundleDownloadType_First, "wifi");
    Reports().ReportGameIntro(AppsFlyerStatisticsService::IntroType_Skipped);
    // The restart shows that the intro is remembered in the preferences and not just in the
    // running game: the Finished report after it must send nothing.
    RestartAfter();
    Reports().ReportGameIntro(AppsFlyerStatisticsService::IntroType_Finished);
    // Other calls are allowed here, since the restart may add its own. The count below is what
    // rules out a second intro.
    EXPECT_THAT(
        Calls("AppsFlyerHelper"),
        testing::IsSupersetOf({"startGameLoading(1)", "gameLoadingStep(0, \"bundles\")", "finishGameLoading(1)",
                               "onAssetBundlesDownloadingStart(\"hidden\", 12, 0, \"first_download\", \"wifi\")",
                               "startIntro(\"skipped\")"}));
    // Counts by the start of the text, so an intro call with either outcome would be included.
    EXPECT_EQ(std::ranges::count_if(Calls("AppsFlyerHelper"),
                                    [](const std::string& call) { return call.starts_with("startIntro"); }),
              1);
    EXPECT_EQ(Preferences::GetInt("intro_event_sent"), 1);
}

TEST_F(AnalyticsBridges, InstallAttributionAndWebAnalyticsHearLevelsAndTheFirstTutorialsEnd)
{
    ForgetCalls();
    // Both services get the same batch. Of its three tutorial reports, only one may lead to a
    // completion: step 600 is not an end, and tutorial 3 is not the first.
    const StatisticsReports batch{Level(2), Tutorial(1, 600), Tutorial(3, 100000), Tutorial(0, 100000), Level(5)};
    Make<MatStatisticsService>()->Report(batch, nullptr);
    const auto web = Make<GoogleAnalyticsStatisticsService>();
    web->Report(batch, nullptr);
    web->ReportScreen("Shop");
    // An exact list, so the two level reports must not reach this helper.
    EXPECT_THAT(Calls("MATHelper"), testing::ElementsAre("onTuturialCompleted()"));
    // A level report gives two events, the end of the level before and the start of the new one:
    // Level(5) sends Completed "4" and then start "5". Each event fetches the helper's Instance()
    // first, so those calls belong to the list.
    EXPECT_THAT(Calls("GoogleAnalyticsHelper"),
                testing::ElementsAre("Instance()", "logEvent(\"Level\", \"Completed\", \"1\")", "Instance()",
                                     "logEvent(\"Level\", \"start\", \"2\")", "Instance()",
                                     "logEvent(\"Tutorial\", \"Completed\", \"0\")", "Instance()",
                                     "logEvent(\"Level\", \"Completed\", \"4\")", "Instance()",
                                     "logEvent(\"Level\", \"start\", \"5\")", "Instance()", "logScreen(\"Shop\")"));
}

TEST_F(AnalyticsBridges, AnalyticsHearsEachKindAsItsOwnEventWithItsNumbersInOrder)
{
    ForgetCalls();
    // Generic, because shop and bridge reports are different types that share these price fields.
    const auto priced = [](auto& report) {
        report.Price = {.m_GameMoney = 100, .m_RealMoney = 5};
        report.PurchasedGoldPrice = 2;
    };
    // Ten reports lead to nine calls. The priced purchase gives three, one for each currency with
    // an amount; the purchase left at its defaults gives none, nor does the session report. Two
    // tutorials with step 600 give a single completion.
    Make<Dev2DevStatisticsService>()->Report(
        {Report<ShopPurchaseStatisticsReport>([&](auto& shop) {
             priced(shop);
             shop.ProductId = "gold_1";
             shop.ProductName = "Crate";
             shop.PurchaseType = "item";
             shop.Quantity = 3;
         }),
         Report<ShopPurchaseStatisticsReport>(), Tutorial(2, 600), Tutorial(1, 600), Level(4),
         Report<BridgeBuildReport>([&](auto& bridge) {
             priced(bridge);
             bridge.BridgeItemId = 3001;
             bridge.Acceleration = true;
         }),
         Report<RepairReport>([](auto& repair) { repair.TransportItemId = 12; }), Report<GameSessionReport>(),
         Report<LocationCompleteStatisticsReport>([](auto& location) { location.LocationItemId = 3103; }),
         Report<RouteUpgradeReport>([](auto& route) {
             route.RouteId = 7;
             route.Level = 2;
             route.Acceleration = true;
         })},
        nullptr);
    // The custom events are compared as whole text, so the order of the keys counts too, with the
    // prices ahead of the ids. A bridge or route report with Acceleration set is named with
    // Accelerate, while the plain repair report is named RepairStart and still sends its zero
    // prices.
    EXPECT_THAT(
        Calls("Dev2DevHelper"),
        testing::ElementsAre(
            "onIngamePurchase(\"Crate\", \"item\", 3, 5f, \"gold\")",
            "onIngamePurchase(\"Crate\", \"item\", 3, 100f, \"silver\")",
            "onIngamePurchase(\"Crate\", \"item\", 3, 2f, \"gold_purchased\")", "onTutorialCompleted(600)",
            "onLevelUp(4)",
            R"(onCustomEvent("BridgeBuildAccelerate", "{"silver":100,"gold":5,"purchasedGold":2,"bridgeItemId":3001}"))",
            R"(onCustomEvent("RepairStart", "{"silver":0,"gold":0,"purchasedGold":0,"transportItemId":12}"))",
            R"(onCustomEvent("LocationComplete", "{"locationItemId":3103,"victory":0}"))",
            R"(onCustomEvent("RouteUpgradeAccelerate", "{"silver":0,"gold":0,"purchasedGold":0,"routeId":7,"level":2}"))"));
}

TEST_F(AnalyticsBridges, TheServerFlagSwitchesAnalyticsOnlyWhenItChanges)
{
    ForgetCalls();
    // Flags that do not mention sdk_d2d send nothing.
    Game().SetServerFlagsObject(Dictionary{{"other", 1}});
    Game().SetServerFlagsObject(Dictionary{{"sdk_d2d", 1}});
    // This setting and the two after it, no flags and empty flags, may add only one setEnabled(0)
    // between them.
    Game().SetServerFlagsObject(Dictionary{{"sdk_d2d", 5}});
    Game().SetServerFlagsObject(std::nullopt);
    Game().SetServerFlagsObject(Dictionary{});
    EXPECT_THAT(Calls("Dev2DevHelper"), testing::ElementsAre("setEnabled(1)", "setEnabled(0)"));
}

TEST_F(AnalyticsBridges, TheUserIdFollowsTheNewProfileOnceAndLaterChangesAreNotSent)
{
    // The profile has no id yet, so the id comes with the server's answer, after the profile's creation.
    Preferences::DeleteKey("user_id");
    // Restarts after the key is gone, so that the game comes up without an id; the calls of that
    // start are then forgotten.
    RestartAfter();
    RunFor(1);
    ForgetCalls();
    Reports().ReportRegisteredProfileToDB();
    // The stored id changes before the notice goes out, so code that reads it while handling the
    // notice finds the new one.
    Preferences::SetString("user_id", "u-17");
    Player().UserIdChange("u-17");
    Preferences::SetString("user_id", "u-18");
    // The second change must leave no call, because SetUserID is expected once, with "u-17".
    Player().UserIdChange("u-18");
    EXPECT_THAT(Calls("AppsFlyerHelper"), testing::ElementsAre("dbProfileCreated()", "SetUserID(\"u-17\")"));
}

TEST_F(AnalyticsBridges, ACallThatADeviceWouldRefuseIsRefusedAndOffAndroidNothingIsCalled)
{
    const JavaObject helper = JavaObject::Class("com.quillfarrow.dune717.appsflyer.AppsFlyerHelper");
    // The Java method takes an int, and the recording side checks types as a device does, so a
    // bool is refused. This is why the bridges pass flags as 1 or 0.
    EXPECT_THAT([&] { helper.CallStatic("startGameLoading", true); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("takes (int), not (boolean)")));
    // The next three fail in turn for a missing argument, a name that differs in case, and an
    // instance call to a static method.
    EXPECT_ANY_THROW(helper.CallStatic("startGameLoading"));
    EXPECT_ANY_THROW(helper.CallStatic("startGameloading", 1));
    EXPECT_ANY_THROW(helper.Call("startGameLoading", 1));

    ForgetCalls();
    // Changed while the game is already running, so the manager has to respect the platform at the
    // time of the report, as does the service made after the change.
    m_Platform.facts.platform = RuntimePlatform::Standalone;
    Reports().ReportGameLoadingStart(true);
    Make<Dev2DevStatisticsService>()->Report({Level(3)}, nullptr);
    // Put back before the check, so that the rest of the test and its clean-up run on the platform
    // it started with.
    m_Platform.facts.platform = RuntimePlatform::Android;
    EXPECT_TRUE(m_Platform.android.calls.empty());
}

TEST_F(AnalyticsBridges, TheStubsOnlySayWhatTheyWereAsked)
{
    ForgetCalls();
    AppsFlyerProxyStub attribution;
    attribution.GameLoadingStart(true);
    attribution.NoResource("coal", 7, false);
    // The argument does not show up in the log: the message expected below carries the profile's
    // own UserId().
    attribution.UserIDChanged("ignored");
    MatProxyStub install;
    install.LogLevelUp(3);
    Dev2DevProxyStub analytics;
    analytics.SetEnabled(true);
    analytics.InGamePurchase("Crate", "item", 3, 5, "gold");
    // A custom event, which this stub passes over without a log line.
    analytics.RouteBuild(1, 2, 3, 4);

    EXPECT_TRUE(Logged("AppsFlyerProxyStub::GameLoadingStart"));
    EXPECT_TRUE(Logged("AppsFlyerProxyStub::NoResource: resource name:coal; amount:7; did buy:False;"));
    // This message is logged as an error, so it is announced with ExpectError where the others are
    // looked up with Logged.
    ExpectError("AppsFlyerProxyStub::UserIDChanged userID:" + PlayerProfileManager::UserId());
    EXPECT_TRUE(Logged("MatProxyStub::LogLevelUp: 3"));
    EXPECT_TRUE(Logged("Dev2DevProxyStub::SetEnabled value=True"));
    EXPECT_TRUE(
        Logged("Dev2DevProxyStub::InGamePurchase productId=Crate type=item  amount=3 price=5 currencyName=gold"));
    // Two lines in all, from SetEnabled and InGamePurchase; a third would mean that RouteBuild had
    // written one.
    EXPECT_EQ(TimesLogged("Dev2DevProxyStub::"), 2) << "custom events go unsaid";
    EXPECT_TRUE(m_Platform.android.calls.empty()) << "a stub calls no Java";
}
