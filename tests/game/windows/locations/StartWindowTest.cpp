/*
 * Opens the start window of a location in different states and compares either its layout or its
 * visible parts with what that state calls for. The locations belong to the LocationManager
 * singleton. A test looks one up, may rewrite its state through PutInto, and hands it to the
 * window inside a UILocationStartWindowContext. The state has to be set before the window opens,
 * since the checks read what the window shows after opening. The fixture's Open closes earlier
 * windows first, so one test can look at several states in turn.
 */
#include "game/common/ToolsFormat.h"
#include "game/common/ids/LocationIds.h"
#include "game/content/LocMan.h"
#include "game/gui/controls/lists/UIGridPlus.h"
#include "game/gui/items/UIResourceItem.h"
#include "game/gui/windows/WindowsManager.h"
#include "game/locations/Location.h"
#include "game/locations/LocationManager.h"
#include "game/locations/UILocationStartWindowContext.h"
#include "game/windows/locations/UIConditionWidget.h"
#include "game/windows/locations/UILocationStartWindow.h"
#include "support/LayoutTest.h"
#include "toolkit/widgets/UILabel.h"

namespace
{
// Looked up again at each call, so a test works on the manager's own object and a state restored
// through one call is seen by the next.
Ref<Location> Coffee()
{
    return LocationManager::Instance()->FindLocation(LocationIds::kCoffeeEvent);
}

/// The same location in another state, as its record would bring it back: an hour before its event ends, with half an
/// hour of its run left and so much of its resource gathered.
void PutInto(Location& location, LocationState state, int gathered = 0)
{
    // The record has to agree with itself: a duration of 3600 less 1800 elapsed leaves the 1800
    // that remaining_time repeats. A failed ASSERT here leaves just this helper, and the calling
    // test runs on with its failure recorded.
    ASSERT_TRUE(location.Restore(
        {{"state", static_cast<int>(state)},
         {"finish_ts", Value(Tools::GetUnixTimeInSeconds() + 3600)},
         {"duration", 3600},
         {"elapsed", 1800},
         {"victory_condition",
          Dictionary{{"amount", gathered}, {"player_resource_amount", gathered}, {"remaining_time", 1800}}}}));
}

/// The first race of the Events button that is won by that condition.
Ref<Location> Race(LocationVictoryConditionType condition)
{
    // Takes the first match in the manager's order and ends with null when no Multi location has
    // the condition.
    for (const Ptr<Location>& location : LocationManager::Instance()->Locations())
        if (location->Type() == LocationType::Multi && location->Item()->m_ConditionType == condition)
            return location;
    return nullptr;
}

class StartWindow : public PlayTest
{
protected:
    // Play starts in the constructor, so the locations can be looked up from the first line of a
    // test body.
    StartWindow() { StartPlaying(); }

    UILocationStartWindow& Open(Ref<Location> location, bool snow = false)
    {
        // Without this a second Open in the same test would leave the earlier window in place, and
        // Part or Shows might find the widgets of the wrong one.
        CloseWindows();
        return OpenWindow<UILocationStartWindow>("UILocationStartWindow", UILocationStartWindowContext{location, snow},
                                                 true);
    }
    static std::string AcceptLabel() { return Part("Accept/Label").GetComponent<UILabel>()->Text(); }
};
} // namespace

// As the winter event's shield opens it.
WINDOW_LAYOUT(UILocationStartWindow,
              UILocationStartWindowContext{LocationManager::Instance()->FindLocation(LocationIds::kChristmas), true});

// The amount is derived from the level's first reward, so the picture stays past that threshold if
// the level data change: a threshold of 100 would give 150. The level needs at least one reward
// for this.
TEST_P(LayoutTest, UILocationStartWindowOfARunningEvent)
{
    // Past the first threshold of the harvest.
    PutInto(*Coffee(), LocationState::Working,
            Coffee()->CurrentLevelParameters()->m_Rewards.front().m_RequiredPlayerValue + 50);
    OpenWindow("UILocationStartWindow", UILocationStartWindowContext{Coffee()}, true);
    CheckLayout();
}

TEST_P(LayoutTest, UILocationStartWindowOfTheAirEvent)
{
    const Ref<Location> air = LocationManager::Instance()->FindLocation(LocationIds::kAirEvent);
    OpenWindow("UILocationStartWindow", UILocationStartWindowContext{air}, true);
    CheckLayout("idle");
    // The window is closed before the state changes and opened anew, so the second picture shows
    // what a running event looks like on opening, not how an open window follows a change.
    CloseWindows();
    PutInto(*air, LocationState::Working);
    OpenWindow("UILocationStartWindow", UILocationStartWindowContext{air}, true);
    CheckLayout("running");
}

TEST_P(LayoutTest, UILocationStartWindowOfARunningRace)
{
    using enum LocationVictoryConditionType;
    for (const auto condition : {ResourceAmountGreaterThanOpponent, ResourceAmountFasterThanOpponent})
    {
        const Ref<Location> race = Race(condition);
        PutInto(*race, LocationState::Working, 120);
        OpenWindow("UILocationStartWindow", UILocationStartWindowContext{race}, true);
        // One test takes two pictures, so each needs a name of its own.
        CheckLayout(condition == ResourceAmountFasterThanOpponent ? "faster" : "greater");
        CloseWindows();
    }
}

