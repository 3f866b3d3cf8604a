// The step lists that the test catalogue's factories build from the shipped game, read by their labels.

#include "base/Ranges.h"
#include "game/automation/AbstractScriptStep.h"
#include "game/automation/TestScriptCommands.h"
#include "game/automation/catalogue/TestScriptContractFactory.h"
#include "game/automation/catalogue/TestScriptInventoryFactory.h"
#include "game/automation/catalogue/TestScriptMineFactory.h"
#include "game/automation/catalogue/TestScriptPlayerFactory.h"
#include "game/automation/catalogue/TestScriptResearchModificationFactory.h"
#include "game/automation/catalogue/TestScriptResourceFactory.h"
#include "game/automation/catalogue/TestScriptShopFactory.h"
#include "game/automation/catalogue/TestScriptTransportFactory.h"
#include "game/common/ids/CrateIds.h"
#include "game/core/player/PlayerProfileManager.h"
#include "game/economy/ItemManager.h"
#include "game/economy/ShippedCatalogue.h"
#include "game/economy/items/ContractItem.h"
#include "game/economy/items/FleetItems.h"
#include "game/economy/items/MapItems.h"
#include "game/fleet/research/Research.h"
#include "game/fleet/research/ResearchManager.h"
#include "game/fleet/transport/TransportManager.h"
#include "game/fleet/units/TransportEngine.h"
#include "game/fleet/workshop/TransportExploitController.h"
#include "game/world/mines/MineLogic.h"
#include "support/MapObjects.h"
#include "support/PlayTest.h"

#include <map>

using AutoTests::ScriptSteps;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

namespace
{
/// The iron mine, whose kind has five levels.
constexpr int kIronGroup = 10;

std::vector<std::string> Labels(const ScriptSteps& steps)
{
    return Mapped(steps, [](const Ptr<AutoTests::AbstractScriptStep>& step) { return step->ToString(); });
}

int Count(const ScriptSteps& steps, std::string_view label)
{
    return static_cast<int>(std::ranges::count(Labels(steps), label));
}

std::string WindowClick(std::string_view window, std::string_view button)
{
    return "[ClickButtonInWindowStep windowType = " + std::string(window) + ", buttonId = " + std::string(button) + "]";
}

std::string EntityClick(std::string_view entity, std::string_view button)
{
    return "[ClickButtonInTestScriptEntity Type = " + std::string(entity) + ", buttonId = " + std::string(button) + "]";
}

const std::string kWait1 = "[WaitScriptStep, Delay = 1]";
const std::string kAction = "[ActionScriptStep]";
} // namespace

TEST_F(ShippedCatalogue, NoResearchNeedsItselfThroughItsPrerequisites)
{
    // The research factory follows first prerequisites until one is done or missing: a cycle would hold it for ever.
    std::map<int, std::vector<int>> needs;
    for (const ResearchItem* research : All<ResearchItem>())
        needs[research->m_itemId] = research->m_LockParametersEx.m_Researches;
    for (const auto& [start, _] : needs)
    {
        std::vector<int> reached{start};
        for (std::size_t next = 0; next < reached.size(); ++next)
            for (const int prerequisite : needs[reached[next]])
            {
                ASSERT_NE(prerequisite, start) << start << " needs itself by way of " << reached[next];
                if (!Contains(reached, prerequisite))
                    reached.push_back(prerequisite);
            }
    }
}

class CatalogueFactories : public PlayTest
{
protected:
    CatalogueFactories() { StartPlaying(); }
};

