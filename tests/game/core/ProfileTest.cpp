/*
 * Checks that the player's profile survives what can happen to its file: a kill at a bad moment, a
 * full disk, damage, too large a size, a failed read. The tests write files into the game's folder
 * or put another File into ServicesContainer, then restart and look at the money, the level and
 * the files left behind. Reading follows a fixed ladder: the profile, then its backup, then a
 * fresh start, and what could not be read is set aside under a name ending in ".bad". In the
 * document, player data is common to all maps, while other sections belong to one map.
 */
#include "base/Files.h"
#include "base/Json.h"
#include "game/core/GameManager.h"
#include "game/core/RandomManager.h"
#include "game/core/player/PlayerProfileManager.h"
#include "game/core/save/JSONStorage.h"
#include "game/core/save/ServicesContainer.h"
#include "game/core/save/StorageController.h"
#include "game/gui/messages/MessageManager.h"
#include "game/gui/messages/PushMessage.h"
#include "support/GameTest.h"

namespace
{
// Its number is also the key under "locations" in the profile, where this map's own sections are
// stored.
constexpr int kEventMap = 3103;

/// Fails at the n-th step that changes the disk; a write leaves half of its bytes behind first.
class FailingFiles final : public File
{
public:
    // Counted from zero: with 0 the very first change to the disk fails.
    explicit FailingFiles(int steps) : m_Steps(steps) {}

    void WriteAllBytes(const Path& path, std::string_view bytes) override
    {
        // The half is written before the step is counted, so a failure leaves a torn file behind,
        // as a crash in the middle of writing would. If the step passes, the whole text replaces
        // it.
        File::WriteAllBytes(path, bytes.substr(0, bytes.size() / 2));
        Step();
        File::WriteAllBytes(path, bytes);
    }
    void Replace(const Path& source, const Path& target) override
    {
        Step();
        File::Replace(source, target);
    }

private:
    void Step()
    {
        // Fails once only. With 2 the counter goes 2, 1, 0 and the third step throws; after that
        // it is negative and later steps pass.
        if (m_Steps-- == 0)
            throw std::runtime_error("No space left on device");
    }

    int m_Steps;
};

class Profile : public GameTest
{
protected:
    [[nodiscard]] Value StoredSilver() const
    {
        // Null when no profile has been stored yet or it lacks the key, which the tests use to see
        // that nothing was written.
        return Value(StoredProfile())["PlayerProfileManager"]["player_data"]["money_game"];
    }
    static std::string WithSilver(int silver)
    {
        // Doubled braces are how fmt writes a single one. The other sections are left out, so the
        // managers start with their defaults for them.
        return fmt::format(R"({{"PlayerProfileManager": {{"player_data": {{"money_game": {}}}}}}})", silver);
    }
};
} // namespace

TEST_F(Profile, AChangeIsWrittenFiveSecondsAfterTheFirstRequest)
{
    StartLevel();
    // Pins the number of managers in a level; adding or removing one means changing it here as
    // well.
    EXPECT_EQ(Game().Managers().size(), 49u);
    Player().AddMoney(1, 0);
    RunFor(4);
    // The second change, at 4 s, does not put the write off. It comes 5 s after the first and
    // holds both: 1000 + 1 + 1 = 1002.
    Player().AddMoney(1, 0);
    EXPECT_TRUE(StoredSilver().IsNull());
    RunFor(1.2f);
    EXPECT_EQ(StoredSilver(), 1002);
    // The file is scrambled, so not even a key name can be read in it.
    EXPECT_THAT(Files::Read(m_Platform.folder / "gameData.json"), testing::Not(testing::HasSubstr("money_game")));

    KillAndRestartAfter();
    EXPECT_EQ(Player().MoneyGame(), 1002);
}

TEST_F(Profile, ScramblingSurvivesEveryCharacterAndDependsOnTheKey)
{
    // Holds characters of two, three and four bytes in UTF-8, so a loss at any width would show
    // after the round trip.
    const Dictionary document{{"name", "Ярослав 鉄道 🚂"}};
    const std::string scrambled = XorCrypt::Encrypt(Json::Write(document), JSONStorage::CRYPT_KEY());
    EXPECT_EQ(JSONStorage::Parse(scrambled), document);

    // With another key the result is no document at all, and Parse says so with nullopt. The
    // variable is removed afterwards, as it would stay set for the whole process.
    setenv("TARNWICK_CRYPT_KEY", "0123456789abcdef", 1);
    EXPECT_EQ(JSONStorage::Parse(scrambled), std::nullopt);
    unsetenv("TARNWICK_CRYPT_KEY");
}

