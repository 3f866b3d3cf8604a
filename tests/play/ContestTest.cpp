/*
 * Plays the weekly reputation contest against a test server: points saved, boards fetched and
 * shown, rivals' profiles opened, and rewards paid at the week's end. Points flow from a town
 * through the contest manager to the server; boards come back by a fetch, which the tests provoke
 * by expiring the manager's data, and end up as rows of the board window. Some tests let the
 * server answer by its own rules, others queue a made-up board or grant a reward. The contest must
 * be initialized before a board is made up, as the board carries the contest's current week.
 * Requests are counted before and after a step to tell whether it really asked the server.
 */
#include "base/Base64.h"
#include "base/Format.h"
#include "base/Gzip.h"
#include "base/Json.h"
#include "base/Ranges.h"
#include "engine/assets/ValueAsset.h"
#include "engine/scene/Scenes.h"
#include "game/city/CityLogic.h"
#include "game/city/CityScreenLogic.h"
#include "game/city/CityScreenManager.h"
#include "game/common/ToolsFormat.h"
#include "game/content/DynamicContentProvider.h"
#include "game/content/LocMan.h"
#include "game/core/GameManager.h"
#include "game/core/player/PlayerProfileManager.h"
#include "game/core/player/PlayerStartupData.h"
#include "game/core/rewards/ServerPendingReward.h"
#include "game/gui/GUIManager.h"
#include "game/gui/controls/buttons/UIBaseButton.h"
#include "game/gui/effects/UIFlyItemView.h"
#include "game/gui/items/UIResourceItem.h"
#include "game/gui/windows/WindowsManager.h"
#include "game/hud/shields/ShieldViews.h"
#include "game/hud/shields/UIHUDShieldPanel.h"
#include "game/locations/Location.h"
#include "game/locations/LocationManager.h"
#include "game/locations/ReputationEventManager.h"
#include "game/locations/UIReputationRewardWindowContext.h"
#include "game/presentation/city/CityMapSprite.h"
#include "game/presentation/pictures/AsyncTexture.h"
#include "game/presentation/pictures/UIAsyncImage.h"
#include "game/social/FacebookUser.h"
#include "game/social/profiles/LocalPlayerProfile.h"
#include "game/social/profiles/PlayerProfileCityInfo.h"
#include "game/windows/contest/ReputationEventWindow.h"
#include "game/windows/contest/UIReputationRewardWindows.h"
#include "game/windows/fleet/cards/UIEngineWindowRating.h"
#include "game/windows/social/UIPlayerProfileCityItem.h"
#include "game/windows/social/UIPlayerProfileTransportItem.h"
#include "game/windows/social/UIPlayerProfileWindow.h"
#include "server/LocalServer.h"
#include "support/LayoutTest.h"
#include "support/PlayTest.h"
#include "support/TestServer.h"
#include "toolkit/sprites/Sprite.h"
#include "toolkit/widgets/UILabel.h"
#include "toolkit/widgets/UITexture.h"

#include <set>

namespace
{
// The made-up boards name this town by the same number as text, "31", in their keys; the two have
// to stay alike.
constexpr int kTarnwick = 31;
constexpr int kMeadowRun = 41001;
constexpr const char* kSaves = "city.save_reputation";
// The server's command names, by which the tests count, read or answer requests.
constexpr const char* kFetches = "city.get_rating";

ReputationEventManager& Contest()
{
    return *ReputationEventManager::Instance();
}

// Takes the town from the manager at each call, so a loaded map is needed that has it.
CityLogic& Tarnwick()
{
    return *CityScreenManager::Instance()->GetCity(kTarnwick)->GetCityLogic();
}

/// This week's board of Tarnwick with `rows` rivals and the player at `place`, the week before in reverse, and
/// rewards for the first ten places.
std::string Board(int rows, int place)
{
    List current, previous;
    // No row carries its place: the order of the rows gives it. Scores fall by 100, so place 1 has
    // 100000 and place 7 has 99400.
    for (int index = 0; index < rows; ++index)
    {
        // The index counts from zero and the place from one: place 7 is index 6, and the rival at
        // place 2 is "r-1". A place outside the rows leaves the player out.
        const bool player = index + 1 == place;
        const Value row = Dictionary{{"user_id", player ? PlayerProfileManager::UserId() : Format("r-{0}", index)},
                                     {"nickname", player ? "" : Format("Rival <b>{0}</b>", index + 1)},
                                     {"value", 100000 - 100 * index},
                                     {"diff", index % 3 - 1}};
        current.push_back(row);
        // Inserting at the front turns the order round: of 300 rows, the player at place 7 now is
        // at place 294 last week.
        previous.insert(previous.begin(), row);
    }
    const List rewards{
        Dictionary{{"min_place", 1}, {"max_place", 1}, {"reward_money_game", 500}, {"items", Dictionary{{"10202", 1}}}},
        Dictionary{{"min_place", 2}, {"max_place", 10}, {"reward_money_real", 5}}};
    // Both weeks are counted from the contest's own idea of the present, so the game takes the
    // answer as this week's and last week's.
    const std::int64_t week = Contest().CurrentWeekID();
    return Json::Write(Dictionary{{"status", 100},
                                  {"current_week", week},
                                  {"previous_week", week - 1},
                                  {"left_time", 200000},
                                  {"data", Dictionary{{"31", current}}},
                                  {"previous", Dictionary{{"31", previous}}},
                                  {"reward", Dictionary{{"31", rewards}}},
                                  {"reward_previous", Dictionary{{"31", rewards}}}});
}

/// A contest reward as the game's own server grants it.
std::string Reward(int city, int place, int silver)
{
    // The doubled braces stand for single ones in the JSON; the silver is the third argument
    // although it comes first in the text.
    return Format(R"({{"reward_type": 7, "money_game": {2}, "money_real": 0, "exp": 0, "items": {{}},
        "meta": {{"item_id": {0}, "place": {1}}}}})",
                  city, place, silver);
}

