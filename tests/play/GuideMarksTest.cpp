// A quest's Show me that leads into a window ends on the control there that
// does the task, and its arrows in a town leave the plot that they mark free to
// see and tap.

#include "base/Format.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scenes.h"
#include "game/city/BuildingZoneLogic.h"
#include "game/city/CityLogic.h"
#include "game/city/CityScreenLogic.h"
#include "game/common/IDefaultButtonContainer.h"
#include "game/content/LocMan.h"
#include "game/core/GameManager.h"
#include "game/core/util/DelayedActionController.h"
#include "game/gui/GUIManager.h"
#include "game/gui/controls/buttons/UIBaseButton.h"
#include "game/gui/windows/UIBaseWindow.h"
#include "game/gui/windows/WindowsManager.h"
#include "game/hud/HudFrame.h"
#include "game/hud/UIHighlightPointer.h"
#include "game/hud/quests/UIQuestItem.h"
#include "game/hud/top/UITopHud.h"
#include "game/presentation/city/BuildingZoneView.h"
#include "game/presentation/city/CityCameraController.h"
#include "game/presentation/city/CityMapSprite.h"
#include "game/presentation/city/CityScreen.h"
#include "game/presentation/city/QuarterView.h"
#include "game/presentation/map/objects/MapShield.h"
#include "game/quests/Quest.h"
#include "game/quests/QuestManager.h"
#include "game/quests/QuestTask.h"
#include "game/quests/guide/ActionQueue.h"
#include "game/quests/guide/BaseGuide.h"
#include "game/quests/guide/Guide.h"
#include "game/quests/guide/QuestsAssistant.h"
#include "game/quests/guide/actions/BaseAction.h"
#include "game/quests/windows/UIQuestTaskPanel.h"
#include "game/quests/windows/UIQuestWindow.h"
#include "game/windows/city/building/UIBuildingWindow.h"
#include "game/windows/city/building/UIQarterListItem.h"
#include "game/windows/city/building/UIQuarterDestroyWindow.h"
#include "game/windows/contracts/cards/UIContractContainer.h"
#include "game/windows/contracts/cards/UIContractPanel.h"
#include "game/windows/contracts/cards/UIContractPanelBig.h"
#include "game/windows/contracts/cards/UIContractPanelItem.h"
#include "game/windows/contracts/mine/UIMineWindow.h"
#include "game/windows/contracts/quarters/UIMapQuarterWindow.h"
#include "game/world/buildings/MapQuarterLogic.h"
#include "game/world/buildings/MapQuartersManager.h"
#include "game/world/mines/MineLogic.h"
#include "game/world/mines/MineManager.h"
#include "game/world/zones/GlobalMapZone.h"
#include "game/world/zones/GlobalMapZoneManager.h"
#include "play/RunningContracts.h"
#include "support/CrowdedTown.h"
#include "support/GuideMark.h"
#include "support/GuidedPlayer.h"
#include "support/LateGame.h"
#include "support/LayoutTest.h"
#include "support/MapObjects.h"
#include "toolkit/widgets/CameraViews.h"
#include "toolkit/widgets/UILabel.h"
#include "toolkit/widgets/UIWidget.h"

using namespace RunningContracts;

