/*
 * Checks the public profile on its whole way: built from the running game, copied into a portable
 * record, written as gzipped JSON, sent to a server, fetched and read again. The local profile
 * takes the engines and towns when it is made but looks up the name and network each time it is
 * asked. The remote one is filled from a copy, from a record or by a fetch, and only a fetch makes
 * it ready. The fetch tests need an online start first, then a scripted answer, and handlers that
 * are in place before the sync begins.
 */
#include "base/Base64.h"
#include "base/Gzip.h"
#include "base/Json.h"
#include "game/city/TownTest.h"
#include "game/core/commands/ServerCommandTransport.h"
#include "game/core/player/PlayerProfileManager.h"
#include "game/core/save/StorageController.h"
#include "game/economy/items/MapItems.h"
#include "game/fleet/FleetTest.h"
#include "game/social/profiles/LocalPlayerProfile.h"
#include "game/social/profiles/RemotePlayerProfile.h"
#include "support/ScriptedSocialNetwork.h"
#include "support/TestServer.h"

namespace
{
using testing::ElementsAre;
using testing::FieldsAre;

/// The record of a profile, as it travels.
Dictionary RecordOf(const RemotePlayerProfile& profile)
{
    // Unpacks the same bytes that would be uploaded, so the tests see what another player would
    // get.
    return Json::Parse(Gzip::Decompress(profile.GetCompressedProfile())).AsDictionary();
}

// Starts without name, id and network, so whatever a test finds later came from the record.
Ptr<RemotePlayerProfile> Fetched()
{
    return Make<RemotePlayerProfile>("", "", SocialNetworkType::None);
}

// Mixes the accepted forms: the second transport has no level, and is_builded is once a boolean
// and once a number. Tests change copies of it to break one field at a time.
const char* const kRecord = R"({"player_name": "Bob", "facebook_id": "fb-2", "player_level": 12,
    "social_network_type": 1,
    "resource_productivity": [{"resource_id": 99, "productivity": 40, "trend": 1, "production_amount": 3}],
    "transport": [{"transport_id": 200, "amount": 2, "level": 1}, {"transport_id": 201, "amount": 1}],
    "cities": [{"city_item_id": 31, "city_level": 3, "is_builded": true, "quarter_amount": 7},
               {"city_item_id": 32, "city_level": 0, "is_builded": 0, "quarter_amount": 0}]})";

class LocalProfileTest : public FleetTest
{};

TEST_F(LocalProfileTest, TheOwnProfileGroupsTheEnginesAndListsTheMapsTowns)
{
    static constexpr int kHills = 33, kNowhere = 34;
    // The area's list of towns ties town 33 to zone 800, which stays closed, so the town exists on
    // the map but cannot be reached.
    AddItem<AreaItem>(800, R"("m_priceGame": 1, "m_cityItemIds": [33])");
    PlaceZone(800);
    PlaceTown(kHills, {{kHall, 0}});
    AddItem<CityItem>(kNowhere, "");
    StartLevel();
    // The levels are out of order on purpose: the two engines of level 1 have to end up in one
    // group with the amount 2, apart from the one of level 2.
    for (const int level : {1, 2, 1})
        NewEngine().Modification().SetLevel(level);
    NewEngine(kExpress);
    // Raises the hall, which gives the town the level 2 expected below.
    Upgrade(Quarter(0, kTown));

    const auto profile = Make<LocalPlayerProfile>();
    EXPECT_THAT(profile->GetTransport(),
                ElementsAre(FieldsAre(kEngine, 2, 1), FieldsAre(kEngine, 1, 2), FieldsAre(kExpress, 1, 0)));
    // Counts the placed quarters on the live map, so the expected amounts follow the map's setup
    // and need no fixed numbers.
    const auto placed = [](int town) {
        return static_cast<int>(std::ranges::count_if(Town(town).Quarters(), &BaseQuarterLogic::IsPlaced));
    };
    // The town behind the closed zone is listed as not built; the item without a town is not listed.
    EXPECT_THAT(profile->GetCities(),
                ElementsAre(FieldsAre(kTown, 2, placed(kTown), true), FieldsAre(kPort, 1, placed(kPort), true),
                            FieldsAre(kHills, 0, 0, false)));
    EXPECT_TRUE(profile->ProfileIsReady());

    // Later changes of the game do not reach it.
    NewEngine(kExpress);
    // The groups were taken when the profile was made: the new engine would change the last
    // group's amount, but this profile keeps its list.
    EXPECT_EQ(profile->GetTransport().size(), 3U);
}

