/*
 * Holds the shipped server tables against the item catalogue, the texts and the pictures that the
 * game loads, so that a slip in the data fails here. The fixture loads the tables once per test.
 * The tests then feed them to the server's own commands with a made-up state and time, and parse
 * the answers with the game's classes, so both ends of the exchange are exercised.
 */
#include "base/Base64.h"
#include "base/Convert.h"
#include "base/Gzip.h"
#include "base/Json.h"
#include "engine/assets/Assets.h"
#include "engine/assets/ValueAsset.h"
#include "engine/render/Texture.h"
#include "game/content/LocMan.h"
#include "game/core/rewards/ServerPendingReward.h"
#include "game/economy/ItemManager.h"
#include "game/economy/items/CityItems.h"
#include "game/economy/items/ResourceItem.h"
#include "game/shop/offers/NewOffer.h"
#include "game/shop/offers/NewOfferManager.h"
#include "server/Commands.h"
#include "server/FriendsNetwork.h"
#include "server/LocalServer.h"
#include "support/EngineTest.h"

#include <set>

class ShippedTablesTest : public EngineTest
{
protected:
    ShippedTablesTest()
    {
        UsePackage();
        m_Tables = ValueAsset::Load(LocalServer::kTablesPath);
    }

    Value m_Tables;
};

TEST_F(ShippedTablesTest, TheCalendarFitsItsWindow)
{
    ServerState state;
    Account account;
    // The command leaves its result in the account rather than returning it here, so the calendar
    // is read back from the first pending reward.
    Commands::DailyBonus({Value(), kSecondsPerDay, m_Tables, state, &account});
    const auto bonus = ServerPendingRewardParser::Parse(account.pendingRewards.at(0).AsDictionary());
    const std::vector<DailyReward> days = bonus.As<ServerPendingRewardDailyBonus>()->Meta().DailyRewards;

    EXPECT_EQ(days.size(), 30u);
    EXPECT_EQ(std::ranges::count(days, true, &DailyReward::m_Special), 5);
    for (const auto& [number, special, pay] : days)
    {
        // Each comparison counts as 0 or 1 and the items by their number, so the sum is 1 only for
        // a day with a single kind of pay. Money of one kind plus one item gives 2 and fails, and
        // so does an empty day with 0.
        EXPECT_EQ((pay.m_GameMoney > 0) + (pay.m_RealMoney > 0) + (pay.m_Experience > 0) + pay.m_Items.size(), 1u)
            << number;
        for (const ItemPrice& item : pay.m_Items)
            EXPECT_TRUE(item.m_Amount > 0 && FindItem<BaseItem>(item.m_ItemId)) << number;
    }
}

TEST_F(ShippedTablesTest, CitiesWantResourcesOfTheCatalogue)
{
    // An empty or absent list would let the loop below pass without checking a single row.
    ASSERT_FALSE(m_Tables["wanted_resources"].AsList().empty());
    for (const Value& row : m_Tables["wanted_resources"].AsList())
    {
        EXPECT_TRUE(FindItem<CityItem>(row["city"].AsInteger()));
        for (const Value& resource : row["resources"].AsList())
            EXPECT_TRUE(FindItem<ResourceItem>(resource.AsInteger()));
    }
}

