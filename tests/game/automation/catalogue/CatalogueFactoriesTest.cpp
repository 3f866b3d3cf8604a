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
#include "game/automation/steps/ClickSteps.h"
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

/// The steps' labels; a window click on the control of one item names the item after its label.
std::vector<std::string> Labels(const ScriptSteps& steps)
{
    // A window click gets its item appended only when it has one, so a click on item 12 reads
    // "[ClickButtonInWindowStep windowType = UIDepoWindow, buttonId = ButtonRepair] of 12". Clicks
    // without an item keep the plain label, which is the form WindowClick builds by default.
    return Mapped(steps, [](const Ptr<AutoTests::AbstractScriptStep>& step) {
        // The pointer cast gives null for every other kind of step, which then falls through to
        // its own ToString.
        const auto* click = dynamic_cast<const WindowClickStep*>(step.Get());
        return click && click->ComponentContextId() != WindowClickStep::EmptyContractId
                   ? Format("{0} of {1}", step->ToString(), click->ComponentContextId())
                   : step->ToString();
    });
}

/// The items whose controls the window clicks of that button name, in order.
std::vector<int> Contexts(const ScriptSteps& steps, std::string_view window, std::string_view button)
{
    // This is compared with the step's own ToString and not with Labels, so a click matches
    // whatever item it names. The text must agree with ToString to the character, or the result is
    // silently empty.
    const std::string label = Format("[ClickButtonInWindowStep windowType = {0}, buttonId = {1}]", window, button);
    std::vector<int> contexts;
    for (const Ptr<AutoTests::AbstractScriptStep>& step : steps)
        if (step->ToString() == label)
            contexts.push_back(dynamic_cast<const WindowClickStep&>(*step).ComponentContextId());
    // Order and repeats are kept: a button pressed twice for one item gives its id twice, and
    // several tests rely on that.
    return contexts;
}

// Labels are compared whole, so a click that names an item is counted only when the given label
// ends in the same "of id".
int Count(const ScriptSteps& steps, std::string_view label)
{
    return static_cast<int>(std::ranges::count(Labels(steps), label));
}

// A context of 0 stands for a click without an item, so 0 itself cannot be asked for as an item.
std::string WindowClick(std::string_view window, std::string_view button, int context = 0)
{
    const std::string label = Format("[ClickButtonInWindowStep windowType = {0}, buttonId = {1}]", window, button);
    return context == 0 ? label : Format("{0} of {1}", label, context);
}

// These clicks are another kind of step with a label of their own. The same button pressed through
// a window click does not match, which lets the shop test tell the two ways of closing a window
// apart.
std::string EntityClick(std::string_view entity, std::string_view button)
{
    return "[ClickButtonInTestScriptEntity Type = " + std::string(entity) + ", buttonId = " + std::string(button) + "]";
}

const std::string kWait1 = "[WaitScriptStep, Delay = 1]";
// The label says nothing of what the action does, so the tests can only count such steps or check
// where they stand.
const std::string kAction = "[ActionScriptStep]";
} // namespace

TEST_F(ShippedCatalogue, NoResearchNeedsItselfThroughItsPrerequisites)
{
    // The research factory follows first prerequisites until one is done or missing: a cycle would hold it for ever.
    std::map<int, std::vector<int>> needs;
    for (const ResearchItem* research : All<ResearchItem>())
        needs[research->m_itemId] = research->m_LockParametersEx.m_Researches;
    // The lookups below may insert an empty entry for an id that has none. Insertion leaves the
    // iterators and references of a std::map valid, so this loop goes on undisturbed and at most
    // visits an entry without needs.
    for (const auto& [start, _] : needs)
    {
        // The list is both the queue and the record of what was seen. It is walked by index
        // because push_back may move its elements. If A needs B, B needs C and C needs A, the walk
        // from A holds A, B, C and fails when C names A.
        std::vector<int> reached{start};
        for (std::size_t next = 0; next < reached.size(); ++next)
            for (const int prerequisite : needs[reached[next]])
            {
                // This must stand before the test for known ids, since the start is in the list
                // from the outset and would be skipped as already seen. A cycle that the start
                // merely leads into passes here and is caught when the walk begins at one of its
                // members.
                ASSERT_NE(prerequisite, start) << start << " needs itself by way of " << reached[next];
                // Without this check a cycle that does not include the start would keep the walk
                // going without end.
                if (!Contains(reached, prerequisite))
                    reached.push_back(prerequisite);
            }
    }
}

