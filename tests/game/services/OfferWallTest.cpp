/*
 * Plays the Android offer wall from both ends: the tests open it through `FyberManager` and answer
 * with bridge messages as the Java side would. Between the two they watch the Java calls, the hold
 * on the back key, the per-interval counts, the reports and the log. An offer opens when the
 * server has enabled it, the server time is known, its count for the current interval is below the
 * maximum and the Android side has offers. A finished offer adds to that count, an aborted or
 * failed one does not.
 */
#include "base/Json.h"
#include "engine/Frame.h"
#include "engine/platform/Java.h"
#include "game/core/time/LogicTimeManager.h"
#include "game/gui/GUIManager.h"
#include "game/services/FyberManager.h"
#include "game/tutorial/TutorialReports.h"
#include "support/GameTest.h"
#include "support/JavaTrace.h"

#include <fmt/format.h>

namespace
{
constexpr std::int64_t kDay = 86400;
constexpr std::int64_t kHour = 3600;
/// Noon of a day of the server.
constexpr std::int64_t kNoon = 22'000 * kDay + 12 * kHour;
// These are the numbers the Java side sends. The reports use others: aborted is reported as 0,
// finished as 1 and an error as 2.
constexpr int kFinished = 1, kAborted = 2, kError = 3;

class OfferWall : public GameTest
{
protected:
    // The batcher has to be part of the level before `SetUp` starts it, since the tests read the
    // reports back.
    OfferWall() { LevelObject(R"({"components": [{"type": "StatisticsBatcherBehaviour"}]})"); }
    void SetUp() override
    {
        StartLevel();
        KeepReportsInOneBatch();
    }

    static FyberManager& Wall() { return *FyberManager::Instance(); }
    static void ServerTimeIs(std::int64_t time) { LogicTimeManager::Instance()->SetServerTime(time); }
    [[nodiscard]] std::vector<std::string> Calls() const
    {
        return JavaTrace(m_Platform.android.calls, "FyberOstrelExternal");
    }
    // Stands at 1 while the wall is open and must be back at 0 once it has closed, or the back key
    // would stay blocked.
    [[nodiscard]] static int BackKeyHolds() { return GUIManager::Instance()->BackKeyHandleLock.Counter(); }

    /// The Android bridge, whose side always has offers, with both kinds switched on by the server.
    void UseTheAndroidSide(bool hasOffers = true)
    {
        // Both Java answers are scripted before the proxy is installed, so its first question
        // already finds them. Calling this again with the other value switches the answers and
        // refreshes the limits.
        const std::string wall(FyberProxyAndroid::kClassName);
        for (const char* method : {"canStartOffers", "startOffers"})
            m_Platform.android.DefineStatic(wall, method, {},
                                            [hasOffers](const JavaCall&) { return JavaValue(hasOffers); });
        Wall().InstallProxy<FyberProxyAndroid>();
        // Id 7 is neither of the two known kinds, which have ids 1 and 2; the server's list may
        // carry such an entry without harm to the others.
        Wall().RefreshOffers({{FyberManager::MINE_ADMIN_OFFER_ID, true, kDay, 1},
                              {FyberManager::MAP_EVENT_OFFER_ID, true, kHour, 5},
                              {7, true, 1, 1}});
    }
    /// As the Android side tells it, a frame later.
    void Send(const char* message, std::string text)
    {
        // The posted message is not handled at once, so two frames run before the caller looks at
        // its effects.
        Java::PostMessage(std::string(FyberManager::kBridgeObjectName), message, std::move(text));
        Frames(2);
    }
    // Doubled braces are literal ones for fmt: result 1 gives the text {"result": 1}.
    void CloseTheWall(int result) { Send("Fyber_StartOffersCallback", fmt::format(R"({{"result": {}}})", result)); }
    /// Opens the wall for the offer and closes it with the result; false when it does not open.
    bool Complete(int offerId, int result)
    {
        // A refused start returns before any closing message is sent, so `heard` stays as it was.
        // The callback holds `this`, and so the wall has to close while the fixture lives.
        if (!Wall().StartOffers(offerId, [this](FyberStartOffersResult outcome) { heard.push_back(outcome); }))
            return false;
        CloseTheWall(result);
        return true;
    }
    [[nodiscard]] static std::int64_t Counted(int offerId)
    {
        // The found offer is used without a check, so the id must be one the manager knows.
        return Wall().FindOffer(offerId)->m_Limiter.CurrentIntervalCount();
    }

    std::vector<FyberStartOffersResult> heard;
};
} // namespace