/// The shipped game against its own server, with a player who is signed in to the game service.
class ContestTest : public PlayTest
{
protected:
    void SetUp() override
    {
        // Server and sign-in come before the start of play, so that the game already begins as
        // this player.
        UseGameServer();
        m_Platform.android.SignInToGameService("g-contest", "Ada Lovelace");
        StartPlaying();
        WaitUntil([] { return Contest().IsInitialized(); });
        // The day's bonus, which its window would offer at every poll, is not what these tests are about.
        Server().Change([](ServerState& state) {
            // Clearing the rewards removes what is already granted; a last bonus day of 2^40 lies
            // so far ahead that no further one falls due during a test.
            for (Account& account : state.accounts)
            {
                account.pendingRewards.clear();
                account.lastBonusDay = std::int64_t{1} << 40;
            }
        });
        // The windows are closed only after six seconds of play, so those that open in that time
        // go too.
        RunFor(6);
        CloseWindows();
    }

    TestServer& Server() { return *m_Server; }

    /// Opens Tarnwick's leaderboard as the player does: the town, then its leader's portrait.
    ReputationEventWindow& OpenTheBoard()
    {
        GameManager::Instance()->ShowCityScreen(Tarnwick().GetComponent<CityMapSprite>());
        // The town's screen needs this time to come up before its button can be tapped.
        RunFor(1.5f);
        TapButton("Contest");
        return Window<ReputationEventWindow>("UIReputationEventWindow");
    }
    /// The board that the next fetch brings, and its arrival.
    void AnswerWithBoard(int rows, int place)
    {
        // The answer is queued before the data expires, so that the very next fetch already finds
        // it. It serves one fetch; later ones get the server's own answer.
        Server().AnswerNext(kFetches, Board(rows, place));
        Contest().ExpireAllData();
    }
    void TapTheRewardShield()
    {
        // The reward reaches the game only when it next asks the server, hence the long limit.
        // Until then the panel has no view for the contest.
        WaitUntil([] { return static_cast<bool>(UIHUDShieldPanel::Current()->GetView(Contest())); }, 70);
        RunFor(1);
        Tap(UIHUDShieldPanel::Current()->GetView(Contest()));
    }
};
} // namespace

TEST_F(ContestTest, ReputationEarnedInTarnwickIsInTheNextSave)
{
    CityScreenManager::Instance()->GetCity(kTarnwick)->AddReputation(25);
    WaitUntil(
        [this] {
            // No save may have come yet, and then the body is null and the list empty. An earlier
            // save may lack the town or its points, so the last one is looked at until it fits.
            const Value body = Server().LastBody(kSaves);
            for (const Value& city : body.IsNull() ? List() : body["city_reputations"].AsList())
                if (city["city_item_id"] == kTarnwick && city["value"].AsInteger() >= 25)
                    return true;
            return false;
        },
        35);
    // At least 25, not exactly: the test counts on no other source of points being silent.
    EXPECT_GE(Contest().GetReputationByCityID(kTarnwick), 25);
}