namespace
{
constexpr int kAshcombeDowns = 15002;

void OpenAshcombeDowns(PlayTest& game)
{
    game.ReachLevel(6);
    GlobalMapZoneManager::Instance()->GetGlobalMapZone(kAshcombeDowns)->OpenInstant();
}

/// The part of that name of the top window.
std::function<const SceneObject&()> Named(const char* name)
{
    return [name]() -> const SceneObject& { return PlayTest::Part(name); };
}

/// The button of the top window that does what it is for.
const SceneObject& ItsButton()
{
    return dynamic_cast<const IDefaultButtonContainer&>(*WindowsManager::Instance()->ActiveWindow())
        .DefaultButton()
        ->GetSceneObject();
}

/// The Start of the card that the window's carousel shows.
const SceneObject& StartOfTheShownCard()
{
    const auto& window = dynamic_cast<const UIMineWindow&>(*WindowsManager::Instance()->ActiveWindow());
    return window.ContractContainer()->ActivePanel()->DefaultButton()->GetSceneObject();
}

/// That the guide's mark lies on the Start of the card that the quarry's window shows.
void ExpectTheMarkOnTheStart()
{
    ASSERT_TRUE(PlayTest::IsOnTop("UIMineWindow"));
    const std::optional<Spot> mark = SeenGuideMark();
    ASSERT_TRUE(mark) << "the guide marks nothing in the quarry's window";
    const SceneObject& start = StartOfTheShownCard();
    const Bounds box = AbsoluteWidgetBounds(start);
    const Ref<Camera> camera = CameraViews().NearestTo(start);
    EXPECT_TRUE(camera->WorldToScreen(box).Contains(mark->point))
        << "the mark at " << mark->point.x << ", " << mark->point.y << " is off " << start.Path();
}

/// The Start of the smithy's card of rope.
const SceneObject& StartOfTheRope()
{
    const auto& window = dynamic_cast<const UIMapQuarterWindow&>(*WindowsManager::Instance()->ActiveWindow());
    const int rope = FindBy(MapQuartersManager::Instance()->Quarters(), &MapQuarterLogic::ID, kSmithy)
                         ->ItemData()
                         ->m_contracts.front();
    return window.ContractPanel()->FindPanel(rope)->DefaultButton()->GetSceneObject();
}

/// The Build of the market in the list of what the plot that the guide marks takes.
const SceneObject& BuildOfTheMarket()
{
    const auto& window = dynamic_cast<const UIBuildingWindow&>(*WindowsManager::Instance()->ActiveWindow());
    const int market = FirstCity().GetQuarters({QuarterType::Trade}).front()->ItemId();
    return window.FindRow(market)->BuildButton()->GetSceneObject();
}

/// A quest whose guide the player follows, what the game must look like for it,
/// and where the guide must end: in that window, on that button.
struct GuideCase
{
    std::string name;
    int questId;
    std::function<void(PlayTest&)> arrange;
    std::string window;
    std::function<const SceneObject&()> button;
};

void PrintTo(const GuideCase& guide, std::ostream* out)
{
    *out << guide.name;
}

const std::vector<GuideCase>& GuideCases()
{
    constexpr int kMarketDay = 20070, kHeavyGoing = 20110, kAProperTownHall = 20140, kDeeperDown = 21020,
                  kMoneyForNewRope = 21050;
    constexpr int kIronMine = 10;
    static const std::vector<GuideCase> cases{
        // From the map into Tarnwick, to a free plot and on to the market in its list.
        {"MarketInTarnwick", kMarketDay, [](PlayTest&) {}, "UIBuildingWindow", BuildOfTheMarket},
        // The iron mine is built and waits for the foreman whom the player has.
        {"IronMineStartsWork", kHeavyGoing,
         [](PlayTest&) { PlayTest::Give(BuildMineWithItsLine(kIronMine).GetAcceptableAdministratorItemId(), 1); },
         "UIMineAdminWindow", Named("Apply")},
        {"IronMineHauls", kHeavyGoing,
         [](PlayTest&) {
             BuildMineWithItsLine(kIronMine).FinishWaitingForAdministrator();
             PlayTest::Give(kCoal, 100);
         },
         "UIMineWindow", StartOfTheShownCard},
        {"CollieryUpgrades", kDeeperDown, [](PlayTest& game) { game.ReachLevel(5); }, "UIMineWindow", Named("Upgrade")},
        {"TownHallUpgrades", kAProperTownHall, [](PlayTest& game) { game.ReachLevel(6); }, "UICityAdminView",
         Named("Upgrade")},
        {"SmithyToBuild", kMoneyForNewRope, OpenAshcombeDowns, "UIMapQuarterBuildWindow", ItsButton},
        {"SmithyMakesRope", kMoneyForNewRope,
         [](PlayTest& game) {
             OpenAshcombeDowns(game);
             WorkingMapQuarter(kSmithy);
         },
         "UIMapQuarterWindow", StartOfTheRope},
    };
    return cases;
}

class GuideMarks : public PlayTest, public testing::WithParamInterface<std::tuple<GuideCase, ScreenCase>>
{
protected:
    void SetUp() override
    {
        const ScreenCase& screen = std::get<1>(GetParam());
        SetScreenSize(screen.width, screen.height);
        StartPlaying();
    }

