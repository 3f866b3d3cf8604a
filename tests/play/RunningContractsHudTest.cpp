#include "base/Ranges.h"
#include "base/Text.h"
#include "engine/picking/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "game/city/CityLogic.h"
#include "game/city/CityScreenLogic.h"
#include "game/city/CityScreenManager.h"
#include "game/city/quarters/BaseQuarterLogic.h"
#include "game/common/ToolsFormat.h"
#include "game/common/ids/LocationIds.h"
#include "game/content/device/RunOptions.h"
#include "game/core/GameManager.h"
#include "game/fleet/contracts/Contract.h"
#include "game/fleet/contracts/ContractManager.h"
#include "game/fleet/contracts/ContractRewardUtility.h"
#include "game/gui/GUIManager.h"
#include "game/gui/controls/buttons/UIBaseButton.h"
#include "game/hud/HudFrame.h"
#include "game/hud/UIActivContractsHUDPanel.h"
#include "game/hud/UILeftHud.h"
#include "game/hud/bottom/BottomHUDView.h"
#include "game/hud/shields/UIHUDShieldPanel.h"
#include "game/hud/top/UITopHud.h"
#include "game/locations/ReputationEventManager.h"
#include "game/presentation/camera/MapCameraController.h"
#include "game/presentation/city/CityMapSprite.h"
#include "game/presentation/map/objects/MapShield.h"
#include "game/shop/offers/NewOffer.h"
#include "game/windows/contracts/cards/UIContractContainer.h"
#include "game/windows/contracts/cards/UIContractPanelBig.h"
#include "game/windows/contracts/mine/UIMineWindow.h"
#include "game/world/mines/MineLogic.h"
#include "game/world/mines/MineManager.h"
#include "game/world/routes/RouteLogic.h"
#include "game/world/zones/GlobalMapZone.h"
#include "game/world/zones/GlobalMapZoneManager.h"
#include "play/RunningContracts.h"
#include "support/HudWidgets.h"
#include "support/LateGame.h"
#include "support/LayoutTest.h"
#include "support/MapObjects.h"
#include "toolkit/widgets/UILabel.h"
#include "toolkit/widgets/UIWidget.h"

// The list of running contracts at the right of the map.

namespace
{
constexpr int kLumberCampGroup = 1, kAshcombeDowns = 15002;

class RunningContractsHud : public PlayTest
{
protected:
    void SetUp() override
    {
        StartPlaying();
        Give(RunningContracts::kCoal, 20);
        SetMoney(1000, 500);
    }

    static MineLogic& Mine() { return MineOf(kLumberCampGroup); }
    void TapTheMine()
    {
        MapCameraController::Current()->HardUpdateCameraPosition(Mine().GetSceneObject().Position());
        Frames(2);
        Tap(Mine());
    }
};
} // namespace