TEST_F(OfferWall, TheStubIsAskedForOffersEveryThirtySecondsAndNeverOpens)
{
    struct Witness final : Object
    {};
    const auto witness = Make<Witness>();
    std::vector<double> asked;
    Log::Written().Add(witness.Get(), [&](const LogEntry& entry) {
        if (entry.message == "FyberManager::RequestOffers")
            asked.push_back(Time::PreciseGameTime());
    });
    // A hundred seconds leave room for three requests at 30-second steps, which gives at least two
    // gaps to measure.
    RunFor(100);
    ASSERT_GE(asked.size(), 3u);
    for (std::size_t request = 1; request < asked.size(); ++request)
    {
        EXPECT_GT(asked[request] - asked[request - 1], 30);
        EXPECT_LT(asked[request] - asked[request - 1], 32);
    }

    // The time is known and the offer enabled, so the refusals below come from the stub and not
    // from a missing condition.
    ServerTimeIs(kNoon);
    Wall().RefreshOffers({{FyberManager::MINE_ADMIN_OFFER_ID, true, kDay, 1}});
    EXPECT_FALSE(Wall().CanStartOffers(FyberManager::MINE_ADMIN_OFFER_ID));
    EXPECT_FALSE(Wall().CanStartOffers(FyberManager::MAP_EVENT_OFFER_ID));
    EXPECT_FALSE(Complete(FyberManager::MINE_ADMIN_OFFER_ID, kFinished));
    EXPECT_TRUE(Calls().empty());
}

TEST_F(OfferWall, AMineAdministratorOfferCountsOnceADayAndOnlyWhenFinished)
{
    UseTheAndroidSide();
    EXPECT_FALSE(Wall().CanStartOffers(FyberManager::MINE_ADMIN_OFFER_ID)) << "no server time yet";
    ServerTimeIs(kNoon);
    // No callback is passed here, which is why the aborted result is absent from `heard` at the
    // end.
    ASSERT_TRUE(Wall().StartOffers(FyberManager::MINE_ADMIN_OFFER_ID, {}));
    EXPECT_EQ(Calls().back(), "startOffers()");
    EXPECT_EQ(BackKeyHolds(), 1);
    CloseTheWall(kAborted);
    EXPECT_EQ(BackKeyHolds(), 0);
    EXPECT_TRUE(Logged("FyberManager::StartOffersCallback result=Aborted"));

    // Neither the abort above nor this error uses up the day's single offer. The first finish
    // does, and the next attempt is refused.
    EXPECT_TRUE(Complete(FyberManager::MINE_ADMIN_OFFER_ID, kError));
    EXPECT_TRUE(Complete(FyberManager::MINE_ADMIN_OFFER_ID, kFinished));
    EXPECT_FALSE(Complete(FyberManager::MINE_ADMIN_OFFER_ID, kFinished));
    // Days are counted from midnight of the server's clock, not from the last offer: noon plus 11
    // hours is 23:00 of day 22000, and one hour more begins day 22001.
    ServerTimeIs(kNoon + 11 * kHour);
    EXPECT_FALSE(Wall().CanStartOffers(FyberManager::MINE_ADMIN_OFFER_ID)) << "the same day of the server";
    ServerTimeIs(kNoon + 12 * kHour);
    EXPECT_TRUE(Wall().CanStartOffers(FyberManager::MINE_ADMIN_OFFER_ID)) << "the next day";
    EXPECT_THAT(heard, testing::ElementsAre(FyberStartOffersResult::Error, FyberStartOffersResult::Finished));
    EXPECT_TRUE(Wall().CanStartOffers(FyberManager::MAP_EVENT_OFFER_ID)) << "the other kind counts apart";
    std::vector<std::pair<int, int>> reported;
    for (const VideoOfferReport& report : ReportsOf<VideoOfferReport>())
        reported.emplace_back(report.OfferTypeId, report.ResultCode);
    EXPECT_THAT(reported, testing::ElementsAre(std::pair{1, 0}, std::pair{1, 2}, std::pair{1, 1}))
        << "aborted, failed and finished";
}