class CatalogueFactories : public PlayTest
{
protected:
    // GoogleTest makes a new fixture object for each test, so play is started before every test
    // body.
    CatalogueFactories() { StartPlaying(); }
};

TEST_F(CatalogueFactories, PriceStepsGiveEachItemAndThenTheMoneyEvenWhenThereIsNone)
{
    // With no items and no money there is still one money step, so the list is never empty and its
    // last step is the money.
    EXPECT_THAT(Labels(TestScriptResourceFactory::CheatSteps(0, 0, {})),
                ElementsAre("[CheatAddMoneyStep game = 0, real = 0]"));
    // The items come in the order given, 702 before 99, and not sorted by id.
    EXPECT_THAT(Labels(TestScriptResourceFactory::StepsResourcesForPay(
                    Pay{.m_GameMoney = 300, .m_RealMoney = 7, .m_Items = {{702, 5}, {99, 2}}})),
                ElementsAre("[CheatGetResourceStep resourceId = 702, count = 5]",
                            "[CheatGetResourceStep resourceId = 99, count = 2]",
                            "[CheatAddMoneyStep game = 300, real = 7]"));
    // An unlock condition's value becomes the count of the item, and no money is asked for.
    EXPECT_THAT(
        Labels(TestScriptResourceFactory::StepsResourcesForUnlock({{.m_Id = 702, .m_Value = 40}})),
        ElementsAre("[CheatGetResourceStep resourceId = 702, count = 40]", "[CheatAddMoneyStep game = 0, real = 0]"));

    // The direct cheat gives beyond the slots' limits, and its gold counts as bought.
    const int wood = Stock(702), silver = Silver(), gold = Gold();
    TestScriptResourceFactory::CheatPay(Pay{.m_GameMoney = 300, .m_RealMoney = 7, .m_Items = {{702, 1'000'000}}});
    EXPECT_EQ(Stock(702), wood + 1'000'000);
    EXPECT_EQ(Silver(), silver + 300);
    EXPECT_EQ(Gold(), gold + 7);
    // The other checks compare against a reading taken before; this one takes the total itself, so
    // nothing may have been counted as bought earlier in the test.
    EXPECT_EQ(Player().PurchasedMoneyReal(), 7);
}

TEST_F(CatalogueFactories, ReachingALevelTakesOneCheatALevelAndClosesTheWindows)
{
    const int level = Player().PlayerLevel();
    // A level already reached needs no cheat, and one below the present level does not give a
    // negative count: both leave only the closing action.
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
    // Only the presence of these steps is checked here, not their order or what else is in the
    // list.
    EXPECT_THAT(Labels(TestScriptMineFactory::CreateBuildOrUpgradeSteps(mine, -1)),
                testing::IsSupersetOf({shield, WindowClick("UIMineBuildWindow", "ButtonBuild"),
                                       WindowClick("UIRapidWindow", "ButtonSpeedUp")}));
    // A mine that is not built yet gets no staffing steps, although it has no administrator
    // either.
    EXPECT_THAT(TestScriptMineFactory::StepsAddAdministrator(mine), IsEmpty());

    // Building takes the mine from WaitingForBuilding to WaitAdministrator, the state in which the
    // staffing steps are expected.
    BuildMineWithItsLine(kIronGroup);
    ASSERT_EQ(mine.State(), MineState::WaitAdministrator);
    const auto staffing = Labels(TestScriptMineFactory::StepsAddAdministrator(mine));
    // The checks below count back from the end; a shorter list would put those positions before
    // its beginning.
    ASSERT_GE(staffing.size(), 3u);
    // Price steps end with the money, so the money step stands third from the end, just before the
    // shield and the purchase. Only its beginning is compared, because the amounts depend on the
    // administrator's price.
    EXPECT_TRUE(staffing.at(staffing.size() - 3).starts_with("[CheatAddMoneyStep")) << "his price comes first";
    EXPECT_THAT(std::vector(staffing.end() - 2, staffing.end()),
                ElementsAre(shield, WindowClick("UIMineAdminWindow", "ButtonBuyAdministrator")));

    const int level = mine.ItemData()->m_itemLevel;
    const int chain = CountOf(mine.UpgradesItemData());
    const std::string upgrade = WindowClick("UIMineUpgradeWindow", "ButtonUpgrade");
    EXPECT_THAT(TestScriptMineFactory::StepsUpgradeToLevel(mine, level), IsEmpty());
    EXPECT_EQ(Count(TestScriptMineFactory::StepsUpgradeToLevel(mine, level + 1), upgrade), 1);
    // The target is cut to the end of the chain. With five levels and a mine at level one, a
    // request for level 8 gives 5 - 1 = 4 upgrades and not 7.
    EXPECT_EQ(Count(TestScriptMineFactory::StepsUpgradeToLevel(mine, chain + 3), upgrade), chain - level);
    // Staffing comes first, then one upgrade.
    const auto both = Labels(TestScriptMineFactory::CreateBuildOrUpgradeSteps(mine, -1));
    EXPECT_EQ(std::ranges::count(both, upgrade), 1);
    EXPECT_LT(IndexOf(both, WindowClick("UIMineAdminWindow", "ButtonBuyAdministrator")), IndexOf(both, upgrade));
}

