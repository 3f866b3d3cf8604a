// Taps that a guide asks for on the shipped map, where what the guide marks is not what it usually is.

#include "base/Ranges.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scenes.h"
#include "game/city/BuildingZoneLogic.h"
#include "game/city/CityLogic.h"
#include "game/city/CityScreenLogic.h"
#include "game/city/CityScreenManager.h"
#include "game/city/quarters/AdministrationQuarterLogic.h"
#include "game/content/LocMan.h"
#include "game/core/GameManager.h"
#include "game/core/player/PlayerProfileManager.h"
#include "game/core/player/PlayerStartupData.h"
#include "game/core/rewards/ServerPendingReward.h"
#include "game/economy/Tools.h"
#include "game/fleet/contracts/Contract.h"
#include "game/fleet/contracts/ContractManager.h"
#include "game/gui/controls/buttons/UIBaseButton.h"
#include "game/gui/rewards/UIDailyRewardWindowContext.h"
#include "game/gui/rewards/UILevelUpWindow.h"
#include "game/gui/windows/WindowsManager.h"
#include "game/hud/HudFrame.h"
#include "game/presentation/camera/MapCameraController.h"
#include "game/presentation/city/BuildingZoneView.h"
#include "game/presentation/city/CityMapSprite.h"
#include "game/presentation/city/CityScreen.h"
#include "game/presentation/map/objects/MapShield.h"
#include "game/presentation/map/objects/MineMapSprite.h"
#include "game/quests/Quest.h"
#include "game/quests/QuestManager.h"
#include "game/quests/guide/BaseGuide.h"
#include "game/quests/guide/Guide.h"
#include "game/quests/guide/actions/BaseAction.h"
#include "game/quests/windows/UIQuestTaskPanel.h"
#include "game/quests/windows/UIQuestWindow.h"
#include "game/shop/rewards/UIDailyRewardWindow.h"
#include "game/windows/contracts/cards/UIContractContainer.h"
#include "game/windows/contracts/cards/UIContractPanelBig.h"
#include "game/windows/contracts/mine/UIMineWindow.h"
#include "game/world/mines/MineLogic.h"
#include "game/world/mines/MineManager.h"
#include "game/world/zones/GlobalMapZone.h"
#include "game/world/zones/GlobalMapZoneManager.h"
#include "play/RunningContracts.h"
#include "support/GuideMark.h"
#include "support/PlayTest.h"
#include "toolkit/widgets/UILabel.h"
#include "toolkit/widgets/UIWidget.h"
#include "toolkit/widgets/controls/UICamera.h"

using testing::ElementsAre;

namespace
{
class GuidedTaps : public PlayTest
{
protected:
    void SetUp() override { StartPlaying(); }

    /// Asks the quest's first task for its guide, as its button in the quest window does.
    void AskForTheGuide(int questId)
    {
        const Ref<Quest> quest = QuestManager::Instance()->GetQuest(questId);
        quest->Activate();
        ASSERT_EQ(quest->State(), QuestState::Active);
        RunFor(3);
        Tap(OpenWindow<UIQuestWindow>("UIQuestWindow", quest, true).TaskPanels().at(0)->GuideButton());
        RunFor(1);
    }