TEST_F(RunningContractsHud, AHaulStartedByTapsIsListedCountsDownAndGoesWhenItIsCollected)
{
    const auto lines = [] {
        const std::string text = TextOf("RunningContracts");
        return text.empty() ? std::vector<std::string>{} : Text::Split(text, '|');
    };
    const std::vector<std::string> before = lines();
    ASSERT_EQ(before.size(), 3 * ContractManager::Instance()->Contracts().size());

    // The list makes room for windows, and for the panels of the routes on offer.
    const auto listIsOnScreen = [] {
        const GUIManager& gui = *GUIManager::Instance();
        return gui.m_InterfaceCamera->ViewBounds().ToRect().Overlaps(
            AbsoluteWidgetBounds(gui.RightHud()->m_ActiveContractsPanel->GetSceneObject()).ToRect());
    };
    EXPECT_TRUE(listIsOnScreen());
    TapButton("Build");
    RunFor(1);
    EXPECT_FALSE(listIsOnScreen());
    TapButton("Build");
    RunFor(1);
    EXPECT_TRUE(listIsOnScreen());
    TapTheMine();
    const UIMineWindow& window = Window<UIMineWindow>();
    EXPECT_FALSE(listIsOnScreen());
    Tap(window.ContractContainer()->ActivePanel()->DefaultButton());
    const int route = Mine().Routes().front()->Id();
    const Ref<Contract> haul = ContractManager::Instance()->GetContract(route);
    ASSERT_TRUE(haul);
    RunFor(1);
    EXPECT_TRUE(listIsOnScreen());
    const auto line = [&] {
        const std::vector<std::string> all = lines();
        return std::vector(all.begin() + std::ssize(before), all.end());
    };
    const std::string name = haul->ItemData()->Name(), place = Mine().Name();
    EXPECT_THAT(line(), testing::ElementsAre(name, place, Tools::GetHHMMSStime(haul->RemainingTime())));
    const std::string first = line().at(2);
    RunFor(2);
    EXPECT_LT(line().at(2), first) << "the time counts down";

    haul->FreeSpeedUp();
    WaitUntil([&] { return Mine().IsAnyCompletedContractExists(); }, 30);
    CloseWindows();
    WaitUntil([] { return MapCameraController::Current()->State() == CameraControllerState::Free; }, 20);
    EXPECT_THAT(line(), testing::ElementsAre(name, place, "00:00:00"))
        << "a haul that waits to be collected is still listed";
    TapTheMine();
    Frames(2);
    EXPECT_FALSE(ContractManager::Instance()->GetContract(route));
    EXPECT_THAT(line(), testing::IsEmpty());
}

// A regular run from the colliery and one from the lumber camp have one name: each line says which mine it serves.
TEST_F(RunningContractsHud, TwoHaulsOfAKindSayWhichMineEachServes)
{
    using namespace RunningContracts;
    CloseWindows();
    const Ptr<Contract> coal = StartHaul(kColliery, 1), wood = StartHaul(kLumberCamp, 1);
    ASSERT_EQ(coal->ItemData()->Name(), wood->ItemData()->Name());
    RunFor(1);
    std::vector<std::string> lines;
    for (const Ref<UIActiveCintractHUDItem>& line :
         GUIManager::Instance()->RightHud()->m_ActiveContractsPanel->GetComponentsInChildren<UIActiveCintractHUDItem>())
        if (line->GetContract() == coal || line->GetContract() == wood)
            lines.push_back(
                fmt::to_string(fmt::join(Mapped(line->GetComponentsInChildren<UILabel>(), &UILabel::Text), "|")));
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines.front(), lines.back()) << "two lines read alike: " << lines.front();
    for (const int mine : {kColliery, kLumberCamp})
        EXPECT_THAT(lines, testing::Contains(testing::HasSubstr(MineManager::Instance()->GetMine(mine)->Name())));
}

TEST_F(RunningContractsHud, AfterTheLevelIsLoadedAgainEachRunningContractIsListedOnce)
{
    const Ptr<Contract> haul = RunningContracts::StartHaul(RunningContracts::kLumberCamp);
    const std::string name = haul->ItemData()->Name();
    const auto listed = [] {
        const UIActivContractsHUDPanel& panel = *GUIManager::Instance()->RightHud()->m_ActiveContractsPanel;
        return Mapped(panel.GetComponentsInChildren<UIActiveCintractHUDItem>(),
                      [](const auto& line) { return line->GetContract()->ItemData()->Name(); });
    };
    const auto running = [] {
        return Mapped(ContractManager::Instance()->Contracts(),
                      [](const auto& contract) { return contract->ItemData()->Name(); });
    };
    ASSERT_THAT(running(), testing::Contains(name));
    EXPECT_EQ(listed(), running());

    // The shipped game has no event map, so the level is loaded again, twice, as a trip there and back would.
    for (int trip = 0; trip < 2; ++trip)
    {
        Game().LoadLocation(LocationIds::kMainMap);
        WaitForLevel();
        EXPECT_EQ(listed(), running());
    }
    EXPECT_EQ(std::ranges::count(listed(), name), 1);
    EXPECT_FALSE(Logged("Contract not found"));
}

