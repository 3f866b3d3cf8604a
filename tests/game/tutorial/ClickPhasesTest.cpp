/*
 * Plays tutorial steps in the running game and checks that a tap on the catcher a step puts up
 * reaches the target beneath it, on the map, in windows, in the city and on the HUD. A test lists
 * its phases in the order in which they take their turn, hands them to Play, and then taps through
 * the catchers. Play subscribes to the end of each phase, and the recorded results are read back
 * through Outcome, ExpectSucceeded and ExpectFailed. Phases that wait for a window or a screen
 * stand between the steps, so that a step does not look for its target before the target is there.
 * The tests also check what a tap changed in the game, since a step can end without its target
 * having been reached.
 */
#include "base/Ranges.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "game/city/CityLogic.h"
#include "game/city/CityScreenLogic.h"
#include "game/city/CityScreenManager.h"
#include "game/city/quarters/BaseQuarterLogic.h"
#include "game/common/ids/CrateIds.h"
#include "game/core/GameManager.h"
#include "game/economy/ItemManager.h"
#include "game/economy/inventory/IInventoryItem.h"
#include "game/economy/items/CrateItem.h"
#include "game/economy/items/FleetItems.h"
#include "game/economy/items/ResourceItem.h"
#include "game/fleet/contracts/Contract.h"
#include "game/fleet/contracts/ContractManager.h"
#include "game/fleet/transport/TransportLogic.h"
#include "game/fleet/transport/TransportManager.h"
#include "game/gui/GUIManager.h"
#include "game/gui/controls/buttons/UIBaseButton.h"
#include "game/gui/controls/buttons/UIStyleButton.h"
#include "game/gui/controls/lists/UIListView.h"
#include "game/gui/items/inventory/UIInventoryItem.h"
#include "game/gui/items/inventory/UIItemPanelView.h"
#include "game/gui/windows/WindowsManager.h"
#include "game/hud/UILeftHud.h"
#include "game/hud/bottom/BottomHUDView.h"
#include "game/hud/bottom/BottomRightPanel.h"
#include "game/hud/quests/UIQuestItem.h"
#include "game/hud/quests/UIQuestList.h"
#include "game/hud/quests/UIQuestPanel.h"
#include "game/presentation/camera/MapCameraController.h"
#include "game/presentation/city/BuildingZoneView.h"
#include "game/presentation/city/CityCameraController.h"
#include "game/presentation/city/CityScreen.h"
#include "game/presentation/city/QuarterView.h"
#include "game/presentation/fleet/TransportSegment.h"
#include "game/presentation/fleet/TransportView.h"
#include "game/presentation/map/objects/MineMapSprite.h"
#include "game/quests/QuestManager.h"
#include "game/quests/windows/UIQuestWindow.h"
#include "game/shop/CrateOpenWindowData.h"
#include "game/tutorial/TutorialKit.h"
#include "game/tutorial/engine/TutorialArrowController.h"
#include "game/tutorial/engine/TutorialButtonController.h"
#include "game/tutorial/engine/TutorialManager.h"
#include "game/tutorial/phases/FocusPhases.h"
#include "game/tutorial/phases/HudClickPhases.h"
#include "game/tutorial/phases/MapClickPhases.h"
#include "game/tutorial/phases/WidgetClickPhases.h"
#include "game/windows/city/building/UIBuildingWindow.h"
#include "game/windows/city/quarters/UIScienceQuarterWindowContext.h"
#include "game/windows/contracts/cards/UIContractContainer.h"
#include "game/windows/contracts/cards/UIContractPanelBig.h"
#include "game/windows/contracts/mine/UIMineWindow.h"
#include "game/windows/fleet/craft/UICraftWindow.h"
#include "game/windows/fleet/craft/UICraftWindowItemSelector.h"
#include "game/windows/fleet/transport/UITransportWindow.h"
#include "game/world/mines/MineLogic.h"
#include "game/world/routes/RouteLogic.h"
#include "game/world/routes/RouteManager.h"
#include "game/world/zones/GlobalMapZone.h"
#include "play/RunningContracts.h"
#include "support/LayoutTest.h"
#include "support/MapObjects.h"
#include "toolkit/widgets/UIWidget.h"
#include "toolkit/widgets/controls/UICamera.h"

#include <map>
#include <optional>

using testing::ElementsAre, testing::IsEmpty;