TEST_F(CatalogueFactories, PriceStepsGiveEachItemAndThenTheMoneyEvenWhenThereIsNone)
{
    EXPECT_THAT(Labels(TestScriptResourceFactory::CheatSteps(0, 0, {})),
                ElementsAre("[CheatAddMoneyStep game = 0, real = 0]"));
    EXPECT_THAT(Labels(TestScriptResourceFactory::StepsResourcesForPay(
                    Pay{.m_GameMoney = 300, .m_RealMoney = 7, .m_Items = {{702, 5}, {99, 2}}})),
                ElementsAre("[CheatGetResourceStep resourceId = 702, count = 5]",
                            "[CheatGetResourceStep resourceId = 99, count = 2]",
                            "[CheatAddMoneyStep game = 300, real = 7]"));
    EXPECT_THAT(
        Labels(TestScriptResourceFactory::StepsResourcesForUnlock({{.m_Id = 702, .m_Value = 40}})),
        ElementsAre("[CheatGetResourceStep resourceId = 702, count = 40]", "[CheatAddMoneyStep game = 0, real = 0]"));

    // The direct cheat gives beyond the slots' limits, and its gold counts as bought.
    const int wood = Stock(702), silver = Silver(), gold = Gold();
    TestScriptResourceFactory::CheatPay(Pay{.m_GameMoney = 300, .m_RealMoney = 7, .m_Items = {{702, 1'000'000}}});
    EXPECT_EQ(Stock(702), wood + 1'000'000);
    EXPECT_EQ(Silver(), silver + 300);
    EXPECT_EQ(Gold(), gold + 7);
    EXPECT_EQ(Player().PurchasedMoneyReal(), 7);
}

TEST_F(CatalogueFactories, ReachingALevelTakesOneCheatALevelAndClosesTheWindows)
{
    const int level = Player().PlayerLevel();
    EXPECT_THAT(Labels(TestScriptPlayerFactory::StepsReachLevel(level)), ElementsAre(kAction));
    EXPECT_THAT(Labels(TestScriptPlayerFactory::StepsReachLevel(level - 1)), ElementsAre(kAction));
    EXPECT_THAT(Labels(TestScriptPlayerFactory::StepsReachLevel(level + 2)),
                ElementsAre("[CheatGetLevel]", "[CheatGetLevel]", kAction));
}

TEST_F(CatalogueFactories, AMineIsBuiltStaffedAndUpgradedNoFurtherThanItsChain)
{
    MineLogic& mine = MineOf(kIronGroup);
    ASSERT_EQ(mine.State(), MineState::WaitingForBuilding);
    const std::string shield = "[ClickMineShieldStep]";
    EXPECT_THAT(Labels(TestScriptMineFactory::CreateBuildOrUpgradeSteps(mine, -1)),
                testing::IsSupersetOf({shield, WindowClick("UIMineBuildWindow", "ButtonBuild"),
                                       WindowClick("UIRapidWindow", "ButtonSpeedUp")}));
    EXPECT_THAT(TestScriptMineFactory::StepsAddAdministrator(mine), IsEmpty());

    BuildMineWithItsLine(kIronGroup);
    ASSERT_EQ(mine.State(), MineState::WaitAdministrator);
    const auto staffing = Labels(TestScriptMineFactory::StepsAddAdministrator(mine));
    ASSERT_GE(staffing.size(), 3u);
    EXPECT_TRUE(staffing.at(staffing.size() - 3).starts_with("[CheatAddMoneyStep")) << "his price comes first";
    EXPECT_THAT(std::vector(staffing.end() - 2, staffing.end()),
                ElementsAre(shield, WindowClick("UIMineAdminWindow", "ButtonBuyAdministrator")));

    const int level = mine.ItemData()->m_itemLevel;
    const int chain = CountOf(mine.UpgradesItemData());
    const std::string upgrade = WindowClick("UIMineUpgradeWindow", "ButtonUpgrade");
    EXPECT_THAT(TestScriptMineFactory::StepsUpgradeToLevel(mine, level), IsEmpty());
    EXPECT_EQ(Count(TestScriptMineFactory::StepsUpgradeToLevel(mine, level + 1), upgrade), 1);
    EXPECT_EQ(Count(TestScriptMineFactory::StepsUpgradeToLevel(mine, chain + 3), upgrade), chain - level);
    // Staffing comes first, then one upgrade.
    const auto both = Labels(TestScriptMineFactory::CreateBuildOrUpgradeSteps(mine, -1));
    EXPECT_EQ(std::ranges::count(both, upgrade), 1);
    EXPECT_LT(IndexOf(both, WindowClick("UIMineAdminWindow", "ButtonBuyAdministrator")), IndexOf(both, upgrade));
}