// A launch opens a window by itself for each offer of its first list, so a day sells one at most. A player of the last
// level meets every kind of offer in a cycle, and one below the sixth none at all.
TEST_F(ShippedTablesTest, TheOffersOfACycleShowEveryKindOnceAndOneADayFromLevelSix)
{
    const auto premium = [](const ItemPrice& reward) {
        return std::ranges::count(NewOfferManager::GOLD_TRANSPORT_IDS, reward.m_ItemId) > 0;
    };
    // Builds a new state and account for every question, so the answer depends on the day and the
    // level alone and not on what was asked before.
    const auto sold = [&](int day, int level) {
        ServerState state;
        Account account;
        // Noon.
        const std::int64_t now = (20000 + day) * kSecondsPerDay + kSecondsPerDay / 2;
        const Value request(Dictionary{{"state", Dictionary{{"level", level}}}});
        return GetList(Commands::StoreEvents({request, now, m_Tables, state, &account}), "store_event");
    };
    std::map<int, std::set<int>> goldById;
    std::set<std::string> kinds;
    // Two cycles let an offer come round again, so that goldById can gather more than one price
    // for the same id.
    for (int day = 0; day < 2 * m_Tables["offer_days"].AsInteger(); ++day)
    {
        EXPECT_TRUE(sold(day, 5).empty()) << "day " << day;
        const List offers = sold(day, 30);
        int windows = 0;
        for (const Value& entry : offers)
        {
            // The assertion stands before the parse, so an entry with neither items nor the
            // laboratory mark ends the test with its JSON in the message.
            ASSERT_TRUE(entry["items"].IfDictionary() || entry["promo_laboratory"] == 1) << Json::Write(entry);
            const Ptr<NewOffer> offer = NewOffer::Parse(entry.AsDictionary());
            const int id = offer->Id();
            EXPECT_TRUE(LocMan::IsDefined(offer->NameKey()) && LocMan::IsDefined(offer->DescKey())) << id;
            // At most one currency may carry a price. No price at all passes too, with a sum of 0.
            EXPECT_LE((offer->InGamePriceSilver() > 0) + (offer->InGamePriceGold() > 0), 1) << id;
            // A remaining time of 0 is allowed and means that the offer has no timer; a timer that
            // runs must not be under the threshold.
            EXPECT_FALSE(offer->RemainTime() > 0 && offer->RemainTime() < NewOfferManager::TIMER_OFFER_THRESHOLD) << id;
            // An offer without a timer has to be limited by amount instead: at least 10 pieces at
            // the start, at least 10 left, and a price in silver.
            EXPECT_TRUE(offer->RemainTime() > 0 ||
                        (offer->OriginalAmount() >= 10 && offer->RemainingAmount() >= 10 && offer->InGamePriceSilver()))
                << id;
            for (const ItemPrice& reward : offer->RewardItems())
                EXPECT_TRUE(reward.m_Amount > 0 && FindItem<BaseItem>(reward.m_ItemId)) << id;
            goldById[id].insert(offer->InGamePriceGold());
            // Adds 1 for each offer that is not the laboratory's promotion, which therefore does
            // not count towards the one window a day checked below.
            windows += !offer->IsLaboratoryPromoOffer();

            const auto& rewards = offer->RewardItems();
            // Stays null without rewards or when the catalogue lacks the item, hence the test of
            // the pointer before its price is read.
            const BaseItem* first = rewards.empty() ? nullptr : FindItem<BaseItem>(rewards[0].m_ItemId);
            if (id == NewOfferManager::CHRISMAS_OFFER || id == NewOfferManager::AIR_TRANSPORT_OFFER)
                EXPECT_TRUE(std::ranges::none_of(rewards, premium)) << id;
            // The order of the cases matters, as the first that fits wins: a premium transport
            // sold for gold below its catalogue price counts as premium, not as a bargain. An
            // offer that fits no case adds no kind.
            if (offer->IsLaboratoryPromoOffer())
                kinds.insert("laboratory");
            else if (std::ranges::any_of(rewards, premium))
                kinds.insert(rewards.size() == 1 ? "premium alone" : "premium and more");
            else if (offer->InGamePriceGold() > 0 && first && offer->InGamePriceGold() < first->m_priceReal)
                kinds.insert("gold below the catalogue");
            else if (offer->OriginalAmount() > 0)
                kinds.insert("silver by amount");
        }
        EXPECT_EQ(windows, 1) << "day " << day;
    }
    // Comparing whole sets demands that each of the five kinds turned up at least once in the two
    // cycles.
    EXPECT_EQ(kinds, (std::set<std::string>{"laboratory", "premium alone", "premium and more",
                                            "gold below the catalogue", "silver by amount"}));
    EXPECT_TRUE(goldById.contains(NewOfferManager::CHRISMAS_OFFER) &&
                goldById.contains(NewOfferManager::AIR_TRANSPORT_OFFER));
    EXPECT_TRUE(std::ranges::any_of(goldById, [](const auto& entry) { return entry.second.size() > 1; }))
        << "one offer changes its price under the same id";
}

