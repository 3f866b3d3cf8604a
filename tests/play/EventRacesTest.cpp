// The two races of the Events button, played whole on their shipped maps: a start by its button, the race against the
// rival on the HUD, a win or a loss with its window, the way home, and a player who quits in the middle.
#include "base/Format.h"
#include "base/Ranges.h"
#include "engine/scene/Scenes.h"
#include "game/common/ToolsFormat.h"
#include "game/common/ids/ResourceIds.h"
#include "game/content/LocMan.h"
#include "game/core/GameManager.h"
#include "game/core/player/PlayerProfileManager.h"
#include "game/economy/inventory/InventoryManager.h"
#include "game/economy/inventory/InventorySlot.h"
#include "game/gui/GUIManager.h"
#include "game/gui/controls/buttons/UIBaseButton.h"
#include "game/gui/tooltips/UITooltipView.h"
#include "game/gui/windows/WindowsManager.h"
#include "game/hud/locations/UILocationVictoryProgress.h"
#include "game/locations/Location.h"
#include "game/locations/LocationManager.h"
#include "game/locations/LocationOpponent.h"
#include "game/locations/LocationVictoryCondition.h"
#include "game/presentation/camera/InputController.h"
#include "game/quests/windows/UIQuestRewardPanel.h"
#include "game/windows/contracts/cards/UIContractPanel.h"
#include "game/windows/contracts/cards/UIContractPanelItem.h"
#include "game/windows/contracts/quarters/UIMapQuarterWindow.h"
#include "game/windows/locations/UILocationProgress.h"
#include "game/windows/locations/UILocationsWindow.h"
#include "game/world/buildings/MapQuarterLogic.h"
#include "game/world/buildings/MapQuartersManager.h"
#include "game/world/zones/GlobalMapZone.h"
#include "game/world/zones/GlobalMapZoneManager.h"
#include "support/GuideMark.h"
#include "support/PlayTest.h"
#include "toolkit/widgets/CameraViews.h"
#include "toolkit/widgets/UILabel.h"
#include "toolkit/widgets/UIPanel.h"
#include "toolkit/widgets/UIWidget.h"
#include "toolkit/widgets/controls/UICamera.h"
#include "toolkit/widgets/scrolling/UIDraggablePanel.h"

#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <iostream>

using namespace std::chrono_literals;

namespace
{
/// Half an hour among the orchards: more apples than the rival when the time is up.
constexpr int kMeadowRun = 41001;
/// Five hundred granite before the rival has them.
constexpr int kGraniteCup = 41002;
/// The smithy, in the zone beyond the first, prints the tickets that a start asks for.
constexpr int kAshcombeDowns = 15002, kSmithy = 13111, kTicketOrder = 41401, kRope = 10103;

Ref<Location> Race(int locationItemId)
{
    return LocationManager::Instance()->FindLocation(locationItemId);
}

int ResourceOf(int locationItemId)
{
    return Race(locationItemId)->Item()->m_ConditionResourceItemId;
}

int Rival(int locationItemId)
{
    return Race(locationItemId)->Opponent()->ResourceAmount();
}

/// Holds exactly so many of the item on the map that is loaded.
void Hold(int itemId, int amount)
{
    if (const Ref<InventorySlot> slot = InventoryManager::Instance()->GetSlot(itemId); slot && slot->Amount() > 0)
        slot->RemoveItems(slot->Amount());
    if (amount > 0)
        PlayTest::Give(itemId, amount);
}

/// The texts of the rival's lines of one kind.
std::vector<std::string> RivalLines(int locationItemId, bool ahead)
{
    std::vector<std::string> texts;
    for (const OpponentMessage& message : Race(locationItemId)->Item()->m_OpponentMessages)
        if (message.m_IsWinMessage == ahead)
            texts.push_back(LocMan::GetStr(message.m_MessageKey));
    return texts;
}

/// The player can reach the top window or, without one, the map and the HUD, and the back key is heard.
bool InputIsFree()
{
    const GUIManager& gui = *GUIManager::Instance();
    if (gui.WindowsInputLock.Active() || gui.TopHudInputLock.Active() || gui.BackKeyHandleLock.Active())
        return false;
    return WindowsManager::Instance()->ActiveWindow() ||
           (!gui.InterfaceInputLock.Active() && !gui.MapInputLock.Active() && InputController::Instance()->m_isEnabled);
}

/// What the first reward of the race's first level pays in silver.
int FirstSilverReward(int locationItemId)
{
    return Race(locationItemId)->LevelParameters().front().m_Rewards.front().m_SilverReward;
}

/// The names of the tiles of a victory window, in the order of its grid.
std::vector<std::string> Tiles(const SceneObject& window)
{
    std::vector<std::string> names;
    for (const Ref<UIQuestRewardPanel>& tile : window.GetComponentsInChildren<UIQuestRewardPanel>())
        names.push_back(tile->GetSceneObject().Name());
    return names;
}

double SecondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

/// The most memory that this process has held so far, in megabytes.
double PeakMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

/// What it holds now.
double ResidentMegabytes()
{
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024 * 1024);
}