TEST_F(CatalogueFactories, AContractStartsOnTheChosenRoadOnlyWhenAGivenCityNamesOne)
{
    MineLogic& mine = BuildMineWithItsLine(1);
    const ContractItem& haul = *mine.GetAvailableContractsData().front();
    const std::string road = WindowClick("UIMineWindow", "SelectRoad");
    const auto anyRoad = Labels(TestScriptMineFactory::StepsRunContract(1, haul, -1));
    EXPECT_THAT(anyRoad, Not(Contains(road)));
    EXPECT_EQ(anyRoad.back(), "[WaitScriptStep, Delay = 5]");
    EXPECT_EQ(anyRoad.at(anyRoad.size() - 2), WindowClick("UIMineWindow", "ButtonExecuteContract"));
    EXPECT_EQ(Count(TestScriptMineFactory::StepsRunContract(1, haul, 2607), road), 1);
}

TEST_F(CatalogueFactories, AContractThatNothingRunsIsPricedAtFiveTimesItsEarlyFinish)
{
    const ContractItem* haul = nullptr;
    for (const ContractItem* item : All<ContractItem>())
        if (!item->GetFastCompletePrice().IsEmpty() && item->m_fastCompleteItems.empty())
            haul = item;
    ASSERT_TRUE(haul);
    const Pay fivefold = Pay::Multiply(haul->GetFastCompletePrice(), 5);
    EXPECT_THAT(
        Labels(TestScriptContractFactory::StepsRapidContract(*haul)),
        ElementsAre(Format("[CheatAddMoneyStep game = {0}, real = {1}]", fivefold.m_GameMoney, fivefold.m_RealMoney),
                    "[ClickOnActiveContract]", WindowClick("UIRapidContractWindow", "ButtonSpeedUp"),
                    "[WaitConditionScriptStep]"));
    EXPECT_TRUE(TestScriptContractFactory::WaitConcreteContractIdCompleted(haul->m_itemId)) << "none is running";

    ScriptSteps steps;
    EXPECT_FALSE(TestScriptContractFactory::CompleteContract(haul->m_itemId, MineOf(1), steps));
    EXPECT_THAT(steps, IsEmpty()) << "nothing waits to be collected";
}

TEST_F(CatalogueFactories, PurchasesCloseTheirWindowAfterEachItemOnlyWhenShopAndWorkshopAreMixed)
{
    const std::string shopClose = WindowClick("UIShopWindow", "ButtonClose");
    EXPECT_THAT(Labels(TestScriptShopFactory::StepsBuyItemsInStore(std::vector<const BaseItem*>{})),
                ElementsAre(kWait1, shopClose));

    const auto& wagons = All<WagonItem>();
    ASSERT_GE(wagons.size(), 2u);
    const std::vector<const BaseItem*> twoWagons{wagons[0], wagons[1]};
    const std::string craftClose = EntityClick("UICraftWindow", "ButtonClose");
    const auto onlyWagons = Labels(TestScriptShopFactory::StepsBuyItemsInStore(twoWagons));
    EXPECT_EQ(std::ranges::count(onlyWagons, EntityClick("BottomLeftPanel", "HudCraft")), 2);
    EXPECT_THAT(onlyWagons, Not(Contains(craftClose)));
    EXPECT_THAT(std::vector(onlyWagons.end() - 2, onlyWagons.end()), ElementsAre(kWait1, shopClose));

    const std::vector<const BaseItem*> mixed{wagons[0], FindItem(CrateIds::kBasicParts), wagons[1]};
    const auto closes = Labels(TestScriptShopFactory::StepsBuyItemsInStore(mixed));
    EXPECT_EQ(std::ranges::count(closes, craftClose), 2);
    EXPECT_EQ(std::ranges::count(closes, EntityClick("UIShopWindow", "ButtonClose")), 1);
    EXPECT_EQ(std::ranges::count(closes, WindowClick("UIShopWindow", "ShopBuy")), 1);
    EXPECT_EQ(std::ranges::count(closes, WindowClick("UICraftWindow", "ShopBuy")), 2);
    EXPECT_EQ(std::ranges::count(closes, WindowClick("UICraftWindow", "SelectCategoryWagons")), 2);
    EXPECT_EQ(std::ranges::count(closes, WindowClick("UIShopWindow", "SelectCategoryCrate")), 1);

    EXPECT_THROW((void)TestScriptShopFactory::StepsBuyItemsInStore(std::vector{-5}), std::invalid_argument);
}