// A contract that waits to be collected keeps its line at 00:00:00, through a restart and the time away that finished
// it, and loses it once it is collected or closed by force: the list never holds a line for a contract that is gone.
TEST_F(RunningContractsHud, EachHeldContractKeepsOneLineThroughRestartsAndLosesItWhenItCloses)
{
    using namespace RunningContracts;
    const auto listed = [] {
        const UIActivContractsHUDPanel& panel = *GUIManager::Instance()->RightHud()->m_ActiveContractsPanel;
        return Mapped(panel.GetComponentsInChildren<UIActiveCintractHUDItem>(),
                      [](const auto& line) { return line->GetContract() ? line->GetContract()->Id() : 0; });
    };
    const auto held = [] { return Mapped(ContractManager::Instance()->Contracts(), &Contract::Id); };
    const auto get = [](int id) { return ContractManager::Instance()->GetContract(id); };
    const int haul = StartHaul(kLumberCamp)->Id(), sale = StartOrder(WorkingQuarter(QuarterType::Trade))->Id();
    RunFor(1);
    ASSERT_THAT(held(), testing::IsSupersetOf({haul, sale}));
    EXPECT_EQ(listed(), held());

    RestartAfter(std::chrono::hours(3));
    RunFor(2);
    CloseWindows();
    ASSERT_TRUE(get(haul) && get(sale));
    EXPECT_EQ(get(sale)->State(), ContractState::WaitingForClose) << "the time away finished the sale";
    ASSERT_EQ(listed(), held());
    const std::vector<int> ids = listed();
    const std::vector<std::string> texts = Text::Split(TextOf("RunningContracts"), '|');
    EXPECT_EQ(texts.at(3 * static_cast<std::size_t>(std::ranges::find(ids, sale) - ids.begin()) + 2), "00:00:00");

    ASSERT_TRUE(ContractRewardUtility::CollectContractReward(get(sale), {}, ContractRewardCollectionDropMode::Silent,
                                                             ContractRewardCollectionExcessMode::KeepExcess));
    get(haul)->ForcedClose();
    Frames(2);
    EXPECT_THAT(held(), testing::Not(testing::AnyOf(testing::Contains(haul), testing::Contains(sale))));
    EXPECT_EQ(listed(), held());
    RestartAfter(std::chrono::minutes(1));
    EXPECT_EQ(listed(), held());
    EXPECT_FALSE(Logged("Contract not found"));
}

// Ashcombe's institute stands ready from the start, but its town lies in a closed zone: studies there would count down
// to 00:00:00 in the list and wait for a collection that the player cannot reach. They begin once the zone is open.
TEST_F(RunningContractsHud, TheInstituteOfATownBehindAClosedZoneStudiesNothingUntilTheZoneOpens)
{
    // A restart makes the level anew.
    const auto institute = [] { return CityScreenManager::Instance()->GetAllQuarterList(QuarterType::Science).at(0); };
    ASSERT_FALSE(institute()->GetCityScreenLogic()->IsAvailable());
    ASSERT_TRUE(institute()->IsWorking());
    const auto listed = [] { return TextOf("RunningContracts"); };
    const std::string studies = FindItem<ContractItem>(institute()->Item()->m_contracts.front())->Name();

    RestartAfter(std::chrono::hours(2));
    RunFor(6);
    EXPECT_FALSE(institute()->ActiveContract());
    EXPECT_THAT(listed(), testing::Not(testing::HasSubstr(studies)));

    GlobalMapZoneManager::Instance()->GetGlobalMapZone(kAshcombeDowns)->OpenInstant();
    RunFor(6);
    CloseWindows();
    ASSERT_TRUE(institute()->GetCityScreenLogic()->IsAvailable());
    ASSERT_TRUE(institute()->ActiveContract());
    EXPECT_EQ(institute()->ActiveContract()->State(), ContractState::Executing);
    EXPECT_THAT(listed(), testing::HasSubstr(studies));
}

