// A newcomer who asks a task for its guide and then taps only what the guide marks gets the task under way, as long as
// he taps within the time of each step.

#include "base/Format.h"
#include "base/Ranges.h"
#include "game/city/CityLogic.h"
#include "game/city/CityScreenLogic.h"
#include "game/city/CityScreenManager.h"
#include "game/city/quarters/AdministrationQuarterLogic.h"
#include "game/city/quarters/BaseQuarterLogic.h"
#include "game/common/ids/ResourceIds.h"
#include "game/content/LocMan.h"
#include "game/content/device/RunOptions.h"
#include "game/core/GameManager.h"
#include "game/core/player/PlayerProfileManager.h"
#include "game/core/player/PlayerStartupData.h"
#include "game/economy/Tools.h"
#include "game/economy/items/MapItems.h"
#include "game/economy/items/QuestTaskItems.h"
#include "game/fleet/contracts/ContractManager.h"
#include "game/fleet/research/Research.h"
#include "game/fleet/research/ResearchManager.h"
#include "game/gui/controls/buttons/UIBaseButton.h"
#include "game/gui/dialogs/UIInfoWindow.h"
#include "game/gui/windows/WindowsManager.h"
#include "game/hud/bottom/BottomRightPanel.h"
#include "game/presentation/city/CityMapSprite.h"
#include "game/quests/QuestManager.h"
#include "game/quests/QuestTask.h"
#include "game/quests/guide/ActionQueue.h"
#include "game/quests/guide/BaseGuide.h"
#include "game/quests/guide/Guide.h"
#include "game/quests/guide/QuestsAssistant.h"
#include "game/quests/guide/actions/BaseAction.h"
#include "game/quests/tasks/ProgressTasks.h"
#include "game/quests/windows/UIQuestTaskPanel.h"
#include "game/quests/windows/UIQuestWindow.h"
#include "game/shop/UIShopWindow.h"
#include "game/windows/fleet/craft/UICraftWindow.h"
#include "game/world/buildings/MapBuildingLogic.h"
#include "game/world/buildings/MapBuildingsManager.h"
#include "game/world/buildings/MapQuarterLogic.h"
#include "game/world/buildings/MapQuartersManager.h"
#include "game/world/grid/GameGrid.h"
#include "game/world/mines/MineLogic.h"
#include "game/world/routes/RouteLogic.h"
#include "game/world/routes/RouteManager.h"
#include "game/world/zones/GlobalMapZone.h"
#include "game/world/zones/GlobalMapZoneManager.h"
#include "support/GuideMark.h"
#include "support/MapObjects.h"
#include "support/PlayTest.h"

namespace
{
constexpr int kFirstSteam = 408;
// The groups of the starting zone.
constexpr int kColliery = 5, kLumberCamp = 1, kQuarry = 3;
constexpr int kWindmill = 13011, kMarket = 58, kSteelworks = 12081, kSmithy = 13111, kCoach = 10416,
              kAshcombeDowns = 15002, kKestrelPass = 15004, kTarnwickAshcombeLine = 7901;
constexpr int kAshcombe = 10502, kBrickworks = 12091, kClay = 1729;
constexpr int kIronBolt = 3282;

struct Walk
{
    const char* name;
    int questId;
    std::size_t taskIndex;
    /// Brings the map to where the quest comes up.
    std::function<void(PlayTest&)> prepare;
    /// The task has been set going.
    std::function<bool()> isUnderWay;

    friend void PrintTo(const Walk& walk, std::ostream* out) { *out << walk.name; }
};

class GuideWalks : public PlayTest
{
protected:
    /// Sets the map up for the walk and asks its task for the guide.
    void AskForGuide(const Walk& walk)
    {
        StartPlaying();
        SetMoney(100000, 0);
        walk.prepare(*this);
        const Ref<Quest> quest = QuestManager::Instance()->GetQuest(walk.questId);
        quest->Activate();
        ASSERT_EQ(quest->State(), QuestState::Active);
        // Its row settles in the quest column first.
        RunFor(3);
        TapGuideButton(walk);
    }

    void TapGuideButton(const Walk& walk)
    {
        const Ref<Quest> quest = QuestManager::Instance()->GetQuest(walk.questId);
        const auto rows = OpenWindow<UIQuestWindow>("UIQuestWindow", quest, true).TaskPanels();
        Tap(rows.at(walk.taskIndex)->GuideButton());
    }

