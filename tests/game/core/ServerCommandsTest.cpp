/*
 * Checks how each server command reads its answer. Send leaves the reply to the local server,
 * while Answered takes the reply text first and builds the command from the remaining arguments;
 * both return the command so that its accessors can be checked. The cases run from plain success,
 * through bad entries that void a whole answer or are merely skipped, to the differing strictness
 * about the status. A bad entry is treated differently from one command to the next, so a change
 * to shared parsing has to keep these differences.
 */
#include "base/Files.h"
#include "engine/platform/Preferences.h"
#include "game/content/LocMan.h"
#include "game/core/commands/GameCommands.h"
#include "game/core/commands/ProfileCommands.h"
#include "game/core/commands/ReputationCommands.h"
#include "game/core/commands/SocialCommands.h"
#include "game/core/player/PlayerProfileManager.h"
#include "game/core/save/StorageController.h"
#include "support/OnlineGameTest.h"

using testing::ElementsAre;

// Goes online before each test body, since commands without credentials or a server fail at once.
class ServerCommandsTest : public OnlineGameTest
{
protected:
    void SetUp() override { StartOnline(); }
};

TEST_F(ServerCommandsTest, TheLocalServerAnswersEveryCommand)
{
    const std::vector<std::string> ids{"1"};
    // Must come before the next line, which reads back the public part stored here.
    EXPECT_TRUE(Send<SaveProfileCommand>("profile", "public", false)->ProfileSaved());
    EXPECT_EQ(Send<GetMiniPlayerProfileCommand>(PlayerProfileManager::UserId())->CompressedProfile(), "public");
    EXPECT_FALSE(Send<GetMiniPlayerProfileCommand>("nobody")->ProfileRecieved());
    EXPECT_TRUE(Send<GetSharedProfileMetaCommand>()->ProfileMetadatas().empty());
    EXPECT_FALSE(Send<RestoreProfileCommand>()->ProfileRestored());
    EXPECT_TRUE(Send<SaveFeedbackCommand>(5, "")->FeedbackDelivered());
    EXPECT_TRUE(Send<RequestPlimsyRewardCommand>(Dictionary(), "1", "key")->RewardShouldBeGiven());
    EXPECT_TRUE(Send<GetAcceptedOutcomeRequestsCommand>()->Succeeded());
    // Requests that are not the player's are refused.
    EXPECT_FALSE(Send<AcceptIncomeRequestCommand>("1")->Succeeded());
    EXPECT_FALSE(Send<ApplyWishCommand>("1")->Succeeded());
    EXPECT_FALSE(Send<ApplyManagerCommand>(ids)->Succeeded());
    // An empty list asks for nothing that could be refused and so succeeds, unlike the unknown id
    // above.
    EXPECT_TRUE(Send<ApplyManagerCommand>(std::vector<std::string>())->Succeeded());
    // Only completion is checked, which says nothing about whether the server accepted the ids.
    EXPECT_EQ(Send<RemoveManagerRequestsCommand>(ids)->State(), ServerCommandState::Completed);
    EXPECT_TRUE(Send<SendRequestAdminMineCommand>(3, ids)->RequestDelivered());
    EXPECT_TRUE(Send<GetRequestAdminMineCommand>()->DataRecived());
    EXPECT_TRUE(Send<AcceptRequestAdminMineCommand>(3, "a", "b")->RequestDelivered());
    EXPECT_GT(Send<CityReputationCommand>()->LeftTime(), 0);
    EXPECT_TRUE(Send<CityReputationEventCommand>()->Succeeded());
    // The extra parentheses keep the macro from splitting its argument at the commas of the
    // template list and the braces.
    EXPECT_TRUE((Send<SaveReputationEventCommand>(3, OrderedMap<int, std::int64_t>{{31, 5}})->Succeeded()));
    EXPECT_GT(Send<GetRatingReputationEventCommand>(31)->m_CurrentWeek, 0);
}

