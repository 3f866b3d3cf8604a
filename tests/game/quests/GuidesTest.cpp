// A newcomer who asks a task for its guide and then taps only what the guide marks gets the task under way.

#include "base/Format.h"
#include "base/Ranges.h"
#include "game/city/CityLogic.h"
#include "game/city/CityScreenLogic.h"
#include "game/city/CityScreenManager.h"
#include "game/city/quarters/AdministrationQuarterLogic.h"
#include "game/city/quarters/BaseQuarterLogic.h"
#include "game/common/ids/ResourceIds.h"
#include "game/core/GameManager.h"
#include "game/economy/items/MapItems.h"
#include "game/fleet/contracts/ContractManager.h"
#include "game/gui/controls/buttons/UIBaseButton.h"
#include "game/gui/dialogs/UIInfoWindow.h"
#include "game/presentation/city/CityMapSprite.h"
#include "game/quests/QuestManager.h"
#include "game/quests/QuestTask.h"
#include "game/quests/guide/BaseGuide.h"
#include "game/quests/guide/Guide.h"
#include "game/quests/windows/UIQuestTaskPanel.h"
#include "game/quests/windows/UIQuestWindow.h"
#include "game/world/buildings/MapBuildingLogic.h"
#include "game/world/buildings/MapBuildingsManager.h"
#include "game/world/buildings/MapQuarterLogic.h"
#include "game/world/buildings/MapQuartersManager.h"
#include "game/world/grid/GameGrid.h"
#include "game/world/mines/MineLogic.h"
#include "game/world/mines/MineManager.h"
#include "game/world/routes/RouteLogic.h"
#include "game/world/routes/RouteManager.h"
#include "game/world/zones/GlobalMapZone.h"
#include "game/world/zones/GlobalMapZoneManager.h"
#include "support/GuideMark.h"
#include "support/PlayTest.h"

namespace
{
constexpr int kFirstSteam = 408;
// The groups of the starting zone.
constexpr int kColliery = 5, kLumberCamp = 1, kQuarry = 3;
constexpr int kWindmill = 13011, kMarket = 58, kSteelworks = 12081, kSmithy = 13111, kCoach = 10416,
              kAshcombeDowns = 15002, kKestrelPass = 15004, kTarnwickAshcombeLine = 7901;

MineLogic& MineOf(int group)
{
    return *FindBy(MineManager::Instance()->Mines(), &MineLogic::GroupId, group);
}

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

class Guides : public PlayTest, public testing::WithParamInterface<Walk>
{
protected:
};

void BuildQuarry(PlayTest& game)
{
    MineLogic& quarry = MineOf(kQuarry);
    quarry.StartBuilding();
    quarry.Tick(quarry.RemainingTime() + 1);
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
    for (const int resource : {ResourceIds::kStone, ResourceIds::kWood, ResourceIds::kCoal, ResourceIds::kIron})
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

bool IsRunningAt(int quarterItemId)
{
    return std::ranges::any_of(Tarnwick().GetQuartersByItemId(quarterItemId),
                               [](const auto& quarter) { return quarter->ActiveContract() != nullptr; });
}

std::function<void(PlayTest&)> Built(int quarterItemId, int level = 3)
{
    return [=](PlayTest& game) {
        Stock(game);
        game.ReachLevel(level);
        const auto quarter = Tarnwick().GetQuartersByItemId(quarterItemId).front();
        if (!Tarnwick().StartBuildingQuarter(quarter->Id()))
            quarter->StartBuilding();
        quarter->FinishBuilding(true);
        game.Frames(2);
        game.CloseWindows();
    };
}

void OpenAshcombe(PlayTest& game)
{
    Stock(game);
    GlobalMapZoneManager::Instance()->GetGlobalMapZone(kAshcombeDowns)->OpenInstant();
    game.Frames(2);
    game.CloseWindows();
}

GlobalMapZone& ZoneOf(int areaItemId)
{
    return *GlobalMapZoneManager::Instance()->GetGlobalMapZone(areaItemId);
}

/// The pass asks for a bigger Tarnwick too, so its balloon opens the window that lists what a zone asks for.
void ReadyForThePass(PlayTest& game)
{
    Stock(game);
    game.ReachLevel(8);
    AdministrationQuarterLogic& hall = *Tarnwick().AdministartionQuarter();
    Tarnwick().AddReputation(Tarnwick().MaxReputationForCurrentLevel());
    hall.StartUpgrading();
    hall.Rapid();
    game.Frames(2);
    game.CloseWindows();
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

// TODO(craft window): walk the guides of owning an item or engines, which end in the workshop.
// TODO(shop window): walk the guide of owning a crate or an administrator, which ends in the shop.
// TODO(research window): walk the guide of finishing a research.
// TODO(depot and engine windows): walk the guide of installing an engine modification.
std::vector<Walk> Walks()
{
    const auto nothing = [](PlayTest&) {};
    return {
        {"Dispatch", kFirstSteam, 0, nothing, [] { return IsHauling(kColliery); }},
        {"Collect", 20040, 0, nothing, [] { return IsHauling(kLumberCamp); }},
        {"Gather", 20060, 1, nothing, [] { return IsHauling(kLumberCamp); }},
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
    };
}
using GuideShields = PlayTest;
using NoPlotGuides = Guides;
} // namespace

TEST_P(Guides, TappingOnlyWhatTheGuideMarksSetsTheTaskGoing)
{
    const Walk& walk = GetParam();
    StartPlaying();
    SetMoney(100000, 0);
    walk.prepare(*this);
    const Ref<Quest> quest = QuestManager::Instance()->GetQuest(walk.questId);
    quest->Activate();
    ASSERT_EQ(quest->State(), QuestState::Active);
    // Its row settles in the quest column first.
    RunFor(3);

    const auto rows = OpenWindow<UIQuestWindow>("UIQuestWindow", quest, true).TaskPanels();
    Tap(rows.at(walk.taskIndex)->GuideButton());
    std::vector<std::string> screens;

    for (int step = 0; step < 8 && !walk.isUnderWay(); ++step)
    {
        RunFor(1);
        const auto target = GuideMark();
        ASSERT_TRUE(target) << "Nothing is marked after " << testing::PrintToString(screens);
        if (std::getenv("TARNWICK_SCREENSHOTS"))
            Screenshot(Format("guide-{0}-{1}", walk.name, step));
        Tap(*target);
        screens.push_back(OpenWindows().empty() ? "map" : OpenWindows().back());
    }
    EXPECT_TRUE(walk.isUnderWay()) << testing::PrintToString(screens);
}
INSTANTIATE_TEST_SUITE_P(Shipped, Guides, testing::ValuesIn(Walks()), testing::PrintToStringParamName());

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