class EventRaces : public PlayTest
{
protected:
    void SetUp() override
    {
        StartPlaying();
        ReachLevel(8);
    }

    void OpenTheEventsList()
    {
        CloseWindows();
        TapButton("Events");
        Window<UILocationsWindow>("UILocationsWindow");
    }
    /// The row of the race in the Events list that is open.
    std::string RowOf(int locationItemId)
    {
        const auto rows = Window<UILocationsWindow>("UILocationsWindow").Rows();
        for (const Ref<UILocationItem>& row : rows)
            if (row->GetLocation() && row->GetLocation()->ItemId() == locationItemId)
                return row->GetSceneObject().Name();
        throw std::runtime_error(Format("The Events list has no row for {0}", locationItemId));
    }
    /// The path of the race's start button in the Events list that is open, scrolled into reach.
    std::string StartOf(int locationItemId)
    {
        const std::string start = RowOf(locationItemId) + "/Start";
        for (int scroll = 0; scroll < 8; ++scroll)
        {
            const Spot spot(Part(start));
            if (const Ref<SceneObject> hit = UICamera::Raycast(spot.point).object; hit && hit->IsChildOf(Part(start)))
                break;
            TapButton("Down");
            RunFor(0.5f);
        }
        return start;
    }
    /// Gives the price of the race and starts it by its button, until its map is there.
    void StartByTaps(int locationItemId)
    {
        Give(Race(locationItemId)->GetStartPrice().m_Items);
        OpenTheEventsList();
        TapButton(StartOf(locationItemId));
        WaitForMap(locationItemId);
    }
    /// From the main map, by the Events button to the race that runs.
    void ReturnTo(int locationItemId)
    {
        CloseWindows();
        TapButton("Events");
        Window("UILocationStartWindow");
        TapButton("Accept");
        WaitForMap(locationItemId);
    }
    void WaitForMap(int locationItemId)
    {
        WaitUntil([&] { return GameManager::Instance() && GameManager::LocationItemId() == locationItemId; }, 10);
        WaitForLevel();
    }
    void WaitForHome()
    {
        WaitUntil([] { return GameManager::Instance() && GameManager::IsOnMainMap(); }, 10);
        WaitForLevel();
    }
    /// Holds a finger down on the race's picture of the panel.
    void HoldFor(float seconds)
    {
        Press(Part("RaceResource"));
        RunFor(seconds);
        Release();
    }
    void DoubleTap(std::string_view button)
    {
        const Spot spot(Part(button));
        Tap(spot);
        Tap(spot);
    }
};

/// A player one level short of the granite cup.
class EventRacesBelowTheCup : public EventRaces
{
protected:
    void SetUp() override
    {
        StartPlaying();
        ReachLevel(Race(kGraniteCup)->Item()->PlayerLevel() - 1);
    }
};
} // namespace

// Its row says the level that it needs; its start button, tapped all the same, does nothing and logs no error.
TEST_F(EventRacesBelowTheCup, ARaceAboveThePlayersLevelOffersNoStartAndStaysIdle)
{
    Give(Race(kGraniteCup)->GetStartPrice().m_Items);
    OpenTheEventsList();
    const std::string row = RowOf(kGraniteCup);
    EXPECT_FALSE(Shows(row + "/Start")) << "a Start that does nothing";
    EXPECT_TRUE(Shows(row + "/Lock"));
    EXPECT_TRUE(Shows(RowOf(kMeadowRun) + "/Start"));
    EXPECT_FALSE(Window<UILocationsWindow>("UILocationsWindow")
                     .CallEvent(ComponentId::ButtonSelectEvent, UIEventId::OnClick, kGraniteCup))
        << "a script presses what a player cannot";
    RunFor(1);
    EXPECT_EQ(Race(kGraniteCup)->State(), LocationState::Idle);
    EXPECT_TRUE(GameManager::IsOnMainMap());
    EXPECT_TRUE(IsOnTop("UILocationsWindow"));
}