namespace
{
/// Where the shown widgets and controls under a part of the HUD lie, with their paths.
std::vector<std::pair<Rect, std::string>> ShownParts(const SceneObject& root)
{
    std::vector<std::pair<Rect, std::string>> parts;
    for (const Ref<UIWidget>& widget : root.GetComponentsInChildren<UIWidget>())
        if (widget->IsActiveAndEnabled() && widget->Alpha() > 0)
            parts.emplace_back(AbsoluteWidgetBounds(widget->GetSceneObject()).ToRect(),
                               widget->GetSceneObject().Path());
    return parts;
}

/// The parts of the other HUDs that a line of running contracts lies over, as "line covers part", but for those with
/// `passed` in their path.
std::vector<std::string> CoveredByTheLines(std::string_view passed = {})
{
    const GUIManager& gui = *GUIManager::Instance();
    const auto lines = ShownParts(gui.RightHud()->m_ActiveContractsPanel->GetSceneObject());
    std::vector<std::string> covered;
    for (const Ref<Component>& other :
         std::initializer_list<Ref<Component>>{gui.TopHud(), gui.BottomHudPanel(), gui.LeftHud()})
        for (const auto& [area, path] : ShownParts(other->GetSceneObject()))
            for (const auto& [line, linePath] : lines)
                if (area.Overlaps(line) && (passed.empty() || path.find(passed) == std::string::npos))
                    covered.push_back(linePath + " covers " + path);
    return covered;
}

/// How busy the HUD is where the player looks: his level and sums, which set how the top bar wraps, the contracts under
/// way and the side shields; and whether a window stands over it, for which the list slides away.
struct BusyHud
{
    const char* name;
    int level;
    int silver, gold;
    int contracts;
    int shields;
    bool inTown;
    bool underAWindow;

    friend void PrintTo(const BusyHud& busy, std::ostream* out) { *out << busy.name; }
};

/// The busy HUD of the layout tests, and an early player's with three contracts and no shields.
constexpr BusyHud kBusyHuds[] = {
    {"Late", 12, 1234567, 2500, 4, 5, false, false},
    {"EarlyOnTheMap", 4, 867, 32, 3, 0, false, false},
    {"EarlyInTown", 4, 867, 32, 3, 0, true, false},
    {"EarlyUnderAWindow", 4, 867, 32, 3, 0, false, true},
    {"EarlyInTownUnderAWindow", 4, 867, 32, 3, 0, true, true},
};

/// Level, sums, contracts and shields as the HUD has them; only the busiest by default.
void FillTheHud(PlayTest& test, const BusyHud& busy = kBusyHuds[0])
{
    using namespace RunningContracts;
    GUIManager::Instance()->m_QuestBubblesLock = true;
    test.ReachLevel(busy.level);
    PlayTest::SetMoney(busy.silver, busy.gold);
    const std::function<void()> starts[] = {[] { StartHaul(kColliery); }, [] { StartHaul(kLumberCamp); },
                                            [] { StartOrder(WorkingQuarter(QuarterType::Trade)); },
                                            [] { StartOrder(WorkingMapQuarter(kSmithy)); }};
    for (int index = 0; index < busy.contracts; ++index)
        starts[index]();
    for (int index = 0; index < busy.shields; ++index)
        if (index < 4)
            UIHUDShieldPanel::Current()->CreateShield(MakeOffer());
        else
            UIHUDShieldPanel::Current()->CreateShield(ReputationEventManager::Instance());
}
} // namespace

TEST_P(LayoutTest, HudWithRunningContracts)
{
    FillTheHud(*this);
    RunFor(4);
    CloseWindows();
    CheckLayout();
    TapButton("ResourceToggle");
    RunFor(1);

    // The lines cover nothing of the rest of the HUD, the list of resources and the side shields included.
    // Those that reach too far down are counted in the last, a plate and a count.
    const UIActivContractsHUDPanel& list = *GUIManager::Instance()->RightHud()->m_ActiveContractsPanel;
    const std::size_t shown = list.GetComponentsInChildren<UIActiveCintractHUDItem>().size();
    ASSERT_GE(shown, 2u);
    ASSERT_EQ(ShownParts(list.GetSceneObject()).size(),
              5 * shown + (shown < ContractManager::Instance()->Contracts().size() ? 2 : 0))
        << "each line is a plate, a clock, a name, a place and a time";
    EXPECT_THAT(CoveredByTheLines(), testing::IsEmpty());
}