    /// Taps what the guide marks, `wait` seconds after each step has begun, until `isUnderWay` holds or `taps` have
    /// been made. Returns the screens that the taps led to.
    std::vector<std::string> Follow(std::string_view name, const std::function<bool()>& isUnderWay, int taps = 8,
                                    float wait = 1)
    {
        std::vector<std::string> screens;
        for (int step = 0; step < taps && !isUnderWay(); ++step)
        {
            RunFor(wait);
            const auto target = GuideMark();
            if (!target)
                break;
            ScreenshotIfAsked(Format("guide-{0}-{1}", name, step));
            Tap(*target);
            screens.push_back(OpenWindows().empty() ? "map" : OpenWindows().back());
        }
        return screens;
    }
};

class Guides : public GuideWalks, public testing::WithParamInterface<Walk>
{};

void BuildQuarry(PlayTest& game)
{
    MineLogic& quarry = MineOf(kQuarry);
    quarry.StartBuilding();
    quarry.Tick(quarry.RemainingTime() + 1);
    game.Frames(2);
    game.CloseWindows();
}

/// With its line to Tarnwick.
void LinkQuarry(PlayTest& game)
{
    BuildQuarry(game);
    RouteLogic& line = *MineOf(kQuarry).Routes().front();
    line.StartBuilding();
    line.RapidFinishBuilding();
    game.Frames(2);
    game.CloseWindows();
}

MapBuildingLogic& BuildingOf(int itemId)
{
    return *FindFirst(MapBuildingsManager::Instance()->Buildings(), [&](const auto& building) {
        return FindBy(building->UpgradesItemData(), &BaseItem::m_itemId, itemId) != nullptr;
    });
}

bool IsHauling(int group)
{
    return !MineOf(group).GetActiveContracts().empty();
}

/// The plot's rewards bring these by then.
void Stock(PlayTest& game)
{
    for (const int resource : {ResourceIds::kStone, ResourceIds::kWood, ResourceIds::kCoal, ResourceIds::kIron, kClay})
        PlayTest::Give(resource, 500);
    game.ReachLevel(3);
}

CityScreenLogic& Tarnwick()
{
    return *CityScreenManager::Instance()->Cities().front();
}

void InTarnwick(PlayTest& game)
{
    ASSERT_TRUE(PlayTest::Game().ShowCityScreen(Tarnwick().GetCityLogic()->GetComponent<CityMapSprite>()));
    game.RunFor(1);
}

CityScreenLogic& Ashcombe()
{
    return *CityScreenManager::Instance()->GetCity(kAshcombe);
}

bool IsRunningAt(int quarterItemId, const CityScreenLogic& town = Tarnwick())
{
    return std::ranges::any_of(town.GetQuartersByItemId(quarterItemId),
                               [](const auto& quarter) { return quarter->ActiveContract() != nullptr; });
}

bool IsRising(const CityScreenLogic::QuarterList& quarters)
{
    return std::ranges::any_of(quarters,
                               [](const auto& quarter) { return quarter->State() == QuarterState::Building; });
}

void BuildIn(PlayTest& game, CityScreenLogic& town, int quarterItemId)
{
    const auto quarter = town.GetQuartersByItemId(quarterItemId).front();
    if (!town.StartBuildingQuarter(quarter->Id()))
        quarter->StartBuilding();
    quarter->FinishBuilding(true);
    game.Frames(2);
    game.CloseWindows();
}

std::function<void(PlayTest&)> Built(int quarterItemId, int level = 3)
{
    return [=](PlayTest& game) {
        Stock(game);
        game.ReachLevel(level);
        BuildIn(game, Tarnwick(), quarterItemId);
    };
}

void OpenAshcombe(PlayTest& game)
{
    Stock(game);
    GlobalMapZoneManager::Instance()->GetGlobalMapZone(kAshcombeDowns)->OpenInstant();
    game.Frames(2);
    game.CloseWindows();
}

/// Its town hall upgraded once for each level.
void RaiseTarnwick(PlayTest& game, int cityLevel)
{
    AdministrationQuarterLogic& hall = *Tarnwick().AdministartionQuarter();
    while (Tarnwick().Level() < cityLevel)
    {
        Tarnwick().AddReputation(Tarnwick().MaxReputationForCurrentLevel());
        hall.StartUpgrading();
        hall.Rapid();
        game.Frames(2);
        game.CloseWindows();
    }
}

/// The pass asks for a bigger Tarnwick too, so its balloon opens the window that lists what a zone asks for.
void ReadyForThePass(PlayTest& game)
{
    Stock(game);
    game.ReachLevel(8);
    RaiseTarnwick(game, 1);
}

/// Enters Tarnwick after the rest.
std::function<void(PlayTest&)> InTarnwickAfter(std::function<void(PlayTest&)> prepare)
{
    return [=](PlayTest& game) {
        prepare(game);
        InTarnwick(game);
    };
}

RouteLogic& TarnwickAshcombe()
{
    return *RouteManager::Instance()->GetRoute(kTarnwickAshcombeLine);
}

/// Houses in both towns and the line between them.
void ReadyForJourneys(PlayTest& game)
{
    OpenAshcombe(game);
    game.ReachLevel(5);
    for (const auto& city : CityScreenManager::Instance()->Cities())
        for (const auto& houses : city->GetQuarters({QuarterType::Residential}))
            if (city->IsAvailable() && !houses->IsPlaced())
            {
                if (!city->StartBuildingQuarter(houses->Id()))
                    houses->StartBuilding();
                houses->FinishBuilding(true);
            }
    // The reward of the houses.
    PlayTest::Give(kCoach, 1);
    TarnwickAshcombe().StartBuilding();
    TarnwickAshcombe().RapidFinishBuilding();
    game.Frames(2);
    game.CloseWindows();
}

MapQuarterLogic& Smithy()
{
    return *FindFirst(MapQuartersManager::Instance()->Quarters(),
                      [](const auto& quarter) { return quarter->ItemData()->m_itemId == kSmithy; });
}

void BuildSmithy(PlayTest& game)
{
    OpenAshcombe(game);
    game.ReachLevel(4);
    Smithy().StartBuilding();
    Smithy().CompleteBuilding();
    game.Frames(2);
    game.CloseWindows();
}

// No quest of the story asks for an engine modification, so the guide of installing one is walked from its own start
// in tests/play/EngineWindowTest.cpp, from the depot's button to the modification's install button.
std::vector<Walk> Walks()
{
    const auto nothing = [](PlayTest&) {};
    return {
        {"Dispatch", kFirstSteam, 0, nothing, [] { return IsHauling(kColliery); }},
        {"Collect", 20040, 0, nothing, [] { return IsHauling(kLumberCamp); }},
        {"Gather", 20060, 1, nothing, [] { return IsHauling(kLumberCamp); }},
        {"GatherStone", 20060, 0, LinkQuarry, [] { return IsHauling(kQuarry); }},
        {"BuildMine", 20020, 0, nothing, [] { return MineOf(kQuarry).State() == MineState::Building; }},
        {"LinkMine", 20020, 1, BuildQuarry,
         [] { return MineOf(kQuarry).Routes().front()->State() != RouteState::WaitingForBuilding; }},
        {"UpgradeMine", 20030, 0, Stock, [] { return MineOf(kLumberCamp).State() == MineState::Upgrading; }},
        {"BuildQuarter", 20070, 0, Stock,
         [] {
             return QuestManager::Instance()->GetQuest(20070)->PrimaryTask()->Value() > 0 ||
                    std::ranges::any_of(CityScreenManager::Instance()->Cities().front()->Quarters(),
                                        [](const auto& quarter) { return quarter->State() == QuarterState::Building; });
         }},
        // Loads brought in earn it, whether the player asks on the map or in the town itself.
        {"FillReputation", 20130, 0, nothing, [] { return IsHauling(kColliery); }},
        {"FillReputationInTown", 20130, 0, InTarnwick, [] { return IsHauling(kColliery); }},
        {"Sell", 20080, 0, Built(kMarket), [] { return IsRunningAt(kMarket); }},
        {"Make", 20160, 0, Built(kSteelworks, 6), [] { return IsRunningAt(kSteelworks); }},
        {"BuildLine", 20190, 0, OpenAshcombe,
         [] {
             return RouteManager::Instance()->GetRoute(kTarnwickAshcombeLine)->State() !=
                    RouteState::WaitingForBuilding;
         }},
        {"Order", 21050, 0, BuildSmithy, [] { return Smithy().ActiveContract() != nullptr; }},
        {"Journey", 20210, 0, ReadyForJourneys,
         [] { return ContractManager::Instance()->GetContract(kTarnwickAshcombeLine) != nullptr; }},
        {"TakePicture", 21040, 0, nothing,
         [] { return QuestManager::Instance()->GetQuest(21040)->PrimaryTask()->Value() > 0; }},
        {"BuildOnTheMap", 21010, 0, Stock,
         [] { return BuildingOf(kWindmill).State() != MapBuildingState::WaitingForBuilding; }},
        {"OpenZone", 20180, 0, [](PlayTest& game) { game.ReachLevel(4); },
         [] { return ZoneOf(kAshcombeDowns).Opened(); }},
        {"OpenZoneThatAsksForMore", 20340, 0, ReadyForThePass, [] { return ZoneOf(kKestrelPass).Opened(); }},
        // Into a town, out of one and about inside one.
        {"UpgradeTownHall", 20140, 0,
         [](PlayTest& game) {
             Stock(game);
             game.ReachLevel(4);
             Tarnwick().AddReputation(Tarnwick().MaxReputationForCurrentLevel());
         },
         [] { return Tarnwick().AdministartionQuarter()->State() == QuarterState::Upgrading; }},
        {"BuildHousesInAnotherTown", 20200, 1, InTarnwickAfter([](PlayTest& game) {
             OpenAshcombe(game);
             game.ReachLevel(5);
         }),
         [] { return IsRising(Ashcombe().GetQuarters({QuarterType::Residential})); }},
        {"BuildLineFromTown", 20190, 0, InTarnwickAfter(OpenAshcombe),
         [] { return TarnwickAshcombe().State() != RouteState::WaitingForBuilding; }},
        {"BuildInAshcombe", 20230, 0,
         [](PlayTest& game) {
             OpenAshcombe(game);
             game.ReachLevel(6);
         },
         [] { return IsRising(Ashcombe().GetQuartersByItemId(kBrickworks)); }},
        {"MakeInAshcombe", 20240, 0,
         [](PlayTest& game) {
             OpenAshcombe(game);
             game.ReachLevel(6);
             BuildIn(game, Ashcombe(), kBrickworks);
         },
         [] { return IsRunningAt(kBrickworks, Ashcombe()); }},
    };
}
/// A guide that ends in the workshop, started as the button or the refusal that offers it does: the plot asks for no
/// item or engine that the workshop makes.
struct WorkshopWalk
{
    const char* name;
    std::function<void()> start;
    std::function<bool()> isUnderWay;

