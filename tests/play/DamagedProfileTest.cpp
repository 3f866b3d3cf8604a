// A player whose profile holds what the game cannot read keeps his progress wherever a copy of it survives.
#include "base/Files.h"
#include "base/Json.h"
#include "base/Text.h"
#include "game/core/GameManager.h"
#include "game/core/player/PlayerProfileManager.h"
#include "game/core/player/PlayerStartupData.h"
#include "game/core/save/JSONStorage.h"
#include "game/tutorial/engine/TutorialManager.h"
#include "support/LateGame.h"
#include "support/PlayTest.h"

#include <random>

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
/// for an integer, beyond a float for a float. An empty path gives the whole section. "LocationManager" and
/// "ConnectToSocialManager" keep their sections as they find them and read no number.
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
    {"GiftManager", "last_reset_day", "99999999999999999999"},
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
    {"QuestManager", "quests/20950/timestamp", "99999999999999999999"},
    {"BridgeManager", "bridges/13201/state", "99999999999999999999"},
    {"CityReputationManager", "remainTime", "1e39"},
    {"RandomManager", "", R"({"randoms": [{"name": "a", "w": 99999999999999999999, "z": 1}]})"},
    {"WindowsManager", "",
     R"({"assured_windows": {"requests": [{"id": 99999999999999999999, "window": "UILevelUpWindow", "context": ""}]}})"},
    {"ResearchManager", "researches/0/data/time", "1e39"},
    {"LimitedPurchasesManager", "", R"({"cooldowns": [{"itemId": 2001, "cooldownInSeconds": 1e39}]})"},
    {"ServerPendingRewardManager", "", R"({"accepted_rewards": [{"id": 99999999999999999999}]})"},
    {"TutorialManager", "", R"({"completed": [99999999999999999999]})"},
    {"FacebookMineAdminManager", "",
     R"({"format": 1, "occupations": [{"mine_id": 99999999999999999999, "fb_user_id": "a"}]})"},
    {"LogicTimeManager", "shared_ts", "99999999999999999999"},
    {"FyberManager", "offers/2/limit/max_count", "99999999999999999999"},
    // The format's version decides how the rest reads.
    {"LogicTimeManager", "version", "99999999999999999999"},
};

/// A file of the data folder and what the game makes of a number out of range in it. The preferences have a test of
/// their own.
struct DataFile
{
    const char* name;
    /// A document of the file's shape with a number beyond 64 bits where its reader takes a number, or in a place that
    /// it keeps as it stands.
    const char* outOfRange;
    /// Whether the reader takes that number, so that it fails on it.
    bool refusesTheNumber;
    /// Whether the file holds a list rather than an object.
    bool isList = false;
    /// The error that the log gives a file that does not parse.
    const char* unreadable = "cannot be read";
};
constexpr DataFile kDataFiles[] = {
    {"gameData.json", R"({"PlayerProfileManager": {"player_data": {"money_game": 99999999999999999999}}})", true},
    {"gameData.json.bak", R"({"PlayerProfileManager": {"player_data": {"money_game": 99999999999999999999}}})", false},
    {"statistics.json", R"({"reports": {"BridgeBuildReport": [{"bridge_item_id": 99999999999999999999}]}})", true},
    // The contest keeps its document as it finds it.
    {"reData.json", R"({"week": 99999999999999999999})", false},
    {"current_stat", R"({"reports": [{"_type": 99999999999999999999}]})", true, false, "kind List"},
    // The waiting errors are kept as they stand and sent as they are.
    {"errors.log", R"([{"time": 99999999999999999999, "message": "x"}])", false, true, "kind List"},
    {"erorrs_tags.json", R"([{"tag": "x", "sent_msgs_count": 99999999999999999999}])", true, true, "kind List"},
};

/// A player of a few hours, whose data folder holds every file that the game reads at a start.
class DamagedDataFolder : public PlayTest, public testing::WithParamInterface<DataFile>
{
protected:
    void SetUp() override
    {
        StartPlaying();
        Player().AddExperience(Player().FindPlayerLevelDataForLevel(4)->m_experience);
        Player().AddMoney(777, 0);
        RestartAfter();
        for (const auto& entry : std::filesystem::directory_iterator(m_Platform.folder.Path()))
            if (entry.is_regular_file())
                m_Good[entry.path().filename().string()] = Files::Read(entry.path());
        m_Level = Player().PlayerLevel();
        m_Silver = Player().MoneyGame();
    }