TEST_F(OfferWall, FiveMapEventOffersFillAnHourAndTheNextHourStartsAfresh)
{
    UseTheAndroidSide();
    // The start a minute past noon shows that the hour is a fixed slot. It ends at 13:00, 59
    // minutes after the first offer, so `kNoon + kHour - 1` is still full and `kNoon + kHour` is
    // free.
    ServerTimeIs(kNoon + 60);
    for (int offer = 0; offer < 5; ++offer)
        EXPECT_TRUE(Complete(FyberManager::MAP_EVENT_OFFER_ID, kFinished)) << offer;
    EXPECT_FALSE(Complete(FyberManager::MAP_EVENT_OFFER_ID, kFinished));
    ServerTimeIs(kNoon + kHour - 1);
    EXPECT_FALSE(Wall().CanStartOffers(FyberManager::MAP_EVENT_OFFER_ID));
    ServerTimeIs(kNoon + kHour);
    EXPECT_TRUE(Wall().CanStartOffers(FyberManager::MAP_EVENT_OFFER_ID));
    EXPECT_EQ(Counted(FyberManager::MAP_EVENT_OFFER_ID), 0);
    EXPECT_EQ(BackKeyHolds(), 0);
}

TEST_F(OfferWall, TheServersLimitsKeepTheCountOnlyForTheSameInterval)
{
    UseTheAndroidSide();
    ServerTimeIs(kNoon);
    ASSERT_TRUE(Complete(FyberManager::MAP_EVENT_OFFER_ID, kFinished));
    // The duration stays at an hour, so the count of 1 is kept and already fills the new maximum
    // of 1.
    Wall().RefreshOffers({{FyberManager::MAP_EVENT_OFFER_ID, true, kHour, 1}});
    EXPECT_EQ(Counted(FyberManager::MAP_EVENT_OFFER_ID), 1);
    // The interval number is the server time divided by the duration: 22000 days of 24 hours plus
    // 12 give 528012.
    EXPECT_TRUE(Logged(fmt::format("FyberManager::RefreshOffers [FyberOffer: m_id=2, m_Enabled=True, "
                                   "m_Limiter=[TimeIntervalCountLimiter: m_CurrentIntervalCount=1, "
                                   "m_CurrentIntervalNumber={}, m_IntervalDuration=3600, m_MaxCountPerInterval=1]]",
                                   kNoon / kHour)));
    EXPECT_FALSE(Wall().CanStartOffers(FyberManager::MAP_EVENT_OFFER_ID));
    // With intervals of two hours the old count has no matching interval, so it drops to 0 and the
    // offer opens again.
    Wall().RefreshOffers({{FyberManager::MAP_EVENT_OFFER_ID, true, 2 * kHour, 1}});
    EXPECT_EQ(Counted(FyberManager::MAP_EVENT_OFFER_ID), 0);
    EXPECT_TRUE(Wall().CanStartOffers(FyberManager::MAP_EVENT_OFFER_ID));
    // The count is still 0 here, so the refusal can come from the switched-off flag alone.
    Wall().RefreshOffers({{FyberManager::MAP_EVENT_OFFER_ID, false, 2 * kHour, 1}});
    EXPECT_FALSE(Wall().CanStartOffers(FyberManager::MAP_EVENT_OFFER_ID));
}

TEST_F(OfferWall, AClosedWallAsksForOffersFiveSecondsLaterAndAnEmptyWallIsNotOpened)
{
    UseTheAndroidSide(false);
    ServerTimeIs(kNoon);
    // Called without an offer id, so no limit applies and the Android side alone decides. The last
    // call being `canStartOffers()` shows that `startOffers` was not reached.
    EXPECT_FALSE(Wall().StartOffers({}));
    EXPECT_EQ(Calls().back(), "canStartOffers()");

    UseTheAndroidSide();
    ASSERT_TRUE(Wall().StartOffers({}));
    // The side runs out of offers while the wall is open, so the manager finds it empty after the
    // close.
    m_Platform.android.DefineStatic(std::string(FyberProxyAndroid::kClassName), "canStartOffers", {},
                                    [](const JavaCall&) { return JavaValue(false); });
    CloseTheWall(kFinished);
    m_Platform.android.calls.clear();
    // The first wait stops short of the five seconds; the second brings the total to 6.5 and takes
    // in exactly one request.
    RunFor(4.5f);
    EXPECT_EQ(std::ranges::count(Calls(), "requestOffers()"), 0);
    RunFor(2);
    EXPECT_EQ(std::ranges::count(Calls(), "requestOffers()"), 1);
}