TEST_F(ServerCommandsTest, OneBadEntryVoidsSomeAnswers)
{
    // The second entry has nothing but its user_id, and the complete first entry is lost with it.
    const auto meta = Answered<GetSharedProfileMetaCommand>(R"({"status": 100, "meta_list": [
        {"user_id": 1, "exp": 1, "money_game": 1, "money_real": 1, "last_activity": 1}, {"user_id": 2}]})");
    EXPECT_TRUE(meta->ProfileMetadatas().empty());

    // The entry lacks end_sell_time, which may be null but not absent. That voids the whole
    // answer, including the well-formed feedback flag.
    const auto resume = Answered<GameResumeCommand>(R"({"status": 100, "map_instance_list": {
        "a": {"item_id": 1, "start_sell_time": 1}}, "game_parameters": {"show_feedback_window_to_user": 1}})");
    EXPECT_FALSE(resume->ShowFeedbackWindowToUser());

    // The incomplete city entry also costs the answer its left_time: LeftTime gives 0, not 9.
    const auto cities = Answered<CityReputationCommand>(
        R"({"status": 100, "left_time": 9, "data": [{"city_item_id": 5, "resource_item_id": 301}]})");
    EXPECT_FALSE(cities->Succeeded() || cities->LeftTime());

    // The entries differ only in id and reward_type, yet the second takes the good first one down
    // with it.
    const auto rewards = Answered<ServerPendingRewardCommand>(R"({"status": 100, "list": [
        {"id": 1, "reward_type": 1, "money_game": 1, "money_real": 0, "exp": 0},
        {"id": 2, "reward_type": 7, "money_game": 1, "money_real": 0, "exp": 0}]})",
                                                              std::vector<std::int64_t>());
    EXPECT_TRUE(!rewards->Succeded() && rewards->PendingRewards().empty());
    ExpectError("is missing");

    // A count given as text voids this reward, whereas a bad key in the same table is only
    // skipped, as a later test shows.
    const auto support =
        Answered<RequestPlimsyRewardCommand>(R"({"status": 100, "items": {"12": "3"}})", Dictionary(), "1", "k");
    EXPECT_FALSE(support->RewardShouldBeGiven());
    ExpectError("Expected a value");

    // The key has to be a city number, and "x" fails the whole rating.
    EXPECT_FALSE(Answered<GetRatingReputationEventCommand>(R"({"status": 100, "data": {"x": []}})", 31)->Succeeded());
    ExpectError("does not convert");
}

TEST_F(ServerCommandsTest, OtherAnswersSkipTheirBadEntries)
{
    // The bare 7 and the entry without an item_id are dropped, which leaves two of item 5. The
    // status may be text here.
    const auto promo = Answered<RedeemPromocodeCommand>(
        R"({"status": "100", "exp": 3, "items": [{"item_id": 5, "count": 2}, 7, {"count": 1}]})", "CODE");
    EXPECT_EQ(promo->Reward(), (Pay{.m_Items = {{5, 2}}, .m_Experience = 3}));

    // The first request has no item_id and is skipped with a logged error. The second gives its id
    // as the text "9", which is read as the number 9.
    const auto social = Answered<GetAcceptedOutcomeRequestsCommand>(R"({"status": 100,
        "data_list": [{"id": 1, "from_fb_id": "a"}, {"id": 2, "item_id": "9", "from_fb_id": "b"}],
        "manager_list": [{"id": 3, "object_id": 7001, "from_fb_id": "c"}]})");
    ASSERT_EQ(social->AskRequests().size(), 1u);
    EXPECT_EQ(social->AskRequests()[0].ItemId, 9);
    EXPECT_EQ(social->MineHelpRequests().at(0).MineId, 7001);
    ExpectError("\"item_id\" is missing");

    // Only "12" counts as an item id. "x" is no number, and "012" neither adds an entry nor
    // overwrites the 3 with its 5.
    const auto support = Answered<RequestPlimsyRewardCommand>(
        R"({"status": 100, "items": {"12": 3, "x": 4, "012": 5}})", Dictionary(), "1", "k");
    EXPECT_THAT(support->ItemsReward(), ElementsAre(std::pair(12, 3)));

    // Times may be text or null: "8" becomes 8 and null becomes 0.
    const auto resume = Answered<GameResumeCommand>(
        R"({"status": 100, "map_instance_list": {"a": {"item_id": 4, "start_sell_time": "8", "end_sell_time": null}}})");
    const LocationServerProfile location = resume->LocationServerProfiles().at(0);
    EXPECT_EQ(std::tuple(location.m_ItemId, location.m_StartTimestamp, location.m_FinishTimestamp),
              std::tuple(4, 8, 0));
}

