// Guides that lead into a town, out of one or about inside one, followed by a player who taps what they mark at once
// and by one who first looks at the screen for longer than a step shows its marks, and then taps where they stood.

#include "base/Ranges.h"
#include "game/city/CityLogic.h"
#include "game/city/CityScreenLogic.h"
#include "game/city/CityScreenManager.h"
#include "game/city/quarters/AdministrationQuarterLogic.h"
#include "game/city/quarters/BaseQuarterLogic.h"
#include "game/common/ids/ResourceIds.h"
#include "game/core/GameManager.h"
#include "game/gui/controls/buttons/UIBaseButton.h"
#include "game/gui/dialogs/UIInfoWindow.h"
#include "game/hud/bottom/BottomRightPanel.h"
#include "game/presentation/city/CityMapSprite.h"
#include "game/quests/Quest.h"
#include "game/quests/QuestManager.h"
#include "game/quests/guide/actions/BaseAction.h"
#include "game/quests/windows/UIQuestTaskPanel.h"
#include "game/quests/windows/UIQuestWindow.h"
#include "game/world/routes/RouteLogic.h"
#include "game/world/routes/RouteManager.h"
#include "game/world/zones/GlobalMapZone.h"
#include "game/world/zones/GlobalMapZoneManager.h"
#include "support/GuideMark.h"
#include "support/PlayTest.h"

#include <fmt/format.h>

#include <cstdlib>

namespace
{
// These ids are of different kinds and cannot stand in for one another: the first two go to
// GetCity, the third to GetGlobalMapZone and the last to GetRoute.
constexpr int kTarnwick = 31, kAshcombe = 10502, kAshcombeDowns = 15002, kTarnwickAshcombeLine = 7901;
constexpr int kMarket = 58, kSteelworks = 12081, kBrickworks = 12091, kClay = 1729;

// Dereferences what GetCity answers, so the game must be playing and the id must name a town of
// it.
CityScreenLogic& Town(int cityItemId)
{
    return *CityScreenManager::Instance()->GetCity(cityItemId);
}

// Takes the first of the town's quarters with that item id; the town must hold at least one, since
// front() of an empty list is undefined.
Ref<BaseQuarterLogic> QuarterOf(int cityItemId, int quarterItemId)
{
    return Town(cityItemId).GetQuartersByItemId(quarterItemId).front();
}

// One quarter under construction is enough. A finished one does not count, and a town with none of
// that item answers false.
bool IsBuilding(int cityItemId, int quarterItemId)
{
    return std::ranges::any_of(Town(cityItemId).GetQuartersByItemId(quarterItemId),
                               [](const auto& quarter) { return quarter->State() == QuarterState::Building; });
}

bool IsWorking(int cityItemId, int quarterItemId)
{
    return std::ranges::any_of(Town(cityItemId).GetQuartersByItemId(quarterItemId),
                               [](const auto& quarter) { return quarter->ActiveContract() != nullptr; });
}

// Asks by type and not by item id, so houses begun on whichever plot the guide chose count.
bool HousesRiseIn(int cityItemId)
{
    return std::ranges::any_of(Town(cityItemId).GetQuarters({QuarterType::Residential}),
                               [](const auto& houses) { return houses->State() == QuarterState::Building; });
}

void Enter(PlayTest& game, int cityItemId)
{
    // A failed assertion here returns from Enter alone; the calling test runs on with the failure
    // recorded.
    ASSERT_TRUE(PlayTest::Game().ShowCityScreen(Town(cityItemId).GetCityLogic()->GetComponent<CityMapSprite>()));
    game.RunFor(1);
}

/// What the plot's rewards have brought by then, and the level of the quest.
void StockUp(PlayTest& game, int level)
{
    for (const int resource : {ResourceIds::kStone, ResourceIds::kWood, ResourceIds::kCoal, ResourceIds::kIron, kClay})
        PlayTest::Give(resource, 500);
    PlayTest::SetMoney(100000, 0);
    game.ReachLevel(level);
}

// Windows that come up with the new level and zone are closed at the end, so that they neither
// cover the guide's marks nor pass for a screen it led to.
void OpenAshcombe(PlayTest& game, int level)
{
    StockUp(game, level);
    GlobalMapZoneManager::Instance()->GetGlobalMapZone(kAshcombeDowns)->OpenInstant();
    game.Frames(2);
    game.CloseWindows();
}

void Build(PlayTest& game, int cityItemId, const Ref<BaseQuarterLogic>& quarter)
{
    // When the town declines to start the work, the quarter is started directly, so that the plot
    // is under construction by the time FinishBuilding is called.
    if (!Town(cityItemId).StartBuildingQuarter(quarter->Id()))
        quarter->StartBuilding();
    quarter->FinishBuilding(true);
    game.Frames(2);
    game.CloseWindows();
}

void RaiseTarnwick(PlayTest& game, int hallLevel)
{
    AdministrationQuarterLogic& hall = *Town(kTarnwick).AdministartionQuarter();
    // Each pass must raise the hall by a level for the loop to end. A hall already at hallLevel or
    // above is left as it is.
    while (hall.Level() < hallLevel)
    {
        // The maximum is read afresh on each pass because it belongs to the town's current level.
        Town(kTarnwick).AddReputation(Town(kTarnwick).MaxReputationForCurrentLevel());
        hall.StartUpgrading();
        hall.Rapid();
        game.Frames(2);
        game.CloseWindows();
    }
}

// One guide to follow. The two functions are only stored when the list is made, before a test has
// started the game, and are called once it is playing.
struct Walk
{
    const char* name;
    int questId;
    // Counts from zero among the quest window's task panels, so 1 is the second task; at() throws
    // if there is no such panel.
    std::size_t taskIndex;
    std::function<void(PlayTest&)> prepare;
    // Must still be false after prepare: Follow asks it before the first tap and would otherwise
    // return without following anything.
    std::function<bool()> isUnderWay;