namespace
{
using ResourceIds::kCoal;

// Groups of the starting zone: the lumber camp is built, the quarry and the iron mine are not.
constexpr int kLumberCamp = 1, kQuarry = 3, kIronMine = 10, kNoGroup = 999;
// The engine and the wagon of a fresh profile.
constexpr int kPuffin = 14, kPlankWagon = 703;
/// A quest of the shipped plot, with a window that shows it.
constexpr int kQuest = 20020;

/// Completes a tenth of a second after the condition first holds, as the scripts wait for a window or a screen and
/// then a little while it fills its lists.
class WaitUntilThen final : public TutorialPhase
{
public:
    explicit WaitUntilThen(std::function<bool()> condition) : m_Condition(std::move(condition)) {}

private:
    void OnStarted() override { Run(Poll(this, m_Condition)); }
    // A coroutine keeps its parameters in its own frame, so the routine holds its own copy of the
    // condition and a reference to the phase across the waits. Being static, it cannot lean on an
    // implicit this.
    static Routine Poll(Ref<WaitUntilThen> self, std::function<bool()> condition)
    {
        // The condition is tested before the first wait, so one that already holds costs no frame
        // here. There is no time limit: while the condition stays false the phase neither
        // completes nor fails, and the phases after it do not get their turn.
        while (!condition())
            co_await NextFrame();
        // The condition is not tested again after the pause, so a window that closes within this
        // tenth of a second still completes the phase.
        co_await Seconds(0.1f);
        self->Complete(true);
    }

    std::function<bool()> m_Condition;
};

// Only the active window counts, so one of this name that lies beneath another does not end the
// wait.
Ptr<TutorialPhase> WaitForTopWindow(std::string name)
{
    // The name is captured by copy because the lambda runs in later frames, when the parameter is
    // gone.
    return Make<WaitUntilThen>([name] {
        const auto window = WindowsManager::Instance()->ActiveWindow();
        return window && window->Name() == name;
    });
}

/// The shipped game with its own tutorials off, in which a test plays steps of its own as one tutorial that leaves the
/// windows and the city screen as they are.
class ClickPhases : public PlayTest
{
protected:
    void SetUp() override
    {
        StartPlaying();
        // With the game's own tutorials out of the way, the catchers on the screen come from the
        // test's phases alone. TapCatcher and TapCatcherOver rely on this when they demand exactly
        // one.
        TutorialManager::Instance()->SetTutorialsEnabled(false);
        TutorialManager::Instance()->DiscardActiveTutorial();
    }

    // May be called several times in a test. A later call replaces m_Tutorial, while the outcomes
    // of the earlier phases stay readable.
    void Play(std::vector<Ptr<TutorialPhase>> phases)
    {
        // The subscription comes before Start because a phase can end inside it: several tests
        // read a failure directly after Play, with no frame in between.
        for (const Ptr<TutorialPhase>& phase : phases)
            phase->Completed.Add(m_Watcher.Get(),
                                 [this](Ref<TutorialPhase> ended, bool success) { m_Outcomes[ended.Get()] = success; });
        // Has to come before the next line, which moves the phases out of the vector.
        m_Kept.insert(m_Kept.end(), phases.begin(), phases.end());
        m_Tutorial = Make<Tutorial>(1, PhasesOf(std::move(phases)));
        m_Tutorial->SetCloseAllWindows(false);
        m_Tutorial->SetCloseCityScreen(false);
        m_Tutorial->Start();
    }
    /// None while it runs.
    [[nodiscard]] std::optional<bool> Outcome(const TutorialPhase& phase) const
    {
        // A phase without an entry has not ended yet. The empty optional differs from both true
        // and false, so a phase that is still running satisfies neither ExpectSucceeded nor
        // ExpectFailed.
        const auto found = m_Outcomes.find(&phase);
        return found == m_Outcomes.end() ? std::nullopt : std::optional(found->second);
    }
    void ExpectSucceeded(const TutorialPhase& phase) const { EXPECT_EQ(Outcome(phase), true) << phase.ClassName(); }
    /// Claims the line that the failure logs.
    void ExpectFailed(const TutorialPhase& phase)
    {
        EXPECT_EQ(Outcome(phase), false) << phase.ClassName();
        ExpectError("type=" + phase.ClassName() + " success=False");
    }

    /// What stands on the screen to be tapped.
    static const std::vector<Ref<UITutorialButton>>& Catchers()
    {
        return GUIManager::Instance()->TutorialButton()->ActiveButtons();
    }
    /// Taps where the one catcher stands, as a player who follows the arrow does.
    void TapCatcher()
    {
        WaitUntil([] { return !Catchers().empty(); }, 5);
        // Catchers returns a reference to the live list; this copy keeps the list as it was before
        // the tap.
        const auto catchers = Catchers();
        // A fatal assertion leaves only this helper. The calling test goes on, with no tap made.
        ASSERT_EQ(catchers.size(), 1u);
        Tap(*catchers.front());
    }
    /// Taps the target's origin as the camera that draws the target shows it, once the catcher stands there.
    void TapCatcherOver(const SceneObject& target, const Camera& camera)
    {
        WaitUntil([] { return !Catchers().empty(); }, 5);
        Frames(1);
        ASSERT_EQ(Catchers().size(), 1u);
        // Worked out after the wait and not before it, because a step on the map sets the camera
        // moving and the target's place on the screen moves with it.
        const Vec2 point(camera.WorldToScreen(target.Position()));
        // Asks what lies topmost at the point before tapping it. A catcher that stands beside its
        // target is noticed here, even if the tap would go on to end the step in some other way.
        const Ref<SceneObject> hit = UICamera::Raycast(point).object;
        EXPECT_TRUE(hit && hit->IsChildOf(Catchers().front()->GetSceneObject())) << target.Path();
        Tap(point);
    }

