// A player whose profile and backup are both damaged begins as a new one.
#include "base/Files.h"
#include "game/core/GameManager.h"
#include "game/core/player/PlayerProfileManager.h"
#include "game/tutorial/engine/TutorialManager.h"
#include "support/PlayTest.h"

namespace
{
class DamagedProfile : public PlayTest
{};
} // namespace

TEST_F(DamagedProfile, WithTheBackupDamagedTooTheFirstTutorialBegins)
{
    Files::Write(m_Platform.folder / "gameData.json", "{\"PlayerProfileManager\": ");
    Files::Write(m_Platform.folder / "gameData.json.bak", "\xFF\xFE garbage");
    KeepFirstTutorial();
    LaunchGame();
    ExpectError("The profile cannot be read");
    ExpectError("Loading from backup");
    ExpectError("Starting afresh");

    Window("UIDialogWindow"); // The opening that greets a new player and leads into the first tutorial.
    EXPECT_FALSE(TutorialManager::Instance()->IsTutorialCompleted(TutorialBuilder::FIRST_TUTORIAL_ID));
    EXPECT_EQ(Player().PlayerLevel(), 1);
    EXPECT_TRUE(GameManager::RestoreSuccessFlag());
    EXPECT_TRUE(Files::Exists(m_Platform.folder / "gameData.json.bad"));
    EXPECT_TRUE(Files::Exists(m_Platform.folder / "gameData.json.bak.bad"));
}