TEST_F(ShippedTablesTest, TheFriendsHaveTheirPortraitsAndProfilesAndSendADaysRequests)
{
    const List& friends = m_Tables["network_friends"].AsList();
    const List& rivals = m_Tables["contest_rivals"].AsList();
    std::set<std::string> ids, userIds, portraits;
    int withTheGame = 0, onIos = 0;
    // Each friend and each rival of the contest has a portrait of his own and a public profile of his level, under ids
    // of the network and of the server that nobody else has.
    const auto checkPerson = [&](const Value& row, const std::string& id) {
        // Puts the id into each failure message of this person. A failed ASSERT below leaves just
        // this lambda, so the people after him are still checked.
        SCOPED_TRACE(id);
        // The second member of the result is false for a duplicate. The sets are shared by both
        // tables, so a rival who repeats a friend's id fails as well.
        EXPECT_TRUE(ids.insert(id).second);
        EXPECT_TRUE(userIds.insert(row["user_id"].AsText()).second);
        const std::optional<std::string> portrait = FriendsNetwork::PortraitOf(m_Tables, id);
        ASSERT_TRUE(portrait);
        EXPECT_TRUE(portraits.insert(*portrait).second) << *portrait;
        EXPECT_TRUE(Assets::Load<Texture>(std::string(LocalServer::kPicturesPath) + *portrait));
        const std::optional<std::string> profile = FriendsNetwork::PublicProfile(m_Tables, row["user_id"].AsText());
        ASSERT_TRUE(profile);
        // The profile is JSON, gzipped and then written as Base64, so it is unpacked in the
        // reverse order.
        EXPECT_EQ(Json::Parse(Gzip::Decompress(Base64::Decode(*profile)))["player_level"], row["level"]);
        EXPECT_GE(row["level"].AsInteger(), 1);
        // Each entry of these three lists is itself a list, with the id of the item in first
        // place.
        for (const Value& city : row["cities"].AsList())
            EXPECT_TRUE(FindItem<CityItem>(city.AsList().at(0).AsInteger()));
        for (const Value& engine : row["transport"].AsList())
            EXPECT_TRUE(FindItem<BaseItem>(engine.AsList().at(0).AsInteger()));
        for (const Value& resource : row["resources"].AsList())
            EXPECT_TRUE(FindItem<ResourceItem>(resource.AsList().at(0).AsInteger()));
    };
    for (const Value& row : friends)
    {
        // The two tables keep the network id under different keys, "id" for friends and
        // "network_id" for rivals, so the caller passes it in.
        checkPerson(row, row["id"].AsText());
        withTheGame += row["game"].AsBool();
        onIos += row["os"] == Value("iOS");
    }
    for (const Value& rival : rivals)
        checkPerson(rival, rival["network_id"].AsText());
    EXPECT_EQ(friends.size(), 20u);
    EXPECT_EQ(ids.size(), friends.size() + rivals.size());
    EXPECT_EQ(withTheGame, 12);
    EXPECT_GT(onIos, 0);
    EXPECT_TRUE(FindItem<BaseItem>(m_Tables["network_gift_item"].AsInteger()));
    // A deed in the game can only come from a friend who plays it, so his row must have the "game"
    // flag set.
    for (const Value& deed : m_Tables["network_deeds"].AsList())
        EXPECT_EQ(FriendsNetwork::FindFriend(m_Tables, deed["friend"].AsText())->AsDictionary().Get("game"), true);

    // Over the first day after joining.
    ServerState state;
    state.accounts.push_back({"u", "k"});
    const auto call = [&](std::int64_t now, Dictionary body) {
        return FriendsNetwork::Answer({body, now, m_Tables, state, &state.accounts[0]});
    };
    constexpr std::int64_t kJoined = 1'900'000'000;
    // Logging in comes first and fixes the moment from which the day below is measured.
    call(kJoined, {{"operation", "LogInWithReadPermissions"}});
    // One second short of a full day, so a request due exactly a day after the log-in stays out of
    // the counts.
    const Value listed = call(kJoined + kSecondsPerDay - 1,
                              {{"operation", "StartGraphRequest"}, {"path", "me/apprequests"}, {"method", "GET"}});
    std::map<std::string, int> kinds;
    // Each request carries its type inside a Base64 text of JSON, so it is decoded before it is
    // counted. The expected total is 4 + 12 + 2 = 18.
    for (const Value& request : listed["data"]["result"]["data"].AsList())
        ++kinds[Json::Parse(Base64::Decode(request["data"].AsText()))["type"].AsText()];
    EXPECT_EQ(kinds, (std::map<std::string, int>{{"ask", 4}, {"gift", 12}, {"mine", 2}}));
}