TEST_F(ContestTest, TheBoardShowsBothWeeksWithRewardsAndChangesAndLocksItsRefresh)
{
    AnswerWithBoard(300, 7);
    ReputationEventWindow& board = OpenTheBoard();
    // The rows appear only when the fetched board has arrived.
    WaitUntil([&] { return !board.ActiveRows().empty(); }, 5);
    RunFor(0.5f);

    // The rows near the view exist, with the place's reward and change; a nickname is shown as it was written.
    EXPECT_LE(board.RowCount(), 19u);
    const auto first = FindFirst(board.ActiveRows(), [](const auto& row) { return row->Place() == 1; });
    ASSERT_TRUE(first);
    EXPECT_EQ(first->PlayerData().m_Nickname, "Rival <b>1</b>");
    EXPECT_TRUE(first->RewardButton()->GetSceneObject().IsActiveInHierarchy());
    EXPECT_NE(TextOf("Player"), "");
    EXPECT_NE(TextOf("Player/Line/Place").find('7'), std::string::npos);
    EXPECT_TRUE(Shows("Player/Line/Place")) << "the player's own place";
    EXPECT_EQ(TextOf("Player/Line/Score/Points"),
              Tools::NumberToShortSymbolString(Contest().GetReputationByCityID(kTarnwick), 6));
    // Each row's change: down by one, the same, up by one, as the server said.
    const auto change = [&](int place) {
        // Works only for a place whose row is near the view, since rows further off do not exist.
        const auto row = FindFirst(board.ActiveRows(), [&](const auto& row) { return row->Place() == place; });
        const SceneObject& object = row->GetSceneObject();
        const auto shown = [&](std::string_view part) { return object.FindDescendant(part)->IsActiveInHierarchy(); };
        // Puts the visible parts into one text, such as "down -1": the arrow, a space, then the
        // number if it is shown.
        return Format("{0}{1}{2} {3}", shown("Up") ? "up" : "", shown("Down") ? "down" : "",
                      shown("Same") ? "same" : "",
                      shown("Shift") ? object.FindDescendant("Shift")->GetComponent<UILabel>()->Text() : "");
    };
    // The made-up change is index % 3 - 1, so the first three places have -1, 0 and +1; for zero
    // the number is hidden.
    EXPECT_EQ(change(1), "down -1");
    EXPECT_EQ(change(2), "same ");
    EXPECT_EQ(change(3), "up +1");

    // Deep down the board, still no more than 19 rows.
    for (int tap = 0; tap < 12; ++tap)
        TapButton("ScrollDown");
    RunFor(1);
    // Shows that the list really moved, without which the row limit below would prove nothing new.
    EXPECT_GT(board.List()->CurrentIndex(), 5);
    EXPECT_LE(board.RowCount(), 19u);

    // Fresh, the board cannot be asked for again.
    EXPECT_EQ(board.RefreshState(), ReputationEventWindow::WindowRefreshState::CantRefresh);
    // Its button says what its countdown counts down to.
    EXPECT_FALSE(Shows("Refresh/Label"));
    EXPECT_TRUE(Shows("Refresh/Cooldown/Until") && Shows("Refresh/Cooldown/Time"));
    EXPECT_NE(TextOf("Refresh/Cooldown/Until"), "");
    // Counted before the tap on the locked button; the same count a second later means that the
    // tap asked for nothing.
    const int fetches = Server().Count(kFetches);
    TapButton("Refresh");
    RunFor(1);
    EXPECT_EQ(Server().Count(kFetches), fetches);
    // By now the lock has run out, and the button offers the refresh again.
    RunFor(30);
    EXPECT_EQ(board.RefreshState(), ReputationEventWindow::WindowRefreshState::CanRefresh);
    EXPECT_TRUE(Shows("Refresh/Label"));
    EXPECT_FALSE(Shows("Refresh/Cooldown"));
    TapButton("Refresh");
    WaitUntil([&] { return Server().Count(kFetches) > fetches; }, 5);

    // Last week's board, whose rewards come from its own table.
    TapButton("2-PastWeek");
    RunFor(1);
    EXPECT_EQ(board.State(), ReputationEventWindow::WindowState::PastWeek);
    EXPECT_FALSE(Shows("3-Friends"));
    // Neither arrow nor number is visible, so only the space between them remains.
    EXPECT_EQ(change(1), " ") << "last week's board shows no changes";
    const auto rows = board.ActiveRows();
    ASSERT_FALSE(rows.empty());
    // Place 1 of last week is another rival, the last row of the current board, yet the place
    // still has its reward.
    EXPECT_TRUE(FindFirst(rows, [](const auto& row) { return row->Place() == 1 && row->RewardButton(); }));

    // A place's reward, as its button shows it.
    TapButton("1-CurrentWeek");
    RunFor(1);
    const auto winner = FindFirst(board.ActiveRows(), [](const auto& row) { return row->Place() == 1; });
    ASSERT_TRUE(winner);
    Tap(winner->RewardButton());
    Window<UIReputationRevardInfoWindow>();
    EXPECT_NE(TextOf("Description").find('1'), std::string::npos);
}