    /// "Show me" asked in a town leads by the Map button to the mine and its Start, and on the map to the mine at once.
    /// The daily bonus that the game puts up meanwhile by itself is no way that the player went: the guide waits under
    /// it, and once he has collected the bonus it marks the same again and goes on to the mine.
    void ShowMeUnderTheDailyBonus(bool inATown = true)
    {
        using namespace RunningContracts;
        constexpr int kFirstSteam = 408;
        const Ref<MineLogic> colliery = MineManager::Instance()->GetMine(kColliery);
        const auto sent = [&] {
            return std::ranges::any_of(colliery->GetActiveContracts(),
                                       [](const auto& haul) { return haul->State() == ContractState::Executing; });
        };
        if (inATown)
            ASSERT_TRUE(Game().ShowCityScreen(Scenes::FindAll<CityMapSprite>().front()));
        RunFor(2);
        AskForTheGuide(kFirstSteam);
        const std::optional<Spot> mark = GuideMark();
        ASSERT_TRUE(mark) << "the guide marks nothing";

        const Pay today{.m_GameMoney = 150};
        ServerPendingRewardDailyBonus::Metadata month{.CurrentDayNumber = 1, .DailyRewards = {{1, false, today}}};
        WindowsManager::Instance()->EnqueueWindow(
            "UIDailyRewardWindow",
            Make<UIDailyRewardWindowContext>(Make<ServerPendingRewardDailyBonus>(1, today, std::move(month))));
        Window<UIDailyRewardWindow>();
        RunFor(1);
        const std::string size = fmt::format("{}-{}x{}", inATown ? "town" : "map", Screen::Width(), Screen::Height());
        ScreenshotIfAsked("show-me-under-the-daily-bonus-" + size);
        TapButton("Close");
        RunFor(1);
        ASSERT_THAT(OpenWindows(), ElementsAre());
        const std::optional<Spot> again = GuideMark();
        ASSERT_TRUE(again) << "the guide is gone";
        // On the map the arrow may stand elsewhere about the mine, clear of the bonus's drops.
        if (inATown)
            EXPECT_LT(glm::distance(again->point, mark->point), 2) << "the guide marks something else";
        ScreenshotIfAsked("show-me-after-the-daily-bonus-" + size);
        const std::vector<std::string> screens = FollowTheGuide(sent);
        EXPECT_TRUE(sent()) << "the guide leads nowhere: " << testing::PrintToString(screens);
    }

    /// At level 3, with the first town's market built, on the map with no window: where the guide to two sales at
    /// the market begins.
    BaseQuarterLogic& BuildTheMarket()
    {
        ReachLevel(3);
        BaseQuarterLogic& market = *RunningContracts::FirstCity().GetQuarters({QuarterType::Trade}).front();
        EXPECT_TRUE(RunningContracts::FirstCity().StartBuildingQuarter(market.Id()));
        market.FinishBuilding(true);
        Frames(2);
        CloseWindows();
        return market;
    }

    /// Taps what the guide marks until `done` holds. Returns the screens that the taps led to.
    std::vector<std::string> FollowTheGuide(const std::function<bool()>& done)
    {
        std::vector<std::string> screens;
        for (int step = 0; step < 6 && !done(); ++step)
        {
            const std::optional<Spot> mark = GuideMark();
            if (!mark)
                break;
            Tap(*mark);
            RunFor(1);
            screens.push_back(OpenWindows().empty() ? "map" : OpenWindows().back());
        }
        return screens;
    }
};

constexpr int kAshcombe = 10502, kAshcombeDowns = 15002, kBrickworks = 12091, kBrickByBrick = 20240;
constexpr int kClay = 1729, kTimber = 20040;
constexpr int kMoneyForNewRope = 21050, kHouses = 12061;
/// Two sales at the market.
constexpr int kInTheBlack = 20080;
} // namespace