    /// Puts the good files back, with `damage` in place of one of them.
    void Damage(const std::string& name, const std::string& damage)
    {
        for (const auto& entry : std::filesystem::directory_iterator(m_Platform.folder.Path()))
            if (entry.path().extension() == ".bad")
                std::filesystem::remove(entry.path());
        for (const auto& [file, bytes] : m_Good)
            Files::Write(m_Platform.folder / file, file == name ? damage : bytes);
    }

    [[nodiscard]] int StoredLevel(const char* file) const
    {
        const Value profile(JSONStorage::Restore(m_Platform.folder / file).value());
        return Convert::ToInt(profile["PlayerProfileManager"]["player_data"]["player_level"]) + 1;
    }

    /// The errors that a damage logs which the game could not read, and the fall back to the backup.
    void ExpectErrorsOfDamage(const DataFile& file, std::string_view kind)
    {
        ExpectError(kind == "20 MB"          ? "more than the 16777216 that the game reads"
                    : kind == "out of range" ? "does not convert"
                                             : file.unreadable);
        if (std::string_view(file.name) == "gameData.json")
            ExpectError("Loading from backup");
    }

    std::map<std::string, std::string> m_Good;
    int m_Level = 0;
    int m_Silver = 0;
};

/// Four ways a file goes wrong: cut short, overwritten with noise, a number out of range, and larger than the game
/// reads.
std::vector<std::pair<std::string, std::string>> DamagesOf(const DataFile& file, const std::string& good)
{
    std::mt19937 random(7);
    std::string noise(4096, '\0');
    for (char& byte : noise)
        byte = static_cast<char>(random());
    const std::string padding(20 * 1024 * 1024, 'x');
    return {{"truncated", good.substr(0, good.size() / 2)},
            {"random bytes", noise},
            {"out of range", file.outOfRange},
            {"20 MB", file.isList ? "[\"" + padding + "\"]" : "{\"padding\": \"" + padding + "\"}"}};
}
} // namespace

TEST_P(DamagedDataFolder, TheGameReachesTheMapWithTheLastGoodProfileAndKeepsWhatItCouldNotRead)
{
    const DataFile& file = GetParam();
    for (const auto& [kind, damage] : DamagesOf(file, m_Good.at(file.name)))
    {
        SCOPED_TRACE(kind);
        Damage(file.name, damage);
        KillAndRestartAfter();

        EXPECT_TRUE(Game().IsInitialized() && GameManager::RestoreSuccessFlag());
        EXPECT_EQ(Game().GetMainCameraMode(), MainCameraMode::Map);
        EXPECT_EQ(Player().PlayerLevel(), m_Level);
        EXPECT_EQ(Player().MoneyGame(), m_Silver);
        EXPECT_EQ(StoredLevel("gameData.json.bak"), m_Level) << "the backup holds the last good profile";
        // The backup is read only when the profile fails.
        const bool unreadable =
            std::string_view(file.name) != "gameData.json.bak" && (kind != "out of range" || file.refusesTheNumber);
        const std::filesystem::path kept = m_Platform.folder / (std::string(file.name) + ".bad");
        EXPECT_EQ(Files::Exists(kept), unreadable);
        if (unreadable && Files::Exists(kept))
            EXPECT_TRUE(Files::Read(kept) == damage) << "the .bad copy is what the game could not read";
        if (unreadable)
            ExpectErrorsOfDamage(file, kind);
    }
}

INSTANTIATE_TEST_SUITE_P(, DamagedDataFolder, testing::ValuesIn(kDataFiles),
                         [](const testing::TestParamInfo<DataFile>& info) {
                             std::string name = info.param.name;
                             std::ranges::replace_if(name, [](char c) { return !std::isalnum(c); }, '_');
                             return name;
                         });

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