// The rivals of the game's own server each show a portrait of their own, which the server serves by their network id.
TEST_F(ContestTest, EachRivalOnTheBoardShowsHisOwnPortrait)
{
    // No board is queued here, so the rows are those of the server itself: four rivals and the
    // player.
    ReputationEventWindow& board = OpenTheBoard();
    WaitUntil([&] { return board.ActiveRows().size() >= 5; }, 5);
    const Ref<WwwTextureController> pictures = GUIManager::Instance()->GetWwwTextureController();
    std::set<std::string> ids;
    std::set<const Texture*> shown;
    for (const Ref<ReputationEventItem>& row : board.ActiveRows())
    {
        const ReputationEventPlayerData& player = row->PlayerData();
        // The player's own row is left out; the counts at the end are of rivals only.
        if (player.m_UserID == PlayerProfileManager::UserId())
            continue;
        SCOPED_TRACE(player.m_Nickname);
        ASSERT_FALSE(player.m_FacebookUserID.empty());
        // The insertion fails on an id already seen, so two rivals with the same network id are
        // caught here.
        EXPECT_TRUE(ids.insert(player.m_FacebookUserID).second);
        // The controller is asked for the picture by the rival's own address, which gives the
        // texture that his row ought to show.
        const Ref<AsyncTexture> portrait = pictures->GetTexture(FacebookUser::GetPictureUrl(player.m_FacebookUserID));
        WaitUntil([&] { return portrait->GetTexture() != nullptr; }, 10);
        const Ref<Texture> texture =
            row->GetComponentInChildren<UIAsyncImage>()->GetComponent<UITexture>()->MainTexture();
        EXPECT_EQ(texture, portrait->GetTexture());
        shown.insert(texture.Get());
    }
    EXPECT_EQ(ids.size(), 4u) << "Tarnwick's four rivals";
    // Different ids alone would not do: the loaded textures have to be different ones too.
    EXPECT_EQ(shown.size(), ids.size());
}

// A rival's info button shows the profile that the game's own server holds for him: his level and his towns, and no
// level 0 of a profile that never came.
TEST_F(ContestTest, EachRivalsProfileShowsTheLevelThatTheServerHoldsForHim)
{
    // The expected levels are read from the server's own tables, not written down here.
    const Value tables = ValueAsset::Load(LocalServer::kTablesPath);
    ReputationEventWindow& board = OpenTheBoard();
    WaitUntil([&] { return board.ActiveRows().size() >= 5; }, 5);
    std::set<std::string> levels;
    for (const Ref<ReputationEventItem>& row : board.ActiveRows())
    {
        // A copy, so the rival's data stays at hand while the profile window covers the board and
        // the row may change.
        const ReputationEventPlayerData player = row->PlayerData();
        if (player.m_UserID == PlayerProfileManager::UserId())
            continue;
        SCOPED_TRACE(player.m_Nickname);
        const List& rivals = tables["contest_rivals"].AsList();
        // The row and the table are matched by user id, as a nickname is only what is shown.
        const auto rival = std::ranges::find_if(
            rivals, [&](const Value& entry) { return entry["user_id"] == Value(player.m_UserID); });
        ASSERT_NE(rival, rivals.end());
        Tap(row->InfoButton());
        Window<UIPlayerProfileWindow>();
        // The name and level are compared only once the loading panel has gone, when the server's
        // profile has come.
        WaitUntil([] { return !Shows("Loading"); }, 5);
        EXPECT_EQ(TextOf("Header/Name"), player.m_Nickname);
        EXPECT_EQ(TextOf("Header/Level/Number"), ToText((*rival)["level"].AsInteger()));
        levels.insert(TextOf("Header/Level/Number"));
        TapButton("3-Cities");
        EXPECT_FALSE(Window().GetComponentsInChildren<UIPlayerProfileCityItem>().empty());
        TapButton("Close");
        // The board has to be in front again before the next row's button is tapped.
        Window<ReputationEventWindow>("UIReputationEventWindow");
    }
    EXPECT_EQ(levels.size(), 4u) << "Tarnwick's four rivals, each of his own level";
}

