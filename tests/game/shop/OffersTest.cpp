/*
 * Follows shop offers from the server's Json to the purchase. Offers built from one base form are
 * read by UpdateOffersCommand, handed to ProcessServerOffers, which merges them into the manager's
 * list, and bought through ApplyOffer, which takes only what is still listed. The fixture lets the
 * manager's own first refresh finish before a test puts in its list, as that answer would
 * otherwise arrive in the middle. The later tests cover what holds a refresh back, what sets one
 * off and which windows the first list queues.
 */
#include "base/Json.h"
#include "game/common/GameError.h"
#include "game/core/player/PlayerProfileManager.h"
#include "game/economy/items/ResourceItem.h"
#include "game/gui/windows/WindowsManager.h"
#include "game/locations/LocationManager.h"
#include "game/shop/offers/NewOffer.h"
#include "game/shop/offers/NewOfferManager.h"
#include "game/shop/offers/OfferSale.h"
#include "support/OnlineGameTest.h"

using testing::ElementsAre;

namespace
{
// Has to stay equal to the "301" that OfferJson writes as text in its items, or the stock checks
// would look at a different item than the one given.
constexpr int kCoal = 301;

/// An offer's wire form: a timed offer of a day for 20 gold that gives two of kCoal, with the fields given overriding.
std::string OfferJson(std::string_view fields = {})
{
    Value offer = Json::Parse(R"({"id": 12, "money_game": 0, "money_real": 20, "left_time": 86400,
        "name_key": "offer_name_12", "items": {"301": 2}})");
    // The caller passes the inside of an object without its braces, such as "id": 13, and several
    // fields are parted by commas.
    const Value changes = Json::Parse("{" + std::string(fields) + "}");
    // Replaces whole top-level values and does not merge them: "items": {} leaves an offer without
    // rewards instead of keeping the two of kCoal.
    for (const auto& [key, value] : changes.AsDictionary())
        offer.AsDictionary()[key] = value;
    return Json::Write(offer);
}

class OffersTest : public OnlineGameTest
{
protected:
    OffersTest() { AddItem<ResourceItem>(kCoal); }

    void SetUp() override
    {
        StartOnline();
        // The manager's own first refresh, which finds no offers.
        WaitUntil([this] { return m_Server.Count("game.store_events") > 0; });
        // The count above rises with the request; its answer must also be worked off before a test
        // sets up a list of its own.
        WaitForCommands();
    }

    static NewOfferManager& Offers() { return *NewOfferManager::Instance(); }
    static const PlayerProfileManager& Profile() { return *PlayerProfileManager::Instance(); }

    /// What the server would send, read as the refresh reads it.
    std::vector<Ptr<NewOffer>> Read(const std::vector<std::string>& offers)
    {
        std::string list;
        for (const std::string& offer : offers)
            list += (list.empty() ? "" : ",") + offer;
        // Success is expected even when single entries are bad, because a bad entry is skipped
        // without failing the command. The offers are returned to the caller, who passes them to
        // ProcessServerOffers where a list is needed.
        const auto command = Answered<UpdateOffersCommand>(R"({"status": 100, "store_event": [)" + list + "]}");
        EXPECT_TRUE(command->Succeeded());
        return command->NewOffers();
    }
};
} // namespace