    // The tutorial of the latest Play, held here so that its state can still be read after it has
    // finished.
    Ptr<Tutorial> m_Tutorial;

private:
    struct Watcher final : Object
    {};

    // Stands as the subscriber in Completed.Add; the callback itself writes to the fixture.
    Ptr<Watcher> m_Watcher = Make<Watcher>();
    /// A finished tutorial lets go of its phases.
    std::vector<Ptr<TutorialPhase>> m_Kept;
    // Keyed by address, which works because m_Kept holds the phases: a freed phase could pass its
    // address, and with it its old outcome, on to a later one.
    std::map<const TutorialPhase*, bool> m_Outcomes;
};
/// The same at each of the screen sizes that the layouts are checked at.
class ClickPhasesOnScreens : public ClickPhases, public testing::WithParamInterface<ScreenCase>
{
protected:
    void SetUp() override
    {
        // Set before the game starts, so that the interface comes up at the size under test.
        SetScreenSize(GetParam().width, GetParam().height);
        ClickPhases::SetUp();
    }
};
// Runs every TEST_P three times: twice at 16:9 in different sizes and once at 4:3, as 2048 / 1536
// is 1.33. The TEST_F cases run on the plain fixture, once each.
INSTANTIATE_TEST_SUITE_P(Sizes, ClickPhasesOnScreens,
                         testing::Values(ScreenCase{1600, 900}, ScreenCase{1280, 720}, ScreenCase{2048, 1536}));
} // namespace

TEST_P(ClickPhasesOnScreens, ATapOnEachCatcherReachesItsTargetOnTheMapInAWindowAndOnTheHud)
{
    Give(kCoal, 20);
    MineLogic& mine = MineOf(kLumberCamp);
    const auto onMine = Make<PhaseClickMapMine>(kLumberCamp, false);
    const auto onCard = Make<PhaseClickMineWindowContractButton>(0);
    const auto onRoutes = Make<PhaseClickHudRoute>();
    const auto onOk = Make<PhaseClickWindowDefaultButton>();
    // One tutorial covers the three places, and its order is the order of the taps below. The two
    // waits hold it until the window that the next step needs is on top.
    Play({onMine, WaitForTopWindow("UIMineWindow"), onCard, onRoutes, WaitForTopWindow("UIQuestWindow"), onOk});
    // Read directly after Play, so the camera has to set off as the step starts and not some
    // frames later.
    EXPECT_EQ(MapCameraController::Current()->State(), CameraControllerState::Focusing) << "not moving to the mine";

    TapCatcherOver(*mine.GetComponent<MineMapSprite>()->ShieldPosition(),
                   *MapCameraController::Current()->CameraComponent());
    EXPECT_TRUE(Window<UIMineWindow>().Mine() == &mine);
    ExpectSucceeded(*onMine);

    const auto& window = Window<UIMineWindow>();
    TapCatcherOver(window.ContractContainer()->ContractPanels().front()->DefaultButton()->GetSceneObject(),
                   *window.WindowCamera());
    ExpectSucceeded(*onCard);
    // A contract is looked up by the id of its route, so finding one under the mine's first route
    // shows that the tap on the card has started the haul.
    EXPECT_TRUE(ContractManager::Instance()->GetContract(mine.Routes().front()->Id())) << "the haul has not started";
    EXPECT_THAT(OpenWindows(), IsEmpty());

    TapCatcherOver(GUIManager::Instance()->BottomHudPanel()->RightPanel()->m_BuildRoadButton->GetSceneObject(),
                   *GUIManager::Instance()->m_InterfaceCamera);
    ExpectSucceeded(*onRoutes);
    EXPECT_TRUE(RouteManager::Instance()->SelectionModeActive());

    // No step opens this window, the test does. Until then the tutorial stands at its second wait,
    // and the catcher for the default button is not there yet.
    const auto& quest = OpenWindow<UIQuestWindow>("UIQuestWindow", QuestManager::Instance()->GetQuest(kQuest), true);
    TapCatcherOver(quest.DefaultButton()->GetSceneObject(), *quest.WindowCamera());
    ExpectSucceeded(*onOk);
    Frames(3);
    EXPECT_THAT(OpenWindows(), IsEmpty());
    EXPECT_EQ(m_Tutorial->State(), TutorialState::Finished);
    EXPECT_THAT(Catchers(), IsEmpty());
}