    friend void PrintTo(const WorkshopWalk& walk, std::ostream* out) { *out << walk.name; }
};

class WorkshopGuides : public GuideWalks, public testing::WithParamInterface<WorkshopWalk>
{};

bool WorkshopShows(CraftWindowSection section)
{
    const auto workshop =
        Ref<UICraftWindow>(dynamic_cast<UICraftWindow*>(WindowsManager::Instance()->ActiveWindow().Get()));
    return workshop && workshop->CurrentSection() == section;
}

std::vector<WorkshopWalk> WorkshopWalks()
{
    return {
        // From a part that the player lacks to the button of its recipe, which forges one.
        {"Part", [] { Guide::FindItem(kIronBolt); }, [] { return PlayTest::Stock(kIronBolt) > 0; }},
        // From an engine that a contract asks for to the engines of its kind.
        {"Ships", [] { Guide::OpenCraft(CraftWindowSection::Water); },
         [] { return WorkshopShows(CraftWindowSection::Water); }},
    };
}

bool ShopShows(ShopSection section)
{
    const auto shop = Ref<UIShopWindow>(dynamic_cast<UIShopWindow*>(WindowsManager::Instance()->ActiveWindow().Get()));
    return shop && shop->Section() == section && !shop->ItemPanels().empty();
}

/// The guides that end in the shop, as the crate and administrator tasks start them: the plot asks for neither.
std::vector<WorkshopWalk> ShopWalks()
{
    return {
        {"Staff", [] { Guide::OpenShop(ShopSection::Administrator); },
         [] { return ShopShows(ShopSection::Administrator); }},
        {"Parts", [] { Guide::OpenShop(ShopSection::Details); }, [] { return ShopShows(ShopSection::Details); }},
    };
}

class ShopGuides : public GuideWalks, public testing::WithParamInterface<WorkshopWalk>
{};

using GuideShields = PlayTest;
using NoPlotGuides = Guides;
using ContractsButtonInTown = GuideWalks;

/// A walk of the table above, followed for some taps and then left alone.
struct LeftAlone
{
    const char* walk;
    int taps;
    /// Where the step that is left alone stands.
    const char* screen;