    // GoogleTest finds this by argument-dependent lookup and prints the walk's name instead of its
    // raw bytes.
    friend void PrintTo(const Walk& walk, std::ostream* out) { *out << walk.name; }
};

// A walk whose prepare ends with Enter starts inside Tarnwick, and its guide has to lead out from
// there; the others start where StartPlaying leaves the player.
std::vector<Walk> Walks()
{
    return {
        {"MarketFromTheMap", 20070, 0, [](PlayTest& game) { StockUp(game, 2); },
         [] { return IsBuilding(kTarnwick, kMarket); }},
        {"AshcombeHousesFromTarnwick", 20200, 1,
         [](PlayTest& game) {
             OpenAshcombe(game, 5);
             Enter(game, kTarnwick);
         },
         [] { return HousesRiseIn(kAshcombe); }},
        {"TownHall", 20140, 0,
         [](PlayTest& game) {
             StockUp(game, 4);
             // Fills the reputation that the town hall needs before it can rise, leaving only the
             // upgrade itself to the guide.
             Town(kTarnwick).AddReputation(Town(kTarnwick).MaxReputationForCurrentLevel());
         },
         [] { return Town(kTarnwick).AdministartionQuarter()->State() == QuarterState::Upgrading; }},
        {"Steel", 20160, 0,
         [](PlayTest& game) {
             // The works are built beforehand, so what remains for the guide is to get an order
             // started there.
             StockUp(game, 6);
             Build(game, kTarnwick, QuarterOf(kTarnwick, kSteelworks));
         },
         [] { return IsWorking(kTarnwick, kSteelworks); }},
        {"ATheoryOfBricks", 20230, 0, [](PlayTest& game) { OpenAshcombe(game, 6); },
         [] { return IsBuilding(kAshcombe, kBrickworks); }},
        {"BrickByBrick", 20240, 0,
         [](PlayTest& game) {
             OpenAshcombe(game, 6);
             Build(game, kAshcombe, QuarterOf(kAshcombe, kBrickworks));
         },
         [] { return IsWorking(kAshcombe, kBrickworks); }},
        {"LineFromTarnwick", 20190, 0,
         [](PlayTest& game) {
             OpenAshcombe(game, 4);
             Enter(game, kTarnwick);
         },
         [] {
             // Any state past waiting counts, whether the line is still being built or already
             // finished.
             return RouteManager::Instance()->GetRoute(kTarnwickAshcombeLine)->State() !=
                    RouteState::WaitingForBuilding;
         }},
    };
}

/// Whether the player taps what a step marks while it is marked, or only after its marks have gone.
enum class Pace
{
    Prompt,
    Slow
};

void PrintTo(Pace pace, std::ostream* out)
{
    *out << (pace == Pace::Slow ? "slowly" : "promptly");
}

// Holds no test parameter itself: the two suites below take different parameter types, so Follow
// is handed the pace as an argument.
class TownGuides : public PlayTest
{
protected:
    /// Taps what the guide marks until `done` holds. Returns the screens that the taps led to.
    std::vector<std::string> Follow(std::string_view name, Pace pace, const std::function<bool()>& done)
    {
        std::vector<std::string> screens;
        // The goal is checked before each tap, so nothing is tapped once it is reached. Eight taps
        // at most keep a guide that goes round in circles from running for ever.
        for (int step = 0; step < 8 && !done(); ++step)
        {
            // The camera comes to rest on what is marked.
            RunFor(2);
            const std::optional<Spot> mark = GuideMark();
            // Having no mark is no failure here; the caller finds out by checking the goal, and
            // prints the screens reached so far.
            if (!mark)
                break;
            if (std::getenv("TARNWICK_SCREENSHOTS"))
                Screenshot(fmt::format("TownGuides-{}-{}-{}", name, pace == Pace::Slow ? "slowly" : "promptly", step));
            // The spot was read before this wait and is not read again, so the slow player taps
            // where the mark stood even if it has gone or moved.
            if (pace == Pace::Slow)
                RunFor(BaseAction::kStepTime);
            Tap(*mark);
            RunFor(1);
            const Ref<CityScreenLogic> town = CityScreenManager::Instance()->ShownCity();
            // A window takes precedence over the town behind it: with a window open in Ashcombe
            // the window's name is recorded, with none the name of the town's scene object, and
            // outside a town "map".
            screens.push_back(!OpenWindows().empty() ? OpenWindows().back()
                              : town                 ? town->GetCityLogic()->GetSceneObject().Name()
                                                     : "map");
        }
        return screens;
    }
};

class QuestGuidesAtTowns : public TownGuides, public testing::WithParamInterface<std::tuple<Walk, Pace>>
{};

class ContractsButtonInTown : public TownGuides, public testing::WithParamInterface<Pace>
{};

// Test names must differ within a suite, so only the slow pace adds a suffix: Steel and
// SteelSlowly. Seven walks at two paces give fourteen tests.
std::string NameOf(const testing::TestParamInfo<std::tuple<Walk, Pace>>& info)
{
    return std::string(std::get<0>(info.param).name) + (std::get<1>(info.param) == Pace::Slow ? "Slowly" : "");
}
} // namespace