TEST_F(CatalogueFactories, AContractStartsOnTheChosenRoadOnlyWhenAGivenCityNamesOne)
{
    MineLogic& mine = BuildMineWithItsLine(1);
    // The contract is the first one the mine offers, which keeps its id out of the test.
    const ContractItem& haul = *mine.GetAvailableContractsData().front();
    const auto anyRoad = Labels(TestScriptMineFactory::StepsRunContract(1, haul, -1));
    // A city of -1 names none, so no road is selected and the list goes on to the contract itself.
    EXPECT_THAT(Contexts(TestScriptMineFactory::StepsRunContract(1, haul, -1), "UIMineWindow", "SelectRoad"),
                IsEmpty());
    EXPECT_EQ(anyRoad.back(), "[WaitScriptStep, Delay = 5]");
    // The click that starts the contract names the contract as its item, and only the wait of 5
    // follows it.
    EXPECT_EQ(anyRoad.at(anyRoad.size() - 2), WindowClick("UIMineWindow", "ButtonExecuteContract", haul.m_itemId));
    // With a city given, the road is selected by a click that carries the city's id as its item.
    EXPECT_EQ(
        Count(TestScriptMineFactory::StepsRunContract(1, haul, 2607), WindowClick("UIMineWindow", "SelectRoad", 2607)),
        1);
}

TEST_F(CatalogueFactories, AContractThatNothingRunsIsPricedAtFiveTimesItsEarlyFinish)
{
    const ContractItem* haul = nullptr;
    // The contract must have a price for finishing early and an empty m_fastCompleteItems, so that
    // a single money step is expected below. The loop does not stop at a match, so the last one in
    // the catalogue is used.
    for (const ContractItem* item : All<ContractItem>())
        if (!item->GetFastCompletePrice().IsEmpty() && item->m_fastCompleteItems.empty())
            haul = item;
    ASSERT_TRUE(haul);
    // A price of 2 gold would be expected as a cheat of 10.
    const Pay fivefold = Pay::Multiply(haul->GetFastCompletePrice(), 5);
    EXPECT_THAT(
        Labels(TestScriptContractFactory::StepsRapidContract(*haul)),
        ElementsAre(Format("[CheatAddMoneyStep game = {0}, real = {1}]", fivefold.m_GameMoney, fivefold.m_RealMoney),
                    "[ClickOnActiveContract]", WindowClick("UIRapidContractWindow", "ButtonSpeedUp"),
                    "[WaitConditionScriptStep]"));
    // The check is true for a contract that is not running at all, so a step waiting on it would
    // not hold up the script.
    EXPECT_TRUE(TestScriptContractFactory::WaitConcreteContractIdCompleted(haul->m_itemId)) << "none is running";

    ScriptSteps steps;
    // The steps go into the caller's list. The result is false and the list stays as it was when
    // there is nothing to collect.
    EXPECT_FALSE(TestScriptContractFactory::CompleteContract(haul->m_itemId, MineOf(1), steps));
    EXPECT_THAT(steps, IsEmpty()) << "nothing waits to be collected";
}