TEST_F(OffersTest, AnOfferIsReadWithItsDefaultsAndItsRewardsInOrder)
{
    // The first offer mixes the forms a value may take: a price as text gives 300, a null price
    // gives 0, and a close_on_execute of 2 still counts as set. Two of its four rewards are
    // unreadable and drop out without taking the offer along.
    const auto offers = Read({R"({"id": 7, "money_game": "300", "money_real": null, "close_on_execute": 2,
        "promo_laboratory": 0, "left_time": 90, "end_time": 5000000000, "event_tag": "-40%",
        "items": {"3095": 1, "1400": "5", "x": 3, "12": [1]}})",
                              OfferJson(R"("items": [{"301": 2}])")});
    ExpectError("(in reward x)");
    ExpectError("(in reward 12)");
    ASSERT_EQ(offers.size(), 2u);
    const NewOffer& first = *offers[0];
    EXPECT_EQ(std::tuple(first.Id(), first.InGamePriceSilver(), first.InGamePriceGold()), std::tuple(7, 300, 0));
    EXPECT_EQ(std::tuple(first.OriginalAmount(), first.RemainingAmount(), first.LocationItemId()), std::tuple(0, 0, 0));
    EXPECT_TRUE(first.Disposable());
    EXPECT_FALSE(first.IsLaboratoryPromoOffer());
    // Larger than a 32-bit integer can hold (2147483647), so the time must stay 64 bits wide. It
    // is end_time as sent, not a time worked out from the left_time of 90.
    EXPECT_EQ(first.ExpireTime(), 5000000000);
    EXPECT_EQ(first.TagText(), "-40%");
    // The order is that of the Json, not of the ids: 3095 stays ahead of 1400.
    EXPECT_THAT(first.RewardItems(), ElementsAre(ItemPrice{3095, 1}, ItemPrice{1400, 5}));
    // The second offer sends its items as a list instead of an object; it is kept, but without
    // rewards.
    EXPECT_TRUE(offers[1]->RewardItems().empty());
}

TEST_F(OffersTest, AnUnreadableEntryIsSkippedAndLogged)
{
    const auto offers = Read({R"({"id": 1, "money_game": 5})", "4", R"({"id": "x", "money_game": 0, "money_real": 1})",
                              OfferJson(R"("left_count": "many")")});
    ExpectError("money_real");
    ExpectError("Offer entry is no object");
    ExpectError("(in left_count)");
    ExpectError("Text does not convert");
    ASSERT_EQ(offers.size(), 1u);
    // The survivor is the last entry: an unreadable left_count is logged and read as 0, whereas a
    // missing price or an unreadable id costs the whole entry.
    EXPECT_EQ(offers[0]->RemainingAmount(), 0);
}

TEST_F(OffersTest, AStatusOtherThan100ReadsNoList)
{
    // The first payload holds a perfectly readable offer, which the status 101 must keep out; the
    // second has no status at all, and that counts as a failure too.
    for (const char* payload :
         {R"({"status": 101, "store_event": [{"id": 1, "money_game": 1, "money_real": 0}]})", R"({"store_event": []})"})
    {
        const auto command = Answered<UpdateOffersCommand>(payload);
        EXPECT_FALSE(command->Succeeded());
        EXPECT_TRUE(command->NewOffers().empty());
    }
    ExpectError("Invalid status=101");
    ExpectError("status");
}

TEST_F(OffersTest, TheSameOfferHasTheSameIdPricesAndKind)
{
    // The second offer differs from the first in time and rewards, which do not matter for the
    // comparison. The other five each change one thing that does: gold, one-off, laboratory
    // promotion, silver, id.
    const auto offers =
        Read({OfferJson(), OfferJson(R"("left_time": 60, "items": {})"), OfferJson(R"("money_real": 25)"),
              OfferJson(R"("close_on_execute": 1)"), OfferJson(R"("promo_laboratory": 1)"),
              OfferJson(R"("money_game": 1)"), OfferJson(R"("id": 13)")});
    ASSERT_EQ(offers.size(), 7u);
    EXPECT_TRUE(offers[0]->SimilarTo(*offers[1]));
    for (std::size_t other = 2; other < offers.size(); ++other)
        EXPECT_FALSE(offers[0]->SimilarTo(*offers[other])) << other;

    offers[0]->m_RemainTime = 89.5f;
    // Part seconds are cut off, not rounded, so 89.5 reads as 89.
    EXPECT_EQ(offers[0]->GetRemainingTime(), 89);
    // UpdateInfo does not ask whether the offers are similar: it takes over the price of 25 and
    // the time of 86400. Null, further down, leaves the offer as it is.
    offers[0]->UpdateInfo(offers[2].Get());
    EXPECT_EQ(std::tuple(offers[0]->InGamePriceGold(), offers[0]->GetRemainingTime()), std::tuple(25, 86400));
    offers[0]->UpdateInfo(nullptr);
    EXPECT_EQ(offers[0]->InGamePriceGold(), 25);
}

