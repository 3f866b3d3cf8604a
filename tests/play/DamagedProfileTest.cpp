// A player whose profile holds what the game cannot read keeps his progress wherever a copy of it survives.
#include "base/Files.h"
#include "base/Json.h"
#include "base/Text.h"
#include "game/core/GameManager.h"
#include "game/core/player/PlayerProfileManager.h"
#include "game/core/save/JSONStorage.h"
#include "game/tutorial/engine/TutorialManager.h"
#include "support/LateGame.h"
#include "support/PlayTest.h"

namespace
{
class DamagedProfile : public PlayTest
{};

/// Weeks of play, stored and started once more, so that the backup holds them too.
class DamagedLateProfile : public PlayTest
{
protected:
    void SetUp() override
    {
        StartPlaying();
        ArrangeLateGame(*this);
        RestartAfter();
        m_Good = JSONStorage::Restore(File("gameData.json")).value();
        m_Backup = Files::Read(File("gameData.json.bak"));
        m_Level = Player().PlayerLevel();
        m_Silver = Player().MoneyGame();
    }

    [[nodiscard]] std::filesystem::path File(std::string_view name) const { return m_Platform.folder / name; }
    /// Empty for a file that is not there.
    [[nodiscard]] std::string Read(std::string_view name) const
    {
        return Files::Exists(File(name)) ? Files::Read(File(name)) : "";
    }

    /// The good profile as plain JSON with `number` written where `path` leads within the section, the whole section
    /// when the path is empty.
    [[nodiscard]] std::string WithNumber(const char* section, std::string_view path, std::string_view number) const
    {
        constexpr std::string_view kMark = "\"number here\"";
        Value profile(m_Good);
        Value* at = profile.AsDictionary().Find(section);
        for (const std::string& step : Text::Split(path, '/'))
        {
            if (!at || step.empty())
                continue;
            at = at->IfList() ? &at->AsList().at(Text::ParseInt(step).value()) : at->AsDictionary().Find(step);
        }
        if (!at)
            throw std::runtime_error(std::string(section) + " has nothing at " + std::string(path));
        *at = Json::Parse(kMark);
        std::string text = Json::Write(profile);
        return text.replace(text.find(kMark), kMark.size(), number);
    }

    Dictionary m_Good;
    std::string m_Backup;
    int m_Level = 0;
    int m_Silver = 0;
};

/// One number out of range for each section that reads numbers, as a hand or a bad disk may leave it: beyond 64 bits
/// for an integer, beyond a float for a float. An empty path gives the whole section. "LocationManager",
/// "FacebookMineAdminManager", "ConnectToSocialManager", "GiftManager" and "FyberManager" keep their sections as they
/// find them and read no number.
struct OutOfRange
{
    const char* section;
    const char* path;
    const char* number;
};
constexpr OutOfRange kOutOfRange[] = {
    {"SoundManager", "music_volume", "1e39"},
    {"PlayerProfileManager", "player_data/glory", "99999999999999999999"},
    {"GameSessionManager", "start_time", "99999999999999999999"},
    {"GlobalMapZoneManager", "openedGlobalMapZones/0", "99999999999999999999"},
    {"RouteManager", "routes/7901/level", "99999999999999999999"},
    {"CityScreenManager", "citiesData/0/quarterList/0/state", "99999999999999999999"},
    {"ContractManager", "contracts/0/remaining_time", "1e39"},
    {"TransportManager", "transport/0/engine_id", "99999999999999999999"},
    {"MapQuartersManager", "map_quarters/0/state", "99999999999999999999"},
    {"MineManager", "mines/7051/resource", "99999999999999999999"},
    {"MapBuildingsManager", "map_buildings/0/upgrade_level", "99999999999999999999"},
    {"InventoryManager", "inventory/0/count", "99999999999999999999"},
    {"ResourceProductivityManager", "resource_productivities/0/last_interval_amount", "99999999999999999999"},
    {"QuestManager", "quests/408/timestamp", "99999999999999999999"},
    {"BridgeManager", "bridges/13201/state", "99999999999999999999"},
    {"CityReputationManager", "remainTime", "1e39"},
    {"RandomManager", "", R"({"randoms": [{"name": "a", "w": 99999999999999999999, "z": 1}]})"},
    {"WindowsManager", "",
     R"({"assured_windows": {"requests": [{"id": 99999999999999999999, "window": "UILevelUpWindow", "context": ""}]}})"},
    {"ResearchManager", "researches/0/data/time", "1e39"},
    {"LimitedPurchasesManager", "", R"({"cooldowns": [{"itemId": 2001, "cooldownInSeconds": 1e39}]})"},
    {"ServerPendingRewardManager", "", R"({"accepted_rewards": [{"id": 99999999999999999999}]})"},
    {"TutorialManager", "", R"({"completed": [99999999999999999999]})"},
    {"LogicTimeManager", "shared_ts", "99999999999999999999"},
};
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

TEST_F(DamagedLateProfile, ANumberOutOfRangeInAnySectionPlaysTheBackupAndKeepsIt)
{
    for (const auto& [section, path, number] : kOutOfRange)
    {
        SCOPED_TRACE(std::string(section) + " " + path);
        const std::string damaged = WithNumber(section, path, number);
        Files::Write(File("gameData.json"), damaged);
        std::filesystem::remove(File("gameData.json.bad"));
        KillAndRestartAfter();

        ExpectError("does not convert");
        ExpectError("Loading from backup");
        EXPECT_EQ(Read("gameData.json.bad"), damaged);
        EXPECT_EQ(Player().PlayerLevel(), m_Level);
        EXPECT_EQ(Player().MoneyGame(), m_Silver);
        EXPECT_EQ(Read("gameData.json.bak"), m_Backup);
    }
}