namespace
{
class RunningContractsOnBiggerScreens : public PlayTest,
                                        public testing::WithParamInterface<std::tuple<BiggerScreenCase, BusyHud>>
{
protected:
    void SetUp() override
    {
        SetScreenSize(Screen().width, Screen().height);
        PlatformManager::SetIsBiggerInterfaceTurnedOn(Screen().bigger);
        StartPlaying();
        QuietenTheMap();
    }
    static const BiggerScreenCase& Screen() { return std::get<0>(GetParam()); }
    static const BusyHud& Busy() { return std::get<1>(GetParam()); }

    void Arrange()
    {
        using namespace RunningContracts;
        FillTheHud(*this, Busy());
        RunFor(4);
        CloseWindows();
        if (Busy().inTown)
        {
            Tap(FirstCity().GetCityLogic()->GetComponent<CityMapSprite>());
            RunFor(1);
            ASSERT_EQ(CityScreenManager::Instance()->ShownCity(), &FirstCity());
        }
        if (Busy().underAWindow)
            OpenWindow("UIContractQuarterWindow", WorkingQuarter(QuarterType::Trade));
        RunFor(1);
    }
};
} // namespace

INSTANTIATE_TEST_SUITE_P(
    , RunningContractsOnBiggerScreens,
    testing::Combine(testing::Values(BiggerScreenCase{1024, 768, false}, BiggerScreenCase{1024, 768, true},
                                     BiggerScreenCase{1280, 1024, false}, BiggerScreenCase{1280, 1024, true},
                                     BiggerScreenCase{1280, 800, true}, BiggerScreenCase{1280, 720, true},
                                     BiggerScreenCase{1440, 960, true}, BiggerScreenCase{1600, 900, true},
                                     BiggerScreenCase{1920, 1080, true}),
                     testing::ValuesIn(kBusyHuds)),
    [](const auto& info) {
        return BiggerScreenCase::Name({std::get<0>(info.param), info.index}) + std::get<1>(info.param).name;
    });

// Where the interface grows, and where its rows stand in two lines, the list still covers nothing of the rest of the
// HUD: the quest column at the left, the rows along the top and the side shields, and every line stands whole on the
// screen; under a window it slides wholly off the screen. Its words stay at least as large as the game's smallest:
// where there is no room beside the column for every line at that size, the lines that do not fit are counted in the
// last one.
TEST_P(RunningContractsOnBiggerScreens, CoverNothingOfTheRestOfTheHudAndStayReadable)
{
    Arrange();
    ScreenshotIfAsked(fmt::format("RunningContracts-{}x{}{}-{}", Screen().width, Screen().height,
                                  Screen().bigger ? "-Bigger" : "", Busy().name));
    const UIActivContractsHUDPanel& panel = *GUIManager::Instance()->RightHud()->m_ActiveContractsPanel;
    const int running = static_cast<int>(ContractManager::Instance()->Contracts().size());
    const int listed = static_cast<int>(panel.GetComponentsInChildren<UIActiveCintractHUDItem>().size());
    EXPECT_GE(listed, 1);
    // Under a window the folded lines are counted off the screen, where a player cannot read them.
    if (listed < running && !Busy().underAWindow)
        EXPECT_EQ(TextOf("RunningContracts/More"), fmt::format("+{} more", running - listed));
    else if (listed == running)
        EXPECT_FALSE(Shows("RunningContracts/More"));
    EXPECT_THAT(CoveredByTheLines(), testing::IsEmpty());

    const Rect screen{0, 0, static_cast<float>(Screen().width), static_cast<float>(Screen().height)};
    for (const Ref<UIWidget>& widget : panel.GetComponentsInChildren<UIWidget>())
        if (const Rect shown = OnScreen(widget->GetSceneObject()); widget->Alpha() > 0)
        {
            if (Busy().underAWindow)
                EXPECT_FALSE(shown.Overlaps(screen)) << widget->GetSceneObject().Path() << " at " << Corners(shown);
            else
                EXPECT_TRUE(screen.Contains(shown.Min()) && screen.Contains(shown.Max()))
                    << widget->GetSceneObject().Path() << " at " << Corners(shown);
        }

    // The names, the times and the count of the folded lines print at 34 of the screen's 1536 units of height or more,
    // the game's smallest text, however the list's own size scales them.
    for (const Ref<UILabel>& label : panel.GetComponentsInChildren<UILabel>())
        if (!label->Text().empty())
        {
            const float printed = label->PrintedFontSize() * std::abs(label->GetSceneObject().Parent()->WorldScale().y);
            EXPECT_GE(printed, 34) << label->GetSceneObject().Path() << ": " << label->Text() << " at " << printed;
        }
}