TEST_F(LocalProfileTest, TheOwnProfileNamesTheSocialNetworkFirstThenTheGameService)
{
    StartLevel();
    const auto profile = Make<LocalPlayerProfile>();
    // The local profile is copied into a remote one first, since that is the kind that writes the
    // record.
    Dictionary record = RecordOf(*Make<RemotePlayerProfile>(*profile));
    EXPECT_EQ(record["facebook_id"], "");
    EXPECT_EQ(record["social_network_type"], 0);
    EXPECT_EQ(record["player_name"], "") << "no name is the empty text";

    // The profile was made before these changes and still shows them, so the identity is read
    // afresh at each call, unlike the engines.
    Player().SetSharedUserId("g-5");
    Player().SetSharedUserName("Ada");
    EXPECT_EQ(profile->GetSocialNetworkType(), SocialNetworkType::GooglePlay);
    EXPECT_EQ(profile->SocialNetworkUserId(), "g-5");
    EXPECT_EQ(profile->PlayerName(), "Ada");

    // The game service's id and name are still set; the social network's simply go before them.
    Player().SetUserFacebookId("fb-9");
    Player().SetUserFacebookName("Ada Lovelace");
    EXPECT_EQ(profile->GetSocialNetworkType(), SocialNetworkType::Facebook);
    EXPECT_EQ(profile->SocialNetworkUserId(), "fb-9");
    EXPECT_EQ(profile->PlayerName(), "Ada Lovelace");
    EXPECT_FALSE(profile->ShowFacebookConnectButton()) << "the platform offers no network";
}

TEST_F(LocalProfileTest, TheSocialNetworksIdAndNameReachThePlayersProfileWhenItKnowsHim)
{
    ScriptedSocialNetwork network(m_Platform.android);
    StartLevel();
    EXPECT_EQ(PlayerProfileManager::UserFacebookId(), "");
    network.SignIn();
    // The answer has to be ready before the change is announced, because the announcement makes
    // the game ask the network who the player is.
    network.Answer("me", ScriptedSocialNetwork::User("me-1", "Stationmaster"));
    ScriptedSocialNetwork::AnnounceTokenChange();
    Frames(2);
    EXPECT_EQ(PlayerProfileManager::UserFacebookId(), "me-1");
    EXPECT_EQ(PlayerProfileManager::UserName(), "Stationmaster");
    EXPECT_EQ(Make<LocalPlayerProfile>()->GetSocialNetworkType(), SocialNetworkType::Facebook);

    // Signed out, the player keeps the name by which others know him.
    network.SignOut();
    // The same announcement now finds nobody signed in, and the name must not be cleared by it.
    ScriptedSocialNetwork::AnnounceTokenChange();
    Frames(2);
    EXPECT_EQ(PlayerProfileManager::UserName(), "Stationmaster");
}