TEST_F(Profile, AFailureAtAnyStepOfAStoreLeavesTheOldOrTheNewProfile)
{
    StartLevel();
    // The value stored before is on the disk when a round begins, so each result can only be the
    // old or the new amount. Failing at step 0 or 1 leaves the old one. From step 2 on the new one
    // is already in place, although the store still throws because a later file failed.
    for (int step = 0; step < 6; ++step)
    {
        Game().StoreImmediate();
        const int before = Player().MoneyGame();
        Player().AddMoney(1, 0);
        ServicesContainer::SetFile(std::make_unique<FailingFiles>(step));

        EXPECT_THROW(Game().StoreImmediate(), std::runtime_error);
        ExpectError("Error during saving file at path");
        KillAndRestartAfter();

        EXPECT_EQ(Player().MoneyGame(), step < 2 ? before : before + 1) << "step " << step;
    }
}

TEST_F(Profile, ADamagedProfileIsSetAsideForTheBackup)
{
    WriteProfile(WithSilver(77));
    StartLevel();
    // Four kinds of damage: an empty file, valid JSON that is no object, a text cut short and
    // bytes that are not UTF-8. Each round replaces the ".bad" file of the one before and must
    // keep the damaged bytes unchanged.
    for (const char* damaged : {"", "[1, 2]", "{\"cut", "\xFF\xFE garbage"})
    {
        WriteProfile(damaged);
        KillAndRestartAfter();

        ExpectError("The profile cannot be read");
        ExpectError("Loading from backup");
        EXPECT_EQ(Player().MoneyGame(), 77);
        EXPECT_EQ(Files::Read(m_Platform.folder / "gameData.json.bad"), damaged);
    }
}

TEST_F(Profile, ANumberThatASectionCannotReadKeepsTheBackupForTheNextStart)
{
    const std::string good = R"({"PlayerProfileManager": {"player_data": {"money_game": 77, "player_level": 4,
        "expirience": 450}}})";
    WriteProfile(good);
    StartLevel();
    Game().StoreImmediate();
    const std::string backup = Files::Read(m_Platform.folder / "gameData.json.bak");
    for (const char* key : {"player_level", "money_game", "expirience"})
    {
        SCOPED_TRACE(key);
        // The number is valid JSON but too large for 64 bits, so parsing succeeds and only the
        // section's own reading fails. Falling back has to be possible that late.
        const std::string damaged =
            fmt::format(R"({{"PlayerProfileManager": {{"player_data": {{"{}": 99999999999999999999}}}}}})", key);
        WriteProfile(damaged);
        KillAndRestartAfter();

        ExpectError("The section PlayerProfileManager holds a value that cannot be read");
        ExpectError("does not convert");
        ExpectError("Loading from backup");
        EXPECT_EQ(Files::Read(m_Platform.folder / "gameData.json.bad"), damaged);
        EXPECT_EQ(Player().MoneyGame(), 77);
        // The stored level counts from zero, so 4 in the file is level 5. All three values come
        // from the backup, not just the one that was damaged.
        EXPECT_EQ(Player().PlayerLevel(), 5);
        EXPECT_EQ(Player().Experience(), 450);

        // The start after a recovery must not replace the backup with something else, as it was
        // the only good copy a moment ago.
        KillAndRestartAfter();
        EXPECT_EQ(Files::Read(m_Platform.folder / "gameData.json.bak"), backup) << "the next start keeps it as well";
    }
}

TEST_F(Profile, AFileAboveTheLimitIsDamaged)
{
    WriteProfile(WithSilver(77));
    StartLevel();
    // The padding alone is as long as the limit and the JSON around it pushes the file above. The
    // text is otherwise valid, so only its size can make it count as damaged.
    const std::string large =
        fmt::format(R"({{"PlayerProfileManager": {{}}, "padding": "{}"}})", std::string(IOUtils::MAX_FILE_SIZE, 'x'));
    WriteProfile(large);
    // The side document gets the same treatment as the profile: it is set aside whole, and the
    // next store writes a small new one.
    Files::Write(m_Platform.folder / "statistics.json", large);
    KillAndRestartAfter();

    ExpectError("more than the 16777216 that the game reads");
    ExpectError("Loading from backup");
    EXPECT_EQ(Player().MoneyGame(), 77);
    for (const char* kept : {"gameData.json.bad", "statistics.json.bad"})
        EXPECT_EQ(Files::Read(m_Platform.folder / kept).size(), large.size()) << kept;
    Game().StoreImmediate();
    EXPECT_LT(Files::Read(m_Platform.folder / "statistics.json").size(), 1000u);
}