TEST_F(CatalogueFactories, EveryTransportOnSaleIsBoughtOnceAndOnlyWhenNoneIsOwned)
{
    ReachLevel(12);
    const std::string buy = WindowClick("UICraftWindow", "ShopBuy");
    const int onSale = Count(TestScriptShopFactory::StepsBuyEveryAvailableTransport(), buy);
    ASSERT_GE(onSale, 2) << "an engine and a wagon at least";
    const auto* fresh = FindFirst(All<TransportItem>(), [](const TransportItem* item) {
        return !item->m_Leasehold && !item->m_ShopHide && !item->m_InventoryHide && item->IsAvailable() &&
               item->CheckUnlock() &&
               std::ranges::none_of(TransportManager::Instance()->Engines(),
                                    [item](const auto& engine) { return engine->ID() == item->m_itemId; });
    });
    ASSERT_TRUE(fresh);
    TransportManager::Instance()->CreateEngine(*fresh);
    EXPECT_EQ(Count(TestScriptShopFactory::StepsBuyEveryAvailableTransport(), buy), onSale - 1);
}

TEST_F(CatalogueFactories, AWagonsRepairHasNoFocusAndAnEnginesHasOne)
{
    const WagonItem& wagon = *All<WagonItem>().front();
    const auto wagonSteps = Labels(TestScriptInventoryFactory::StepsRepairTransport(wagon, false));
    EXPECT_THAT(wagonSteps, Not(Contains(kAction)));
    EXPECT_EQ(wagonSteps.front(), EntityClick("BottomRightPanel", "HudTrains"));
    EXPECT_EQ(wagonSteps.back(), WindowClick("UIDepoWindow", "ButtonClose"));
    EXPECT_EQ(Count(TestScriptInventoryFactory::StepsRepairTransport(wagon, true),
                    WindowClick("UIRapidWindow", "ButtonSpeedUp")),
              1);

    const TransportEngine& engine = *TransportManager::Instance()->Engines().front();
    EXPECT_EQ(Count(TestScriptInventoryFactory::StepsRepairTransport(*engine.ItemData(), false), kAction), 1);
}

TEST_F(CatalogueFactories, AnEngineGoesIntoServiceAfterAsManyOthersLeaveAsItsSlotsNeed)
{
    TransportManager& fleet = *TransportManager::Instance();
    const TransportEngine& inService = *fleet.Engines().front();
    ASSERT_TRUE(inService.Exploitable());
    EXPECT_THAT(TestScriptTransportFactory::BuildMakeEngineExploitable(inService), IsEmpty());

    const Ref<TransportEngine> spare = fleet.CreateEngine(*inService.ItemData());
    ASSERT_FALSE(spare->Exploitable());
    const std::string exploit = WindowClick("UIDepoWindow", "DepoExploitButton");
    const TransportExploitController& service = fleet.ExploitController();
    if (service.GetFreeSlotsCount(TransportType::Train) >= spare->SlotSize())
        EXPECT_THAT(Labels(TestScriptTransportFactory::BuildMakeEngineExploitable(*spare)),
                    ElementsAre("AbstractScriptStep", EntityClick("BottomRightPanel", "HudTrains"),
                                WindowClick("UIDepoWindow", "DepoWindowSection"), exploit));
    else
        EXPECT_EQ(Count(TestScriptTransportFactory::BuildMakeEngineExploitable(*spare), exploit), 2)
            << "the train in service leaves for it";
}

