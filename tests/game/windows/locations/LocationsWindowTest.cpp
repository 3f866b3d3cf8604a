/*
 * Opens the window of race maps as a player does, by the Events button, and checks its rows, its
 * start button and its level strip. Races supplies the locations that the rows are compared with,
 * and the fixture raises the player's level before it opens the window. The tests that start a
 * race first set the stock with Hold or Give, since the start price decides whether the press
 * leads to the race map or to the mini shop. Those that enter the map wait for it to load before
 * they look at the race again.
 */
#include "base/Format.h"
#include "game/common/ids/ResourceIds.h"
#include "game/common/ids/TextureIds.h"
#include "game/content/LocMan.h"
#include "game/core/GameManager.h"
#include "game/economy/inventory/InventoryManager.h"
#include "game/economy/inventory/InventorySlot.h"
#include "game/gui/controls/buttons/UIBaseButton.h"
#include "game/gui/items/UIResourceInfo.h"
#include "game/gui/items/UIResourceItem.h"
#include "game/locations/Location.h"
#include "game/locations/LocationManager.h"
#include "game/windows/locations/UIConditionWidget.h"
#include "game/windows/locations/UILocationProgress.h"
#include "game/windows/locations/UILocationsWindow.h"
#include "support/GuideMark.h"
#include "support/LayoutTest.h"
#include "toolkit/widgets/UILabel.h"
#include "toolkit/widgets/UISprite.h"

namespace
{
/// The race maps of the Events button, in the catalogue's order.
std::vector<Ref<Location>> Races()
{
    // The rows are expected in this same order, so row n can be compared with race n, and the
    // first race is the row named 000.
    std::vector<Ref<Location>> races;
    for (const Ptr<Location>& location : LocationManager::Instance()->Locations())
        if (location->Type() == LocationType::Multi)
            races.push_back(location);
    return races;
}

class LocationsWindow : public PlayTest
{
protected:
    LocationsWindow()
    {
        StartPlaying();
        // A race above the player's level has no Start button, and the tests below need to press
        // it.
        ReachLevel(8);
    }

    UILocationsWindow& OpenByTheEventsButton()
    {
        // Open windows are closed first, so the rows are built from the present state of the races
        // and not left from an earlier opening.
        CloseWindows();
        TapButton("Events");
        return Window<UILocationsWindow>("UILocationsWindow");
    }
    static std::vector<ItemPrice> Icons(const SceneObject& holder)
    {
        std::vector<ItemPrice> icons;
        // Each icon becomes its id and amount, the form that a price has, so the two lists can be
        // compared whole, order included.
        for (const Ref<UIResourceItem>& icon : holder.GetComponentsInChildren<UIResourceItem>())
            icons.push_back({icon->ItemId(), icon->Amount()});
        return icons;
    }
};
} // namespace

TEST_P(LayoutTest, UILocationsWindow)
{
    // The level is raised before the tap, so the layout is checked with the rows as they are at
    // level 8.
    ReachLevel(8);
    TapButton("Events");
    Window<UILocationsWindow>("UILocationsWindow");
    CheckLayout();
}