TEST_F(GuidedTaps, AMineWhoseTrainIsOnItsWayBackSaysWhenItIsInAndOnlyThenOffersItsStart)
{
    using namespace RunningContracts;
    const Ref<MineLogic> mine = MineManager::Instance()->GetMine(kLumberCamp);
    const Ref<RouteLogic> line = mine->IncomingRoutes().front();
    const Ptr<Contract> haul = StartHaul(kLumberCamp);
    ASSERT_TRUE(haul);
    haul->CompleteExecution();
    ASSERT_EQ(haul->State(), ContractState::WaitingForComplete);
    ASSERT_TRUE(line->Occupied());
    const int silver = Silver();

    Guide::FindMines({mine}, mine->ItemData()->m_contractIds, false);
    RunFor(1);
    const std::optional<Spot> onMine = GuideMark();
    ASSERT_TRUE(onMine) << "the guide marks nothing";
    Tap(*onMine);
    auto& window = Window<UIMineWindow>();
    ASSERT_EQ(window.Mine(), mine);
    RunFor(1);
    ScreenshotIfAsked("GuidedTaps-busy-mine");

    // Every card that could start tells that the line is busy and when the train is back, and the guide points at
    // no start.
    const auto vehicleText = [](const UIContractPanelBig& card) {
        return card.GetSceneObject().FindDescendant("VehicleName")->GetComponent<UILabel>()->Text();
    };
    const auto startLooksActive = [](const UIContractPanelBig& card) {
        return card.GetSceneObject().FindChild("Start/Face")->IsActive();
    };
    const std::string busy = LocMan::GetStr("mine_window_line_busy_until");
    for (const Ref<UIContractPanelBig>& card : window.ContractContainer()->ContractPanels())
        if (!card->ContractPanelItemData().IsDisabled())
        {
            EXPECT_THAT(vehicleText(*card), testing::StartsWith(busy.substr(0, busy.find('{'))));
            EXPECT_FALSE(startLooksActive(*card));
        }
    EXPECT_FALSE(GuideMark()) << "the guide points at a start that cannot be made";
    const Ref<UIContractPanelBig> card = window.ContractContainer()->ActivePanel();
    const std::string early = vehicleText(*card);
    RunFor(2);
    EXPECT_NE(vehicleText(*card), early) << "the time until the train is back stands still";

    // A tap on the start anyway is told to wait, and nothing is paid.
    Tap(card->DefaultButton());
    EXPECT_THAT(OpenWindows(), ElementsAre("UIMineWindow", "UIInfoWindow"));
    EXPECT_EQ(TextOf("Message"), LocMan::GetStr("mine_is_busy_with_contract"));
    EXPECT_EQ(Silver(), silver);
    EXPECT_EQ(ContractManager::Instance()->GetContract(line->Id()), haul);
    TapButton("Close");
    RunFor(1);

    // The train comes in while the window is open: the haul is collected, the line is free, and the guide that
    // waited for it points at the start, which now sends off a new haul.
    WaitUntil([&] { return haul->State() == ContractState::Closed; }, 120);
    RunFor(1);
    ASSERT_THAT(OpenWindows(), ElementsAre("UIMineWindow"));
    const Ref<UIContractPanelBig> freed = window.ContractContainer()->ActivePanel();
    EXPECT_THAT(vehicleText(*freed), testing::EndsWith(LocMan::GetStrFormat("mine_window_train_ready", "")));
    EXPECT_TRUE(startLooksActive(*freed));
    const std::optional<Spot> onStart = GuideMark();
    ScreenshotIfAsked("GuidedTaps-line-free");
    ASSERT_TRUE(onStart) << "the guide does not come back to the start once the line is free";
    Tap(*onStart);
    RunFor(1);
    const Ref<Contract> next = ContractManager::Instance()->GetContract(line->Id());
    ASSERT_TRUE(next);
    EXPECT_NE(next, haul);
    EXPECT_EQ(next->State(), ContractState::Executing);
    EXPECT_THAT(OpenWindows(), testing::IsEmpty());
    EXPECT_EQ(MapCameraController::Current()->State(), CameraControllerState::Focusing);
}

// A town's shield shows its coin under the guide's arrow: the tap that the arrow asks for collects the coin first, and
// the guide then still leads on into the town, to what makes bricks, for a player who watches the coin fly home.
TEST_F(GuidedTaps, ATownsCoinUnderTheGuideIsCollectedAndTheGuideGoesOnIntoTheTown)
{
    using namespace RunningContracts;
    ReachLevel(6);
    GlobalMapZoneManager::Instance()->GetGlobalMapZone(kAshcombeDowns)->OpenInstant();
    CityScreenLogic& ashcombe = *CityScreenManager::Instance()->GetCity(kAshcombe);
    const Ref<BaseQuarterLogic> works = ashcombe.GetQuartersByItemId(kBrickworks).front();
    if (!ashcombe.StartBuildingQuarter(works->Id()))
        works->StartBuilding();
    works->FinishBuilding(true);
    AdministrationQuarterLogic& hall = *ashcombe.AdministartionQuarter();
    hall.Tick(AdministrationQuarterLogic::m_TaxTimeConst);
    hall.Tick(1);
    ASSERT_TRUE(hall.CanTaxPull());
    Give(kClay, 50);
    Give(kCoal, 50);
    Frames(2);
    CloseWindows();

    AskForTheGuide(kBrickByBrick);
    ASSERT_TRUE(GuideMark()) << "the guide marks nothing";
    const Ref<MapShield> coin = ashcombe.GetCityLogic()->GetComponent<CityMapSprite>()->Shield();
    ASSERT_EQ(coin->State(), ShieldState::NeedClick);
    Tap(coin->GetSceneObject());
    EXPECT_FALSE(hall.CanTaxPull()) << "the tap does not take the coin";
    RunFor(4.5f);
    ScreenshotIfAsked("GuidedTaps-town-after-its-coin");

    const std::vector<std::string> screens = FollowTheGuide([&] { return works->ActiveContract() != nullptr; });
    EXPECT_TRUE(works->ActiveContract()) << "the guide stops after the coin: " << testing::PrintToString(screens);
    EXPECT_EQ(CityScreenManager::Instance()->ShownCity(), &ashcombe);
}