TEST_P(QuestGuidesAtTowns, LeadAllTheWayToTheTask)
{
    const auto& [walk, pace] = GetParam();
    StartPlaying();
    // The world is arranged before the quest is activated, so that the quest begins with its
    // level, buildings and zone already in place.
    walk.prepare(*this);
    const Ref<Quest> quest = QuestManager::Instance()->GetQuest(walk.questId);
    quest->Activate();
    ASSERT_EQ(quest->State(), QuestState::Active);
    RunFor(3);
    Tap(OpenWindow<UIQuestWindow>("UIQuestWindow", quest, true).TaskPanels().at(walk.taskIndex)->GuideButton());

    const std::vector<std::string> screens = Follow(walk.name, pace, walk.isUnderWay);
    // The state of the game decides, not the route taken; the screens only show where a failed
    // walk came to a stop.
    EXPECT_TRUE(walk.isUnderWay()) << "the guide stops after " << testing::PrintToString(screens);
}
INSTANTIATE_TEST_SUITE_P(Shipped, QuestGuidesAtTowns,
                         testing::Combine(testing::ValuesIn(Walks()), testing::Values(Pace::Prompt, Pace::Slow)),
                         NameOf);

// Inside Tarnwick at city level 2 the control centre has a free plot: Contracts, then Build, lead to it.
TEST_P(ContractsButtonInTown, LeadsToTheControlCentresPlot)
{
    StartPlaying();
    StockUp(*this, 8);
    // The hall's level and the town's are separate counts: a hall at level 3 goes with a town at
    // level 2, which the next line confirms.
    RaiseTarnwick(*this, 3);
    ASSERT_EQ(Town(kTarnwick).Level(), 2);
    Enter(*this, kTarnwick);
    const Ref<BaseQuarterLogic> centre =
        CityScreenManager::Instance()->FindQuarter(BottomRightPanel::CONTRACT_ICON_UNLOCK_QUARTER_ID);
    ASSERT_TRUE(centre);
    // The plot must still be empty, or there would be nothing for the guide to lead to.
    ASSERT_FALSE(centre->IsPlaced());

    TapButton("Contracts");
    Tap(*Window("UIInfoWindowEx").GetComponentInChildren<UIInfoWindowExButton>());
    const std::vector<std::string> screens =
        Follow("ControlCentre", GetParam(), [&] { return centre->State() == QuarterState::Building; });
    EXPECT_EQ(centre->State(), QuarterState::Building) << "the guide stops after " << testing::PrintToString(screens);
}
INSTANTIATE_TEST_SUITE_P(Shipped, ContractsButtonInTown, testing::Values(Pace::Prompt, Pace::Slow),
                         [](const auto& info) { return info.param == Pace::Slow ? "Slowly" : "Promptly"; });