TEST_F(EventRaces, FromTheEventsButtonTheRaceComparesBothSidesAndTheRivalSpeaksAsTheLeadChanges)
{
    Give(Race(kGraniteCup)->GetStartPrice().m_Items);
    OpenTheEventsList();
    const std::string start = StartOf(kGraniteCup);
    (void)Capture();
    const double atHome = ResidentMegabytes();
    const auto tapped = std::chrono::steady_clock::now();
    TapButton(start);
    WaitForMap(kGraniteCup);
    EXPECT_FALSE(Capture().IsEmpty());
    std::cout << Format("Start tap to the race map's first picture: {0:F2} s. Memory {1:F0} MB at home, {2:F0} MB on "
                        "the race map drawn, {3:F0} MB at most\n",
                        SecondsSince(tapped), atHome, ResidentMegabytes(), PeakMegabytes());
    EXPECT_EQ(Race(kGraniteCup)->State(), LocationState::Working);

    // He tells what the race is about; a finger held down fades him out.
    const int target = Race(kGraniteCup)->Item()->m_ConditionResourceAmount;
    EXPECT_EQ(TextOf("RivalBubble"), Race(kGraniteCup)->Item()->Description());
    HoldFor(0.7f);
    EXPECT_FALSE(Shows("RivalBubble"));
    EXPECT_EQ(TextOf("PlayerSide/Amount"), Format("0 / {0}", target));

    // The player takes the lead: the rival says he is behind, and both sides stand on the panel.
    const int granite = ResourceOf(kGraniteCup);
    Hold(granite, 40);
    RunFor(1.1f);
    EXPECT_EQ(TextOf("PlayerSide/Amount"), Format("40 / {0}", target));
    EXPECT_EQ(TextOf("RivalSide/Amount"), Format("{0} / {1}", Rival(kGraniteCup), target));
    ASSERT_TRUE(Shows("RivalBubble"));
    EXPECT_THAT(RivalLines(kGraniteCup, false), testing::Contains(TextOf("RivalBubble")));
    ScreenshotIfAsked("EventRaces-GraniteCupBehind");

    // Held down, the bubble fades; let go, he speaks again when he takes the lead back.
    Press(Part("RaceResource"));
    RunFor(0.7f);
    EXPECT_FALSE(Shows("RivalBubble"));
    Release();
    Hold(granite, 0);
    PauseFor(20min);
    WaitUntil([] { return Rival(kGraniteCup) > 0; }, 60);
    RunFor(1.1f);
    ASSERT_TRUE(Shows("RivalBubble"));
    EXPECT_THAT(RivalLines(kGraniteCup, true), testing::Contains(TextOf("RivalBubble")));
    EXPECT_EQ(TextOf("RivalSide/Amount"), Format("{0} / {1}", Rival(kGraniteCup), target));
    HoldFor(0.7f);
    EXPECT_FALSE(Shows("RivalBubble"));

    // A tap on him retells what the race is about.
    TapButton("RacePortrait");
    RunFor(1);
    ASSERT_TRUE(Shows("RivalBubble"));
    EXPECT_EQ(TextOf("RivalBubble"), Race(kGraniteCup)->Item()->Description());
    EXPECT_TRUE(InputIsFree());
}