TEST_F(LocalProfileTest, TheRecordWritesEveryNumberAsAnIntegerInItsKeysOrder)
{
    StartLevel();
    NewEngine().Modification().SetLevel(1);
    // The key facebook_id carries the id of whichever network is in use, so the game service's id
    // appears under it, with the type 3 beside it to tell them apart.
    Player().SetSharedUserId("g-5");
    Player().AddExperience(250);
    const auto copy = Make<RemotePlayerProfile>(*Make<LocalPlayerProfile>());
    const std::string text = Gzip::Decompress(copy->GetCompressedProfile());
    // The text itself is compared, as a parsed record would show neither the order of the keys nor
    // that is_builded is written as 1 and not as true.
    EXPECT_THAT(text, testing::StartsWith(R"({"player_name":"","facebook_id":"g-5","player_level":3,)"
                                          R"("social_network_type":3,"resource_productivity":[)"));
    EXPECT_THAT(text, testing::HasSubstr(R"("transport":[{"transport_id":200,"amount":1,"level":1}],"cities":[{)"
                                         R"("city_item_id":31,"city_level":1,"is_builded":1,"quarter_amount":)"));

    // What it writes, it reads.
    const auto read = Fetched();
    ASSERT_TRUE(read->RestoreProfileData(RecordOf(*copy)));
    // Both sides are written again and compared, so a field lost on reading would show up here.
    EXPECT_EQ(RecordOf(*read), RecordOf(*copy));
}

// Reading a record

class ProfileRecordTest : public TownTest
{};

TEST_F(ProfileRecordTest, AReadRecordFillsTheProfileWithLooseNumbers)
{
    StartLevel();
    const auto profile = Fetched();
    Dictionary record = Json::Parse(kRecord).AsDictionary();
    // The level is replaced by a text, which has to convert just as a number does.
    record["player_level"] = "12";
    ASSERT_TRUE(profile->RestoreProfileData(record));
    EXPECT_EQ(profile->PlayerName(), "Bob");
    EXPECT_EQ(profile->SocialNetworkUserId(), "fb-2");
    EXPECT_EQ(profile->PlayerLevel(), 12);
    EXPECT_EQ(profile->GetSocialNetworkType(), SocialNetworkType::Facebook);
    ASSERT_EQ(profile->GetResourceProductivities().size(), 1U);
    const IResourceProductivity& coal = *profile->GetResourceProductivities()[0];
    // The trend 1 in the record is read as Up.
    EXPECT_EQ(std::tuple(coal.ResourceId(), coal.GetProductivity(), coal.GetTrend(), coal.GetBuildingAmount()),
              std::tuple(99, 40, Trend::Up, 3));
    // The second transport gives no level and is read as level 0.
    EXPECT_THAT(profile->GetTransport(), ElementsAre(FieldsAre(200, 2, 1), FieldsAre(201, 1, 0)));
    EXPECT_THAT(profile->GetCities(), ElementsAre(FieldsAre(31, 3, 7, true), FieldsAre(32, 0, 0, false)));
    EXPECT_FALSE(profile->ProfileIsReady()) << "only a fetch makes it ready";

    // A list that is absent is read as an empty one and clears what the first record brought; it
    // is not a failure.
    record.Remove("cities");
    record["player_level"] = 2.5;
    ASSERT_TRUE(profile->RestoreProfileData(record));
    EXPECT_TRUE(profile->GetCities().empty());
    EXPECT_EQ(profile->PlayerLevel(), 2) << "halves go to the even";
}