TEST_F(OfferWall, MalformedRepeatedAndUnaskedMessagesChangeNothing)
{
    UseTheAndroidSide();
    ServerTimeIs(kNoon);
    int offered = 0;
    Wall().RequestOffersComplete.Add(&Wall(), [&](FyberRequestOffersResult) { ++offered; });

    // At this point no wall is open and no request is waiting, so both messages are unasked and
    // must leave the back key alone.
    CloseTheWall(kFinished);
    Send("Fyber_RequestOffersCallback", R"({"are_offers_available": 1})");
    EXPECT_EQ(BackKeyHolds(), 0);
    Wall().RequestOffers();
    // An array is not an answer and leaves the request waiting. The object after it is accepted
    // even though it says 0, and its repeat finds nothing waiting, so `offered` ends at 1.
    Send("Fyber_RequestOffersCallback", "[1]");
    Send("Fyber_RequestOffersCallback", R"({"are_offers_available": 0})");
    Send("Fyber_RequestOffersCallback", R"({"are_offers_available": 0})");
    EXPECT_EQ(offered, 1);

    ASSERT_TRUE(Wall().StartOffers(FyberManager::MAP_EVENT_OFFER_ID,
                                   [this](FyberStartOffersResult outcome) { heard.push_back(outcome); }));
    Send("Fyber_StartOffersCallback", "{not json");
    // The result must be a number; the same digit as a string is refused and the wall counts as
    // still open.
    Send("Fyber_StartOffersCallback", R"({"result": "1"})");
    EXPECT_EQ(BackKeyHolds(), 1) << "the wall is still up";
    CloseTheWall(kFinished);
    CloseTheWall(kFinished);
    EXPECT_THAT(heard, testing::ElementsAre(FyberStartOffersResult::Finished));
    EXPECT_EQ(Counted(FyberManager::MAP_EVENT_OFFER_ID), 1);
    EXPECT_EQ(BackKeyHolds(), 0);
    // The seven are the unasked close and the unasked answer, the array, the repeated answer, the
    // broken JSON, the string result and the second close.
    EXPECT_EQ(TimesLogged("changes nothing"), 7);
}

TEST_F(OfferWall, TheCountsAreSavedAndASavedIntervalOutlastsTheDefaults)
{
    const auto stored = [] {
        Dictionary data;
        Wall().Store(data);
        return Json::Write(data);
    };
    // Restoring an empty record sets the defaults: one offer a day for id 1 and five an hour for
    // id 2.
    Wall().Restore({});
    EXPECT_EQ(stored(), Json::Write(Json::Parse(R"({"offers": {
        "1": {"limit": {"current_interval_count": 0, "current_interval_number": 0, "duration": 86400, "max_count": 1}},
        "2": {"limit": {"current_interval_count": 0, "current_interval_number": 0, "duration": 3600, "max_count": 5}}}})")));

    // Each offer is restored on its own. Id 1 keeps its saved 43200 seconds though other fields
    // are missing, id 2 falls back to its defaults because its limit is no object, and id 9 is
    // unknown.
    Wall().Restore(Json::Parse(R"({"offers": {"1": {"limit": {"current_interval_count": 1, "duration": 43200}},
        "2": {"limit": 7}, "9": {}}})")
                       .AsDictionary());
    EXPECT_EQ(Wall().FindOffer(FyberManager::MINE_ADMIN_OFFER_ID)->m_Limiter.IntervalDuration(), 43200);
    EXPECT_EQ(Counted(FyberManager::MINE_ADMIN_OFFER_ID), 1);
    EXPECT_EQ(Wall().FindOffer(FyberManager::MAP_EVENT_OFFER_ID)->m_Limiter.MaxCountPerInterval(), 5);

    UseTheAndroidSide();
    ServerTimeIs(kNoon);
    ASSERT_TRUE(Complete(FyberManager::MAP_EVENT_OFFER_ID, kFinished));
    RestartAfter();
    // The count comes back from the save, but the enabled flag does not: it stays off until the
    // next `RefreshOffers`.
    EXPECT_EQ(Counted(FyberManager::MAP_EVENT_OFFER_ID), 1);
    EXPECT_FALSE(Wall().FindOffer(FyberManager::MAP_EVENT_OFFER_ID)->m_Enabled) << "until the server says";
}

TEST_F(OfferWall, AFailingAndroidSideAnswersFalseAndIsLogged)
{
    UseTheAndroidSide();
    ServerTimeIs(kNoon);
    // An exception in Java has to be read as "no offers", so the wall does not open and no back
    // key hold is left behind.
    m_Platform.android.Throw(std::string(FyberProxyAndroid::kClassName), "canStartOffers");
    EXPECT_FALSE(Wall().CanStartOffers(FyberManager::MAP_EVENT_OFFER_ID));
    EXPECT_FALSE(Wall().StartOffers({}));
    ExpectError("canStartOffers failed");
    EXPECT_EQ(BackKeyHolds(), 0);
}