TEST_F(EventRaces, AWinShowsItsRewardGoesHomeAndPaysItThereOnce)
{
    StartByTaps(kMeadowRun);
    const int silver = Silver();
    const int glory = Player().Glory();
    const int reward = FirstSilverReward(kMeadowRun);
    Hold(ResourceOf(kMeadowRun), 300);
    // Half an hour later the rival has less.
    PauseFor(31min);
    Window("UILocationVictoryWindow");
    RunFor(1);
    // Silver, gold, experience, the crate and the glory of the level, the town's reputation.
    EXPECT_EQ(Tiles(Window().GetSceneObject()), (std::vector<std::string>{"01", "02", "03", "04", "04", "05"}));
    // More than the strip holds: it starts at the first, and the arrows bring the others.
    const DraggablePanel& strip = *Part("Rewards/Strip").GetComponent<UIDraggablePanel>();
    EXPECT_TRUE(strip.ShouldMoveHorizontally());
    EXPECT_GE(strip.GetBounds().ToRect().Min().x, strip.Panel().ClearArea().Min().x - 1) << "the silver is cut off";
    EXPECT_TRUE(Shows("ScrollRight"));
    EXPECT_EQ(TextOf("PlayerScore"), "300");
    EXPECT_LT(std::stoi(TextOf("OpponentScore")), 300);
    // The race's panel beneath keeps the figures of the whistle, not those of the next level's rival.
    RunFor(1);
    const auto onThePanel = [](std::string_view side) {
        const Ref<SceneObject> amount =
            Scenes::Find<UILocationVictoryProgress>()->GetSceneObject().FindChild(Format("RacePanel/{0}/Amount", side));
        return amount->GetComponent<UILabel>()->Text();
    };
    EXPECT_EQ(onThePanel("RivalSide"), TextOf("OpponentScore"));
    EXPECT_EQ(onThePanel("PlayerSide"), "300");
    ScreenshotIfAsked("EventRaces-MeadowRunWon");
    EXPECT_EQ(Silver(), silver) << "the reward belongs to the main map";

    const auto tapped = std::chrono::steady_clock::now();
    TapButton("Accept");
    WaitForHome();
    (void)Capture();
    std::cout << Format("Result window's button to the main map's first picture: {0:F2} s\n", SecondsSince(tapped));
    RunFor(12);
    // The crate of the reward shows what it held; nothing else comes.
    EXPECT_THAT(OpenWindows(), testing::IsSubsetOf({"UICrateOpenWindow"}));
    EXPECT_EQ(Silver(), silver + reward);
    EXPECT_EQ(Player().Glory(), glory + Race(kMeadowRun)->LevelParameters().front().m_GloryReward);
    CloseWindows();
    RestartAfter(1min);
    RunFor(12);
    EXPECT_EQ(Silver(), silver + reward) << "once";
    EXPECT_EQ(OpenWindows(), std::vector<std::string>{});

    // The strip of the list has moved on to the next level.
    OpenTheEventsList();
    EXPECT_EQ(Race(kMeadowRun)->CurrentLevelParametersIndex(), 1);
    const auto segments = Part(RowOf(kMeadowRun) + "/Levels/Strip").GetComponent<UILocationProgress>()->Segments();
    EXPECT_TRUE(segments.front()->GetSceneObject().FindChild(UILocationProgressItem::STAR_ENABLED)->IsActive());

    // The next run begins from nothing: the apples of the last one are gone.
    CloseWindows();
    StartByTaps(kMeadowRun);
    EXPECT_EQ(Stock(ResourceOf(kMeadowRun)), 0);
    RunFor(1.1f);
    EXPECT_EQ(TextOf("PlayerSide/Amount"), "0");
    EXPECT_EQ(TextOf("RivalSide/Amount"), std::to_string(Rival(kMeadowRun)));
    EXPECT_LT(Race(kMeadowRun)->ElapsedTime(), 15) << "a new run";
    EXPECT_TRUE(InputIsFree());
}

