/*
 * Checks the windows that tell how a location's run ended, along with the coffee event's
 * information window. Result builds the outcome. Layout and content tests hand it straight to a
 * window, while tests of its lifetime send it as text through the manager's assured windows, which
 * keep a request across restarts until the player has dealt with it. Those tests therefore look
 * both at what is on the screen and at what returns after more play or a restart.
 */
#include "game/windows/locations/results/LocationResultWindows.h"
#include "engine/scene/Scenes.h"
#include "game/common/ids/LocationIds.h"
#include "game/common/ids/ResourceIds.h"
#include "game/common/ids/TextureIds.h"
#include "game/core/GameManager.h"
#include "game/gui/controls/display/UITexturePlus.h"
#include "game/gui/windows/WindowsManager.h"
#include "game/locations/LocationCompletedWindowContext.h"
#include "game/locations/LocationManager.h"
#include "game/windows/locations/UILocationLevelRewardProgress.h"
#include "game/windows/locations/results/CoffeeLocationWindows.h"
#include "game/windows/locations/results/UICoffeeLocationGraph.h"
#include "support/LayoutTest.h"

namespace
{
using namespace std::chrono_literals;
using enum LocationVictoryConditionType;

/// The first race of the shipped game that is won by that condition.
const Location& RaceWith(LocationVictoryConditionType condition)
{
    // Throws where nothing matches, because a reference cannot stand for a missing race. The
    // reference points at the manager's own object.
    for (const Ptr<Location>& location : LocationManager::Instance()->Locations())
        if (location->Type() == LocationType::Multi && location->Item()->m_ConditionType == condition)
            return *location;
    throw std::runtime_error("The game has no race of that condition");
}

/// A run lost at 480 of 500 against a rival who has reached them.
LocationCompletedWindowContext Result(int locationItemId, Pay reward = {})
{
    // The victory windows are opened with these same figures, so a test that needs other amounts
    // has to change the context after this call, as the coffee victory does.
    return {locationItemId, std::move(reward), {480, 500, 500, 3600}, 0};
}

// The wood with an amount of 0 is there on purpose: it must not get a tile. Gold is not set at
// all.
const Pay kReward{.m_GameMoney = 500,
                  .m_Items = {{ResourceIds::kCoal, 2}, {ResourceIds::kWood, 0}},
                  .m_Experience = 20,
                  .m_CityReputations = {{.m_CityItemId = 0, .m_Amount = 15}}};

class LocationResultWindowsTest : public PlayTest
{
protected:
    void SetUp() override { StartPlaying(); }

    /// As the location manager asks for a result.
    static void OpenResult(const std::string& window, const LocationCompletedWindowContext& result)
    {
        // The result travels as text, not as an object, which lets the manager store the request
        // and rebuild the window from it after a restart.
        WindowsManager::Instance()->OpenAssuredWindow(window, result.ToContextString());
    }
    // Covers windows that show or stand in the queue. False does not prove that the result is
    // gone: after Escape it is false too, and yet the window returns with the next restart.
    [[nodiscard]] static bool Waits(std::string_view window)
    {
        return WindowsManager::Instance()->IsWindowExistsOrEqueued(window);
    }
};
} // namespace

WINDOW_LAYOUT(UILocationVictoryWindow, Result(RaceWith(ResourceAmountFasterThanOpponent).ItemId(), kReward));
WINDOW_LAYOUT(UILocationVictoryWinterWindow, Result(LocationIds::kChristmas));
WINDOW_LAYOUT(UILocationDefeatWindow, Result(RaceWith(ResourceAmountFasterThanOpponent).ItemId()));

// The air event shares its window with the winter event but has another picture and no snow, so it
// needs a layout of its own.
TEST_P(LayoutTest, UILocationVictoryWinterWindowOfTheAirEvent)
{
    OpenWindow("UILocationVictoryWinterWindow", Result(LocationIds::kAirEvent));
    CheckLayout();
}

TEST_P(LayoutTest, UILocationDefeatWindowWithoutARival)
{
    // The coffee event is no race, so the window leaves out the scores although the result still
    // carries a rival's amount.
    OpenWindow("UILocationDefeatWindow", Result(LocationIds::kCoffeeEvent));
    CheckLayout();
}

WINDOW_LAYOUT(UICoffeeLocationVictoryWindow, Result(LocationIds::kCoffeeEvent));

TEST_P(LayoutTest, UICoffeeLocationInfoWindow)
{
    // Kept as a reference because the context receives the address of this location's level
    // parameters. A local copy of the location would make that address depend on the copy's life.
    const Location& coffee = *LocationManager::Instance()->FindLocation(LocationIds::kCoffeeEvent);
    OpenWindow("UICoffeeLocationInfoWindow",
               Make<UICoffeeLocationInfoWindowContext>(coffee.Item(), &coffee.LevelParameters().front(), 250));
    CheckLayout();
}