TEST_F(ProfileRecordTest, ABadRecordKeepsTheListsButNotTheNameAndLevel)
{
    StartLevel();
    const auto profile = Fetched();
    // A good record comes first, so that there are lists whose survival can be checked.
    ASSERT_TRUE(profile->RestoreProfileData(Json::Parse(kRecord).AsDictionary()));
    // Each pair spoils one field: a city without its quarter_amount, an amount that is no number,
    // an entry that is no object, a productivity of 40000000000 that does not fit 32 bits, and a
    // missing level.
    const std::vector<std::pair<std::string, std::string>> damages = {
        {"cities", R"([{"city_item_id": 31, "city_level": 3, "is_builded": 1}])"},
        {"transport", R"([{"transport_id": 200, "amount": "many"}])"},
        {"transport", R"([7])"},
        {"resource_productivity", R"([{"resource_id": 99, "productivity": 4e10, "trend": 0, "production_amount": 1}])"},
        {"player_level", "null"},
    };
    for (const auto& [key, damage] : damages)
    {
        Dictionary record = Json::Parse(kRecord).AsDictionary();
        record["player_name"] = "Eve";
        record["player_level"] = 30;
        record[key] = Json::Parse(damage);
        // The last pair only marks the case: the key is taken out, so the level is absent and not
        // null.
        if (key == "player_level")
            record.Remove(key);
        EXPECT_FALSE(profile->RestoreProfileData(record)) << key << ": " << damage;
        ExpectError("");
        // The name is taken over before the failure shows, even when the level is the missing
        // field, while the three lists keep the sizes of the first record.
        EXPECT_EQ(profile->PlayerName(), "Eve");
        EXPECT_EQ(profile->GetTransport().size(), 2U);
        EXPECT_EQ(profile->GetCities().size(), 2U);
        EXPECT_EQ(profile->GetResourceProductivities().size(), 1U);
    }
}

// Fetching another player's

class FetchedProfileTest : public TownTest
{
protected:
    // The server has to stand before the level starts, because the game begins to talk to it then.
    FetchedProfileTest() : m_Server(m_Platform) { PlaceTown(kTown, {{kHall, 0}}); }

    void StartOnline()
    {
        StartLevel();
        // Credentials come from the server's answer to the start; only after them can the
        // remaining commands be waited for until the line is idle.
        WaitUntil([] { return PlayerProfileManager::HasCredentials(); });
        WaitForCommands();
    }
    void WaitForCommands()
    {
        WaitUntil([] { return ServerCommandTransport::Instance()->IsIdle(); });
    }
    // The second argument is encoded as it stands and not compressed here, so a test can also send
    // bytes that are no gzip.
    void AnswerWith(std::string_view userId, std::string_view compressed)
    {
        m_Server.AnswerNext(kCommand,
                            Json::Write(Dictionary{
                                {"status", 100},
                                {"user_list", List{Dictionary{{"user_id", std::string(userId)},
                                                              {"public_profile", Base64::Encode(compressed)}}}},
                            }));
    }
    /// Fetches u-2's profile, and tells how it went.
    std::string Fetch(const Ptr<RemotePlayerProfile>& profile)
    {
        // The word stays "none" if neither event is raised, which tells silence from a failure.
        std::string outcome = "none";
        profile->OnUpdateSuccess.Add(profile.Get(), [&] { outcome = "success"; });
        profile->OnUpdateFail.Add(profile.Get(), [&] { outcome = "fail"; });
        profile->SyncWithMiniProfile("u-2");
        WaitForCommands();
        Frames(1);
        // A later fetch must find no handler that writes into this call's outcome.
        profile->OnUpdateSuccess.RemoveAll(profile.Get());
        profile->OnUpdateFail.RemoveAll(profile.Get());
        return outcome;
    }

    static constexpr const char* kCommand = "user.load_public_profile";
    TestServer m_Server;
};

TEST_F(FetchedProfileTest, AFetchedProfileIsReadAndMadeReady)
{
    StartOnline();
    const auto profile = Make<RemotePlayerProfile>("Bob", "fb-2", SocialNetworkType::Facebook);
    EXPECT_EQ(profile->PlayerLevel(), 0);
    AnswerWith("u-2", Gzip::Compress(kRecord));
    EXPECT_EQ(Fetch(profile), "success");
    // The request names the wanted players in a list, even for a single one.
    EXPECT_EQ(m_Server.LastBody(kCommand)["user_list"], List{"u-2"});
    EXPECT_TRUE(profile->ProfileIsReady());
    EXPECT_EQ(profile->PlayerLevel(), 12);
    EXPECT_EQ(profile->GetCities().size(), 2U);
}