TEST_F(StartWindow, AnIdleEventShowsItsPriceOnTheLightGroundAndNoNoteOfSharingWhereNothingIsShared)
{
    ASSERT_TRUE(Coffee());
    UILocationStartWindow& window = Open(Coffee(), true);
    EXPECT_EQ(window.ResizeTransform()->LocalScale().y, 280);
    EXPECT_EQ(window.MoveTransform()->LocalPosition().y, -320);
    EXPECT_TRUE(window.LightContentBackground()->IsActive());
    EXPECT_FALSE(window.DarkContentBackground()->IsActive());
    // Gathers the icons in the order in which the widgets hold them. The vectors are compared
    // whole, so a missing, extra or misplaced item fails as well as a wrong amount.
    std::vector<ItemPrice> shown;
    for (const auto& icon : Part("StartCondition/Items").GetComponentsInChildren<UIResourceItem>())
        shown.push_back({icon->ItemId(), icon->Amount()});
    EXPECT_EQ(shown, Coffee()->GetStartPrice().m_Items) << "the items of its price, no money";
    EXPECT_TRUE(Shows("Snow"));
    EXPECT_EQ(AcceptLabel(), LocMan::GetStr("location_start_button_label")) << "the player may not share here";
    EXPECT_FALSE(Shows("Share")) << "so no friend hears of the start";

    // Same location and same state, with just the snow flag left out: the snow comes from the
    // context, not from the location.
    Open(Coffee());
    EXPECT_FALSE(Shows("Snow"));
}

TEST_F(StartWindow, ARunningEventShowsItsProgressAndItsButtonGoesOn)
{
    PutInto(*Coffee(), LocationState::Working);
    Open(Coffee());
    EXPECT_FALSE(Shows("Share"));
    EXPECT_FALSE(Shows("StartCondition"));
    EXPECT_TRUE(Shows("CoffeeProgress"));
    EXPECT_EQ(AcceptLabel(), LocMan::GetStr("location_window_continue_button"));

    // One that the manager does not hold, for it would close the run at once.
    const Ptr<Location> finished = Make<Location>(*Coffee()->Item(), nullptr);
    // The copy is built from the same item but keeps a state of its own, so finishing it leaves
    // the manager's coffee event running.
    PutInto(*finished, LocationState::CompletedWithVictory);
    Open(finished);
    TapButton("Accept");
    EXPECT_EQ(finished->State(), LocationState::CompletedWithVictory) << "a finished race does nothing";
    EXPECT_TRUE(IsOnTop("UILocationStartWindow"));
}

TEST_F(StartWindow, ClosesWithItsOwnLocationAndWithoutOne)
{
    Open(Coffee());
    // The closed object has the same item as the one on show, so the window must tell the two
    // apart by the object and not by the item.
    LocationManager::Instance()->LocationClose(Make<Location>(*Coffee()->Item(), nullptr));
    EXPECT_TRUE(IsOnTop("UILocationStartWindow")) << "another location's close leaves it open";
    LocationManager::Instance()->LocationClose(Coffee());
    EXPECT_TRUE(OpenWindows().empty());

    // The context is empty here, which Open cannot express because it builds one around a
    // location. A second of play gives the window time to open and to close itself.
    WindowsManager::Instance()->OpenWindow("UILocationStartWindow", {}, true);
    RunFor(1);
    EXPECT_TRUE(OpenWindows().empty()) << "without a location it closes at once";
}

TEST_F(StartWindow, ItsCountdownShowsNoEndAsInfinityAndNothingOncePast)
{
    // An end of 0 stands for no end at all, so it must not be taken for a moment long past, which
    // gives the empty text checked next.
    EXPECT_EQ(LocationCountdown(0), LocMan::GetStr("label_infinity"));
    EXPECT_EQ(LocationCountdown(Tools::GetUnixTimeInSeconds() - 5), "");
    // The end lies 7260 seconds ahead. The expected text comes from the same formatter, so the
    // test fixes the number of seconds and not their wording.
    EXPECT_EQ(LocationCountdown(Tools::GetUnixTimeInSeconds() + 2 * 3600 + 60),
              Tools::GetTimeFormat2(static_cast<double>(2 * 3600 + 60)));
}

TEST_F(StartWindow, ARunPastItsTimeShowsNoneLeftRatherThanLessThanNone)
{
    // A duration of 0 with 75 seconds elapsed would leave -75, and the label has to stop at 0. The
    // record carries just these three entries, and Restore has to accept it without the others.
    ASSERT_TRUE(
        Coffee()->Restore({{"state", static_cast<int>(LocationState::Working)}, {"duration", 0}, {"elapsed", 75}}));
    Open(Coffee());
    EXPECT_EQ(TextOf("CoffeeProgress/Time/Plate/Label"), Tools::GetTimeFormat2(0));
}