TEST_F(OffersTest, TheWindowsOfferIsBoughtOnlyWhileItIsListed)
{
    const auto first = Read({OfferJson()});
    Offers().ProcessServerOffers(first);
    const Ptr<NewOffer> shown = first.at(0);
    const int gold = Profile().MoneyReal();

    // The next day's list sells the same id dearer: the offer that the window shows has gone.
    const auto next = Read({OfferJson(R"("money_real": 30)")});
    Offers().ProcessServerOffers(next);
    Ptr<GameError> error;
    // Both have id 12, but 30 gold against 20 makes them different offers, so the shown one is
    // refused before money or stock is touched.
    EXPECT_FALSE(Offers().CheckApplyOffer(*shown, &error));
    EXPECT_EQ(error->Code(), GameErrorCode::ItemNotAvailable);
    EXPECT_FALSE(Offers().ApplyOffer(*shown));
    EXPECT_EQ(Profile().MoneyReal(), gold);
    EXPECT_EQ(Stock(kCoal), 0);

    ASSERT_TRUE(Offers().ApplyOffer(*next.at(0)));
    // Checked before the commands are waited for: money and reward change at once, and the server
    // is told afterwards.
    EXPECT_EQ(Profile().MoneyReal(), gold - 30);
    EXPECT_EQ(Stock(kCoal), 2);
    WaitForCommands();
    EXPECT_EQ(m_Server.LastBody("game.store_event_complete").AsDictionary().Get("id"), Value(12));
    // Not a one-off offer: it can be bought again.
    EXPECT_EQ(Offers().Offers().size(), 1u);
}

TEST_F(OffersTest, AnOfferThatTheRefreshSendsAgainKeepsItsObject)
{
    Offers().ProcessServerOffers(Read({OfferJson(), OfferJson(R"("id": 3, "money_game": 100, "money_real": 0)")}));
    const Ptr<NewOffer> kept = Offers().Offers().at(0);
    // The refresh sends id 4 first and id 12 second, yet the known offer keeps its place and its
    // object, with the time updated to 600. The new one goes behind it, and id 3, which is not
    // sent again, drops out.
    Offers().ProcessServerOffers(Read({OfferJson(R"("id": 4, "money_real": 5)"), OfferJson(R"("left_time": 600)")}));
    ASSERT_EQ(Offers().Offers().size(), 2u);
    EXPECT_EQ(Offers().Offers()[0], kept);
    EXPECT_EQ(kept->RemainTime(), 600);
    EXPECT_EQ(Offers().Offers()[1]->Id(), 4);
}

TEST_F(OffersTest, AnOfferWithoutTimeOrEnoughLeftIsNotTaken)
{
    // Pairs on both sides of a limit: 44 seconds are too few and 45 enough; 9 left of 20 are too
    // few and 10 enough. Id 5 has neither and is still taken at first. The last two differ only in
    // their location item, and that of id 6 keeps it out despite a full day left.
    Offers().ProcessServerOffers(Read({
        OfferJson(R"("id": 1, "left_time": 44)"),
        OfferJson(R"("id": 2, "left_time": 45)"),
        OfferJson(R"("id": 3, "left_time": 0, "count": 20, "left_count": 9)"),
        OfferJson(R"("id": 4, "left_time": 0, "count": 20, "left_count": 10)"),
        OfferJson(R"("id": 5, "left_time": 0)"),
        OfferJson(R"("id": 6, "item_map_instance_item_id": 2588)"),
        OfferJson(R"("id": 7, "item_map_instance_item_id": 2607)"),
    }));
    std::vector<int> ids;
    for (const Ptr<NewOffer>& offer : Offers().Offers())
        ids.push_back(offer->Id());
    EXPECT_THAT(ids, ElementsAre(2, 4, 5, 7));

    // The one with neither time nor amount goes at the next expiry pass; the one with an amount left stays.
    RunFor(2);
    ids.clear();
    for (const Ptr<NewOffer>& offer : Offers().Offers())
        ids.push_back(offer->Id());
    EXPECT_THAT(ids, ElementsAre(2, 4, 7));
}