TEST_F(ContestTest, AtTheWeeksEndTheShieldComesAndEachRewardPaysOnce)
{
    // A week's points, and then the week is over.
    CityScreenManager::Instance()->GetCity(kTarnwick)->AddReputation(25);
    WaitUntil([this] { return Server().Count(kSaves) > 0 && Contest().GetReputationByCityID(kTarnwick) >= 25; }, 35);
    // Seven days of 86400 seconds put the server's clock into the next week, which ends the
    // contest.
    Server().secondsAhead += 7 * 86400;
    // A second reward, for another town, makes two windows due from one shield.
    Server().Grant(Reward(10502, 2, 70));
    TapTheRewardShield();
    UIHUDShieldPanel::Current()->GetView(Contest())->OnShieldClicked(); // a second tap, quickly

    // One window for each reward, each shown once: accepted, and closed, which takes it too.
    const int silver = Silver(), experience = Player().Experience(), level = Player().PlayerLevel();
    Tap(Window<UIReputationRewardWindow>().AcceptButton());
    RunFor(2);
    // The second reward's window follows by itself once the first has been accepted.
    Window<UIReputationRewardWindow>();
    TapButton("Close");
    RunFor(3);
    // Neither open nor waiting in the queue, so the extra click on the shield has added no third
    // window.
    EXPECT_FALSE(WindowsManager::Instance()->IsWindowExistsOrEqueued("UIReputationRewardWindow"));
    EXPECT_TRUE(Contest().PendingServerRewards().empty());
    EXPECT_FALSE(UIHUDShieldPanel::Current()->GetView(Contest()));
    // Tarnwick's fifth place pays 1000 silver and 80 experience, the other town's second 70 silver; the experience
    // may bring a level, which pays its own.
    int levels = 0;
    // Adds the silver of every level gained: from level 5 to 7 it would be that of levels 6 and 7,
    // and without a new level it stays zero.
    for (int reached = level + 1; reached <= Player().PlayerLevel(); ++reached)
        levels += Player().FindPlayerLevelDataForLevel(reached)->m_rewardGameMoney;
    EXPECT_EQ(Player().Experience(), experience + 80);
    EXPECT_EQ(Silver(), silver + 1000 + 70 + levels);
    CloseWindows();

    // The game hears of the new week at its next fetch.
    const int fetches = Server().Count(kFetches);
    // Expiring only marks the data as old; reading a town's data is what makes the game fetch
    // again, so the result is not needed.
    Contest().ExpireAllData();
    (void)Contest().GetPlayerDataByCityID(kTarnwick);
    WaitUntil([&] { return Server().Count(kFetches) > fetches; }, 5);
    RunFor(1);
    // The change of week is reported as an error, which is expected here and must not fail the
    // test.
    ExpectError("RESET_WEEK");

    // Escape only closes: nothing flies, nothing is paid, and the reward waits on its shield.
    Server().Grant(Reward(kTarnwick, 1, 300));
    TapTheRewardShield();
    Window<UIReputationRewardWindow>();
    const int before = Silver();
    // Counted before Escape, so that items already in flight are not taken for new ones.
    const std::size_t flights = Scenes::FindAll<UIFlyItemView>().size();
    PressEscape();
    RunFor(0.5f);
    // Looked at after half a second, while items set flying by the closing would still be on their
    // way; the silver is read later, when a payment would have arrived.
    EXPECT_EQ(Scenes::FindAll<UIFlyItemView>().size(), flights);
    RunFor(1.5f);
    EXPECT_EQ(Silver(), before);
    EXPECT_EQ(Contest().PendingServerRewards().size(), 1u);
    EXPECT_TRUE(UIHUDShieldPanel::Current()->GetView(Contest()));
}

TEST_F(ContestTest, AnEventMapsTownsShowNoLeaderAndFetchNoBoards)
{
    ReachLevel(8);
    const Ref<Location> race = LocationManager::Instance()->FindLocation(kMeadowRun);
    // The race has a price, so the player is given just what it takes.
    GiveWhatItCosts(race->GetStartPrice());
    LocationManager::Instance()->StartLocation(kMeadowRun);
    // The new map's number changes first and its level may still be loading, so both are waited
    // for.
    WaitUntil([] { return GameManager::LocationItemId() == kMeadowRun; }, 10);
    WaitForLevel();
    // Taken once the event map stands, so that fetches made on the way there do not count.
    const int fetches = Server().Count(kFetches);

    const auto& towns = CityScreenManager::Instance()->Cities();
    ASSERT_FALSE(towns.empty());
    GameManager::Instance()->ShowCityScreen(towns.front()->GetCityLogic()->GetComponent<CityMapSprite>());
    RunFor(3);
    // On the home map, opening a town can bring a fetch; here three seconds pass and the count is
    // unchanged.
    EXPECT_EQ(Server().Count(kFetches), fetches);
}