TEST_F(Profile, AFullDiskLeavesNoTemporaryFileAndIsToldOnceUntilAWriteSucceeds)
{
    /// Takes half of what is written, then has no more room.
    struct FullDisk final : File
    {
        void WriteAllBytes(const Path& path, std::string_view bytes) override
        {
            File::WriteAllBytes(path, bytes.substr(0, bytes.size() / 2));
            // ENOSPC gives the text "No space left on device", which the errors below are matched
            // against.
            throw std::system_error(ENOSPC, std::generic_category(), path.string());
        }
    };
    const auto temporaryFiles = [&] {
        std::vector<std::string> found;
        // Looks through subfolders too and goes by the "_tmp" in the name, so a leftover half file
        // is found wherever it was written.
        for (const auto& entry : std::filesystem::recursive_directory_iterator(m_Platform.folder.Path()))
            if (entry.path().filename().string().find("_tmp") != std::string::npos)
                found.push_back(entry.path().filename().string());
        return found;
    };
    const auto toldErrors = [] {
        return std::ranges::count_if(MessageManager::Instance()->MessageQueue(),
                                     [](const auto& message) { return message->m_IsError; });
    };
    StartLevel();
    Game().StoreImmediate();
    ServicesContainer::SetFile(std::make_unique<FullDisk>());
    // Three different files fail in a row, yet the player gets one message, not three.
    for (const char* name : {"gameData.json", "current_stat", "errors.log"})
        EXPECT_THROW(IOUtils::WriteAllTextViaTmpFile(m_Platform.folder / name, "{}"), std::system_error);
    EXPECT_THAT(temporaryFiles(), testing::IsEmpty());
    EXPECT_EQ(toldErrors(), 1);

    // The message is taken away, so a new one would be noticed. The next failure still belongs to
    // the same trouble and adds none.
    MessageManager::Instance()->DiscardMessage(MessageManager::Instance()->MessageQueue().front()->m_itemID);
    Player().AddMoney(1, 0);
    EXPECT_THROW(Game().StoreImmediate(), std::system_error);
    EXPECT_EQ(toldErrors(), 0) << "a retried store says nothing new";
    ExpectError("No space left on device");

    // All three files that failed are written successfully here. Only after that does another
    // failure count as new and get its own message.
    ServicesContainer::SetFile(std::make_unique<File>());
    for (const char* name : {"gameData.json", "current_stat", "errors.log"})
        IOUtils::WriteAllTextViaTmpFile(m_Platform.folder / name, "{}");
    ServicesContainer::SetFile(std::make_unique<FullDisk>());
    EXPECT_THROW(Game().StoreImmediate(), std::system_error);
    EXPECT_EQ(toldErrors(), 1) << "a new failure after all went well is told again";
    ExpectError("No space left on device");
    // The container outlives this block, so the ordinary File is put back for whatever writes
    // next.
    ServicesContainer::SetFile(std::make_unique<File>());
}

TEST_F(Profile, ADamagedFirstProfileWithoutABackupStartsAfresh)
{
    WriteProfile("{\"PlayerProfileManager\": ");
    StartLevel();
    ExpectError("The profile cannot be read");
    ExpectError("Loading from backup");
    // Starting afresh counts as a successful restore, so the game goes on and may store again.
    // 1000 is the silver a new player has.
    EXPECT_TRUE(GameManager::RestoreSuccessFlag());
    EXPECT_EQ(Player().MoneyGame(), 1000);

    Player().AddMoney(1, 0);
    Game().StoreImmediate();
    KillAndRestartAfter();
    EXPECT_EQ(Player().MoneyGame(), 1001) << "the fresh profile is stored as usual";
}

TEST_F(Profile, WhenTheBackupFailsTooBothAreKeptAsideAndThePlayerStartsAfresh)
{
    const auto file = [&](const char* name) { return m_Platform.folder / name; };
    WriteProfile("damaged");
    Files::Write(file("gameData.json.bak"), "damaged too");
    StartLevel();
    ExpectError("The profile cannot be read");
    ExpectError("Loading from backup");
    ExpectError("Starting afresh");

    EXPECT_TRUE(GameManager::RestoreSuccessFlag());
    EXPECT_EQ(Player().MoneyGame(), 1000);
    // Both damaged files keep their content under their own names, and the backup's old place is
    // empty, so the next start cannot trip over it.
    EXPECT_EQ(Files::Read(file("gameData.json.bad")), "damaged") << "the first damaged file is kept";
    EXPECT_EQ(Files::Read(file("gameData.json.bak.bad")), "damaged too");
    EXPECT_FALSE(Files::Exists(file("gameData.json.bak")));

    Player().AddMoney(1, 0);
    Game().StoreImmediate();
    KillAndRestartAfter();
    EXPECT_EQ(Player().MoneyGame(), 1001) << "the fresh profile is stored as usual";
}