TEST_F(FetchedProfileTest, AProfileOfAnotherPlayerOrThatDoesNotReadFails)
{
    StartOnline();
    const auto profile = Fetched();
    // The record itself is good; the fetch fails only because the answer is for u-3 and not u-2.
    AnswerWith("u-3", Gzip::Compress(kRecord));
    EXPECT_EQ(Fetch(profile), "fail");
    EXPECT_TRUE(Logged("public profile of another user than u-2"));

    // Plain JSON where gzip is expected, so the unpacking fails.
    AnswerWith("u-2", kRecord);
    EXPECT_EQ(Fetch(profile), "fail");
    ExpectError("gzip");

    // This unpacks and parses well, but it is a list, and a profile has to be an object.
    AnswerWith("u-2", Gzip::Compress("[1, 2]"));
    EXPECT_EQ(Fetch(profile), "fail");
    EXPECT_TRUE(Logged("holds no JSON object"));

    Dictionary record = Json::Parse(kRecord).AsDictionary();
    record["cities"] = Json::Parse(R"([{"city_item_id": 31, "city_level": 3, "is_builded": 1}])");
    AnswerWith("u-2", Gzip::Compress(Json::Write(record)));
    EXPECT_EQ(Fetch(profile), "fail");
    ExpectError("quarter_amount");
    EXPECT_FALSE(profile->ProfileIsReady());
    // The same profile went through all four failures, and none of them left it ready or with half
    // a list of towns.
    EXPECT_TRUE(profile->GetCities().empty());

    // The server's own answer for a user it does not know.
    EXPECT_EQ(Fetch(profile), "fail");
}

TEST_F(FetchedProfileTest, TheUploadedProfileIsWhatAnotherPlayerFetches)
{
    StartOnline();
    Player().SetSharedUserName("Ada");
    Game().StoreImmediate();
    // The profile is sent with a save only when its interval has passed, so the clock is run one
    // step beyond it.
    RunFor(StorageController::SEND_PROFILE_TIME_INTERVAL + 1);
    WaitForCommands();
    ASSERT_FALSE(m_Server.LastBody("user.save")["public_profile"].AsText().empty());

    const auto profile = Make<RemotePlayerProfile>("", "", SocialNetworkType::None);
    std::string outcome;
    profile->OnUpdateSuccess.Add(profile.Get(), [&] { outcome = "success"; });
    // The player fetches his own profile by his user id, which takes the upload through the server
    // and back.
    profile->SyncWithMiniProfile(PlayerProfileManager::UserId());
    WaitForCommands();
    EXPECT_EQ(outcome, "success");
    EXPECT_EQ(profile->PlayerName(), "Ada");
    // Only a name was set and no id of a network, so the type stays None.
    EXPECT_EQ(profile->GetSocialNetworkType(), SocialNetworkType::None);
    EXPECT_THAT(profile->GetCities(), ElementsAre(FieldsAre(kTown, 1, testing::_, true)));
}

TEST_F(FetchedProfileTest, AnAnswerForAProfileThatIsGoneFindsNothing)
{
    StartOnline();
    // The server keeps the answer back, so the profile can be destroyed while its request is still
    // under way.
    m_Server.Hold(kCommand);
    // The counter lives outside the block, so a handler that was called too late would be counted
    // and would not write to a variable that is gone.
    int outcomes = 0;
    {
        const auto profile = Fetched();
        profile->OnUpdateSuccess.Add(profile.Get(), [&] { ++outcomes; });
        profile->OnUpdateFail.Add(profile.Get(), [&] { ++outcomes; });
        profile->SyncWithMiniProfile("u-2");
        // These frames send the request while the profile still exists; the block then drops the
        // pointer that the test holds to it.
        Frames(2);
    }
    Frames(2);
    AnswerWith("u-2", Gzip::Compress(kRecord));
    m_Server.Release();
    WaitForCommands();
    Frames(2);
    // Neither success nor failure may be raised, although a good answer has come in.
    EXPECT_EQ(outcomes, 0);
}
} // namespace