TEST_F(ServerCommandsTest, TheRatingIsGatheredByCity)
{
    // The player's id and name are set before the answer is read, because the rating puts the
    // local name on the player's own entry.
    PlayerProfileManager::SetUserId("me");
    Preferences::SetString("shared_user_name", "Ada");
    // Cities 31 and 32 come out of this. City 33, which has only a friend entry without a user_id,
    // and city 34, which has only an incomplete reward, do not.
    const auto rating = Answered<GetRatingReputationEventCommand>(R"({"status": 100, "current_week": 9,
        "data": {"31": [{"user_id": "x", "value": 50}, {"nickname": "No id"}, 4, {"user_id": "me", "nickname": "Old"}]},
        "previous": {"31": [], "32": [{"user_id": "y", "nickname": "Bea", "diff": -2}]},
        "friend_reputations": {"33": [{"facebook_user_id": "f"}]},
        "reward": {"31": [{"min_place": 1, "max_place": 3, "items": {"7": "3", "x": 1}}], "34": [{"min_place": 1}]}})",
                                                                  31);

    ASSERT_TRUE(rating->Succeeded());
    ASSERT_EQ(rating->m_CityData.size(), 2u);
    const ReputationEventCityData& city = *rating->m_CityData[0];
    // Of the four entries for city 31, the one without a user_id and the bare 4 are dropped; "x"
    // and "me" remain in their order.
    ASSERT_EQ(city.m_TopDataList.size(), 2u);
    // An entry without a nickname gets the localised label for an unknown player.
    EXPECT_EQ(city.m_TopDataList[0].m_Nickname, LocMan::GetStr("reputation_event_window_label_unknown"));
    // The name from the preferences wins over the "Old" that the server sent.
    EXPECT_EQ(city.m_TopDataList[1].m_Nickname, "Ada");
    // Unlike the support reward, this one accepts the text "3" as a count, and it skips the key
    // "x" instead of failing.
    EXPECT_THAT(city.m_Reward.at(0).m_Items, ElementsAre(std::pair(7, 3)));
    EXPECT_EQ(rating->m_CityData[1]->m_TopDataListPastWeek.at(0).m_Diff, -2);
    EXPECT_EQ(rating->m_CityData[1]->m_ExpirationTime, 0);
}

TEST_F(ServerCommandsTest, EachCommandReadsItsStatusAsItsOwnAnswersGiveIt)
{
    const std::vector<std::string> ids{"1"};
    // These two commands accept the status as text. The two after them insist on a number, count
    // the same reply as a failure and log an error with their class name.
    EXPECT_TRUE(Answered<SyncProfileCommand>(R"({"status": "100"})")->Succeded());
    EXPECT_TRUE(Answered<AcceptIncomeRequestCommand>(R"({"status": "100"})", "1")->Succeeded());
    EXPECT_FALSE(Answered<SaveProfileCommand>(R"({"status": "100"})", "p", "m", false)->ProfileSaved());
    EXPECT_FALSE(Answered<SendRequestAdminMineCommand>(R"({"status": "100"})", 3, ids)->RequestDelivered());
    ExpectError("SaveProfileCommand");
    ExpectError("SendRequestAdminMineCommand");

    // This answer needs no status. A numeric id is turned into text, and a missing auth_key reads
    // as empty.
    const auto identity = Answered<GetUserIdCommand>(R"({"user_id": 42})");
    EXPECT_EQ(std::pair(identity->UserId(), identity->AuthKey()), std::pair(std::string("42"), std::string()));

    EXPECT_EQ(Answered<LoadSharedProfileCommand>(R"({"status": 101})", "other")->ProfileJsonString(), "");
    ExpectError("Invlid state");
    // Success without a profile is not a restore, and no replacement file may be left behind by
    // it.
    EXPECT_FALSE(Answered<RestoreProfileCommand>(R"({"status": 100})")->ProfileRestored());
    EXPECT_FALSE(Files::Exists(StorageController::ProfileReplacementFilename()));

    // The command is never sent; only its parameters are examined. A level of 0 means "leave the
    // level as it is", while the experience is set to 150.
    const auto upload = Make<SaveProfileCommand>("p", "m", false);
    const Value levelBefore = upload->Parameters().Get("state")["level"];
    upload->OverrideStateLevelAndExp(0, 150);
    EXPECT_EQ(upload->Parameters().Get("state")["level"], levelBefore);
    EXPECT_EQ(upload->Parameters().Get("state")["exp"], 150);
}