    static const GuideCase& Case() { return std::get<0>(GetParam()); }

    void Picture(std::string_view step)
    {
        ScreenshotIfAsked(Format("GuideMarks-{0}-{1}-{2}x{3}", Case().name, step, std::get<1>(GetParam()).width,
                                 std::get<1>(GetParam()).height));
    }

    /// Asks the quest's first task for its guide, as its button in the quest
    /// window does.
    void AskForTheGuide()
    {
        const Ref<Quest> quest = QuestManager::Instance()->GetQuest(Case().questId);
        quest->Activate();
        RunFor(3);
        Tap(OpenWindow<UIQuestWindow>("UIQuestWindow", quest, true).TaskPanels().at(0)->GuideButton());
        RunFor(1);
    }

    /// No arrow of the guide lies over the counters of the top bar, which stand over the map and the windows.
    static void ExpectTheArrowsOffTheTopBar(std::string_view when)
    {
        std::vector<Ref<SceneObject>> arrows;
        for (const Ref<GuidePointer>& shield : Scenes::FindAll<GuidePointer>())
            if (shield->GetSceneObject().IsActiveInHierarchy())
                arrows.emplace_back(&shield->GetSceneObject());
        for (const auto& pointer : GUIManager::Instance()->m_Pointer->Pointers())
            arrows.push_back(pointer->m_PointerTransform);
        for (const Ref<SceneObject>& arrow : arrows)
            for (const Ref<UILabel>& label : GUIManager::Instance()->TopHud()->GetComponentsInChildren<UILabel>())
                if (label->IsActiveAndEnabled() && !label->Text().empty() && label->Alpha() > 0)
                    EXPECT_FALSE(OnScreen(*arrow).Overlaps(OnScreen(label->GetSceneObject())))
                        << when << ": the arrow at " << Corners(OnScreen(*arrow)) << " lies over the top bar's \""
                        << label->Text() << '"';
    }

    /// Taps what the guide marks until the window is on top.
    std::vector<std::string> FollowTheGuideTo(const std::string& window)
    {
        std::vector<std::string> screens;
        for (int step = 0; step < 6 && !IsOnTop(window); ++step)
        {
            const std::optional<Spot> mark = GuideMark();
            if (!mark)
                break;
            Picture(Format("step{0}", step));
            ExpectTheArrowsOffTheTopBar(Format("step {0}", step));
            Tap(*mark);
            RunFor(1);
            screens.push_back(OpenWindows().empty() ? "map" : OpenWindows().back());
        }
        return screens;
    }
};

using PlotArrows = BiggerScreenTest;
} // namespace

INSTANTIATE_TEST_SUITE_P(, GuideMarks,
                         testing::Combine(testing::ValuesIn(GuideCases()),
                                          testing::Values(ScreenCase{1600, 900}, ScreenCase{1024, 576})),
                         [](const auto& info) {
                             const ScreenCase& screen = std::get<1>(info.param);
                             return Format("{0}_{1}x{2}", std::get<0>(info.param).name, screen.width, screen.height);
                         });