TEST_F(EventRaces, ALostCupComesBackOnTheMainMapUntilItsButtonIsUsedAlsoAcrossARestart)
{
    StartByTaps(kGraniteCup);
    Hold(ResourceOf(kGraniteCup), 480);
    // The rival of the first level holds 500 granite after 40 to 45 minutes; he gets there as the player looks on.
    PauseFor(39min);
    ASSERT_EQ(Race(kGraniteCup)->State(), LocationState::Working);
    WaitUntil([] { return IsOnTop("UILocationDefeatWindow"); }, 7 * 60);
    Window("UILocationDefeatWindow");
    RunFor(1);
    EXPECT_EQ(TextOf("PlayerScore"), "480 / 500");
    const std::string rival = TextOf("OpponentScore");
    EXPECT_TRUE(rival.ends_with(" / 500")) << rival;
    // A step of his, at most 40 seconds, takes him at most 20 past the target.
    EXPECT_THAT(std::stoi(rival), testing::AllOf(testing::Ge(500), testing::Le(520))) << rival;
    ScreenshotIfAsked("EventRaces-GraniteCupLost");

    PressEscape();
    WaitForHome();
    (void)Capture();
    WaitUntil([] { return IsOnTop("UILocationDefeatWindow"); }, 10);
    EXPECT_EQ(TextOf("PlayerScore"), "480 / 500");

    PressEscape();
    RunFor(1);
    EXPECT_TRUE(InputIsFree());
    RestartAfter(1min);
    Window("UILocationDefeatWindow");
    TapButton("Ok");
    RunFor(12);
    EXPECT_EQ(OpenWindows(), std::vector<std::string>{});
    EXPECT_TRUE(GameManager::IsOnMainMap());
    RestartAfter(1min);
    RunFor(12);
    EXPECT_EQ(OpenWindows(), std::vector<std::string>{});
    EXPECT_EQ(Race(kGraniteCup)->TotalDefeatCount(), 1);
}

TEST_F(EventRaces, APlayerWhoQuitsFindsTheRunClosedWhenItHasEndedAndGoingOnWhenNot)
{
    StartByTaps(kMeadowRun);
    Hold(ResourceOf(kMeadowRun), 300);
    RunFor(3);

    // Back before its end, the game starts at home and the run goes on with its time and both scores.
    const float elapsed = Race(kMeadowRun)->ElapsedTime();
    RestartAfter(10min);
    EXPECT_TRUE(GameManager::IsOnMainMap());
    EXPECT_EQ(Race(kMeadowRun)->State(), LocationState::Working);
    EXPECT_NEAR(Race(kMeadowRun)->ElapsedTime(), elapsed + 600, 30);
    // The Events button shows how it stands, and takes the player back.
    CloseWindows();
    TapButton("Events");
    Window("UILocationStartWindow");
    RunFor(0.5f);
    EXPECT_EQ(TextOf("Rival/Player/Amount"), "300");
    EXPECT_EQ(TextOf("Rival/Opponent/Amount"), std::to_string(Rival(kMeadowRun)));
    const auto& greater =
        dynamic_cast<const LocationVictoryConditionResourceAmountGreater&>(*Race(kMeadowRun)->VictoryCondition());
    EXPECT_EQ(TextOf("Time/Plate/Time"), Tools::GetTimeFormat2(greater.RemainingTime()));
    EXPECT_LT(greater.RemainingTime(), 1800 - 600);
    TapButton("Accept");
    WaitForMap(kMeadowRun);
    RunFor(1.1f);
    EXPECT_EQ(TextOf("PlayerSide/Amount"), "300");
    EXPECT_EQ(TextOf("RivalSide/Amount"), std::to_string(Rival(kMeadowRun)));
    EXPECT_GT(Race(kMeadowRun)->Opponent()->CurveTime(), 600);

    // Back after it, the run is closed as the game starts, with its window and its reward.
    const int silver = Silver();
    RestartAfter(30min);
    Window("UILocationVictoryWindow");
    EXPECT_EQ(Race(kMeadowRun)->State(), LocationState::Idle);
    EXPECT_EQ(Race(kMeadowRun)->TotalVictoryCount(), 1);
    EXPECT_EQ(Silver(), silver + FirstSilverReward(kMeadowRun)) << "paid at home";
    TapButton("Accept");
    RunFor(3);
    EXPECT_TRUE(GameManager::IsOnMainMap());
    EXPECT_EQ(Silver(), silver + FirstSilverReward(kMeadowRun));
}