// A guide that leads to finishing a haul early points at the Speed up only while the player has all of its price. When
// he has not, the guide ends at the window, which shows how long the haul has left, rather than at a payment that must
// fail.
TEST_F(GuidedTaps, TheGuidePointsAtASpeedUpOnlyIfThePlayerCanPayForIt)
{
    using namespace RunningContracts;
    const Ptr<Contract> haul = StartHaul(kLumberCamp);
    ASSERT_TRUE(haul);
    const float duration = haul->RemainingTime();
    SetMoney(100000, 1000);
    const auto coalOfPrice = [&] {
        const Pay price = haul->RapidPrice();
        return FindBy(price.m_Items, &ItemPrice::m_ItemId, kCoal)->m_Amount;
    };
    ASSERT_GT(coalOfPrice(), 1);

    for (const bool canPay : {false, true})
    {
        SCOPED_TRACE(canPay ? "enough coal" : "short of coal");
        haul->SetRemainingTime(duration);
        Tools::Withdraw({.m_Items = {{kCoal, Stock(kCoal)}}}, GameTransactionContextType::Unknown, 0);
        Give(kCoal, canPay ? coalOfPrice() : coalOfPrice() / 2);
        AskForTheGuide(kTimber);
        const std::optional<Spot> onTrain = GuideMark();
        ASSERT_TRUE(onTrain) << "the guide marks nothing on the map";
        Tap(*onTrain);
        Window("UIRapidContractWindow");
        RunFor(1);
        ScreenshotIfAsked(canPay ? "GuidedTaps-speed-up-paid" : "GuidedTaps-speed-up-short");
        EXPECT_EQ(GuideMark().has_value(), canPay);
        EXPECT_THAT(OpenWindows(), ElementsAre("UIRapidContractWindow"));
        EXPECT_EQ(haul->State(), ContractState::Executing);
        CloseWindows();
    }
}

// A mine's shield shows its haul waiting to be collected under the guide's arrow: the tap that the arrow asks for takes
// the haul in first, and the guide then still leads on into the mine and to its Start.
TEST_F(GuidedTaps, AMinesWaitingHaulUnderTheGuideIsCollectedAndTheGuideGoesOnToItsStart)
{
    using namespace RunningContracts;
    const Ref<MineLogic> mine = MineManager::Instance()->GetMine(kLumberCamp);
    const Ref<RouteLogic> line = mine->IncomingRoutes().front();
    const Ptr<Contract> haul = FinishedHaul(*this, kLumberCamp);
    Frames(2);
    CloseWindows();

    AskForTheGuide(kTimber);
    ASSERT_TRUE(GuideMark()) << "the guide marks nothing";
    const Ref<MapShield> waiting = mine->GetComponent<MineMapSprite>()->Shield();
    ASSERT_EQ(waiting->State(), ShieldState::NeedClick);
    Tap(waiting->GetSceneObject());
    EXPECT_EQ(haul->State(), ContractState::Closed) << "the tap does not take the haul in";
    RunFor(4.5f);
    ScreenshotIfAsked("GuidedTaps-mine-after-its-haul");

    const auto started = [&] {
        const Ref<Contract> next = ContractManager::Instance()->GetContract(line->Id());
        return next && next != haul && next->State() == ContractState::Executing;
    };
    const std::vector<std::string> screens = FollowTheGuide(started);
    EXPECT_TRUE(started()) << "the guide stops after the haul: " << testing::PrintToString(screens);
}