TEST_P(GuideMarks, EndOnTheButtonThatDoesTheTask)
{
    Case().arrange(*this);
    Frames(2);
    CloseWindows();
    AskForTheGuide();
    const std::vector<std::string> screens = FollowTheGuideTo(Case().window);
    ASSERT_TRUE(IsOnTop(Case().window)) << "the guide leads through " << testing::PrintToString(screens);
    RunFor(1);
    Picture("end");
    const std::optional<Spot> mark = SeenGuideMark();
    ASSERT_TRUE(mark) << "the guide marks nothing in " << Case().window;
    ExpectTheArrowsOffTheTopBar("at the end");
    const SceneObject& button = Case().button();
    const Bounds box = AbsoluteWidgetBounds(button);
    const Ref<Camera> camera = CameraViews().NearestTo(button);
    EXPECT_TRUE(camera->WorldToScreen(box).Contains(mark->point))
        << "the mark at " << mark->point.x << ", " << mark->point.y << " is off " << button.Path();
    if (Case().window == "UIMineAdminWindow")
        ExpectError("refresshing. ");
}

INSTANTIATE_TEST_SUITE_P(, PlotArrows,
                         testing::Values(BiggerScreenCase{1600, 900}, BiggerScreenCase{1024, 576},
                                         BiggerScreenCase{1024, 768}, BiggerScreenCase{1024, 768, true},
                                         BiggerScreenCase{1280, 720}, BiggerScreenCase{1920, 1080}),
                         BiggerScreenCase::Name);