    friend void PrintTo(const LeftAlone& step, std::ostream* out) { *out << step.walk << " after " << step.taps; }
};

class GuidesLeftAlone : public GuideWalks, public testing::WithParamInterface<LeftAlone>
{};

/// A walk that passes between the map and a town, on a screen of the players' sizes.
struct Crossing
{
    const char* walk;
    int width;
    int height;

    friend void PrintTo(const Crossing& crossing, std::ostream* out)
    {
        *out << crossing.walk << " at " << crossing.width << "x" << crossing.height;
    }
};

class GuidesAcrossScreens : public GuideWalks, public testing::WithParamInterface<Crossing>
{};
} // namespace

TEST_P(Guides, TappingOnlyWhatTheGuideMarksSetsTheTaskGoing)
{
    const Walk& walk = GetParam();
    ASSERT_NO_FATAL_FAILURE(AskForGuide(walk));
    const std::vector<std::string> screens = Follow(walk.name, walk.isUnderWay);
    EXPECT_TRUE(walk.isUnderWay()) << "nothing is marked after " << testing::PrintToString(screens);
}
INSTANTIATE_TEST_SUITE_P(Shipped, Guides, testing::ValuesIn(Walks()), testing::PrintToStringParamName());

TEST_P(WorkshopGuides, TappingOnlyWhatTheGuideMarksEndsInTheWorkshop)
{
    const WorkshopWalk& walk = GetParam();
    StartPlaying();
    SetMoney(100000, 0);
    ::Stock(*this);
    walk.start();
    // The pointer at a card comes a second after the workshop has scrolled to it.
    const std::vector<std::string> screens = Follow(walk.name, walk.isUnderWay, 4, 1.5f);
    EXPECT_TRUE(walk.isUnderWay()) << "nothing is marked after " << testing::PrintToString(screens);
}
INSTANTIATE_TEST_SUITE_P(Shipped, WorkshopGuides, testing::ValuesIn(WorkshopWalks()),
                         testing::PrintToStringParamName());