TEST_F(ContestTest, AContestRewardShowsItsTownsCardAndEachPartOnItsOwnIcon)
{
    // Only 100 silver against a reward of 5000: if the window took the reward for a price, the
    // icon would show a lack.
    SetMoney(100, Gold());
    const auto reward = Make<ServerPendingRewardReputationLeaderboard>(
        1, Pay{.m_GameMoney = 5000, .m_Items = {{10202, 1}, {3282, 2}}},
        ServerPendingRewardReputationLeaderboard::Metadata{kTarnwick, 2});
    Contest().RegisterPendingReward(reward);
    // Clears the screen after the reward is registered, so the window opened next is the only one.
    CloseWindows();
    UIReputationRewardWindow& window =
        OpenWindow<UIReputationRewardWindow>("UIReputationRewardWindow", Make<UIReputationRewardWindowContext>(reward));

    // The town's card, in full colour and without level or quarters.
    const auto card = window.GetComponentInChildren<UIPlayerProfileCityItem>();
    ASSERT_TRUE(card);
    EXPECT_EQ(card->CityItemId(), kTarnwick);
    EXPECT_EQ(TextOf("CityPlace"), Tarnwick().ItemData()->Name());
    // White means no tint, unlike the half-transparent card of a town that is not open.
    for (const auto& sprite : card->GetComponentsInChildren<Sprite>())
        EXPECT_EQ(sprite->GetColor(), Colors::kWhite);
    EXPECT_FALSE(Shows("Share")) << "the sharing switch hides itself";

    // A single item on its picture alone; more silver than the player holds is no lack in a reward.
    const auto icons = window.GetComponentsInChildren<UIResourceItem>();
    // One icon for the silver and one for each of the two items; the silver comes first.
    ASSERT_EQ(icons.size(), 3u);
    EXPECT_TRUE(icons[0]->GetSceneObject().FindDescendant("Amount")->IsActiveInHierarchy());
    EXPECT_FALSE(icons[0]->EnableLack());
    const auto single = FindFirst(icons, [](const auto& icon) { return icon->ItemId() == 10202; });
    ASSERT_TRUE(single);
    // An amount of 1 is not written out, while the pair below shows its 2.
    EXPECT_FALSE(single->GetSceneObject().FindDescendant("Amount")->IsActiveInHierarchy());
    const auto pair = FindFirst(icons, [](const auto& icon) { return icon->ItemId() == 3282; });
    ASSERT_TRUE(pair);
    EXPECT_TRUE(pair->GetSceneObject().FindDescendant("Amount")->IsActiveInHierarchy());

    // Nor in what a place would pay.
    ReputationEventRevardData place{.m_Place = 3, .m_MoneyGame = 5000};
    // The purse still holds 100 silver, so these 5000 too would appear as a lack if they were
    // checked against it.
    place.m_Items[10202] = 1;
    OpenWindow<UIReputationRevardInfoWindow>("UIReputationRevardInfoWindow", place);
    for (const auto& icon : Window<UIReputationRevardInfoWindow>().GetComponentsInChildren<UIResourceItem>())
        EXPECT_FALSE(icon->EnableLack());
}

TEST_F(ContestTest, AProfilesTownThatIsNotOpenShowsOnlyItsNameAndFadedPictureAndSortsLast)
{
    const auto original =
        DynamicContentProvider::Load<SceneObject>("Prefabs/GUI/Windows/PlayerProfile/UIPlayerProfileCityItem");
    ASSERT_TRUE(original);
    // Both cards are copies of one prefab, so the differences below come from the data alone.
    const auto open = Instantiate(original)->GetComponent<UIPlayerProfileCityItem>();
    const auto closed = Instantiate(original)->GetComponent<UIPlayerProfileCityItem>();
    open->Initialize({.CityItemId = kTarnwick, .CityLevel = 3, .QuarterAmount = 4, .IsBuilded = true});
    // Only the id is given; the rest keeps its defaults, which make this a town that is not open.
    closed->Initialize({.CityItemId = kTarnwick});
    Frames(1);

    EXPECT_TRUE(open->GetSceneObject().FindDescendant("Badge")->IsActiveInHierarchy());
    EXPECT_EQ(open->GetSceneObject().FindDescendant("Number")->GetComponent<UILabel>()->Text(), "3");
    EXPECT_EQ(open->GetSceneObject().FindDescendant("Quarters")->GetComponent<UILabel>()->Text(),
              LocMan::GetStrFormat("quarter_amount_label", 4));
    EXPECT_FALSE(closed->GetSceneObject().FindDescendant("Badge")->IsActiveInHierarchy());
    EXPECT_FALSE(closed->GetSceneObject().FindDescendant("Number")->IsActiveInHierarchy());
    EXPECT_FALSE(closed->GetSceneObject().FindDescendant("Quarters")->IsActiveInHierarchy());
    for (const auto& sprite : closed->GetComponentsInChildren<Sprite>())
        EXPECT_EQ(sprite->GetColor(), (Color{1, 1, 1, 0.5f}));
    // The order in the list goes by object name, so the closed town's "1_" puts it after the open
    // one.
    EXPECT_LT(open->GetSceneObject().Name(), closed->GetSceneObject().Name());
    EXPECT_EQ(closed->GetSceneObject().Name().substr(0, 2), "1_");
}