TEST_F(EventRaces, AWinLeftOnTheScreenAtAQuitOrACrashIsPaidOnceAtHome)
{
    // More apples than the rival of any level holds.
    constexpr int kApples = 500;
    for (const bool crash : {false, true})
    {
        SCOPED_TRACE(crash ? "crash" : "quit");
        StartByTaps(kMeadowRun);
        const int reward = Race(kMeadowRun)
                               ->GetLevelPrameters(Race(kMeadowRun)->CurrentLevelParametersIndex())
                               .FindRewardForPlayerValue(kApples)
                               ->m_SilverReward;
        Hold(ResourceOf(kMeadowRun), kApples);
        PauseFor(31min);
        Window("UILocationVictoryWindow");
        const int silver = Silver();
        const int victories = Race(kMeadowRun)->TotalVictoryCount();
        crash ? KillAndRestartAfter(1min) : RestartAfter(1min);
        // The crate of the reward opens as it is paid, and the result comes back.
        CloseWindows();
        Window("UILocationVictoryWindow");
        EXPECT_TRUE(GameManager::IsOnMainMap());
        EXPECT_EQ(Race(kMeadowRun)->State(), LocationState::Idle);
        EXPECT_EQ(Race(kMeadowRun)->TotalVictoryCount(), victories);
        EXPECT_EQ(Silver(), silver + reward);
        TapButton("Accept");
        RunFor(3);
        RestartAfter(1min);
        RunFor(12);
        EXPECT_EQ(Silver(), silver + reward) << "once";
        CloseWindows();
    }
}

TEST_F(EventRaces, DoubleTapsPayOnceAndEscapeLeavesTheInputFree)
{
    // A start that lacks crystal opens the mini shop; a second tap of the start buys nothing there.
    const Pay price = Race(kGraniteCup)->GetStartPrice();
    Give(ResourceIds::kExpeditionTicket, 1);
    Hold(ResourceIds::kCrystal, 0);
    const int gold = Gold();
    OpenTheEventsList();
    DoubleTap(StartOf(kGraniteCup));
    Window("UITinyShopWindow");
    RunFor(1);
    EXPECT_EQ(Gold(), gold);
    PressEscape();
    RunFor(1);
    EXPECT_TRUE(InputIsFree());
    EXPECT_EQ(Race(kGraniteCup)->State(), LocationState::Idle);

    // A double tap on its buy buys once and starts once.
    const int tickets = Stock(ResourceIds::kExpeditionTicket);
    TapButton(StartOf(kGraniteCup));
    Window("UITinyShopWindow");
    DoubleTap("Buy");
    WaitForMap(kGraniteCup);
    const int paid = gold - Gold();
    EXPECT_GT(paid, 0);
    RunFor(2);
    EXPECT_EQ(gold - Gold(), paid) << "bought once";
    EXPECT_EQ(Race(kGraniteCup)->State(), LocationState::Working);
    EXPECT_TRUE(InputIsFree());

    // A double tap on the defeat window's button.
    Hold(ResourceOf(kGraniteCup), 0);
    PauseFor(50min);
    Window("UILocationDefeatWindow");
    DoubleTap("Ok");
    WaitForHome();
    RunFor(6);
    EXPECT_EQ(OpenWindows(), std::vector<std::string>{});
    EXPECT_TRUE(InputIsFree());
    EXPECT_EQ(Race(kGraniteCup)->TotalDefeatCount(), 1);
    EXPECT_EQ(Stock(ResourceIds::kExpeditionTicket), tickets - 1);

    // A double tap on Start pays the price once.
    Give(price.m_Items);
    const int crystal = Stock(ResourceIds::kCrystal);
    OpenTheEventsList();
    PressEscape();
    RunFor(1);
    EXPECT_TRUE(InputIsFree());
    OpenTheEventsList();
    DoubleTap(StartOf(kMeadowRun));
    WaitForMap(kMeadowRun);
    const Pay meadowPrice = Race(kMeadowRun)->GetStartPrice();
    // On a race map the grey Events button leads nowhere, but says where the events are; the map button goes home.
    TapButton("Events");
    RunFor(1);
    EXPECT_EQ(OpenWindows(), std::vector<std::string>{});
    EXPECT_EQ(GameManager::LocationItemId(), kMeadowRun);
    const Ref<UITooltipView> hint = Scenes::Find<UITooltipView>();
    ASSERT_TRUE(hint);
    EXPECT_EQ(hint->State(), UITooltipView::TooltipState::Showing);
    EXPECT_EQ(hint->GetComponentInChildren<UILabel>()->Text(), LocMan::GetStr("hud_events_from_main_map"));
    // It stands to be read as long as a tap's bubble on the top HUD, also where the pointer goes on over the map at
    // once, there without following it, and then goes.
    const Vec3 shown = hint->GetSceneObject().Position();
    MoveMouse(Spot(800, 300));
    RunFor(1.5f);
    EXPECT_EQ(hint->State(), UITooltipView::TooltipState::Showing) << "gone before it could be read";
    EXPECT_EQ(hint->GetSceneObject().Position(), shown) << "it followed the pointer";
    RunFor(1);
    EXPECT_EQ(hint->State(), UITooltipView::TooltipState::Hiden);
    // The race's panel takes the taps that miss its buttons, so that none opens what lies on the map beneath.
    for (const char* part : {"PlayerSide", "RivalSide", "RaceTime", "RaceResource"})
        EXPECT_TRUE(UICamera::Raycast(Spot(Part(part)).point).object) << part;
    TapButton("ToMap");
    WaitForHome();
    EXPECT_EQ(Stock(ResourceIds::kCrystal), crystal - meadowPrice.m_Items.back().m_Amount) << "paid once";
    EXPECT_EQ(Race(kMeadowRun)->State(), LocationState::Working);

    // Escape at the running race's window, and at the victory window, which comes back at home; a double tap on its
    // button there pays nothing more.
    TapButton("Events");
    Window("UILocationStartWindow");
    PressEscape();
    RunFor(1);
    EXPECT_TRUE(InputIsFree());
    ReturnTo(kMeadowRun);
    Hold(ResourceOf(kMeadowRun), 300);
    PauseFor(31min);
    Window("UILocationVictoryWindow");
    const int silver = Silver();
    PressEscape();
    WaitForHome();
    CloseWindows();
    EXPECT_EQ(Silver(), silver + FirstSilverReward(kMeadowRun));
    WaitUntil([] { return IsOnTop("UILocationVictoryWindow"); }, 10);
    DoubleTap("Accept");
    RunFor(6);
    EXPECT_EQ(Silver(), silver + FirstSilverReward(kMeadowRun));
    EXPECT_EQ(OpenWindows(), std::vector<std::string>{});
    EXPECT_TRUE(InputIsFree());
}