TEST_P(ClickPhasesOnScreens, ATrainChosenInTheListsOwnViewStartsAndIsFinishedEarlyFromTheMap)
{
    Give(kCoal, 20);
    SetMoney(1000, 100);
    // Seven taps follow: the mine, the transport button, the engine, the wagon, the window's
    // default button, the train on the map and the default button of the last window. The test
    // makes them in this order, and only the two phases whose outcome it reads have names.
    const auto onWagon = Make<PhaseClickTransportWindowUseButton>(kPlankWagon);
    const auto onTrain = Make<PhaseClickMapTransport>(kLumberCamp);
    Play({Make<PhaseClickMapMine>(kLumberCamp, false), WaitForTopWindow("UIMineWindow"),
          Make<PhaseClickMineWindowTransportButton>(), WaitForTopWindow("UITransportWindow"),
          // The window lists the wagons in the next frame.
          Make<PhaseClickTransportWindowUseButton>(kPuffin), WaitForTopWindow("UITransportWindow"), onWagon,
          Make<PhaseClickWindowDefaultButton>(), onTrain, WaitForTopWindow("UIRapidContractWindow"),
          Make<PhaseClickWindowDefaultButton>()});
    TapCatcher();
    const auto& mineWindow = Window<UIMineWindow>();
    TapCatcherOver(mineWindow.ContractContainer()->ContractPanels().front()->TransportButton()->GetSceneObject(),
                   *mineWindow.WindowCamera());

    const auto& window = Window<UITransportWindow>();
    // Looks the card up anew at each call, because the window lists the wagons only after the
    // engine has been chosen. The search runs before TapCatcherOver starts to wait, so the card
    // must be in the list by the time of the call.
    const auto cardOf = [&](int itemId) -> SceneObject& {
        const auto card = FindFirst(window.ItemPanels(), [&](const Ref<UIInventoryItem>& card) {
            return card->InventoryItem()->Item()->m_itemId == itemId;
        });
        return card->PanelView()->DefaultButton()->GetSceneObject();
    };
    // The cards are drawn by the list's own camera and not by the window's. The point on the
    // screen has to come from the same camera, or the tap would be aimed at another place.
    TapCatcherOver(cardOf(kPuffin), *window.ItemsListView()->ViewCamera());
    TapCatcherOver(cardOf(kPlankWagon), *window.ItemsListView()->ViewCamera());
    ExpectSucceeded(*onWagon);
    TapCatcher();
    RunFor(1);
    const auto& trains = TransportManager::Instance()->Transport();
    ASSERT_EQ(trains.size(), 1u) << "the train has not left";

    // Aims at the middle of what is drawn of the train, which is where its step puts the catcher.
    TapCatcherOver(*TransportView::Of(*trains.front())->DrawnMiddle(),
                   *MapCameraController::Current()->CameraComponent());
    ExpectSucceeded(*onTrain);
    Window("UIRapidContractWindow");
    const Ref<Contract> haul = ContractManager::Instance()->GetContract(MineOf(kLumberCamp).Routes().front()->Id());
    ASSERT_TRUE(haul);
    // Without this the last check would prove little: a haul whose time had already run out would
    // read 0 as well.
    ASSERT_GT(haul->Timer(), 0);
    TapCatcher();
    EXPECT_EQ(m_Tutorial->State(), TutorialState::Finished);
    EXPECT_EQ(haul->Timer(), 0) << "the haul was not finished early";
}

TEST_F(ClickPhases, TheWorkshopStepTapsTheButtonOnTheCardOfItsItem)
{
    // Pays for one assembly at the price the item itself states, so the test does not depend on
    // fixed amounts.
    GiveWhatItCosts(FindItem<TransportItem>(kPuffin)->GetAssemblePay());
    const int puffins = CountOf(TransportManager::Instance()->Engines());
    const auto onCard = Make<PhaseClickCraftWindowCraftButton>(kPuffin);
    // The number stands for a missing group elsewhere; here it serves as the id of an item that
    // has no card in the workshop.
    const auto onNoCard = Make<PhaseClickCraftWindowCraftButton>(kNoGroup);
    Play({WaitForTopWindow("UICraftWindow"), onCard, onNoCard});
    // Opened after Play, so the wait at the head of the list is what brings the card's step to its
    // turn.
    const auto& workshop = OpenWindow<UICraftWindow>("UICraftWindow", UICraftWindowContext{}, true);
    const auto card = workshop.ItemSelector()->FindWidget(FindItem(kPuffin));
    ASSERT_TRUE(card);
    TapCatcherOver(card->ActionButton()->GetSceneObject(), *workshop.WindowCamera());
    ExpectSucceeded(*onCard);
    // One engine more, and not two, shows that the tap was passed on to the card's button a single
    // time.
    EXPECT_EQ(CountOf(TransportManager::Instance()->Engines()), puffins + 1);
    // The second step starts only after the first has ended, so some time passes before its
    // failure is read.
    RunFor(1);
    ExpectFailed(*onNoCard);
}