// A new level that comes in while a window is open waits for the screen to clear. A guide that closes every window
// to lead the way, as the finding of an item does, leaves it waiting, and the level is announced all the same.
TEST_F(GuidedTaps, ANewLevelWaitingBehindAWindowOutlastsAGuideThatClosesEveryWindow)
{
    using namespace RunningContracts;
    OpenWindow("UISettingsWindow");
    const PlayerLevelData& next = *Player().FindPlayerLevelDataForLevel(Player().PlayerLevel() + 1);
    Player().AddExperience(next.m_experience - Player().Experience());
    RunFor(1);
    ASSERT_THAT(OpenWindows(), ElementsAre("UISettingsWindow"));

    Guide::FindItem(kStone, {});
    EXPECT_THAT(OpenWindows(), ElementsAre("UILevelUpWindow"));
    EXPECT_EQ(TextOf("Level"), std::to_string(next.m_level));
}

// The guide's arrow on a card's Start stands beside the button, off the cost, the rewards and the time above it, and a
// tap where it points starts the haul.
TEST_F(GuidedTaps, TheArrowOnACardsStartHidesNoneOfWhatTheCardSays)
{
    using namespace RunningContracts;
    MineLogic& mine = *MineManager::Instance()->GetMine(kLumberCamp);
    auto& window = OpenWindow<UIMineWindow>("UIMineWindow", &mine);
    const Ref<UIContractPanelBig> card = window.ContractContainer()->ActivePanel();
    card->ShowStartButtonGuide();
    RunFor(1);
    ScreenshotIfAsked("GuidedTaps-arrow-on-start");
    const auto onScreen = [&](const SceneObject& part) { return OnScreen(part, *window.WindowCamera()); };
    const Ref<GuidePointer> arrow = card->GetComponentInChildren<GuidePointer>();
    ASSERT_TRUE(arrow) << "the guide marks nothing";
    for (const char* part : {"Cost", "Reward", "Timer", "Name"})
        EXPECT_FALSE(onScreen(arrow->GetSceneObject()).Overlaps(onScreen(*card->GetSceneObject().FindDescendant(part))))
            << "the arrow covers the card's " << part;
    const std::optional<Spot> mark = GuideMark();
    ASSERT_TRUE(mark);
    EXPECT_TRUE(onScreen(card->DefaultButton()->GetSceneObject()).Contains(mark->point)) << "the arrow is off Start";
}

// The quest window opened over a mine's window leads from there: on in that window where the task is done in it, and
// otherwise from the map, for which the windows close. Following it sends the train.
class ShowMeOverAMinesWindow : public GuidedTaps
{
protected:
    void Check(int mineId, const std::vector<std::string>& windowsLeft)
    {
        using namespace RunningContracts;
        constexpr int kFirstSteam = 408;
        const Ref<MineLogic> colliery = MineManager::Instance()->GetMine(kColliery);
        const auto sent = [&] {
            return std::ranges::any_of(colliery->GetActiveContracts(),
                                       [](const auto& haul) { return haul->State() == ContractState::Executing; });
        };
        OpenWindow("UIMineWindow", MineManager::Instance()->GetMine(mineId).Get());
        AskForTheGuide(kFirstSteam);
        EXPECT_EQ(OpenWindows(), windowsLeft);
        const std::vector<std::string> screens = FollowTheGuide(sent);
        EXPECT_TRUE(sent()) << "the guide leads nowhere: " << testing::PrintToString(screens);
    }
};

TEST_F(ShowMeOverAMinesWindow, OfTheMineToWorkGoesOnInIt)
{
    Check(RunningContracts::kColliery, {"UIMineWindow"});
}

TEST_F(ShowMeOverAMinesWindow, OfAnotherMineLeadsFromTheMap)
{
    Check(RunningContracts::kLumberCamp, {});
}

TEST_F(GuidedTaps, ShowMeWaitsUnderTheDailyBonusThatComesUnaskedAndGoesOnAfterIt)
{
    ShowMeUnderTheDailyBonus();
}

TEST_F(GuidedTaps, ShowMeOnTheMapWaitsUnderTheDailyBonus)
{
    ShowMeUnderTheDailyBonus(false);
}