TEST_F(LocationsWindow, ListsBothRacesWithTheirPriceConditionLevelsAndRewards)
{
    const std::vector<Ref<Location>> races = Races();
    // Fixes the number of races, so that the comparison of rows with races cannot pass on two
    // empty lists.
    ASSERT_EQ(races.size(), 2u);
    const std::vector<Ref<UILocationItem>> rows = OpenByTheEventsButton().Rows();
    ASSERT_EQ(rows.size(), races.size()) << "no event map is listed";
    for (std::size_t index = 0; index < rows.size(); ++index)
    {
        const UILocationItem& row = *rows[index];
        const Location& race = *races[index];
        SCOPED_TRACE(race.ItemId());
        EXPECT_EQ(row.GetLocation(), races[index]);
        const SceneObject& root = row.GetSceneObject();
        // The whole list must match the price's items, so an icon for money would fail this as one
        // too many.
        EXPECT_EQ(Icons(*root.FindChild("Price/Items")), race.GetStartPrice().m_Items) << "no silver or gold";

        // The preview is compared with the first reward of the level now being played.
        const LocationLevelReward& reward = race.CurrentLevelParameters()->m_Rewards.front();
        const std::vector<ItemPrice> preview = Icons(*root.FindChild("Reward/Items"));
        // The preview holds two icons, reputation and then experience, and both are indexed below.
        ASSERT_EQ(preview.size(), 2u);
        // The reputation in the first town, by its own name and picture.
        EXPECT_EQ(preview[0].m_Amount, reward.m_Reputations.front().m_Amount);
        EXPECT_EQ(preview[1], (ItemPrice{UIResourceItem::EXPERIENCE, reward.m_ExpReward}));

        // The kind of condition decides the widget: this type must have the time widget and no
        // resource widget, and another type the reverse.
        const bool greater =
            race.Item()->m_ConditionType == LocationVictoryConditionType::ResourceAmountGreaterThanOpponent;
        const SceneObject& condition = *root.FindChild("Condition/Holder");
        EXPECT_EQ(condition.GetComponentInChildren<UITimeConditionWidget>() != nullptr, greater);
        EXPECT_EQ(condition.GetComponentInChildren<UIResourceConditionWidget>() != nullptr, !greater);

        const auto& segments = root.FindChild("Levels/Strip")->GetComponent<UILocationProgress>()->Segments();
        // The strip ends with one more segment than there are levels, so three levels make four.
        EXPECT_EQ(segments.size(), race.LevelParameters().size() + 1);
    }
}

TEST_F(PlayTest, ARaceAboveThePlayersLevelShowsTheLevelItNeedsInThePlaceOfItsStartButton)
{
    // The plain PlayTest is used because the LocationsWindow fixture would raise the player to
    // level 8, and this test needs a lower level.
    StartPlaying();
    ReachLevel(6);
    TapButton("Events");
    const std::vector<Ref<UILocationItem>> rows = Window<UILocationsWindow>("UILocationsWindow").Rows();
    ASSERT_EQ(rows.size(), 2u);
    for (const Ref<UILocationItem>& row : rows)
    {
        const BaseItem& race = *row->GetLocation()->Item();
        SCOPED_TRACE(race.m_itemId);
        const SceneObject& root = row->GetSceneObject();
        const SceneObject& lock = *root.FindChild("Lock");
        // The button and the lock exclude each other: CheckUnlock shows the first and hides the
        // second.
        EXPECT_EQ(row->StartButton()->GetSceneObject().IsActiveInHierarchy(), race.CheckUnlock())
            << "a green Start that does nothing, or none where the race is open";
        ASSERT_EQ(lock.IsActiveInHierarchy(), !race.CheckUnlock());
        // An open race has no lock on show, so its text and plate are not looked at.
        if (race.CheckUnlock())
            continue;
        EXPECT_EQ(lock.FindChild("Label")->GetComponent<UILabel>()->Text(),
                  LocMan::GetStrFormat("player_req_level", race.PlayerLevel()));
        // Both bounds are absolute, so the two can be compared although they hang under different
        // parents.
        EXPECT_FALSE(AbsoluteWidgetBounds(*lock.FindChild("Plate"))
                         .ToRect()
                         .Overlaps(AbsoluteWidgetBounds(*root.FindChild("Levels/Strip")).ToRect()))
            << "the plate covers the end of the level strip";
    }
}