TEST_P(ShopGuides, TappingOnlyWhatTheGuideMarksEndsInTheShopsSection)
{
    const WorkshopWalk& walk = GetParam();
    StartPlaying();
    walk.start();
    const std::vector<std::string> screens = Follow(walk.name, walk.isUnderWay);
    EXPECT_TRUE(walk.isUnderWay()) << "nothing is marked after " << testing::PrintToString(screens);
    EXPECT_EQ(screens, std::vector<std::string>{"UIShopWindow"});
}
INSTANTIATE_TEST_SUITE_P(Shipped, ShopGuides, testing::ValuesIn(ShopWalks()), testing::PrintToStringParamName());

// A guide lasts while the player acts within the time of each step; the quest's button shows it again.
TEST_P(GuidesLeftAlone, AStepLeftAloneForItsTimeEndsTheGuide)
{
    const LeftAlone& step = GetParam();
    const auto walks = Walks();
    const Walk& walk = *FindBy(walks, &Walk::name, std::string_view(step.walk));
    ASSERT_NO_FATAL_FAILURE(AskForGuide(walk));
    const std::vector<std::string> screens = Follow(walk.name, walk.isUnderWay, step.taps);
    ASSERT_EQ(screens.size(), static_cast<std::size_t>(step.taps));
    ASSERT_FALSE(walk.isUnderWay());
    RunFor(1);
    ASSERT_TRUE(GuideMark()) << "after " << testing::PrintToString(screens);
    ASSERT_TRUE(ActionQueue::Live());
    const bool inTown = Game().GetMainCameraMode() == MainCameraMode::City;
    EXPECT_EQ(OpenWindows().empty() ? (inTown ? "town" : "map") : OpenWindows().back(), step.screen);

    RunFor(BaseAction::kStepTime);
    EXPECT_FALSE(GuideMark());
    EXPECT_FALSE(ActionQueue::Live());
    EXPECT_FALSE(QuestsAssistant::Instance()->HaveActiveQueue());

    CloseWindows();
    TapGuideButton(walk);
    RunFor(1);
    EXPECT_TRUE(GuideMark());
    EXPECT_TRUE(ActionQueue::Live());
}
INSTANTIATE_TEST_SUITE_P(Shipped, GuidesLeftAlone,
                         testing::Values(LeftAlone{"Dispatch", 0, "map"}, LeftAlone{"Dispatch", 1, "UIMineWindow"},
                                         LeftAlone{"FillReputationInTown", 0, "town"},
                                         LeftAlone{"BuildHousesInAnotherTown", 2, "town"},
                                         LeftAlone{"TakePicture", 0, "map"}),
                         [](const auto& info) { return Format("{0}After{1}", info.param.walk, info.param.taps); });