// The guide to two sales at the market leads to the first, and once it runs leaves the player to wait for it: no arrow
// stays over the market, where nothing more can be started until the sale is in.
TEST_F(GuidedTaps, OnceASaleRunsNoArrowStaysOverTheMarket)
{
    using namespace RunningContracts;
    BaseQuarterLogic& market = BuildTheMarket();
    Give(kWood, 200);
    Give(kStone, 200);

    AskForTheGuide(kInTheBlack);
    const std::vector<std::string> screens = FollowTheGuide([&] { return market.ActiveContract() != nullptr; });
    ASSERT_TRUE(market.ActiveContract()) << "the guide leads to no sale: " << testing::PrintToString(screens);
    for (int second = 0; second < 6; ++second)
    {
        RunFor(1);
        EXPECT_FALSE(GuideMark()) << "a mark stands " << second + 1 << " s after the sale began";
    }
    EXPECT_EQ(CityScreenManager::Instance()->ShownCity(), &RunningContracts::FirstCity());
}

// A Show me far from the town that it leads into sends the view there, which takes a while. The player's five seconds
// for the mark on the town count from when the view has brought it onto the screen, not from his tap.
TEST_F(GuidedTaps, AMarksFiveSecondsCountFromWhenTheViewHasBroughtItOnScreen)
{
    BuildTheMarket();
    MapCameraController& camera = *MapCameraController::Current();
    camera.HardUpdateCameraPosition(Vec2(-1e6f));
    Frames(2);

    const Ref<Quest> quest = QuestManager::Instance()->GetQuest(kInTheBlack);
    quest->Activate();
    RunFor(3);
    Tap(OpenWindow<UIQuestWindow>("UIQuestWindow", quest, true).TaskPanels().at(0)->GuideButton());
    // From the tap until the view has come to rest on the town, once the quest's window has gone.
    int frames = 0;
    for (bool glided = false; frames < 300 && (!glided || camera.IsGliding()); ++frames)
    {
        Frames(1);
        glided = glided || camera.IsGliding();
    }
    const float glide = static_cast<float>(frames) * kFrameTime;
    ASSERT_GE(glide, 1) << "the view had far to go";
    RunFor(BaseAction::kStepTime - 0.5f);
    const std::optional<Spot> mark = SeenGuideMark();
    ASSERT_TRUE(mark) << "the mark on the town has gone within five seconds of coming into view, after a glide of "
                      << glide << " s";
    Tap(*mark);
    RunFor(1);
    EXPECT_EQ(CityScreenManager::Instance()->ShownCity(), &RunningContracts::FirstCity());
    EXPECT_TRUE(SeenGuideMark()) << "the guide goes on in the town";
}

// A guide that goes into a town at once, as the message of a town's order does, may start while the map's view still
// glides from an earlier look. In the town the map is put away, and the mark's five seconds run as ever.
TEST_F(GuidedTaps, AMarkInATownEnteredWhileTheMapsViewGlidesGoesAfterItsFiveSeconds)
{
    using namespace RunningContracts;
    ReachLevel(3);
    CityScreenLogic& tarnwick = FirstCity();
    BaseQuarterLogic& market = *tarnwick.GetQuarters({QuarterType::Trade}).front();
    ASSERT_TRUE(tarnwick.StartBuildingQuarter(market.Id()));
    market.FinishBuilding(true);
    Frames(2);
    CloseWindows();
    MapCameraController& camera = *MapCameraController::Current();
    camera.HardUpdateCameraPosition(Vec2(-1e6f));
    camera.StartFocusing(Vec3(1e6f, 1e6f, 0));
    Frames(2);
    ASSERT_TRUE(camera.IsGliding());
    Guide::HighlightQuarter(&market);
    RunFor(1);
    ASSERT_EQ(CityScreenManager::Instance()->ShownCity(), &tarnwick);
    ASSERT_TRUE(SeenGuideMark()) << "the guide marks the market";
    RunFor(BaseAction::kStepTime + 1);
    EXPECT_FALSE(SeenGuideMark()) << "the mark stays on beyond its five seconds";
}