// The layouts

// A player whom no network names yet, with no reputation, still finds himself at the foot of the board, by the name of
// his own profile.
TEST_F(PlayTest, ANewPlayerSeesHimselfOnTheContestsBoard)
{
    // The plain fixture is used, as the contest's own would sign the player in to the game
    // service.
    UseGameServer();
    StartPlaying();
    // The user id is needed as well, because the player's row is found by it below.
    WaitUntil([] { return Contest().IsInitialized() && !PlayerProfileManager::UserId().empty(); });
    RunFor(6);
    CloseWindows();
    GameManager::Instance()->ShowCityScreen(Tarnwick().GetComponent<CityMapSprite>());
    RunFor(1.5f);
    TapButton("Contest");
    ReputationEventWindow& board = Window<ReputationEventWindow>("UIReputationEventWindow");
    // Four rivals and the player make five rows, so with a score of 0 he is fifth.
    WaitUntil([&] { return board.ActiveRows().size() >= 5; }, 5);
    const auto own = FindFirst(board.ActiveRows(), [](const Ref<ReputationEventItem>& row) {
        return row->PlayerData().m_UserID == PlayerProfileManager::UserId();
    });
    ASSERT_TRUE(own);
    EXPECT_EQ(own->Place(), 5);
    EXPECT_EQ(own->PlayerData().m_Score, 0);
    EXPECT_EQ(own->PlayerData().m_Nickname, LocMan::GetStr("player_profile_own_name"));
}

TEST_P(LayoutTest, UIReputationRewardWindow)
{
    // Silver, gold, an item and experience together, so the layout is checked with every kind of
    // pay that the tests here use.
    const auto reward = Make<ServerPendingRewardReputationLeaderboard>(
        1, Pay{.m_GameMoney = 5000, .m_RealMoney = 25, .m_Items = {{10202, 1}}, .m_Experience = 400},
        ServerPendingRewardReputationLeaderboard::Metadata{kTarnwick, 1});
    Contest().RegisterPendingReward(reward);
    CloseWindows();
    OpenWindow("UIReputationRewardWindow", Make<UIReputationRewardWindowContext>(reward));
    CheckLayout();
}

TEST_P(LayoutTest, UIReputationRevardInfoWindow)
{
    // A place within the ten and a level range, with the item added afterwards, fill the window's
    // parts at once.
    ReputationEventRevardData reward{.m_Place = 5, .m_MinLevel = 4, .m_MaxLevel = 10, .m_MoneyGame = 1000, .m_Exp = 80};
    reward.m_Items[3282] = 5;
    OpenWindow("UIReputationRevardInfoWindow", reward);
    CheckLayout();
}

TEST_P(LayoutTest, UIReputationEventWindow)
{
    UseGameServer();
    m_Platform.android.SignInToGameService("g-contest", "Ada Lovelace");
    RestartAfter();
    CloseWindows();
    WaitUntil([] { return Contest().IsInitialized(); });
    // Queued before the window opens, so the layout always has the same 30 rows, with the player
    // at place 3.
    m_Server->AnswerNext(kFetches, Board(30, 3));
    Contest().ExpireAllData();
    OpenWindow("UIReputationEventWindow", Ref(&Tarnwick()), true);
    RunFor(1);
    // Two pictures from one window, each with its own name; the tap between them changes to last
    // week's board.
    CheckLayout("current");
    TapButton("2-PastWeek");
    CheckLayout("past");
}