namespace
{
constexpr int kBadgerFirebox = 16021;

/// The guide of the firebox's research at level 6, with the research before it done. The plot asks for no research, so
/// the task stands alone, as a quest of its kind would hold it.
class ResearchGuide : public GuideWalks
{
protected:
    void SetUp() override
    {
        StartPlaying();
        ReachLevel(6);
        ResearchManager::Instance()->FindResearch(3331)->Grant();
        m_Item.m_itemId = 99001;
        m_Item.m_ResearchId = kBadgerFirebox;
        m_Task = Make<CompleteResearchTask>(m_Item);
        m_Task->Initialize();
        m_Task->Activate();
        CloseWindows();
        // The map's view settles after the new level, and the guide's first mark waits for that.
        RunFor(5);
    }

    CompleteResearchTaskItem m_Item;
    Ptr<CompleteResearchTask> m_Task;
};
} // namespace

TEST_F(ResearchGuide, LeadsThroughItsTreeToItsStart)
{
    PlayTest::Give(ResourceIds::kResearchPoint, 20);
    m_Task->ShowGuide();
    const Ref<Research> research = ResearchManager::Instance()->FindResearch(kBadgerFirebox);
    const auto isUnderWay = [research] { return research->State() == ResearchState::Researching; };
    // The pointer at the node comes a second after the tree has scrolled to it.
    const std::vector<std::string> screens = Follow("Research", isUnderWay, 4, 1.5f);
    EXPECT_TRUE(isUnderWay()) << "nothing is marked after " << testing::PrintToString(screens);
    EXPECT_THAT(screens, testing::ElementsAre("UIResearchWindow", "UIResearchInfoWindow", "UIResearchWindow"));
}

// Without the points the guide still marks the start, whose tap then shows where to find them.
TEST_F(ResearchGuide, MarksItsStartAlsoWhenThePointsAreLacking)
{
    Tools::Withdraw({.m_Items = {{ResourceIds::kResearchPoint, Stock(ResourceIds::kResearchPoint)}}},
                    GameTransactionContextType::shop, 0);
    const Ref<Research> research = ResearchManager::Instance()->FindResearch(kBadgerFirebox);
    ASSERT_FALSE(Tools::CanWithdraw(research->GetStartResearchingPay()));
    m_Task->ShowGuide();
    const std::vector<std::string> screens = Follow("ResearchLacking", [] { return false; }, 3, 1.5f);
    EXPECT_EQ(research->State(), ResearchState::NotResearched);
    EXPECT_THAT(screens, testing::ElementsAre("UIResearchWindow", "UIResearchInfoWindow", "UITinyShopWindow"));
}

// A new level's window that comes up while "Show me" closes the quest window stays until the player closes it: the
// guide waits for it rather than closing it with the windows that stood under the quest window, and shows the way
// once he has closed it, however long he took to read it.
TEST_F(GuideWalks, ANewLevelsWindowThatComesUpMeanwhileStaysUntilThePlayerClosesIt)
{
    StartPlaying();
    const Ref<Quest> quest = QuestManager::Instance()->GetQuest(kFirstSteam);
    quest->Activate();
    RunFor(3);
    const auto rows = OpenWindow<UIQuestWindow>("UIQuestWindow", quest, true).TaskPanels();
    WindowsManager::Instance()->EnqueueWindow("UILevelUpWindow",
                                              *PlayerProfileManager::Instance()->FindPlayerLevelDataForLevel(2), true);
    Tap(rows.at(0)->GuideButton());
    RunFor(1);
    ASSERT_THAT(OpenWindows(), testing::ElementsAre("UILevelUpWindow"));
    // Longer than a guide's mark stays.
    RunFor(10);
    TapButton("Close");
    RunFor(1);
    EXPECT_THAT(OpenWindows(), testing::ElementsAre());
    EXPECT_TRUE(GuideMark()) << "the guide did not show the way once the level's window was closed";
}