// On a low screen as on a high one, six contracts under way leave the middle of the screen free, where the guides bring
// what they show: the lines that would reach down there are counted in one.
TEST_P(LayoutTest, RunningContractsLeaveTheMiddleFreeForWhatTheGuidesShow)
{
    using namespace RunningContracts;
    GUIManager::Instance()->m_QuestBubblesLock = true;
    ReachLevel(12);
    StartHaul(kColliery);
    StartHaul(RunningContracts::kLumberCamp);
    StartOrder(WorkingQuarter(QuarterType::Trade));
    StartOrder(WorkingQuarter(QuarterType::Industrial));
    StartOrder(WorkingMapQuarter(kSmithy));
    StartOrder(WorkingMapQuarter(kKilns));
    RunFor(2);
    CloseWindows();
    const int running = static_cast<int>(ContractManager::Instance()->Contracts().size());
    ASSERT_GE(running, 6);

    const UIActivContractsHUDPanel& panel = *GUIManager::Instance()->RightHud()->m_ActiveContractsPanel;
    const int listed = static_cast<int>(panel.GetComponentsInChildren<UIActiveCintractHUDItem>().size());
    if (listed < running)
        EXPECT_EQ(TextOf("RunningContracts/More"), fmt::format("+{} more", running - listed));
    else
        EXPECT_FALSE(Shows("RunningContracts/More"));

    // The pins over the sites still to build, each brought to the middle as a guide would bring it.
    MapCameraController& camera = *MapCameraController::Current();
    const Camera& view = *camera.CameraComponent();
    const Ref<Camera> hud = HudCameraFor(panel.GetSceneObject());
    const auto onScreen = [](const Camera& through, Vec3 low, Vec3 high) {
        const Vec3 a = through.WorldToScreen(low), b = through.WorldToScreen(high);
        return Rect::FromCorners(Vec2(glm::min(a, b)), Vec2(glm::max(a, b)));
    };
    int seen = 0;
    for (const Ref<MineLogic>& site : MineManager::Instance()->Mines())
    {
        if (site->IsBuilt() || !site->IsAvailable())
            continue;
        const Vec2 place = site->GetSceneObject().Position();
        camera.StartFocusing(place);
        RunFor(3);
        const auto pins = Scenes::FindAll<MapShield>();
        const Ref<MapShield> pin = std::ranges::min(pins, {}, [&](const Ref<MapShield>& one) {
            return glm::distance(Vec2(one->GetSceneObject().Position()), place);
        });
        const Bounds bounds = pin->GetComponent<BoxCollider>()->WorldBounds();
        const Rect sign = onScreen(view, bounds.min, bounds.max);
        ++seen;
        for (const auto& [line, path] : ShownParts(panel.GetSceneObject()))
            EXPECT_FALSE(onScreen(*hud, {line.Min(), 0}, {line.Max(), 0}).Overlaps(sign))
                << path << " covers the pin of " << site->ItemData()->Name();
    }
    EXPECT_GE(seen, 2);
    ScreenshotIfAsked(fmt::format("RunningContracts-{}x{}", GetParam().width, GetParam().height));
}

