/*
 * Runs rewarded videos against a scripted Android service: a test shows a video, posts the
 * service's outcome as a Java message and looks at which callback was heard and which Java calls
 * were made. The manager keeps the callbacks of one video at a time, and the first final outcome
 * uses them up. It also asks for the next video to be prepared, repeating this while none is
 * ready.
 */
#include "engine/platform/Java.h"
#include "game/common/ids/LocationIds.h"
#include "game/core/player/PlayerProfileManager.h"
#include "game/services/RIDuzVideoAdsManager.h"
#include "support/GameTest.h"
#include "support/JavaTrace.h"

#include <algorithm>

namespace
{
constexpr const char* kReceiver = "RIDuzVideoAdsCallbackReceiver";

class RewardedVideo : public GameTest
{
protected:
    void SetUp() override
    {
        // Set before the level starts, so the manager finds a video ready from its first question
        // on.
        m_Platform.android.PrepareVideos(true);
        StartLevel();
    }

    static RIDuzVideoAdsManager& Videos() { return *RIDuzVideoAdsManager::GetInstance(); }
    [[nodiscard]] std::vector<std::string> Calls() const
    {
        return JavaTrace(m_Platform.android.calls, "RIDuzVideoAdsHelper");
    }
    [[nodiscard]] int TimesCalled(std::string_view call) const
    {
        // The whole text of a call is compared, arguments included, so
        // `canShowVideo("free_crate")` does not count questions about other placements.
        return static_cast<int>(std::ranges::count(Calls(), call));
    }
    /// As the service answers, a frame later.
    void Answer(const char* outcome, std::string text = {})
    {
        Java::PostMessage(kReceiver, outcome, std::move(text));
        Frames(2);
    }
    /// Shows a video for the rent window, noting what its callbacks hear.
    void Show(std::vector<std::string>& heard)
    {
        // The callbacks write to `heard` by reference, so the caller's vector has to outlive the
        // video.
        Videos().ShowVideoAd(
            RIDuzVideoAdsManager::SLOT_NAME_RENT_TRANSPORT, {}, [&] { heard.emplace_back("started"); },
            [&] { heard.emplace_back("finished"); }, [&](const std::string& why) { heard.push_back("failed: " + why); },
            [&] { heard.emplace_back("cancelled"); });
    }
};
} // namespace

TEST_F(RewardedVideo, ThePlacementsAreRegisteredOnceARunAndTheLevelFollowsEachLevelsProfile)
{
    // Each switch loads another level, yet the placements expected below appear a single time and
    // in this order.
    SwitchMap(LocationIds::kAirEvent);
    SwitchMap(LocationIds::kMainMap);
    Player().AddExperience(100);
    Frames(2);
    const std::vector<std::string> calls = Calls();
    std::vector<std::string> registered;
    std::ranges::copy_if(calls, std::back_inserter(registered),
                         [](const std::string& call) { return call.starts_with("registerPlacement"); });
    EXPECT_THAT(registered,
                testing::ElementsAre(
                    R"(registerPlacement("contract_speed_up"))", R"(registerPlacement("contract_speed_up_multi"))",
                    R"(registerPlacement("map_event_offer"))", R"(registerPlacement("mine_admin_offer_id"))",
                    R"(registerPlacement("free_crate"))", R"(registerPlacement("rent_transport"))"));
    EXPECT_EQ(TimesCalled("placementsRegistered()"), 1);
    EXPECT_EQ(calls.back(), "SetUserLevel(2)") << "the level of the profile after the restart";
}