// The town's screen comes up and the map's view glides to its mark within the time of the step that leads there: a
// player who taps each mark late, a second before its time is out, is still led on after the change of screen, with
// the bigger interface too.
TEST_P(GuidesAcrossScreens, AMarkTappedLateLeadsOnAcrossTheChangeOfScreen)
{
    const Crossing& crossing = GetParam();
    SetScreenSize(crossing.width, crossing.height);
    PlatformManager::SetIsBiggerInterfaceTurnedOn(true);
    const auto walks = Walks();
    const Walk& walk = *FindBy(walks, &Walk::name, std::string_view(crossing.walk));
    ASSERT_NO_FATAL_FAILURE(AskForGuide(walk));
    ASSERT_GT(RunOptions::Container().HUDScale.GetValue(), 1) << "the interface is not the bigger one";
    const auto shownIn = [] { return Game().GetMainCameraMode(); };
    const MainCameraMode before = shownIn();
    const std::vector<std::string> screens = Follow(walk.name, walk.isUnderWay, 8, BaseAction::kStepTime - 1);
    EXPECT_NE(shownIn(), before) << "the guide never changed the screen";
    EXPECT_TRUE(walk.isUnderWay()) << "nothing is marked after " << testing::PrintToString(screens);
}
INSTANTIATE_TEST_SUITE_P(
    Shipped, GuidesAcrossScreens,
    testing::Values(Crossing{"UpgradeTownHall", 1280, 720}, Crossing{"UpgradeTownHall", 1920, 1080},
                    Crossing{"BuildLineFromTown", 1280, 720}, Crossing{"BuildLineFromTown", 1920, 1080}),
    [](const auto& info) { return Format("{0}At{1}x{2}", info.param.walk, info.param.width, info.param.height); });

TEST_F(GuideShields, AShieldStaysItsTimeIsReusedWithTheTimeItHasSpentAndGoesWithTheNextGuide)
{
    StartPlaying();
    const Ref<BaseGuide> guide = Place(R"({"components": [{"type": "BaseGuide"}]})")->GetComponent<BaseGuide>();
    Frames();
    guide->ShowGuide();
    const Ref<GuidePointer> shield = guide->Shield();
    ASSERT_TRUE(shield);
    EXPECT_EQ(shield->GetSceneObject().LocalPosition().z, GameGrid::MapShieldLayer - 100);
    RunFor(4);
    EXPECT_TRUE(guide->Shield());
    guide->ShowGuide(3);
    EXPECT_EQ(guide->Shield(), shield);
    Frames(2);
    EXPECT_FALSE(guide->Shield()) << "Four seconds spent are more than three";

    guide->ShowGuide();
    RunFor(5.2f);
    EXPECT_FALSE(guide->Shield());
    guide->ShowGuide();
    Guide::RemoveAllPointers();
    Frames();
    EXPECT_FALSE(guide->Shield());
}

// Tarnwick has no plot for a control centre at first, so the Contracts button explains why and shows the way.
TEST_F(NoPlotGuides, TheWayToAControlCentreLeadsIntoTheTownHall)
{
    StartPlaying();
    ::Stock(*this);
    TapButton("Contracts");
    for (const char* button : {"Build", "Show me"})
    {
        auto& dialog = Window("UIInfoWindowEx");
        const auto choice = dialog.GetComponentInChildren<UIInfoWindowExButton>();
        ASSERT_TRUE(choice) << button;
        Tap(*choice);
        RunFor(1);
    }
    std::vector<std::string> screens;
    for (int step = 0; step < 4 && !Contains(screens, std::string("UICityAdminView")); ++step)
    {
        const auto target = GuideMark();
        ASSERT_TRUE(target) << "Nothing is marked after " << testing::PrintToString(screens);
        Tap(*target);
        RunFor(1);
        screens.push_back(OpenWindows().empty() ? "map" : OpenWindows().back());
    }
    EXPECT_TRUE(Contains(screens, std::string("UICityAdminView"))) << testing::PrintToString(screens);
}

