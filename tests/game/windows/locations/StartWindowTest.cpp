#include "game/common/ToolsFormat.h"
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
Ref<Location> Winter()
{
    return LocationManager::Instance()->FindLocation(Location::COFFEE_EVENT_ITEM_ID);
}

/// The same location in another state, as its record would bring it back, an hour before its event ends.
void PutInto(Location& location, LocationState state)
{
    ASSERT_TRUE(location.Restore(
        {{"state", static_cast<int>(state)}, {"finish_ts", Value(Tools::GetUnixTimeInSeconds() + 3600)}}));
}

class StartWindow : public PlayTest
{
protected:
    StartWindow() { StartPlaying(); }

    UILocationStartWindow& Open(Ref<Location> location, bool snow = false)
    {
        CloseWindows();
        return OpenWindow<UILocationStartWindow>("UILocationStartWindow", UILocationStartWindowContext{location, snow},
                                                 true);
    }
    static std::string AcceptLabel() { return Part("Accept/Label").GetComponent<UILabel>()->Text(); }
};
} // namespace

WINDOW_LAYOUT(UILocationStartWindow, UILocationStartWindowContext{Winter(), true});

TEST_P(LayoutTest, UILocationStartWindowOfARunningEvent)
{
    PutInto(*Winter(), LocationState::Working);
    OpenWindow("UILocationStartWindow", UILocationStartWindowContext{Winter()}, true);
    CheckLayout();
}

TEST_F(StartWindow, AnIdleEventShowsItsPriceOnTheLightGroundAndItsSharePanel)
{
    ASSERT_TRUE(Winter());
    UILocationStartWindow& window = Open(Winter(), true);
    EXPECT_EQ(window.ResizeTransform()->LocalScale().y, 280);
    EXPECT_EQ(window.MoveTransform()->LocalPosition().y, -320);
    EXPECT_TRUE(window.LightContentBackground()->IsActive());
    EXPECT_FALSE(window.DarkContentBackground()->IsActive());
    std::vector<ItemPrice> shown;
    for (const auto& icon : Part("StartCondition/Items").GetComponentsInChildren<UIResourceItem>())
        shown.push_back({icon->ItemId(), icon->Amount()});
    EXPECT_EQ(shown, Winter()->GetStartPrice().m_Items) << "the items of its price, no money";
    EXPECT_TRUE(Shows("Share"));
    EXPECT_TRUE(Shows("Snow"));
    EXPECT_EQ(AcceptLabel(), LocMan::GetStr("location_start_button_label")) << "the player may not share here";

    Open(Winter());
    EXPECT_FALSE(Shows("Snow"));
}

TEST_F(StartWindow, ARunningEventShowsItsProgressAndItsButtonGoesOn)
{
    PutInto(*Winter(), LocationState::Working);
    Open(Winter());
    EXPECT_FALSE(Shows("Share"));
    EXPECT_FALSE(Shows("StartCondition"));
    EXPECT_TRUE(Shows("CoffeeProgress"));
    EXPECT_EQ(AcceptLabel(), LocMan::GetStr("location_window_continue_button"));

    // One that the manager does not hold, for it would close the run at once.
    const Ptr<Location> finished = Make<Location>(*Winter()->Item(), nullptr);
    PutInto(*finished, LocationState::CompletedWithVictory);
    Open(finished);
    TapButton("Accept");
    EXPECT_EQ(finished->State(), LocationState::CompletedWithVictory) << "a finished race does nothing";
    EXPECT_TRUE(IsOnTop("UILocationStartWindow"));
}

TEST_F(StartWindow, ClosesWithItsOwnLocationAndWithoutOne)
{
    Open(Winter());
    LocationManager::Instance()->LocationClose(Make<Location>(*Winter()->Item(), nullptr));
    EXPECT_TRUE(IsOnTop("UILocationStartWindow")) << "another location's close leaves it open";
    LocationManager::Instance()->LocationClose(Winter());
    EXPECT_TRUE(OpenWindows().empty());

    WindowsManager::Instance()->OpenWindow("UILocationStartWindow", {}, true);
    RunFor(1);
    EXPECT_TRUE(OpenWindows().empty()) << "without a location it closes at once";
}

TEST_F(StartWindow, ItsCountdownShowsNoEndAsInfinityAndNothingOncePast)
{
    EXPECT_EQ(LocationCountdown(0), LocMan::GetStr("label_infinity"));
    EXPECT_EQ(LocationCountdown(Tools::GetUnixTimeInSeconds() - 5), "");
    EXPECT_EQ(LocationCountdown(Tools::GetUnixTimeInSeconds() + 2 * 3600 + 60),
              Tools::GetTimeFormat2(static_cast<double>(2 * 3600 + 60)));
}