namespace
{
class GuidedTapsInASmallTown : public GuidedTaps
{
protected:
    void SetUp() override
    {
        SetScreenSize(1280, 720);
        GuidedTaps::SetUp();
    }
};

class GuidedTapsOnASquareScreen : public GuidedTaps
{
protected:
    void SetUp() override
    {
        SetScreenSize(1024, 768);
        GuidedTaps::SetUp();
    }
};
} // namespace

TEST_F(GuidedTapsInASmallTown, ShowMeWaitsUnderTheDailyBonus)
{
    ShowMeUnderTheDailyBonus();
}

// On a small screen the quest column covers the left of a town, whose view shows it all only when it zooms out. A
// guide's mark at a quarter there lay under a side quest's row, which took the tap and led to its own task: the view
// now shows more of the town and slides, as the player could, until the mark is clear of the HUD.
TEST_F(GuidedTapsInASmallTown, AMarkUnderTheQuestColumnComesOutFromUnderIt)
{
    ReachLevel(9);
    QuestManager::Instance()->GetQuest(kMoneyForNewRope)->SetParentQuests({});
    QuestManager::Instance()->RefreshActualQuests();
    RunFor(5);
    CityScreenLogic& town = RunningContracts::FirstCity();
    for (const Ref<BaseQuarterLogic>& houses : town.GetQuarters({QuarterType::Residential}))
        if (!houses->IsPlaced())
        {
            houses->StartBuilding();
            houses->FinishBuilding(true);
        }
    Frames(2);
    CloseWindows();

    int marks = 0;
    for (const Ref<BaseQuarterLogic>& houses : town.GetQuarters({QuarterType::Residential}))
    {
        SCOPED_TRACE(houses->Id());
        Guide::HighlightQuarter(houses);
        RunFor(1);
        const std::optional<Spot> mark = GuideMark();
        ASSERT_TRUE(mark) << "the guide marks nothing";
        ++marks;
        ScreenshotIfAsked(fmt::format("GuidedTaps-small-town-{}", marks));
        EXPECT_FALSE(IsUnderTheHud({mark->point.x - 1, mark->point.y - 1, 2, 2}));
        EXPECT_FALSE(UICamera::Raycast(mark->point).object)
            << "the HUD takes the tap at " << mark->point.x << ", " << mark->point.y;
    }
    EXPECT_GE(marks, 8);
}

TEST_F(GuidedTapsOnASquareScreen, ShowMeWaitsUnderTheDailyBonus)
{
    ShowMeUnderTheDailyBonus();
}

// In a town the side quests' list shows one row, and clips away the rows under it, which lay over the plots at the
// left of a square screen: they took no tap, but kept the press from the town, so that a tap on a plot that the guide
// marked there did nothing at all. What the list clips away now leaves the press to the town.
TEST_F(GuidedTapsOnASquareScreen, APlotUnderTheSideQuestsThatATownClipsAwayTakesTheGuidesTap)
{
    ReachLevel(5);
    for (const int id : {21010, 21020, 21030, 21040, kMoneyForNewRope})
        QuestManager::Instance()->GetQuest(id)->SetParentQuests({});
    QuestManager::Instance()->RefreshActualQuests();
    RunFor(5);
    CloseWindows();
    CityScreenLogic& town = RunningContracts::FirstCity();
    ASSERT_TRUE(GameManager::Instance()->ShowCityScreen(town.GetCityLogic()->GetComponent<CityMapSprite>()));
    RunFor(2);

    int plots = 0;
    for (const Ref<BuildingZoneLogic>& plot : town.GetBuildingZonesByQuarter(kHouses))
    {
        SCOPED_TRACE(plot->ItemId());
        Guide::BuildQuarterByItemByCity(&town, {kHouses});
        RunFor(1);
        const Ref<BaseGuide> guide = CityScreenManager::Instance()
                                         ->GetCityScreen()
                                         ->GetBuildingZoneView(plot->ItemId())
                                         ->GetComponent<BaseGuide>();
        ASSERT_TRUE(guide && guide->Shield()) << "the guide does not mark the plot";
        ++plots;
        Tap(guide->Shield()->GetSceneObject());
        RunFor(1);
        EXPECT_THAT(OpenWindows(), ElementsAre("UIBuildingWindow")) << "the tap does nothing";
        CloseWindows();
    }
    EXPECT_GE(plots, 3);
}