// At city level 2 Tarnwick has a plot for one, and the Contracts button asked inside the town leads there.
TEST_F(ContractsButtonInTown, LeadsToTheControlCentresPlot)
{
    StartPlaying();
    SetMoney(100000, 0);
    ::Stock(*this);
    ReachLevel(8);
    RaiseTarnwick(*this, 2);
    InTarnwick(*this);
    const Ref<BaseQuarterLogic> centre =
        CityScreenManager::Instance()->FindQuarter(BottomRightPanel::CONTRACT_ICON_UNLOCK_QUARTER_ID);
    ASSERT_TRUE(centre);
    ASSERT_FALSE(centre->IsPlaced());

    TapButton("Contracts");
    Tap(*Window("UIInfoWindowEx").GetComponentInChildren<UIInfoWindowExButton>());
    const std::vector<std::string> screens =
        Follow("ControlCentre", [&] { return centre->State() == QuarterState::Building; });
    EXPECT_EQ(centre->State(), QuarterState::Building) << "nothing is marked after " << testing::PrintToString(screens);
}

namespace
{
constexpr int kLaboratory = 12161;

/// The laboratory's window as the shop's card or the research window's Find opens it, and its "Find a plot for it".
class LaboratoryPlotGuide : public GuideWalks
{
protected:
    void SetUp() override
    {
        StartPlaying();
        SetMoney(100000, 0);
        ::Stock(*this);
        PlayTest::Give(ResourceIds::kBricks, 40);
        PlayTest::Give(ResourceIds::kCrystal, 4);
    }

    void FindAPlot()
    {
        OpenWindow("UILabInfoWindow", {}, true);
        TapButton("Build");
        RunFor(1);
    }

    static Ref<BaseQuarterLogic> Laboratory() { return Ashcombe().GetQuartersByItemId(kLaboratory).at(0); }
};
} // namespace

// Before the player may build one, or open the only town that has a plot for one, he is told why not yet rather than
// led to a plot or a town where nothing can be done.
TEST_F(LaboratoryPlotGuide, SaysWhyNotYetRatherThanLeadToALockedTown)
{
    FindAPlot();
    EXPECT_THAT(OpenWindows(), testing::ElementsAre("UIInfoWindow"));
    EXPECT_EQ(TextOf("Message"), LocMan::GetStrFormat("player_req_level", 10));
    EXPECT_FALSE(GuideMark());
    CloseWindows();

    const auto& lock = Laboratory()->Item()->m_LockParametersEx.m_UserLevel;
    const int saved = std::exchange(const_cast<int&>(lock), 3);
    FindAPlot();
    const_cast<int&>(lock) = saved;
    EXPECT_THAT(OpenWindows(), testing::ElementsAre("UIInfoWindow"));
    EXPECT_EQ(TextOf("Message"),
              LocMan::GetStrFormat("player_req_level", ZoneOf(kAshcombeDowns).Item()->PlayerLevel()));
    EXPECT_FALSE(GuideMark());
}

// Once he may, the way leads to Ashcombe's zone while it is closed, and to the laboratory's plot once it is open.
TEST_F(LaboratoryPlotGuide, LeadsToTheZoneAndThenToThePlot)
{
    ReachLevel(10);
    // The map's view settles after the new level, and the guide's first mark waits for that.
    RunFor(5);
    FindAPlot();
    ASSERT_TRUE(GuideMark()) << testing::PrintToString(OpenWindows());
    Tap(*GuideMark());
    RunFor(1);
    EXPECT_THAT(OpenWindows(), testing::Contains(testing::HasSubstr("UIOpenZoneWindow")));
    CloseWindows();

    OpenAshcombe(*this);
    FindAPlot();
    const std::vector<std::string> screens =
        Follow("Laboratory", [] { return Laboratory()->State() == QuarterState::Building; });
    EXPECT_EQ(Laboratory()->State(), QuarterState::Building) << testing::PrintToString(screens);
}