// A few levels in, with some of the free plots of the town taken, some of them
// still being built, and hauls under way: at every zoom of the town, the arrow
// at each free plot lies clear of the names of the quarters, of the town's name
// panel, of the running contracts and the rest of the HUD, and within the
// screen, and so does the plot's sign.
TEST_P(PlotArrows, LeaveTheFreePlotInSight)
{
    CityScreenLogic& town = CrowdTheFirstTown(*this, CrowdedBuilding::EveryOtherFinished);
    ASSERT_TRUE(StartHaul(kLumberCamp));
    ASSERT_TRUE(StartHaul(kColliery));
    Frames(2);
    CloseWindows();
    ASSERT_TRUE(GameManager::Instance()->ShowCityScreen(town.GetCityLogic()->GetComponent<CityMapSprite>()));
    RunFor(2);

    CityCameraController& view = *GameManager::Instance()->m_CityCamera;
    const Camera& camera = view.GetCamera();
    const auto onScreen = [&](Vec3 a, Vec3 b) {
        const Vec2 first(camera.WorldToScreen(a)), second(camera.WorldToScreen(b));
        return Rect::FromCorners(glm::min(first, second), glm::max(first, second));
    };
    const Rect screen{0, 0, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
    int arrows = 0;
    for (const float zoom : {view.MinZoom(), view.Zoom(), view.MaxZoom()})
        for (const Ptr<BuildingZoneLogic>& plot : town.BuildingZones())
        {
            const auto quarter = FindFirst(town.GetQuarters(), [&](const Ref<BaseQuarterLogic>& each) {
                return each->ZoneBuildingId() == plot->ItemId() && !each->IsPlaced();
            });
            if (plot->State() != BuildingZoneState::WaitForBuild || !quarter)
                continue;
            SCOPED_TRACE(Format("plot {0} at zoom {1}", plot->ItemId(), zoom));
            view.ZoomTo(zoom);
            RunFor(1);
            Guide::BuildQuarter(quarter);
            RunFor(1.5f);
            const Ref<BaseGuide> guide = CityScreenManager::Instance()
                                             ->GetCityScreen()
                                             ->GetBuildingZoneView(plot->ItemId())
                                             ->GetComponent<BaseGuide>();
            ASSERT_TRUE(guide && guide->Shield()) << "the guide does not mark the plot";
            const Ref<MapShield> pin = MapShield::ShownAt(guide->GetGuidePosition());
            ASSERT_TRUE(pin) << "the plot shows no sign";
            ++arrows;
            ScreenshotIfAsked(Format("PlotArrows-{0}-{1}-{2}x{3}{4}", plot->ItemId(), zoom, GetParam().width,
                                     GetParam().height, GetParam().bigger ? "-Bigger" : ""));
            const Affine& face = pin->GetSceneObject().WorldTransform();
            const Rect sign = onScreen(face.Point({-MapShield::FACE_HALF_WIDTH, 0, 0}),
                                       face.Point({MapShield::FACE_HALF_WIDTH, MapShield::FACE_TOP, 0}));
            const Bounds drawn = AbsoluteWidgetBounds(guide->Shield()->GetSceneObject());
            const Rect arrow = onScreen(drawn.min, drawn.max);
            EXPECT_TRUE(screen.Contains(arrow.Min()) && screen.Contains(arrow.Max()))
                << "the arrow at " << Corners(arrow) << " is off the screen";
            std::vector<std::pair<std::string, Rect>> covers;
            for (const Rect& piece : HudPieces(FadedList::Counts))
                covers.emplace_back("the HUD", piece);
            for (const Ref<QuarterView>& other :
                 CityScreenManager::Instance()->GetCityScreen()->GetComponentsInChildren<QuarterView>())
                if (const auto plate = other->NamePlateBounds(); plate && other->GetSceneObject().IsActiveInHierarchy())
                    covers.emplace_back("the name of " + other->Quarter()->Item()->Name(),
                                        onScreen(plate->min, plate->max));
            for (const auto& [what, area] : covers)
            {
                constexpr float kSlack = 2;
                const Rect inner = Rect::FromCorners(area.Min() + kSlack, area.Max() - kSlack);
                EXPECT_FALSE(inner.Overlaps(arrow)) << "the arrow at " << Corners(arrow) << " lies on " << what;
                EXPECT_FALSE(inner.Overlaps(sign)) << "the plot's sign at " << Corners(sign) << " lies under " << what;
            }
        }
    EXPECT_GE(arrows, 9);
}

namespace
{
constexpr int kSticksAndStones = 20060, kQuarry = 3;

/// The quarry works, and the quest asks for its stone.
class EarlyTap : public PlayTest, public testing::WithParamInterface<int>
{
protected:
    void SetUp() override { StartPlaying(); }
};

class GuideWaitingToStart : public PlayTest
{
protected:
    void SetUp() override { StartPlaying(); }
};
} // namespace

INSTANTIATE_TEST_SUITE_P(, EarlyTap, testing::Values(2, 4, 6),
                         [](const auto& info) { return Format("{0}Frames", info.param); });

// The player taps the quarry's sign within a few frames of Show me, before the
// guide that waits for the quest window to go is under way: the guide goes on
// in the quarry's window and marks the Start of the card that it brings up.
TEST_P(EarlyTap, OnTheSignLeavesTheMarkInItsWindow)
{
    BuildMineWithItsLine(kQuarry).FinishWaitingForAdministrator();
    Frames(2);
    CloseWindows();
    const Ref<Quest> quest = QuestManager::Instance()->GetQuest(kSticksAndStones);
    quest->Activate();
    RunFor(3);
    auto& window = OpenWindow<UIQuestWindow>("UIQuestWindow", quest, true);
    RunFor(2);
    Tap(window.TaskPanels().at(0)->GuideButton());
    Frames(GetParam());
    Tap(MineOf(kQuarry));
    RunFor(2);
    ScreenshotIfAsked(Format("EarlyTap-{0}", GetParam()));
    ExpectTheMarkOnTheStart();
}

// A quest's guide may wait a few frames to start, as that of a resource does: a
// window that the player opens meanwhile gets no other quest's guide over it.
TEST_F(GuideWaitingToStart, TheAssistantLeavesAWindowAloneWhileAGuideWaitsToStart)
{
    QuestsAssistant& assistant = *QuestsAssistant::Instance();
    CloseWindows();
    RunFor(1);
    ActionQueue::CancelActionQueue();
    assistant.CheckAndShowGuide();
    ASSERT_TRUE(ActionQueue::Live()) << "the first quest shows its guide";
    ActionQueue::CancelActionQueue();

    int started = 0;
    DelayedActionController::Instance()->SetDelayedAction([&] { ++started; });
    assistant.CheckAndShowGuide();
    EXPECT_FALSE(ActionQueue::Live());
    Frames(10);
    EXPECT_EQ(started, 1);
}

namespace
{
/// How the player comes to the stone quest's Show me, with the quarry at work.
struct ShowMeCase
{
    std::string name;
    /// The plot has come as far as the stone quest, whose row in the column opens its window; else the first quest
    /// is still open beside it, and its window is opened as a row's would be.
    bool plotAtTheStone;
};

void PrintTo(const ShowMeCase& showMe, std::ostream* out)
{
    *out << showMe.name;
}

class OneShowMe : public PlayTest, public testing::WithParamInterface<ShowMeCase>
{
protected:
    void SetUp() override { StartPlaying(); }

    /// The steps of the guide under way, for the messages.
    static std::string StepsOfTheLiveGuide()
    {
        const Ref<ActionQueue> guide = ActionQueue::Live();
        if (!guide)
            return "no guide";
        std::string steps;
        for (const auto& step : guide->Actions())
            steps += (steps.empty() ? "" : ", ") + step->GetSceneObject().Name();
        return "[" + steps + "]";
    }

    /// Done and collected, as the player would have them before the stone quest.
    void FinishTheQuestsBeforeTheStone()
    {
        SetMoney(Silver(), 100000);
        for (const int id : {408, 20020, 20030, 20040, 20050})
        {
            const Ref<Quest> quest = QuestManager::Instance()->GetQuest(id);
            quest->Activate();
            for (const auto& task : quest->Tasks())
                task->RapidComplete();
            quest->Complete();
            quest->Close();
            RunFor(1);
            CloseWindows();
        }
    }

    /// The quarry at work and the stone quest open; no guide is under way.
    Ref<Quest> ArrangeTheStone()
    {
        BuildMineWithItsLine(kQuarry).FinishWaitingForAdministrator();
        Frames(2);
        CloseWindows();
        if (GetParam().plotAtTheStone)
            FinishTheQuestsBeforeTheStone();
        const Ref<Quest> quest = QuestManager::Instance()->GetQuest(kSticksAndStones);
        quest->Activate();
        RunFor(3);
        CloseWindows();
        RunFor(6);
        return quest;
    }

    UIQuestWindow& OpenTheQuestWindow(const Ref<Quest>& quest)
    {
        if (!GetParam().plotAtTheStone)
            return OpenWindow<UIQuestWindow>("UIQuestWindow", quest, true);
        const auto row =
            FindFirst(QuestColumn(), [&](const Ref<UIQuestItem>& each) { return each->GetQuest() == quest; });
        if (!row)
            throw std::runtime_error("the column shows no row of the stone quest");
        Tap(row->InfoButton());
        RunFor(1);
        return Window<UIQuestWindow>("UIQuestWindow");
    }
};
} // namespace

INSTANTIATE_TEST_SUITE_P(, OneShowMe,
                         testing::Values(ShowMeCase{"FromTheColumn", true}, ShowMeCase{"BesideTheFirstQuest", false}),
                         [](const auto& info) { return info.param.name; });

// Show me for "Bring in 20 stone" starts one guide, that of the stone, which
// goes on in the quarry's window, where it marks the Start of its card; no
// other guide takes its place on the way, as the quarry's window opens.
TEST_P(OneShowMe, StartsTheGuideOfItsQuestOnly)
{
    const Ref<Quest> quest = ArrangeTheStone();
    UIQuestWindow& window = OpenTheQuestWindow(quest);
    Tap(window.TaskPanels().at(0)->GuideButton());
    RunFor(1);
    const Ref<ActionQueue> guide = ActionQueue::Live();
    ASSERT_TRUE(guide) << "Show me starts no guide";
    for (int step = 0; step < 4 && !IsOnTop("UIMineWindow"); ++step)
    {
        const std::optional<Spot> mark = GuideMark();
        ASSERT_TRUE(mark) << "the guide marks nothing on the way to the quarry";
        Tap(*mark);
        RunFor(1);
        ASSERT_EQ(ActionQueue::Live(), guide) << "the guide of Show me gave way to " << StepsOfTheLiveGuide();
    }
    ExpectTheMarkOnTheStart();
    EXPECT_EQ(ActionQueue::Live(), guide) << "the guide of Show me gave way to " << StepsOfTheLiveGuide();
}

namespace
{
class QuestHelper : public OneShowMe
{};
} // namespace

INSTANTIATE_TEST_SUITE_P(, QuestHelper, testing::Values(ShowMeCase{"PlotAtTheStone", true}),
                         [](const auto& info) { return info.param.name; });

// The player opens the quarry's window unasked, with no guide under way: the
// quest helper shows the stone's guide there.
TEST_P(QuestHelper, ShowsTheStonesGuideInTheQuarrysWindow)
{
    ArrangeTheStone();
    Tap(MineOf(kQuarry));
    RunFor(2);
    ExpectTheMarkOnTheStart();
    EXPECT_TRUE(ActionQueue::Live()) << "no guide is under way";
}

namespace
{
/// The quarter of the signal tower, whose one plot in Tarnwick takes houses too.
constexpr int kSignalTower = 2576, kHouses = 12061;

class SignalTowerGuide : public PlayTest
{
protected:
    void SetUp() override
    {
        StartPlaying();
        ArrangeLateGame(*this);
        const BaseQuarterLogic& tower = *CityScreenManager::Instance()->FindQuarter(kSignalTower);
        m_Houses = FindFirst(tower.GetCityScreenLogic()->GetQuarters(), [&](const Ref<BaseQuarterLogic>& quarter) {
            return quarter->IsPlaced() && quarter->ZoneBuildingId() == tower.ZoneBuildingId();
        });
        ASSERT_TRUE(m_Houses && m_Houses->ItemId() == kHouses);
        RunFor(2);
        CloseWindows();
    }

    /// The first button of the message that the guide or the Contracts button shows.
    void TapItsButton()
    {
        Tap(Part("Buttons").Child(0));
        RunFor(2);
    }

    Ref<BaseQuarterLogic> m_Houses;
};
} // namespace

// Houses stand on the signal tower's plot: the Contracts button's Build says that they must make way, and its Show me
// leads into the town to the Demolish button and the houses, whose tap there asks to pull them down.
TEST_F(SignalTowerGuide, ShowsWhatStandsOnItsPlotAndHowToPullItDown)
{
    TapButton("Contracts");
    TapItsButton();
    ASSERT_TRUE(IsOnTop("UIInfoWindowEx"));
    EXPECT_EQ(Part("Message").GetComponent<UILabel>()->Text(), LocMan::GetStr("plot_taken_pull_down"));
    ScreenshotIfAsked("SignalTowerGuide-message");
    TapItsButton();
    for (int step = 0; step < 4 && !CityScreenManager::Instance()->GetCityScreen(); ++step)
    {
        const std::optional<Spot> mark = GuideMark();
        ASSERT_TRUE(mark) << "the guide marks nothing on the way to the town";
        Tap(*mark);
        RunFor(2);
    }
    ASSERT_EQ(CityScreenManager::Instance()->GetCityScreen()->City(), m_Houses->GetCityScreenLogic());
    ScreenshotIfAsked("SignalTowerGuide-town");
    const std::optional<Spot> demolish = SeenGuideMark();
    ASSERT_TRUE(demolish) << "the guide marks nothing in the town";
    const SceneObject& button = Part("Build");
    EXPECT_TRUE(CameraViews().NearestTo(button)->WorldToScreen(AbsoluteWidgetBounds(button)).Contains(demolish->point))
        << "the mark at " << demolish->point.x << ", " << demolish->point.y << " is off the Demolish button";
    Tap(*demolish);
    RunFor(1);
    ASSERT_TRUE(CityScreenManager::Instance()->SelectionModeActive());
    const std::optional<Spot> houses = GuideMark();
    ASSERT_TRUE(houses) << "the guide marks no quarter to pull down";
    Tap(*houses);
    RunFor(1);
    ASSERT_TRUE(IsOnTop("UIQuarterDestroyWindow"));
    Tap(Window<UIQuarterDestroyWindow>().DefaultButton());
    RunFor(2);
    EXPECT_FALSE(m_Houses->IsPlaced());
}
