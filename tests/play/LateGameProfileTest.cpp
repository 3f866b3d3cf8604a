#include "base/Files.h"
#include "game/core/player/PlayerProfileManager.h"
#include "game/fleet/transport/TransportManager.h"
#include "game/fleet/units/TransportEngine.h"
#include "game/fleet/workshop/TransportExploitController.h"
#include "game/quests/QuestManager.h"
#include "game/tutorial/engine/TutorialManager.h"
#include "support/LateGame.h"
#include "support/PlayTest.h"

#include <cstdlib>

namespace
{
using LateGameProfile = PlayTest;

/// Writes the late game's data folder where TARNWICK_LATE_PROFILE says, so that a person can play it in a real window:
///
///     TARNWICK_LATE_PROFILE=/tmp/late build/dev/tarnwick_tests --gtest_filter=LateGameProfile.*
///     ./play --data-dir /tmp/late
///
/// Its clock is the computer's, so that what runs is under way when the game starts on it. The folder holds the
/// server's accounts too, where the player has joined the friends' network, so that the game's own server brings his
/// friends; the offers, the event maps and the map events come anew, as in any game.
TEST_F(LateGameProfile, IsWrittenForAPersonToPlay)
{
    const char* folder = std::getenv("TARNWICK_LATE_PROFILE");
    if (!folder)
        GTEST_SKIP() << "TARNWICK_LATE_PROFILE names no folder";
    m_Platform.now = std::chrono::time_point_cast<Ticks>(std::chrono::system_clock::now());
    UseGameServer();
    StartPlaying();
    ArrangeLateGame(*this);
    ArrangeLiveLateGame(*this, *m_Server);
    const int level = Player().PlayerLevel();
    RestartAfter();
    ASSERT_EQ(Player().PlayerLevel(), level);
    ASSERT_TRUE(TutorialManager::Instance()->IsFirstTutorialCompleted());
    ASSERT_EQ(QuestManager::Instance()->GetQuest(kPlotQuestAtLevel25)->State(), QuestState::Active);

    const std::filesystem::path target(folder);
    std::filesystem::remove_all(target);
    std::filesystem::create_directories(target);
    std::filesystem::copy(m_Platform.folder.Path(), target, std::filesystem::copy_options::recursive);
    EXPECT_TRUE(Files::Exists(target / "gameData.json"));
}

// The late game runs its trains, ships and airships as a player can: each one on a haul is in service, in a place of
// the stations, harbours or airfields, so that the HUD never counts more at work than the room holds.
TEST_F(LateGameProfile, RunsNoMoreOfAKindThanItsRoomHolds)
{
    StartPlaying();
    ArrangeLateGame(*this);
    const TransportExploitController& room = TransportManager::Instance()->ExploitController();
    for (const TransportType type : TransportExploitController::TRANSPORT_TYPES)
    {
        SCOPED_TRACE(static_cast<int>(type));
        int atWork = 0;
        for (const Ptr<TransportEngine>& engine : TransportManager::Instance()->Engines())
            if (engine->Type() == type && engine->Occupied())
            {
                ++atWork;
                EXPECT_TRUE(engine->Exploitable()) << engine->Item()->Name() << " hauls from the reserve";
            }
        EXPECT_GT(atWork, 0);
        EXPECT_LE(atWork, room.GetSlotsCount(type));
        EXPECT_LE(room.GetOccupiedSlotsCount(type), room.GetSlotsCount(type));
    }
}
} // namespace
