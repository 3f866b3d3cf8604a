/*
 * Checks that a break of 590 s continues a session, even across a restart, while one of 600 s
 * opens the next.
 */
#include "game/core/GameManager.h"
#include "game/core/player/PlayerProfileManager.h"
#include "game/core/time/GameSessionManager.h"
#include "support/GameTest.h"

using namespace std::chrono_literals;
using GameSession = GameTest;

TEST_F(GameSession, OnlyABreakOfTenMinutesStartsTheNext)
{
    StartLevel();
    const auto saved = [](const char* key) { return GetLong(RecordOf(*GameSessionManager::Instance()), key); };
    Player().AddMoney(0, 9, 4);
    Player().SpendMoney(0, 20);
    RunFor(5);
    PauseFor(590s);
    EXPECT_NEAR(saved("suspend_last_window_delta_time"), 5, 2) << "counted from the start while no window has closed";
    RestartAfter(590s);
    EXPECT_EQ(std::tuple(saved("sid"), saved("income_gold"), saved("income_purchased_gold")), std::tuple(1, 9, 4));

    PauseFor(600s);
    // The new session has no income yet and starts with the gold then held: 50 at first, plus 9,
    // minus 20, is 39.
    EXPECT_EQ(std::tuple(saved("sid"), saved("income_gold"), saved("start_gold")), std::tuple(2, 0, 39));
}