TEST_F(RewardedVideo, WithoutAPreparedVideoNoPlacementIsAskedAndOneIsAskedForEveryFiveSeconds)
{
    m_Platform.android.PrepareVideos(false);
    // The restart lets the manager begin its run with no video ready; the calls are cleared
    // afterwards so that those made at the start do not count.
    RestartAfter();
    m_Platform.android.calls.clear();
    EXPECT_FALSE(Videos().canShowVideo(RIDuzVideoAdsManager::SLOT_NAME_FREE_CRATE));
    EXPECT_EQ(TimesCalled(R"(canShowVideo("free_crate"))"), 0);
    RunFor(11);
    // Eleven seconds hold two or three asks at five-second steps, depending on when the first one
    // falls.
    const int asked = TimesCalled("prepareVideo()");
    EXPECT_GE(asked, 2);
    EXPECT_LE(asked, 3);
    // The log tells of it once, as the asks begin, and once that they go on; not at every ask.
    RunFor(60);
    EXPECT_EQ(TimesLogged("RIDuzVideoAdsManager: preparing"), 1);
    EXPECT_EQ(TimesLogged("no video is ready yet; asking again every 5 seconds"), 1);
}

TEST_F(RewardedVideo, AVideoStartsAndFinishesOnceAndAStrayOrRepeatedOutcomeChangesNothing)
{
    std::vector<std::string> heard;
    Show(heard);
    EXPECT_EQ(Calls().back(), R"(showVideo("rent_transport", []))");
    Answer("OnVideoStarted");
    // With no further video ready, the end of this one must trigger a `prepareVideo()`. The calls
    // are cleared so that the count below starts from here.
    m_Platform.android.PrepareVideos(false);
    m_Platform.android.calls.clear();
    Answer("OnVideoFinished");
    Answer("OnVideoFinished");
    Answer("OnVideoCancelled");
    EXPECT_THAT(heard, testing::ElementsAre("started", "finished"));
    // The second finish and the cancel both find no video, but the log line is written once for
    // the two.
    EXPECT_EQ(TimesLogged("comes for no video"), 1);
    EXPECT_EQ(TimesCalled("prepareVideo()"), 1) << "one routine prepares the next video, at once";
}

TEST_F(RewardedVideo, AFailureTellsItsReasonAndASecondShowTakesTheOutcome)
{
    std::vector<std::string> first, second;
    Show(first);
    // The second show replaces the callbacks of the first, which then hears nothing, not even a
    // cancel.
    Show(second);
    Answer("OnVideoFailed", "no fill");
    EXPECT_TRUE(first.empty());
    EXPECT_THAT(second, testing::ElementsAre("failed: no fill"));

    // Callers may pass no callbacks at all; the video still ends.
    Videos().ShowVideoAd(RIDuzVideoAdsManager::SLOT_NAME_MINE_ADMIN_OFFER_ID, {}, {}, {}, {}, {});
    // Empty callbacks must be skipped rather than called. The cancel ends the video, so the finish
    // after it is the stray that accounts for the one log line.
    Answer("OnVideoStarted");
    Answer("OnVideoCancelled");
    Answer("OnVideoFinished");
    EXPECT_EQ(TimesLogged("comes for no video"), 1);
}

TEST_F(RewardedVideo, AVideoShownAfterALevelReloadStillPays)
{
    SwitchMap(LocationIds::kAirEvent);
    std::vector<std::string> heard;
    // The outcome has to find its receiver and the callbacks after the level change. No start is
    // sent, so the finish alone is heard.
    Show(heard);
    Answer("OnVideoFinished");
    EXPECT_THAT(heard, testing::ElementsAre("finished"));
}

TEST_F(RewardedVideo, WithoutTheServiceAVideoFailsAtOnceAndNoPlacementOffersOne)
{
    // The manager takes over the stub. The failure then comes from within the show itself, which
    // is why no answer is posted.
    Videos().SetProxy(std::make_unique<RIDuzVideoAdsProxyStub>());
    std::vector<std::string> heard;
    Show(heard);
    EXPECT_THAT(heard, testing::ElementsAre("failed: RIDuz video ads not supported on this platform"));
    EXPECT_TRUE(Logged("RIDuzVideoAdsProxyStub: ShowVideoAd"));
    EXPECT_FALSE(Videos().canShowVideo(RIDuzVideoAdsManager::SLOT_NAME_FREE_CRATE));
    EXPECT_TRUE(Logged("RIDuzVideoAdsProxyStub: isVideoPrepared"));
    EXPECT_FALSE(Logged("RIDuzVideoAdsProxyStub: canShowVideo")) << "nothing is prepared, so no placement is asked";
}