TEST_F(ClickPhases, ATrainIsCaughtWhereItIsDrawnAlsoWhileItsEngineFadesAtTheEndOfTheLine)
{
    const Ptr<Contract> haul = RunningContracts::StartHaul(MineOf(kLumberCamp).Id());
    ASSERT_TRUE(haul);
    const Ref<TransportLogic> train = TransportManager::Instance()->GetTransport(haul->GetContractData().m_RouteId);
    ASSERT_TRUE(train && TransportView::Of(*train));
    const TransportView& view = *TransportView::Of(*train);
    const auto alphaOf = [](const Ref<SceneObject>& segment) {
        return segment->GetComponent<TransportSegment>()->Alpha();
    };
    // The engine has reached the end of the line, and its wagons still come in behind it.
    WaitUntil([&] { return train->Advance() >= 1; }, 300);
    // These three checks pin down the moment the test is about: the engine all but invisible, the
    // last wagon still plain to see and the haul not yet over. If the fading is retimed, the test
    // stops here instead of passing on a train that is wholly in view.
    ASSERT_LT(alphaOf(view.Segments().front()), 0.05f);
    const Ref<SceneObject> last = view.Segments().back();
    ASSERT_GT(alphaOf(last), 0.5f);
    ASSERT_EQ(haul->State(), ContractState::Executing);

    const auto onTrain = Make<PhaseClickMapTransport>(kLumberCamp);
    Play({onTrain, WaitForTopWindow("UIRapidContractWindow")});
    WaitUntil([] { return !Catchers().empty(); }, 5);
    Frames(2);
    const Camera& camera = *MapCameraController::Current()->CameraComponent();
    const auto onScreen = [&](const Ref<SceneObject>& object) {
        return Vec2(camera.WorldToScreen(object->Position()));
    };
    // The catcher stands over what is drawn, not over the faded engine.
    const Vec2 catcher = Spot(*Catchers().front()).point, engine = onScreen(view.Segments().front()),
               wagon = onScreen(last);
    // The margin grows with the length of the train on the screen. With the last wagon 100 pixels
    // from the engine, the catcher has to stand more than 25 pixels from the engine.
    EXPECT_GT(glm::distance(catcher, engine), 0.25f * glm::distance(wagon, engine));
    // The player taps a finger's breadth behind the last wagon, which he can see.
    const Vec2 behind = wagon + 25.0f * glm::normalize(wagon - engine);
    // The point lies on the line from the engine through the wagon, 25 pixels beyond the wagon.
    // With the engine at (300, 100) and the wagon at (200, 100) it is (175, 100).
    Tap(behind);
    ExpectSucceeded(*onTrain);
    EXPECT_EQ(&Window("UIRapidContractWindow"), WindowsManager::Instance()->ActiveWindow().Get());
}

TEST_F(ClickPhases, ACityIsEnteredAndItsQuarterFoundAlsoByAnItemThatItHasBeenUpgradedFrom)
{
    CityScreenLogic& city = *CityScreenManager::Instance()->Cities().front();
    // Opening the zone and finishing the upgrade are each followed by CloseWindows, so that the
    // steps begin with no window in the way and the check for open windows at the end means
    // something.
    city.GetCityLogic()->MapZone()->OpenInstant();
    CloseWindows();
    // Chosen by its state and not by an id, so any quarter of the city that works and can be
    // upgraded will do.
    const Ref<BaseQuarterLogic> upgraded = FindFirst(city.Quarters(), [](const Ptr<BaseQuarterLogic>& quarter) {
        return quarter->State() == QuarterState::Working && quarter->HasUpgrade();
    });
    ASSERT_TRUE(upgraded);
    upgraded->ForcingStartUpgrading();
    upgraded->FinishUpgrading(true);
    CloseWindows();
    ASSERT_EQ(upgraded->State(), QuarterState::Working);
    // The quarter now holds the upgraded item, while the step is given the first of the items that
    // lead up to it. If the sequence is A, B and the quarter has gone from A to B, the step asks
    // for A and must still find this quarter.
    const int firstItem = ItemManager::Instance()->GetUpgradeSequencePrevious(upgraded->Item()).front()->m_itemId;
    const auto onQuarter = Make<PhaseClickCityQuarter>(firstItem, QuarterState::Working, true, TutorialArrowStyle::Down,
                                                       true, 0.05f, 0.1f);
    Play({Make<PhaseClickMapCity>(city.GetCityLogic()->Id(), false),
          Make<WaitUntilThen>([] { return static_cast<bool>(CityScreenManager::Instance()->GetCityScreen()); }),
          onQuarter});

    TapCatcherOver(city.GetCityLogic()->GetSceneObject(), *MapCameraController::Current()->CameraComponent());
    // The city screen need not be there directly after the tap, and the next line dereferences it.
    WaitUntil([] { return static_cast<bool>(CityScreenManager::Instance()->GetCityScreen()); }, 5);
    CityScreen& screen = *CityScreenManager::Instance()->GetCityScreen();
    EXPECT_TRUE(screen.City() == &city);
    const Ref<QuarterView> view = screen.GetQuarterView(upgraded->Id());
    ASSERT_TRUE(view);
    // Inside the city the quarters are drawn by the city camera, so the map camera used for the
    // first tap would give a wrong point here.
    TapCatcherOver(*view->ShieldPosition(), GameManager::Instance()->m_CityCamera->GetCamera());
    ExpectSucceeded(*onQuarter);
    // A few frames give an unwanted window the time to open; a check directly after the tap could
    // come too early to see it.
    Frames(3);
    EXPECT_THAT(OpenWindows(), IsEmpty()) << "the quarter was only shown";
}