TEST_F(LocationsWindow, TheStripAndTheLevelCountFollowTheVictories)
{
    const Ref<Location> race = Races().front();
    // Three levels of 1, 2 and 3 victories, in the second with one won.
    ASSERT_TRUE(race->Restore({{"current_level_index", 1}, {"current_level_victory_count", 1}}));
    // The window is opened after the race is restored, so the strip is built from the new state.
    OpenByTheEventsButton();
    const auto segments = Part("Levels/Strip").GetComponent<UILocationProgress>()->Segments();
    ASSERT_EQ(segments.size(), 4u);
    std::vector<std::string> labels;
    std::vector<float> fills;
    std::vector<bool> stars;
    for (const Ref<UILocationProgressItem>& segment : segments)
    {
        const SceneObject& object = segment->GetSceneObject();
        const Ref<SceneObject> label = object.FindChild(UILocationProgressItem::NAME_LABEL);
        labels.push_back(label->IsActive() ? label->GetComponent<UILabel>()->Text() : "");
        // The name of the front bar follows the kind of the segment, so the fill is read from the
        // bar that belongs to it.
        const char* front = segment->GetSegmentType() == UILocationProgressItem::SegmentType::Left ? "Sprite Front Left"
                            : segment->GetSegmentType() == UILocationProgressItem::SegmentType::Middle
                                ? "Sprite Front Middle"
                                : "Sprite Front Right";
        fills.push_back(object.FindChild(front)->GetComponent<UISprite>()->FillAmount());
        stars.push_back(object.FindChild(UILocationProgressItem::STAR_ENABLED)->IsActive());
    }
    // The labels add up the victories: 1, then 1 + 2 = 3, then 3 + 3 = 6. The closing segment has
    // no label.
    EXPECT_EQ(labels, (std::vector<std::string>{"1", "3", "6", ""}));
    // The first level is full, the second has 1 of its 2 victories, and the third has none. Only
    // the finished level has a star.
    EXPECT_EQ(fills, (std::vector<float>{1, 0.5f, 0, 0}));
    EXPECT_EQ(stars, (std::vector<bool>{true, false, false, false}));

    TapButton("Levels/Info");
    // The count runs over the levels: 1 + 1 = 2 victories won, out of the 1 + 2 = 3 that finish
    // the second level.
    EXPECT_EQ(UIResourceInfo::ResourceInfo()->GetComponentInChildren<UILabel>()->Text(),
              LocMan::GetStrFormat("location_difficulty_lvl", 2, 3));

    // The levels have the indices 0 to 2, so 3 stands just past the last one. Both numbers are
    // then the sum 1 + 2 + 3 = 6.
    ASSERT_TRUE(race->Restore({{"current_level_index", 3}, {"current_level_victory_count", 0}}));
    EXPECT_EQ(LocationDifficultyVictories(*race), std::pair(6, 6)) << "all levels done";
}

namespace
{
/// Holds exactly so many of the item.
void Hold(int itemId, int amount)
{
    // The slot is emptied before the wanted number is given, so what the player had before makes
    // no difference. Without a slot there is nothing to remove, and an amount of 0 gives nothing.
    if (const Ref<InventorySlot> slot = InventoryManager::Instance()->GetSlot(itemId))
        slot->RemoveItems(PlayTest::Stock(itemId));
    if (amount > 0)
        PlayTest::Give(itemId, amount);
}
} // namespace

TEST_F(LocationsWindow, AStartLackingCrystalBuysItForGoldThenStartsOnceOnItsMap)
{
    const Ref<Location> race = Races().front();
    const int raceId = race->ItemId();
    // The test relies on crystal being part of the price, so that taking it away makes the start
    // fail.
    ASSERT_EQ(race->GetStartPrice().m_Items.back().m_ItemId, ResourceIds::kCrystal);
    // The ticket is there, so the crystal is what the mini shop must offer.
    Hold(ResourceIds::kExpeditionTicket, 1);
    Hold(ResourceIds::kCrystal, 0);
    const int gold = Gold();
    OpenByTheEventsButton();
    TapButton("000/Start");
    Window("UITinyShopWindow");
    // A start that lacks something only opens the shop, and the race stays idle until the
    // purchase.
    EXPECT_EQ(race->State(), LocationState::Idle);
    TapButton("Buy");
    // Buying is enough: the race starts without a second press on Start, and the game is expected
    // on its map within the limit.
    WaitUntil([&] { return GameManager::LocationItemId() == raceId; }, 10);
    WaitForLevel();
    // The race is looked up by its id again after the change of map, so the state is read from the
    // object that the manager holds now and not from the Ref taken before.
    const Ref<Location> running = LocationManager::Instance()->FindLocation(raceId);
    EXPECT_EQ(running->State(), LocationState::Working);
    EXPECT_LT(Gold(), gold) << "the crystal was bought for gold";
    const int paid = gold - Gold();
    // Two more seconds of play would bring out a second charge, as the gold spent is compared
    // again afterwards.
    RunFor(2);
    EXPECT_EQ(gold - Gold(), paid) << "paid once";
}

