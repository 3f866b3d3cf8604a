/*
 * Checks how elapsed time reaches the members of LogicTimeManager, and when
 * DelayedActionController runs its action. Metronome stores each delta it is ticked with, so a
 * test sees both how many ticks came and how large they were. For the catch-up at a start,
 * CatchUpFrom registers members first, then restores a section and only then announces the start,
 * because the missed time is worked out from the restored timestamps.
 */
#include "base/Json.h"
#include "engine/platform/WallClock.h"
#include "game/core/GameManager.h"
#include "game/core/time/LogicTimeManager.h"
#include "game/core/util/DelayedActionController.h"
#include "support/GameTest.h"

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::FloatNear;

namespace
{
struct Metronome final : Object, ITickable
{
    void Tick(float deltaTime) override { ticks.push_back(deltaTime); }
    std::vector<float> ticks;
};

class Clock : public GameTest
{
protected:
    /// The start's catch-up from a stored section: what a shared member, a map's member and a map's member with a
    /// shared section receive.
    std::vector<float> CatchUpFrom(std::string_view section)
    {
        const auto clock = LogicTimeManager::Instance();
        const auto member = Make<Metronome>();
        // One object is registered three times, so all its ticks land in one list, in the order of
        // registration.
        clock->RegisterObjectShared(member, 1);
        clock->RegisterObject(member, 1);
        clock->RegisterObject(member, 1, LogicTimeManager::AwaySince::GameWasLeft);
        clock->Restore(Json::Parse(section).AsDictionary());
        clock->OnInstanceStart();
        return member->ticks;
    }
};
} // namespace

TEST_F(Clock, AMemberGetsItsGatheredTimeAndAPauseInOneTick)
{
    StartLevel();
    const auto member = Make<Metronome>();
    LogicTimeManager::Instance()->RegisterObject(member, 1);
    // With an interval of 1 s, the first tick comes on the first frame past it, at about 1.02 s.
    // The remaining 0.48 s and the 90 s of the pause then arrive as one tick of about 90.5 s, not
    // as ninety small ones.
    RunFor(1.5f);
    PauseFor(90s);
    EXPECT_THAT(member->ticks, ElementsAre(FloatNear(1.02f, 0.02f), FloatNear(90.5f, 0.1f)));
}

TEST_F(Clock, TimeOnAnotherMapIsCaughtUpOnlyByWhatStoodStill)
{
    StartLevel();
    const auto now = WallClock::UnixSeconds();
    // Builds a section whose stamps lie the given seconds in the past. Negative arguments put them
    // in the future.
    const auto section = [&](int sharedAgo, int mapAgo) {
        return fmt::format(R"({{"version": 1, "shared_ts": {}, "loc_ts": [{{"loc_item_id": 2607, "ts": {}}}]}})",
                           now - sharedAgo, now - mapAgo);
    };

    // The game was left 60 s ago but the map an hour earlier. Only the plain map member receives
    // 3660; the other two receive 60.
    EXPECT_THAT(CatchUpFrom(section(60, 3660)), ElementsAre(60, 3660, 60));
    EXPECT_THAT(CatchUpFrom(section(-60, -60)), ElementsAre()) << "the device's clock was set back";
    EXPECT_THAT(CatchUpFrom(R"({"version": 1, "shared_ts": 5})"), ElementsAre()) << "an unreadable section";
    const auto hour = FloatNear(3600, 5);
    // A section without a version holds one date as text. All three members count from it, here
    // about an hour.
    EXPECT_THAT(CatchUpFrom(R"({"saved_time": "05/15/2030 11:00:00", "location_timestamps": {}})"),
                ElementsAre(hour, hour, hour));
}

TEST_F(Clock, ADelayedActionMaySetTheNext)
{
    int calls = 0;
    // There is room for one action: the next call replaces this one, and its 100 must never show
    // up in the count.
    DelayedActionController::Instance()->SetDelayedAction([&] { calls += 100; });
    DelayedActionController::Instance()->SetDelayedAction([&] {
        ++calls;
        // Set while the controller is still running an action, so clearing up after that action
        // must not remove the new one. The final count of 2 shows that it ran, and just once.
        DelayedActionController::Instance()->SetDelayedAction([&] { ++calls; });
    });
    Frames(5);
    EXPECT_EQ(calls, 0);
    Frames(1);
    EXPECT_EQ(calls, 1);
    Frames(20);
    EXPECT_EQ(calls, 2);
}