TEST_F(ClickPhases, APlotOfTheCityOpensItsListAtTheQuarterThatTheNextTapBuilds)
{
    ReachLevel(10);
    CityScreenLogic& city = *CityScreenManager::Instance()->Cities().front();
    city.GetCityLogic()->MapZone()->OpenInstant();
    CloseWindows();
    BaseQuarterLogic& market = *city.GetQuarters({QuarterType::Trade}).front();
    // Money and items are taken from the quarter's own price, so the test still holds when the
    // price is changed.
    const Pay price = market.Item()->GetPrice();
    SetMoney(price.m_GameMoney, 0);
    Give(price.m_Items);
    Play({Make<PhaseClickMapCity>(city.GetCityLogic()->Id(), false),
          Make<WaitUntilThen>([] { return static_cast<bool>(CityScreenManager::Instance()->GetCityScreen()); }),
          Make<PhaseClickCityQuarterZone>(market.ItemId(), 0), WaitForTopWindow("UIBuildingWindow"),
          Make<PhaseClickQuarterBuildWindowBuildButton>(market.ItemId())});

    TapCatcherOver(city.GetCityLogic()->GetSceneObject(), *MapCameraController::Current()->CameraComponent());
    WaitUntil([] { return static_cast<bool>(CityScreenManager::Instance()->GetCityScreen()); }, 5);
    // The step knows only the item, while the test finds the plot through the quarter's building
    // zone. The tap succeeds only if both lead to the same place.
    const auto plot = CityScreenManager::Instance()->GetCityScreen()->GetBuildingZoneView(market.ZoneBuildingId());
    ASSERT_TRUE(plot);
    TapCatcherOver(*plot->ShieldPosition(), GameManager::Instance()->m_CityCamera->GetCamera());
    const auto& list = Window<UIBuildingWindow>("UIBuildingWindow");
    // The test does not scroll the list, so the row's button is tapped where the list stood when
    // it opened.
    TapCatcherOver(list.FindRow(market.ItemId())->BuildButton()->GetSceneObject(), *list.WindowCamera());
    RunFor(1);
    EXPECT_EQ(market.State(), QuarterState::Building);
    EXPECT_EQ(m_Tutorial->State(), TutorialState::Finished);
}

TEST_F(ClickPhases, SeveralMinesAreEachTappedOnceOrOnlyShown)
{
    // The middle group does not exist, yet the step neither fails nor drops the two mines that do.
    const auto shown = Make<PhaseFocusMapMines>(std::vector{kLumberCamp, kNoGroup, kQuarry});
    Play({shown});
    ASSERT_EQ(Catchers().size(), 1u);
    // One catcher serves for both mines, and a tap in the corner, away from them, is enough to end
    // the step.
    Tap(Spot(20, 20));
    ExpectSucceeded(*shown);
    Frames(3);
    EXPECT_THAT(OpenWindows(), IsEmpty());

    // Of the four ids, 999 has no mine and 1 comes twice. That leaves groups 1 and 3, and so two
    // catchers.
    const auto tapped = Make<PhaseClickMapMines>(std::vector{kLumberCamp, kNoGroup, kQuarry, kLumberCamp});
    Play({tapped});
    ASSERT_EQ(Catchers().size(), 2u) << "one for each mine that is there";
    // Starts with the last catcher, to show that the mines need not be tapped in the order of the
    // list. The step stays open until the other one is tapped too.
    Tap(*Catchers().back());
    EXPECT_EQ(Outcome(*tapped), std::nullopt);
    Tap(*Catchers().front());
    ExpectSucceeded(*tapped);
    // The quarry is not built and opens the build window, while the built lumber camp opens its
    // mine window. ElementsAre checks the order of the two as well.
    EXPECT_THAT(OpenWindows(), ElementsAre("UIMineBuildWindow", "UIMineWindow"));
}