TEST_F(OffersTest, AOneOffOfferLeavesTheListOnceBoughtAndANoPriceOfferBuysNothing)
{
    Offers().ProcessServerOffers(Read({OfferJson(R"("close_on_execute": 1, "money_real": 0, "money_game": 300)"),
                                       OfferJson(R"("id": 2, "money_real": 0)")}));
    // Holds on to the offer after the list has let go of it, since the end of the test tries to
    // buy it a second time.
    const Ptr<NewOffer> oneOff = Offers().Offers().at(0);
    const int silver = Profile().MoneyGame();
    ASSERT_TRUE(Offers().ApplyOffer(*oneOff));
    EXPECT_EQ(Profile().MoneyGame(), silver - 300);
    ASSERT_EQ(Offers().Offers().size(), 1u);

    Ptr<GameError> error;
    // Id 2 costs 0 gold and 0 silver. It is listed, but a purchase is refused as invalid instead
    // of giving the reward for nothing.
    EXPECT_FALSE(Offers().ApplyOffer(*Offers().Offers()[0], &error));
    EXPECT_EQ(error->Code(), GameErrorCode::InvalidValue);
    EXPECT_FALSE(Offers().ApplyOffer(*oneOff, &error));
    EXPECT_EQ(error->Code(), GameErrorCode::ItemNotAvailable);
}

TEST_F(OffersTest, EachHoldOfTheRefreshIsReleasedByItsOwnTaker)
{
    OfferRefreshHold first = OfferRefreshHold::Take();
    {
        OfferRefreshHold second = OfferRefreshHold::Take();
        // Taking over a new hold gives back the one held before, so two are out here, not three.
        // The inner one ends with its scope, which leaves one.
        first = OfferRefreshHold::Take();
        EXPECT_TRUE(Offers().DoNotLoadOffersFormServer());
    }
    EXPECT_TRUE(Offers().DoNotLoadOffersFormServer());
    first.Release();
    // A second release has no effect, so a taker can't give back a hold that belongs to someone
    // else.
    first.Release();
    EXPECT_FALSE(Offers().DoNotLoadOffersFormServer());
}

namespace
{
/// The manager's own first refresh brings offers.
class OffersFirstListTest : public OffersTest
{
protected:
    // The answer must be queued in the constructor: SetUp goes online, and the manager's first
    // refresh would otherwise get the usual answer without offers.
    OffersFirstListTest()
    {
        std::string list;
        for (const char* fields :
             {R"("id": 7)", R"("id": 8, "promo_laboratory": 1)", R"("id": 9, "items": {"3095": 1})", R"("id": 10)"})
            list += (list.empty() ? "" : ",") + OfferJson(fields);
        m_Server.AnswerNext("game.store_events", R"({"status": 100, "store_event": [)" + list + "]}");
    }

    static std::vector<std::string> Queued()
    {
        std::vector<std::string> names;
        for (const auto& request : WindowsManager::Instance()->BottomWindowsQueue())
            names.push_back(request.m_Name);
        return names;
    }
};
} // namespace

TEST_F(OffersFirstListTest, QueuesAWindowForEachOfferButThePromotionAndNoLaterListDoes)
{
    // Four offers make three windows, because id 8 is the laboratory promotion.
    EXPECT_THAT(Queued(), ElementsAre("UIOfferWindowSpecial", "UIBuyGoldTrainWindow", "UIOfferWindow"));
    Offers().ProcessServerOffers(Read({OfferJson(R"("id": 11)")}));
    EXPECT_EQ(Queued().size(), 3u);
}

TEST_F(OffersTest, ALocationThatStartsOrClosesAndAResumeRefreshAtTheNextTick)
{
    LocationManager& locations = *LocationManager::Instance();
    const std::vector<std::function<void()>> causes{[&] { locations.LocationStart(nullptr); },
                                                    [&] { locations.LocationClose(nullptr); },
                                                    [] { NewOfferManager::Instance()->OnPause(false); }};
    for (const auto& cause : causes)
    {
        // Counted anew in every round. Two quiet seconds first show that nothing refreshes without
        // a cause and that the round before left nothing behind; then exactly one request must
        // follow.
        const int requests = m_Server.Count("game.store_events");
        RunFor(2);
        EXPECT_EQ(m_Server.Count("game.store_events"), requests);
        cause();
        RunFor(1.5f);
        WaitForCommands();
        EXPECT_EQ(m_Server.Count("game.store_events"), requests + 1);
    }
}