TEST_F(CatalogueFactories, PurchasesCloseTheirWindowAfterEachItemOnlyWhenShopAndWorkshopAreMixed)
{
    const std::string shopClose = WindowClick("UIShopWindow", "ButtonClose");
    // The vector's type is written out because the factory also takes a list of ids, as the last
    // check of this test does. An empty purchase still ends with the wait and the shop's close.
    EXPECT_THAT(Labels(TestScriptShopFactory::StepsBuyItemsInStore(std::vector<const BaseItem*>{})),
                ElementsAre(kWait1, shopClose));

    const auto& wagons = All<WagonItem>();
    ASSERT_GE(wagons.size(), 2u);
    const std::vector<const BaseItem*> twoWagons{wagons[0], wagons[1]};
    const std::string craftClose = EntityClick("UICraftWindow", "ButtonClose");
    const auto onlyWagons = Labels(TestScriptShopFactory::StepsBuyItemsInStore(twoWagons));
    // The workshop is opened again for each wagon, even though nothing closes it between the two.
    EXPECT_EQ(std::ranges::count(onlyWagons, EntityClick("BottomLeftPanel", "HudCraft")), 2);
    EXPECT_THAT(onlyWagons, Not(Contains(craftClose)));
    EXPECT_THAT(std::vector(onlyWagons.end() - 2, onlyWagons.end()), ElementsAre(kWait1, shopClose));

    // The crate stands between the wagons, so the purchases change from workshop to shop and back.
    const std::vector<const BaseItem*> mixed{wagons[0], FindItem(CrateIds::kBasicParts), wagons[1]};
    const ScriptSteps mixedSteps = TestScriptShopFactory::StepsBuyItemsInStore(mixed);
    const auto closes = Labels(mixedSteps);
    EXPECT_EQ(std::ranges::count(closes, craftClose), 2);
    // This counts the close that follows the crate. The one at the very end of the list is a
    // window click with another label and is not included.
    EXPECT_EQ(std::ranges::count(closes, EntityClick("UIShopWindow", "ButtonClose")), 1);
    EXPECT_THAT(Contexts(mixedSteps, "UIShopWindow", "ShopBuy"), ElementsAre(CrateIds::kBasicParts));
    EXPECT_THAT(Contexts(mixedSteps, "UICraftWindow", "ShopBuy"),
                ElementsAre(wagons[0]->m_itemId, wagons[1]->m_itemId));
    // The category is chosen anew for each item, hence twice for the two wagons.
    EXPECT_EQ(std::ranges::count(closes, WindowClick("UICraftWindow", "SelectCategoryWagons")), 2);
    EXPECT_EQ(std::ranges::count(closes, WindowClick("UIShopWindow", "SelectCategoryCrate")), 1);

    // The braces make a list holding the one id -5. An id without an item is refused with an
    // exception and not skipped.
    EXPECT_THROW((void)TestScriptShopFactory::StepsBuyItemsInStore(std::vector{-5}), std::invalid_argument);
}

TEST_F(CatalogueFactories, EveryTransportOnSaleIsBoughtOnceAndOnlyWhenNoneIsOwned)
{
    ReachLevel(12);
    // The steps are built afresh on each call, so the second call sees the fleet as it is by then.
    const auto bought = [] {
        return Contexts(TestScriptShopFactory::StepsBuyEveryAvailableTransport(), "UICraftWindow", "ShopBuy");
    };
    const std::vector<int> onSale = bought();
    ASSERT_GE(onSale.size(), 2u) << "an engine and a wagon at least";
    // The pick must be an item the factory would offer: not leased, not hidden, available,
    // unlocked, and not yet among the engines.
    const auto* fresh = FindFirst(All<TransportItem>(), [](const TransportItem* item) {
        return !item->m_Leasehold && !item->m_ShopHide && !item->m_InventoryHide && item->IsAvailable() &&
               item->CheckUnlock() &&
               std::ranges::none_of(TransportManager::Instance()->Engines(),
                                    [item](const auto& engine) { return engine->ID() == item->m_itemId; });
    });
    ASSERT_TRUE(fresh);
    EXPECT_EQ(std::ranges::count(onSale, fresh->m_itemId), 1);
    TransportManager::Instance()->CreateEngine(*fresh);
    std::vector<int> rest = onSale;
    std::erase(rest, fresh->m_itemId);
    // Owning the engine takes out its own purchase and leaves the others in the same order.
    EXPECT_EQ(bought(), rest);
}