TEST_F(ClickPhases, MinesWithoutAViewOnTheMapAreLeftOutAndNoneAtAllFailsTheStep)
{
    // Removes only the sprite. The mine itself remains and can still be looked up, so the step has
    // to notice that there is nothing on the map to point at.
    MineOf(kLumberCamp).GetComponent<MineMapSprite>()->DestroyComponent();
    Frames(1);
    const auto nothingToTap = Make<PhaseClickMapMines>(std::vector{kLumberCamp});
    Play({nothingToTap});
    ExpectFailed(*nothingToTap);
    EXPECT_THAT(Catchers(), IsEmpty());

    const auto quarryOnly = Make<PhaseClickMapMines>(std::vector{kLumberCamp, kQuarry});
    Play({quarryOnly});
    ASSERT_EQ(Catchers().size(), 1u);
    // Lets the camera finish its move before its position is measured.
    RunFor(3);
    const Vec3 quarry = MineOf(kQuarry).GetComponent<MineMapSprite>()->ShieldPosition()->Position();
    // Taken from the mine's own object, because the sprite that gives the quarry's position no
    // longer exists here.
    const Vec3 lumberCamp = MineOf(kLumberCamp).GetSceneObject().Position();
    // Only x and y are compared, and the quarry must be more than four times nearer: with the
    // lumber camp 40 units off, less than 10. A camera set midway between the two mines would be
    // equally far from both and fail.
    const Vec3 camera = MapCameraController::Current()->GetSceneObject().Position();
    // Give or take the step aside that keeps the signs round it off the HUD.
    EXPECT_LT(4 * glm::distance(Vec2(camera), Vec2(quarry)), glm::distance(Vec2(camera), Vec2(lumberCamp)))
        << "the camera looks at the quarry alone";
    Tap(*Catchers().front());
    ExpectSucceeded(*quarryOnly);
}

TEST_F(ClickPhases, AWholeScreenCatcherTakesATapAnywhereAndATapIsPassedOnOnce)
{
    // The true makes the whole screen the catcher, where the other tests pass false. The tap ends
    // the step without being handed on to the mine, so its window stays shut.
    const auto waiting = Make<PhaseClickMapMine>(kLumberCamp, true);
    Play({waiting});
    Tap(Spot(20, 20));
    ExpectSucceeded(*waiting);
    Frames(3);
    EXPECT_THAT(OpenWindows(), IsEmpty()) << "the mine was only shown";

    // The tutorial goes on, so the HUD stays locked under the overlay.
    const auto toRoutes = Make<PhaseClickHudRoute>();
    // This test does not open a quest window, so the wait keeps the tutorial running during the
    // second tap.
    Play({toRoutes, WaitForTopWindow("UIQuestWindow")});
    TapCatcher();
    // The step has ended, but the finger comes down on the same button again. Were that tap to get
    // through as well, route selection would no longer be on.
    Tap(Spot(GUIManager::Instance()->BottomHudPanel()->RightPanel()->m_BuildRoadButton));
    ExpectSucceeded(*toRoutes);
    EXPECT_TRUE(RouteManager::Instance()->SelectionModeActive()) << "a second tap went through";
}

// In play a tap anywhere on a quest's card opens it; so it does in the tutorial, and the arrow stands clear of the
// card.
TEST_P(ClickPhasesOnScreens, TheQuestsCardTakesATapAllOverAndItsArrowStandsBesideIt)
{
    UIQuestPanel& quests = *GUIManager::Instance()->LeftHud()->QuestPanel();
    quests.Show();
    WaitUntil([&] { return !quests.PlotQuestList()->Items().empty(); }, 5);
    RunFor(1);
    // The card is the parent of the main button. The wait above matters here, since taking the
    // front of an empty list would be undefined.
    const Ref<SceneObject> card = quests.PlotQuestList()->Items().front()->MainButton()->GetSceneObject().Parent();
    const auto onCard = Make<PhaseClickHudPlotQuestMainButton>(true);
    Play({onCard});
    WaitUntil([] { return !Catchers().empty(); }, 5);
    Frames(2);
    const Camera& hud = *GUIManager::Instance()->m_InterfaceCamera;
    const Rect plate = OnScreen(*card->FindDescendant("Plate"), hud);
    // The arrow is drawn by the tutorial camera and the card by the interface camera. Both are
    // turned into rectangles on the screen, where they can be compared.
    const Rect arrow = OnScreen(GUIManager::Instance()->TutorialArrow()->ActiveArrows().front()->GetSceneObject(),
                                *GUIManager::Instance()->m_TutorialCamera);
    EXPECT_FALSE(arrow.Overlaps(OnScreen(*card, hud)));
    EXPECT_FALSE(arrow.Overlaps(OnScreen(*quests.GetSceneObject().FindDescendant("QuestButton"), hud)))
        << "the arrow lies on the list's heading";
    // A point 8 pixels inside the right edge at half height: a plate from x = 100 to x = 400 is
    // tapped at 392. A catcher that covered only the middle of the card would miss it.
    Tap(Vec2(plate.XMax() - 8, plate.Center().y));
    ExpectSucceeded(*onCard);
}