TEST_F(CatalogueFactories, AResearchIsDoneWithItsFirstPrerequisitesStillToDoDeepestFirst)
{
    const ResearchManager& researches = *ResearchManager::Instance();
    const auto stillToDo = [&](int id) {
        const Ref<Research> research = researches.FindResearch(id);
        return research && research->State() != ResearchState::Researched;
    };
    // A research whose first prerequisite is still to do, and whose prerequisite needs nothing.
    const Research* second = nullptr;
    for (const Ptr<Research>& research : researches.Researches())
    {
        const auto& needs = research->Item()->m_LockParametersEx.m_Researches;
        if (research->State() == ResearchState::NotResearched && !needs.empty() && stillToDo(needs.front()) &&
            researches.FindResearch(needs.front())->Item()->m_LockParametersEx.m_Researches.empty())
            second = research.Get();
    }
    ASSERT_TRUE(second);
    const int first = second->Item()->m_LockParametersEx.m_Researches.front();
    const std::string newsClose = WindowClick("UINewResearchWindow", "ButtonClose");

    const auto chain =
        Labels(TestScriptResearchModificationFactory::StepsCreateNewResearchModification(second->Item()->m_itemId));
    EXPECT_EQ(chain.front(), EntityClick("BottomLeftPanel", "HudResearch"));
    EXPECT_EQ(std::ranges::count(chain, kAction), 2) << "one focus for each";
    EXPECT_EQ(std::ranges::count(chain, newsClose), 2);
    EXPECT_EQ(chain.back(), newsClose);

    const auto alone = Labels(TestScriptResearchModificationFactory::StepsCreateNewResearchModification(first));
    EXPECT_EQ(std::ranges::count(alone, kAction), 1);
    EXPECT_EQ(std::ranges::count(alone, newsClose), 1);
    EXPECT_EQ(std::ranges::count(alone, WindowClick("UIResearchWindow", "Research")),
              researches.FindResearch(first)->GetResearchingDuration() > 0 ? 2 : 1);

    researches.FindResearch(first)->Grant();
    EXPECT_THAT(TestScriptResearchModificationFactory::StepsCreateNewResearchModification(first), IsEmpty());
}

TEST_F(CatalogueFactories, TheCommandLineNamesACatalogueScriptAndRefusesAnIdThatNamesNothing)
{
    const TestScriptList scripts =
        TestScriptCommands::Build({"skip-dialog", "phase-tutorial", "complete-quests", "make-screenshot",
                                   "accept-quest=408", "add-administrator=10", "prepare-repair-case"});
    EXPECT_THAT(Mapped(scripts, [](const auto& script) { return script->Name; }),
                ElementsAre("Skip dialog", "Phase Tutorial", "Complete Quest", "Make Screenshot", "Accept Quest",
                            "Add administrator", "Prepare break case"));
    EXPECT_EQ(scripts.at(4)->ToString(), "[TestScriptAcceptQuest: First steam (408)]");

    for (const auto& [text, reason] : std::vector<std::pair<std::string, std::string>>{
             {"accept-quest=7", "No quest of this map has the id 7"},
             {"accept-quest=First steam", "No quest of this map has the id First steam"},
             {"add-administrator=9999", "No mine group of this map has the id 9999"},
             {"add-administrator=-", "No mine group of this map has the id -"}})
    {
        try
        {
            (void)TestScriptCommands::Build({"skip-dialog", text});
            ADD_FAILURE() << text << " was taken";
        }
        catch (const std::invalid_argument& error)
        {
            EXPECT_EQ(error.what(), reason);
        }
    }
}