TEST_F(CatalogueFactories, AWagonsRepairHasNoFocusAndAnEnginesHasOne)
{
    const WagonItem& wagon = *All<WagonItem>().front();
    const ScriptSteps wagonSteps = TestScriptInventoryFactory::StepsRepairTransport(wagon, false);
    // The action step is the focus on the transport, which a wagon's repair goes without.
    EXPECT_THAT(Labels(wagonSteps), Not(Contains(kAction)));
    EXPECT_EQ(Labels(wagonSteps).front(), EntityClick("BottomRightPanel", "HudTrains"));
    EXPECT_EQ(Labels(wagonSteps).back(), WindowClick("UIDepoWindow", "ButtonClose"));
    // The depot shows wagons in section 2 and, as checked further down, trains in section 1.
    EXPECT_THAT(Contexts(wagonSteps, "UIDepoWindow", "DepoWindowSection"), ElementsAre(2));
    EXPECT_THAT(Contexts(wagonSteps, "UIDepoWindow", "ButtonRepair"), ElementsAre(wagon.m_itemId));
    // The repair is pressed twice for the same item, first in the depot and then in the repair
    // window.
    EXPECT_THAT(Contexts(wagonSteps, "UIRepairWindow", "ButtonRepair"), ElementsAre(wagon.m_itemId));
    const ScriptSteps hurried = TestScriptInventoryFactory::StepsRepairTransport(wagon, true);
    EXPECT_EQ(Count(hurried, WindowClick("UIRapidWindow", "ButtonSpeedUp")), 1);
    // Hurrying goes back to the depot's repair button for the same wagon, so its id appears twice,
    // while the speed-up is pressed once.
    EXPECT_THAT(Contexts(hurried, "UIDepoWindow", "ButtonRepair"), ElementsAre(wagon.m_itemId, wagon.m_itemId));

    const TransportItem& train = *TransportManager::Instance()->Engines().front()->ItemData();
    // Section 1 is expected below for a train, so the first engine of the fleet has to be one.
    ASSERT_EQ(train.m_transportType, TransportType::Train);
    const ScriptSteps engineSteps = TestScriptInventoryFactory::StepsRepairTransport(train, false);
    EXPECT_EQ(Count(engineSteps, kAction), 1);
    EXPECT_THAT(Contexts(engineSteps, "UIDepoWindow", "DepoWindowSection"), ElementsAre(1));
    EXPECT_THAT(Contexts(engineSteps, "UIDepoWindow", "ButtonRepair"), ElementsAre(train.m_itemId));
}

TEST_F(CatalogueFactories, AnEngineGoesIntoServiceAfterAsManyOthersLeaveAsItsSlotsNeed)
{
    TransportManager& fleet = *TransportManager::Instance();
    const TransportEngine& inService = *fleet.Engines().front();
    ASSERT_TRUE(inService.Exploitable());
    // An engine already in service needs no steps.
    EXPECT_THAT(TestScriptTransportFactory::BuildMakeEngineExploitable(inService), IsEmpty());

    // The spare is made from the same item as the train in service, so both compete for slots of
    // the same type.
    const Ref<TransportEngine> spare = fleet.CreateEngine(*inService.ItemData());
    ASSERT_FALSE(spare->Exploitable());
    TransportExploitController& service = fleet.ExploitController();
    const int occupied = service.GetOccupiedSlotsCount(TransportType::Train);
    // The slot count is overridden only while the steps are built, because the factory decides
    // then who must leave. The override is switched off before the return so that later calls see
    // the ordinary count.
    const auto withSlots = [&](int slots) {
        service.SetOverridedSlotsCount(TransportType::Train, slots);
        service.SetOverrideSlotsCountEnabled(true);
        ScriptSteps steps = TestScriptTransportFactory::BuildMakeEngineExploitable(*spare);
        service.SetOverrideSlotsCountEnabled(false);
        return steps;
    };

    // There is exactly enough room for both. If 3 slots are taken and the spare needs 3, the count
    // is 6 and nobody has to leave.
    const ScriptSteps roomy = withSlots(occupied + spare->SlotSize());
    EXPECT_THAT(Labels(roomy), ElementsAre("AbstractScriptStep", EntityClick("BottomRightPanel", "HudTrains"),
                                           WindowClick("UIDepoWindow", "DepoWindowSection", 1),
                                           WindowClick("UIDepoWindow", "DepoExploitButton", spare->Id())));
    // With every slot taken, the train in service leaves for it first.
    const ScriptSteps full = withSlots(occupied);
    // Leaving and entering service use the same button, so only the order of the ids shows who
    // goes first: the train in service, then the spare.
    EXPECT_THAT(Contexts(full, "UIDepoWindow", "DepoExploitButton"), ElementsAre(inService.Id(), spare->Id()));
}