TEST_F(ClickPhases, AStepWithoutItsTargetFailsAndLeavesNothingOnTheScreen)
{
    // Plays each step as a tutorial of its own and reads the result at once. The failure therefore
    // has to come while the step starts, and it must end the tutorial and not leave it waiting.
    const auto expectFails = [&](Ptr<TutorialPhase> phase) {
        Play({phase});
        ExpectFailed(*phase);
        EXPECT_EQ(m_Tutorial->State(), TutorialState::Finished) << phase->ClassName();
        EXPECT_THAT(Catchers(), IsEmpty()) << phase->ClassName();
    };
    expectFails(Make<PhaseClickWindowWidget>("CLOSE"));
    expectFails(Make<PhaseClickWindowDefaultButton>());
    expectFails(Make<PhaseClickMapMine>(kNoGroup, false));
    expectFails(Make<PhaseClickMapMines>(std::vector{kNoGroup}));
    expectFails(Make<PhaseClickMapRouteSelect>(kLumberCamp));

    // From here on a window is open, so the steps fail for want of the widget and not of the
    // window: an unknown tag, a card index beyond the list, a negative one, and a quest's button
    // in a window that shows a mine.
    OpenWindow("UIMineWindow", Ref<MineLogic>(MineOf(kLumberCamp)));
    expectFails(Make<PhaseClickWindowWidget>("NO_SUCH_TAG"));
    expectFails(Make<PhaseClickMineWindowContractButton>(99));
    expectFails(Make<PhaseClickMineWindowContractButton>(-1));
    expectFails(Make<PhaseClickQuestWindowTaskButton>());
}

// A window's tag answers only while its widget shows, and not at all once the window has closed: a step does not point
// at what the player cannot see. The box's Collect waits for the box to be opened, and a step on it before fails.
TEST_F(ClickPhases, ATagAnswersOnlyWhileItsWidgetShows)
{
    ReachLevel(8);
    const auto institute = CityScreenManager::Instance()->GetAllQuarterList(QuarterType::Science).at(0);
    const CrateOpenWindowData box{FindItem<CrateItem>(CrateIds::kBasicParts), {{{kCoal, 1}}}};
    // A window, the context it is opened with, which is empty where it needs none, and the tags
    // that must answer as soon as it is open.
    struct Case
    {
        std::string window;
        Any context;
        std::vector<std::string> tags;
    };
    const Case cases[] = {
        {"UICrateOpenWindow", box, {"CLOSE", "OPEN"}},
        {"UIShopWindow", {}, {"CLOSE"}},
        {"UIResearchWindow", {}, {"CLOSE"}},
        {"UIScienceQuarterWindow",
         Make<UIScienceQuarterWindowContext>(institute.As<ScienceQuarterLogic>()),
         {"RESOURCE", "CLOSE", "RESEARCH"}},
    };
    for (const Case& each : cases)
    {
        SCOPED_TRACE(each.window);
        CloseWindows();
        UIBaseWindow& window = OpenWindow(each.window, each.context);
        for (const std::string& tag : each.tags)
        {
            const Ref<SceneObject> widget = window.LocateWidget(tag);
            ASSERT_TRUE(widget && widget->IsActiveInHierarchy()) << tag;
            // Hides the widget by its own flag while the window stays open, then shows it again,
            // so that the next tag is tried on the window as it was opened.
            widget->SetActive(false);
            EXPECT_FALSE(window.LocateWidget(tag)) << tag;
            widget->SetActive(true);
        }
        // The window is asked again directly after Close, with no frame in between, so its tags
        // have to fall silent at once.
        window.Close();
        for (const std::string& tag : each.tags)
            EXPECT_FALSE(window.LocateWidget(tag)) << tag;
    }

    CloseWindows();
    // A fresh window, since the loop has closed its own. The box in it is still shut, so Collect
    // does not show and the early step has nothing to point at.
    UIBaseWindow& sealed = OpenWindow("UICrateOpenWindow", box);
    const auto early = Make<PhaseClickWindowWidget>("COLLECT");
    Play({early});
    ExpectFailed(*early);
    TapButton("Open");
    WaitUntil([&] { return sealed.LocateWidget("COLLECT") != nullptr; }, 3);
    // Open and Collect take turns: once Collect answers, the tag of the button that opened the box
    // no longer does.
    EXPECT_FALSE(sealed.LocateWidget("OPEN"));
}

TEST_F(ClickPhases, CameraStepsCompleteAtOnceAndFailOnlyWithoutTheirObject)
{
    // The iron mine is not built yet. A camera step asks only for an object to look at, not for a
    // working mine.
    const auto toMine = Make<PhaseFocusMapMine>(kIronMine);
    const auto toNothing = Make<PhaseFocusMapMine>(kNoGroup);
    const auto zoom = Make<PhaseZoomOutCityView>();
    // Both steps end inside Play, with no tap and no frame. The zoom goes first, so the Focusing
    // state read below is the one that the step to the mine left behind.
    Play({zoom, toMine});
    ExpectSucceeded(*zoom);
    ExpectSucceeded(*toMine);
    EXPECT_EQ(MapCameraController::Current()->State(), CameraControllerState::Focusing);
    Play({toNothing});
    ExpectFailed(*toNothing);
}