// The list shows as many lines as the screen has room for and folds the rest under "+N more". A contract whose line is
// folded away loses it all the same when it closes, else the count would stay up with a line for nothing.
TEST_F(RunningContractsHud, AContractFoldedUnderMoreLosesItsLineWhenItCloses)
{
    ArrangeLateGame(*this);
    const UIActivContractsHUDPanel& panel = *GUIManager::Instance()->RightHud()->m_ActiveContractsPanel;
    const auto lines = [&] { return panel.GetComponentsInChildren<UIActiveCintractHUDItem>(Inactive::Include); };
    const auto folded = FindFirst(lines(), [](const auto& line) { return !line->GetSceneObject().IsActive(); });
    ASSERT_TRUE(folded) << "the late game's contracts all find room in the list";
    const Ptr<Contract> haul = folded->GetContract();
    const auto before = lines().size();

    haul->FreeSpeedUp();
    WaitUntil([&] { return haul->State() == ContractState::WaitingForClose; }, 60);
    haul->Close();
    Frames(2);
    EXPECT_EQ(lines().size(), before - 1);
    EXPECT_FALSE(FindBy(lines(), &UIActiveCintractHUDItem::GetContract, Ref<Contract>(haul)));
    EXPECT_FALSE(Logged("Contract not found"));
}

namespace
{
using RunningContractsComingBack = QuietBiggerScreenTest;

/// The names of the shown lines, and the count of those folded away.
std::vector<std::string> ShownRows()
{
    const UIActivContractsHUDPanel& panel = *GUIManager::Instance()->RightHud()->m_ActiveContractsPanel;
    std::vector<std::string> rows = Mapped(panel.GetComponentsInChildren<UIActiveCintractHUDItem>(),
                                           [](const auto& line) { return line->GetContract()->ItemData()->Name(); });
    if (const Ref<SceneObject> more = panel.GetSceneObject().FindChild("More"); more->IsActiveInHierarchy())
        rows.push_back(PlayTest::TextOf("RunningContracts/More"));
    return rows;
}
} // namespace

INSTANTIATE_TEST_SUITE_P(, RunningContractsComingBack,
                         testing::Values(BiggerScreenCase{1024, 768, true}, BiggerScreenCase{1280, 1024, true}),
                         BiggerScreenCase::Name);

// The list makes way for a window and for the routes on offer, and comes back as it left, in every frame: folded where
// the quest column stands under it, and over none of the HUD. It slides in from the right edge past the list of
// resources, which stands beside it, as any slide from there must.
TEST_P(RunningContractsComingBack, FoldedFromTheFirstFrame)
{
    FillTheHud(*this);
    RunFor(4);
    CloseWindows();
    RunFor(1);
    const std::vector<std::string> atRest = ShownRows();
    ASSERT_THAT(atRest, testing::Contains(testing::StartsWith("+"))) << "four lines fold where the column stands";

    const struct
    {
        std::string_view way;
        std::function<void()> away, back;
    } ways[] = {
        {"Window",
         [&] {
             MineLogic& mine = MineOf(kLumberCampGroup);
             MapCameraController::Current()->HardUpdateCameraPosition(mine.GetSceneObject().Position());
             Frames(2);
             Tap(mine);
             Window();
         },
         [&] { PressEscape(); }},
        {"Town", [&] { ASSERT_TRUE(Game().ShowCityScreen(Scenes::FindAll<CityMapSprite>().front())); },
         [&] { PressEscape(); }},
        {"Routes", [&] { TapButton("Build"); }, [&] { TapButton("Build"); }},
    };
    for (const auto& [way, away, back] : ways)
    {
        SCOPED_TRACE(way);
        away();
        RunFor(2);
        back();
        for (int frame = 0; frame < 20; ++frame)
        {
            Frames();
            ScreenshotIfAsked(
                fmt::format("RunningContractsBack-{}-{}x{}-{:02}", way, GetParam().width, GetParam().height, frame));
            EXPECT_EQ(ShownRows(), atRest) << "frame " << frame;
            EXPECT_THAT(CoveredByTheLines("/StockCorner/"), testing::IsEmpty()) << "frame " << frame;
        }
        EXPECT_THAT(CoveredByTheLines(), testing::IsEmpty());
        ASSERT_FALSE(CityScreenManager::Instance()->ShownCity());
    }
}