TEST_F(CatalogueFactories, AResearchIsDoneWithItsFirstPrerequisitesStillToDoDeepestFirst)
{
    const ResearchManager& researches = *ResearchManager::Instance();
    // An id that no research has counts as not still to do, which also lets the search below use
    // the found research without a null check.
    const auto stillToDo = [&](int id) {
        const Ref<Research> research = researches.FindResearch(id);
        return research && research->State() != ResearchState::Researched;
    };
    // A research whose first prerequisite is still to do, and whose prerequisite needs nothing.
    const Research* second = nullptr;
    for (const Ptr<Research>& research : researches.Researches())
    {
        const auto& needs = research->Item()->m_LockParametersEx.m_Researches;
        // The order of the conditions matters: front() needs a list that is not empty, and
        // stillToDo proves that the prerequisite exists before its item is read.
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
    // A research may be clicked more than once, so only the first and last ids are compared and
    // not the whole list.
    const std::vector<int> researched =
        Contexts(TestScriptResearchModificationFactory::StepsCreateNewResearchModification(second->Item()->m_itemId),
                 "UIResearchWindow", "Research");
    ASSERT_FALSE(researched.empty());
    EXPECT_EQ(researched.front(), first) << "the prerequisite first";
    EXPECT_EQ(researched.back(), second->Item()->m_itemId);

    const auto alone = Labels(TestScriptResearchModificationFactory::StepsCreateNewResearchModification(first));
    EXPECT_EQ(std::ranges::count(alone, kAction), 1);
    EXPECT_EQ(std::ranges::count(alone, newsClose), 1);
    // A research that takes time is clicked a second time on the same button; one with a duration
    // of 0 is done after a single click.
    EXPECT_EQ(std::ranges::count(alone, WindowClick("UIResearchWindow", "Research", first)),
              researches.FindResearch(first)->GetResearchingDuration() > 0 ? 2 : 1);

    // This comes last because it changes the state that the chain above depends on. Once the
    // research is done, no steps are left for it.
    researches.FindResearch(first)->Grant();
    EXPECT_THAT(TestScriptResearchModificationFactory::StepsCreateNewResearchModification(first), IsEmpty());
}

TEST_F(CatalogueFactories, TheCommandLineNamesACatalogueScriptAndRefusesAnIdThatNamesNothing)
{
    // The scripts come out in the order of the arguments, and an id follows its command after an
    // equals sign.
    const TestScriptList scripts =
        TestScriptCommands::Build({"skip-dialog", "phase-tutorial", "complete-quests", "make-screenshot",
                                   "accept-quest=408", "add-administrator=10", "prepare-repair-case"});
    EXPECT_THAT(Mapped(scripts, [](const auto& script) { return script->Name; }),
                ElementsAre("Skip dialog", "Phase Tutorial", "Complete Quest", "Make Screenshot", "Accept Quest",
                            "Add administrator", "Prepare break case"));
    // The id 408 is looked up when the script is built, so the label can show the quest's name
    // beside it.
    EXPECT_EQ(scripts.at(4)->ToString(), "[TestScriptAcceptQuest: First steam (408)]");

    // Unknown numbers and text that is no number get the same kind of message, which repeats the
    // text as given. "First steam" is the name of quest 408, but a name is not taken in place of
    // its id.
    for (const auto& [text, reason] : std::vector<std::pair<std::string, std::string>>{
             {"accept-quest=7", "No quest of this map has the id 7"},
             {"accept-quest=First steam", "No quest of this map has the id First steam"},
             {"add-administrator=9999", "No mine group of this map has the id 9999"},
             {"add-administrator=-", "No mine group of this map has the id -"}})
    {
        // A valid command stands in front of the bad one, so one bad argument is enough to make
        // the whole call throw.
        try
        {
            (void)TestScriptCommands::Build({"skip-dialog", text});
            // This failure does not end the test, so the remaining texts are still tried.
            ADD_FAILURE() << text << " was taken";
        }
        catch (const std::invalid_argument& error)
        {
            // The reason is a std::string, so the characters are compared and not the pointers.
            EXPECT_EQ(error.what(), reason);
        }
    }
}