// A player without the ticket that a race asks for is led from the race's Start to the smithy's ticket order, and its
// card's Start makes him one.
TEST_F(EventRaces, AStartWithoutATicketLeadsToTheSmithysTicketOrder)
{
    GlobalMapZoneManager::Instance()->GetGlobalMapZone(kAshcombeDowns)->OpenInstant();
    MapQuarterLogic& smithy = *FindBy(MapQuartersManager::Instance()->Quarters(), &MapQuarterLogic::ID, kSmithy);
    smithy.StartWorking();
    smithy.StartUpgrading();
    smithy.CompleteUpgrading();
    Give(Race(kMeadowRun)->GetStartPrice().m_Items);
    Hold(ResourceIds::kExpeditionTicket, 0);
    Give(kRope, 1);
    SetMoney(5000, Gold());
    OpenTheEventsList();
    TapButton(StartOf(kMeadowRun));
    Window("UITinyShopWindow");
    ScreenshotIfAsked("EventRaces-TicketLacking");
    TapButton("Buy");
    RunFor(1.5f);
    for (int step = 0; step < 6 && !IsOnTop("UIMapQuarterWindow"); ++step, RunFor(1.5f))
    {
        const std::optional<Spot> mark = GuideMark();
        ASSERT_TRUE(mark) << "the guide marks nothing on the way to the smithy, at "
                          << testing::PrintToString(OpenWindows());
        Tap(*mark);
    }
    ASSERT_TRUE(IsOnTop("UIMapQuarterWindow"));
    RunFor(1);
    ScreenshotIfAsked("EventRaces-TicketOrder");
    const auto& window = Window<UIMapQuarterWindow>("UIMapQuarterWindow");
    const Ref<UIContractPanelItem> card = window.ContractPanel()->FindPanel(kTicketOrder);
    ASSERT_TRUE(card) << "the smithy's window shows no ticket order";
    const std::optional<Spot> mark = SeenGuideMark();
    ASSERT_TRUE(mark) << "the guide marks nothing in the smithy's window";
    const SceneObject& start = card->DefaultButton()->GetSceneObject();
    EXPECT_TRUE(CameraViews().NearestTo(start)->WorldToScreen(AbsoluteWidgetBounds(start)).Contains(mark->point));
    Tap(*mark);
    RunFor(1);
    ASSERT_TRUE(smithy.ActiveContract());
    EXPECT_EQ(smithy.ActiveContract()->ItemData()->m_itemId, kTicketOrder);
}