// The amounts come from the result, which a window shown again after a restart still has.
TEST_F(LocationResultWindowsTest, TheCoffeeVictoryFillsItsGraphUpToTheBeansOfTheResult)
{
    const Location& coffee = *LocationManager::Instance()->FindLocation(LocationIds::kCoffeeEvent);
    const std::vector<LocationLevelReward>& rewards = coffee.LevelParameters().front().m_Rewards;
    LocationCompletedWindowContext result = Result(LocationIds::kCoffeeEvent);
    // Raised to the last threshold, the amount at which the slider is exactly full. The 480 of
    // Result would leave the outcome to the level data.
    result.m_VictoryConditionInfo.m_PlayerResourceAmount = rewards.back().m_RequiredPlayerValue;
    OpenWindow("UICoffeeLocationVictoryWindow", result);
    EXPECT_EQ(TextOf("Collected/Amount"), std::to_string(rewards.back().m_RequiredPlayerValue));
    // Gives the graph time to fill, since its slider is read as it stands at that moment.
    RunFor(2.1f);
    const auto& graph = *Scenes::Find<UICoffeeLocationGraph>();
    EXPECT_EQ(graph.CurrentSliderValue(), 1);
    EXPECT_EQ(graph.RewardItems().size(), rewards.size());
    EXPECT_TRUE(graph.CaptionCursor()->IsActive());
    TapButton("Continue");
    RunFor(12);
    EXPECT_EQ(OpenWindows(), std::vector<std::string>{});
}

TEST_F(LocationResultWindowsTest, AVictoryShowsATileForEachKindOfRewardInTheirOrder)
{
    OpenWindow("UILocationVictoryWindow", Result(RaceWith(ResourceAmountFasterThanOpponent).ItemId(), kReward));
    std::vector<std::string> tiles;
    // A tile is written down as its name and its text, in the order of the children, so the
    // comparison covers which tiles exist, their order and their amounts at once. With kReward
    // that gives 500 money, 20 experience, 2 coal and 15 reputation, with the number 02 left out.
    for (const Ref<SceneObject>& tile : Part("Tiles").Children())
        tiles.push_back(tile->Name() + " " + TextOf(tile->Name()));
    // No gold, and no tile for an item of which none is won.
    EXPECT_EQ(tiles, (std::vector<std::string>{"01 500", "03 20", "04 2", "05 15"}));
}

TEST_F(LocationResultWindowsTest, ARaceShowsBothScoresAsItsConditionCountsThem)
{
    // A race to a target shows each score against that target, so 480 becomes "480 / 500". The
    // race for the greater amount, checked below with the same figures, shows bare numbers.
    OpenWindow("UILocationDefeatWindow", Result(RaceWith(ResourceAmountFasterThanOpponent).ItemId()));
    EXPECT_EQ(TextOf("PlayerScore"), "480 / 500");
    EXPECT_EQ(TextOf("OpponentScore"), "500 / 500");
    EXPECT_FALSE(TextOf("OpponentName").empty());
    // The defeat window must go before the next one opens, since both have parts named PlayerScore
    // and OpponentScore.
    TapButton("Ok");

    OpenWindow("UILocationVictoryWindow", Result(RaceWith(ResourceAmountGreaterThanOpponent).ItemId()));
    EXPECT_EQ(TextOf("PlayerScore"), "480");
    EXPECT_EQ(TextOf("OpponentScore"), "500");
}

TEST_F(LocationResultWindowsTest, ADefeatWithoutARivalHasNoScores)
{
    OpenWindow("UILocationDefeatWindow", Result(LocationIds::kCoffeeEvent));
    EXPECT_FALSE(Shows("Scores"));
    EXPECT_EQ(Part("Message").LocalPosition().y, 80);
}

TEST_F(LocationResultWindowsTest, TheWinterAndTheAirEventEachHaveTheirOwnPicture)
{
    OpenWindow("UILocationVictoryWinterWindow", Result(LocationIds::kChristmas));
    EXPECT_EQ(Part("Picture").GetComponent<UITexturePlus>()->TextureName(), "Textures/Dynamic/win_back");
    EXPECT_TRUE(Shows("Snow"));
    // Read now because the window is closed before the air event's height is known. The last check
    // uses it to show that 175 belongs to the air event and is not the height for both.
    const float winterHeight = Part("Message").LocalPosition().y;
    TapButton("Accept");

    OpenWindow("UILocationVictoryWinterWindow", Result(LocationIds::kAirEvent));
    EXPECT_EQ(Part("Picture").GetComponent<UITexturePlus>()->TextureName(), "Textures/Dynamic/win_zeppelin_back");
    EXPECT_FALSE(Shows("Snow"));
    EXPECT_EQ(Part("Message").LocalPosition().y, 175);
    EXPECT_NE(winterHeight, 175);
}