TEST_F(LocationsWindow, WithoutTheTicketTheMiniShopLeadsToWhereItIsMade)
{
    const Ref<Location> race = Races().front();
    Hold(ResourceIds::kExpeditionTicket, 0);
    // With crystal in plenty, the ticket is the lacking part of the price.
    Hold(ResourceIds::kCrystal, 10);
    OpenByTheEventsButton();
    TapButton("000/Start");
    Window("UITinyShopWindow");
    TapButton("Buy");
    // For the ticket the same button sells nothing: the windows close and the guide takes over.
    WaitUntil([&] { return OpenWindows().empty(); }, 5);
    RunFor(3);
    EXPECT_TRUE(GuideMark()) << "the guide shows the way";
    EXPECT_EQ(race->State(), LocationState::Idle);
    // Nothing is taken from the price while a part of it is lacking.
    EXPECT_EQ(Stock(ResourceIds::kCrystal), 10);
}

TEST_F(LocationsWindow, AScriptPressesTheStartOfTheRowOfItsLocation)
{
    // The last race is taken, so a call that merely pressed the first row would not do.
    const Ref<Location> race = Races().back();
    // Without a ticket the press ends in the mini shop, which shows that it arrived without
    // leaving the main map.
    Hold(ResourceIds::kExpeditionTicket, 0);
    UILocationsWindow& window = OpenByTheEventsButton();
    // The call succeeds only when both the component and the location fit: the first has an id
    // that no row has, the second has the right id but the close button.
    EXPECT_FALSE(window.CallEvent(ComponentId::ButtonSelectEvent, UIEventId::OnClick, Location::DEFAULT_ITEM_ID));
    EXPECT_FALSE(window.CallEvent(ComponentId::ButtonClose, UIEventId::OnClick, race->ItemId()));
    EXPECT_TRUE(window.CallEvent(ComponentId::ButtonSelectEvent, UIEventId::OnClick, race->ItemId()));
    Window("UITinyShopWindow");
    EXPECT_EQ(race->State(), LocationState::Idle) << "the ticket is lacking";
}

TEST_F(LocationsWindow, TheStripMovesOnAfterAWin)
{
    const int raceId = Races().front()->ItemId();
    // The items of the start price are handed over beforehand, so Start leads to the map without
    // the mini shop.
    Give(Races().front()->GetStartPrice().m_Items);
    OpenByTheEventsButton();
    TapButton("000/Start");
    WaitUntil([&] { return GameManager::LocationItemId() == raceId; }, 10);
    WaitForLevel();
    LocationManager::Instance()->FindLocation(raceId)->InstantVictory();
    RunFor(3);
    // The victory window's button takes the player home.
    CloseWindows();
    // The instance is tested first, so that the map is asked for only while there is a game
    // manager.
    WaitUntil([] { return GameManager::Instance() && GameManager::IsOnMainMap(); }, 10);
    WaitForLevel();
    RunFor(3);
    CloseWindows();

    OpenByTheEventsButton();
    const auto segments = Part("000/Levels/Strip").GetComponent<UILocationProgress>()->Segments();
    EXPECT_TRUE(segments.front()->GetSceneObject().FindChild(UILocationProgressItem::STAR_ENABLED)->IsActive())
        << "the first level takes one victory";
    // The first level needs one victory, so the win moves the index from 0 to 1.
    EXPECT_EQ(LocationManager::Instance()->FindLocation(raceId)->CurrentLevelParametersIndex(), 1);
}