TEST_F(ContestTest, ARivalsRowOpensHisProfileThatFillsWhenTheServerSendsIt)
{
    // A number that stands for an engine and a town which the game does not have.
    static constexpr int kUnknown = 424242;
    // One of the player's own engines, which every new player has.
    const int kEngine = Make<LocalPlayerProfile>()->GetTransport().at(0).TransportItemId;
    // The rival at the second place has uploaded a profile; the one at the third has none.
    const Dictionary record{
        {"player_name", "Rival 2"},
        {"facebook_id", ""},
        {"player_level", 40},
        {"social_network_type", 0},
        {"resource_productivity",
         List{Dictionary{{"resource_id", 99}, {"productivity", 120}, {"trend", 1}, {"production_amount", 3}}}},
        // An engine with more stars than it has, and an engine and a town that this game does not know.
        {"transport", List{Dictionary{{"transport_id", kEngine}, {"amount", 2}, {"level", 99}},
                           Dictionary{{"transport_id", kUnknown}, {"amount", 1}}}},
        {"cities",
         List{Dictionary{{"city_item_id", kTarnwick}, {"city_level", 4}, {"is_builded", 1}, {"quarter_amount", 12}},
              Dictionary{{"city_item_id", kUnknown}, {"city_level", 2}, {"is_builded", 1}, {"quarter_amount", 3}}}}};
    // "r-1" is the id that the made-up board gives to place 2. The profile is stored as the server
    // keeps it: JSON, compressed, then Base64. No account is added for "r-2" at place 3.
    Server().Change([&](ServerState& state) {
        state.accounts.push_back(Account{
            .userId = "r-1", .authKey = "rival", .publicProfile = Base64::Encode(Gzip::Compress(Json::Write(record)))});
    });
    // The player takes the last of the five places, which leaves places 2 and 3 to the rivals that
    // the test opens.
    AnswerWithBoard(5, 5);
    ReputationEventWindow& board = OpenTheBoard();
    WaitUntil([&] { return board.ActiveRows().size() >= 5; }, 5);
    const auto rowAt = [&](int place) {
        return FindFirst(board.ActiveRows(), [&](const auto& row) { return row->Place() == place; });
    };

    // The answer is held back, so the window can be seen while it still waits; Release lets it
    // through.
    Server().Hold("user.load_public_profile");
    Tap(rowAt(2)->InfoButton());
    Window<UIPlayerProfileWindow>();
    EXPECT_TRUE(Shows("Loading"));
    EXPECT_FALSE(Shows("ButtonsGrid"));
    EXPECT_FALSE(Shows("Resources"));
    EXPECT_EQ(TextOf("Header/Name"), "Rival <b>2</b>") << "the board's name until the profile comes";
    Server().Release();
    WaitUntil([] { return !Shows("Loading"); }, 5);
    // Only the tapped rival was asked for.
    EXPECT_EQ(Server().LastBody("user.load_public_profile")["user_list"], List{"r-1"});
    EXPECT_EQ(TextOf("Header/Name"), "Rival 2");
    EXPECT_EQ(TextOf("Header/Level/Number"), "40");
    EXPECT_TRUE(Shows("ButtonsGrid"));
    ASSERT_TRUE(Shows("Resources"));
    EXPECT_NE(TextOf("Resources/List/Rows").find("120"), std::string::npos);
    TapButton("2-Transport");
    const auto engines = Window().GetComponentsInChildren<UIPlayerProfileTransportItem>();
    // The unknown engine keeps a row of its own, named "999", whereas an unknown town gets none.
    ASSERT_EQ(engines.size(), 2U);
    const auto known = FindFirst(engines, [](const auto& row) { return row->GetSceneObject().Name() != "999"; });
    ASSERT_TRUE(known);
    // A level of 99 is cut to the most stars the engine can have.
    EXPECT_EQ(known->Rating()->Value, known->Rating()->MaxValue);
    EXPECT_EQ(known->AmountLabel()->Text(), "2");
    TapButton("3-Cities");
    EXPECT_EQ(Window().GetComponentsInChildren<UIPlayerProfileCityItem>().size(), 1U) << "the unknown town is left out";
    EXPECT_NE(TextOf("Cities/List/Rows").find("12"), std::string::npos);
    TapButton("Close");

    // Without a profile on the server, the loading panel stays until the player closes the window.
    Tap(rowAt(3)->InfoButton());
    Window<UIPlayerProfileWindow>();
    RunFor(3);
    EXPECT_TRUE(Shows("Loading"));
    EXPECT_FALSE(Shows("ButtonsGrid"));
    TapButton("Close");

    // Closed while the profile is on its way, the window hears nothing of it.
    Server().Hold("user.load_public_profile");
    Tap(rowAt(2)->InfoButton());
    Window<UIPlayerProfileWindow>();
    TapButton("Close");
    Server().Release();
    RunFor(2);
    // The answer arrives after the closing; the profile window must not come back, and the board
    // stays in front.
    EXPECT_TRUE(IsOnTop("UIReputationEventWindow"));
}