TEST_F(LocationResultWindowsTest, EscapeKeepsTheResultUntilItsButtonIsUsedAlsoAcrossARestart)
{
    // Opened as an assured window, because a window opened directly would have no stored request
    // to bring it back.
    OpenResult("UILocationDefeatWindow", Result(RaceWith(ResourceAmountFasterThanOpponent).ItemId()));
    Window("UILocationDefeatWindow");
    PressEscape();
    // The window must be gone before the restart. Otherwise its return would not show that Escape
    // closed it and left the result kept.
    WaitUntil([] { return !Waits("UILocationDefeatWindow"); });
    RestartAfter(1min);
    Window("UILocationDefeatWindow");
    TapButton("Ok");
    // Twelve seconds are more than the few after which a kept result is tried again, so one that
    // had survived the button would show by now.
    RunFor(12);
    EXPECT_FALSE(Waits("UILocationDefeatWindow"));
    // A second restart shows that the button also removed the stored request, and not just the
    // window on the screen.
    RestartAfter(1min);
    RunFor(12);
    EXPECT_FALSE(Waits("UILocationDefeatWindow"));
}

TEST_F(LocationResultWindowsTest, TheCrossAndTheAcceptButtonEndAVictory)
{
    const int race = RaceWith(ResourceAmountFasterThanOpponent).ItemId();
    // Both buttons must count as an answer to the result, unlike Escape. Each round needs a new
    // request, since the one before has been used up.
    for (const char* button : {"Close", "Accept"})
    {
        OpenResult("UILocationVictoryWindow", Result(race, kReward));
        Window("UILocationVictoryWindow");
        TapButton(button);
        RunFor(12);
        EXPECT_FALSE(Waits("UILocationVictoryWindow")) << button;
    }
    EXPECT_TRUE(GameManager::IsOnMainMap());
}

// A result that no window can show would come back every few seconds and hold back every later one.
TEST_F(LocationResultWindowsTest, AResultThatCannotBeShownIsDroppedAndTheNextComes)
{
    // Text that breaks off in the middle of its JSON. It goes to the manager directly, as
    // OpenResult can write only whole contexts.
    WindowsManager::Instance()->OpenAssuredWindow("UILocationDefeatWindow", "{\"m_LocationItemId\":");
    // This context can be read, but its id belongs to no location, so it fails at a later step
    // than the broken text before it.
    OpenResult("UILocationVictoryWindow", Result(4242));
    OpenResult("UILocationDefeatWindow", Result(RaceWith(ResourceAmountFasterThanOpponent).ItemId()));
    // The third request is sound and stands behind the two that fail, so its window can appear
    // only if both have made way.
    Window("UILocationDefeatWindow");
    TapButton("Ok");
    RunFor(12);
    EXPECT_EQ(OpenWindows(), std::vector<std::string>{});
    // Store writes out what the manager would save. An empty list of requests shows that the two
    // failed ones were dropped for good and would not return with a restart.
    Dictionary section;
    WindowsManager::Instance()->Store(section);
    EXPECT_EQ(GetList(GetData(section, "assured_windows"), "requests").size(), 0u) << "none is kept to come back";
    // One error names the unknown id, the other the context that could not be read.
    ExpectError("4242");
    ExpectError("LocationCompletedWindowContext");
}

TEST_F(LocationResultWindowsTest, TheCoffeeInformationShowsAnEmptyHarvestAndGivesItsLastRewardToTheLesson)
{
    const Location& coffee = *LocationManager::Instance()->FindLocation(LocationIds::kCoffeeEvent);
    auto& window = OpenWindow<UICoffeeLocationInfoWindow>(
        "UICoffeeLocationInfoWindow",
        Make<UICoffeeLocationInfoWindowContext>(coffee.Item(), &coffee.LevelParameters().front(), 0));
    EXPECT_EQ(TextOf("Collected/Amount"), "0");
    RunFor(1);
    const auto& graph = *Scenes::Find<UICoffeeLocationGraph>();
    EXPECT_EQ(graph.CurrentSliderValue(), 0);
    // The counterpart of the coffee victory, where the slider is full and the cursor shows: with
    // nothing gathered it stays hidden.
    EXPECT_FALSE(graph.CaptionCursor()->IsActive());
    ASSERT_FALSE(graph.RewardItems().empty());
    // Compares addresses, so it must be the very widget of the last reward in the graph and not
    // another one like it.
    EXPECT_EQ(window.LocateWidget("LAST_REWARD"), &graph.RewardItems().back()->GetSceneObject());
    EXPECT_TRUE(window.LocateWidget("CLOSE"));
    TapButton("Close");

    // A level without rewards has no last one.
    auto& bare = OpenWindow<UICoffeeLocationInfoWindow>(
        "UICoffeeLocationInfoWindow",
        Make<UICoffeeLocationInfoWindowContext>(coffee.Item(), &LocationLevelParameters::Default(), 0));
    // The answer has to be null here, as there is no last element to take from an empty list of
    // rewards.
    EXPECT_FALSE(bare.LocateWidget("LAST_REWARD"));
    TapButton("Close");
    EXPECT_EQ(OpenWindows(), std::vector<std::string>{});
}