TEST_F(Profile, AReplacementTakesOverAfterAResetOnTheMainMap)
{
    StartLevel();
    SwitchMap(kEventMap);
    // Put there by hand, as a sync would leave it. Clearing the profile on the event map must both
    // use this file and lead back to the main map.
    Files::Write(StorageController::ProfileReplacementFilename(), WithSilver(5));

    Game().ClearProfile();
    WaitForLevel();

    EXPECT_EQ(Player().MoneyGame(), 5);
    EXPECT_TRUE(GameManager::IsOnMainMap());
}

TEST_F(Profile, EachMapKeepsItsOwnSectionsAndUnknownKeysSurvive)
{
    // "future" belongs to no manager and must still be there after the profile is stored. The
    // generator "a" lies in the main map's own section with a known state.
    WriteProfile(R"({"future": 1, "RandomManager": {"randoms": [{"name": "a", "w": 1, "z": 1}]}})");
    StartLevel();
    SwitchMap(kEventMap);
    (void)RandomManager::Instance()->GetRandom("b");
    Player().AddMoney(1, 0);
    SwitchMap(LocationIds::kMainMap);

    // This exact value follows from the stored state of "a", so the event map has neither changed
    // nor replaced it. The coin earned there does count here, because money is shared by all maps.
    EXPECT_EQ(RandomManager::Instance()->GetRandom("a"), 0.56410635f);
    EXPECT_EQ(Player().MoneyGame(), 1001);
    const Value profile = StoredProfile();
    EXPECT_EQ(profile["future"], 1);
    EXPECT_EQ(profile["locations"]["3103"]["RandomManager"]["randoms"].AsList().at(0)["name"], "b");
}

TEST_F(Profile, WhileLockedOnlyTheSideDocumentsAreWritten)
{
    StartLevel();
    // A complete store first, so that the 1000 is on the disk. The side file is then removed to
    // show whether the locked store writes it again.
    Game().StoreImmediate();
    std::filesystem::remove(m_Platform.folder / "statistics.json");
    Game().GetStorageController()->SetAllowStoreProfileFlag(false);
    Player().AddMoney(5, 0);

    RestartAfter();

    EXPECT_EQ(Player().MoneyGame(), 1000);
    EXPECT_TRUE(Files::Exists(m_Platform.folder / "statistics.json"));
}

TEST_F(Profile, EarnedGoldIsSpentBeforeBoughtGoldAndLevelsComeOneByOne)
{
    StartLevel();
    std::vector<int> levels;
    // Called once for each level reached: 300 experience at once reports 2, 3 and 4, not just the
    // last.
    Player().OnLevelUp.Add(&Game(), [&](int level) { levels.push_back(level); });
    Player().AddMoney(0, 20, 20);

    // Silver stops at 0, although 5000 is more than the 1000 held. Of 50 earned and 20 bought
    // gold, the 55 use up the earned part and 5 of the bought, so all 15 that remain are bought.
    Player().SpendMoney(5000, 55);
    Player().AddExperience(300);
    EXPECT_THAT(levels, testing::ElementsAre(2, 3, 4));
    RestartAfter();

    EXPECT_EQ(Player().MoneyGame(), 0);
    EXPECT_EQ(Player().MoneyReal(), 15);
    EXPECT_EQ(Player().PurchasedMoneyReal(), 15);
    EXPECT_EQ(Player().PlayerLevel(), 4);
    EXPECT_EQ(Value(StoredProfile())["PlayerProfileManager"]["player_data"]["player_level"], 3);
}

TEST_F(Profile, AProfileThatFailsOnAnEventMapIsReadAgainOnTheMainMapBeforeTheBackup)
{
    /// Fails the first read of the profile, as a disk that stalls once.
    struct UnreadableOnce final : File
    {
        std::string ReadAllBytes(const Path& path) override
        {
            // The name is compared first, so reading another file does not use up the one failure.
            if (path.filename() == "gameData.json" && !std::exchange(failed, true))
                throw std::runtime_error("Input/output error");
            return File::ReadAllBytes(path);
        }
        bool failed = false;
    };
    StartLevel();
    Player().AddMoney(5, 0); // Stored at the switch; the backup of this start knows nothing of it.
    // Put in after the start, so the failure meets the read during the map switch.
    ServicesContainer::SetFile(std::make_unique<UnreadableOnce>());

    SwitchMap(kEventMap);

    ExpectError("Input/output error");
    EXPECT_TRUE(GameManager::IsOnMainMap());
    EXPECT_FALSE(Logged("Loading from backup"));
    // The second read on the main map finds the 5 that the backup lacks: 1000 + 5. Falling back to
    // the backup at once would have lost them.
    EXPECT_EQ(Player().MoneyGame(), 1005);
    EXPECT_TRUE(Files::Exists(m_Platform.folder / "gameData.json.bad"));
    ServicesContainer::SetFile(std::make_unique<File>());
}
