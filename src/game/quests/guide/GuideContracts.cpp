// The guides to contracts, and to the resources and items that they pay.

#include "game/city/CityScreenLogic.h"
#include "game/city/CityScreenManager.h"
#include "game/city/quarters/AdministrationQuarterLogic.h"
#include "game/common/ids/LocationIds.h"
#include "game/core/GameManager.h"
#include "game/economy/ItemManager.h"
#include "game/economy/items/ContractItem.h"
#include "game/economy/items/CrateItem.h"
#include "game/economy/items/MapItems.h"
#include "game/economy/items/RecipeItems.h"
#include "game/gui/windows/UIBaseWindow.h"
#include "game/gui/windows/WindowsManager.h"
#include "game/presentation/map/objects/MapQuarterView.h"
#include "game/quests/guide/Guide.h"
#include "game/quests/guide/GuideScript.h"
#include "game/quests/guide/GuideTargets.h"
#include "game/world/buildings/MapQuarterLogic.h"
#include "game/world/mines/MineLogic.h"
#include "game/world/mines/MineManager.h"
#include "game/world/routes/RouteLogic.h"

using namespace GuideTargets;
using HudButton = GuideScript::HudButton;

namespace
{
using Contracts = std::vector<const ContractItem*>;

/// On the coffee map these beans are sought at their plantation, whatever else pays them.
constexpr int kCoffeeBeansId = 3969;
// The mine item whose contract list FindResource takes in place of a search for contracts that pay
// the beans.
constexpr int kCoffeePlantationId = 3962;

// Goes by the id alone; the amount is not looked at.
bool Holds(const std::vector<ItemPrice>& items, int itemId)
{
    return FindBy(items, &ItemPrice::m_ItemId, itemId);
}

/// Of this map, in catalogue order.
template <class Test>
Contracts ContractsWhere(Test test)
{
    return Filtered(ItemManager::Instance()->GetItems<ContractItem>(),
                    [&](const ContractItem* contract) { return test(*contract) && contract->CheckUnlockLocation(); });
}

Contracts ByLevel(Contracts contracts)
{
    // The sort is stable, so contracts of one level keep their catalogue order: levels 3, 1, 3
    // become 1, 3, 3 with the first 3 still ahead of the second.
    std::ranges::stable_sort(contracts, {}, &ContractItem::m_itemLevel);
    return contracts;
}

Contracts ContractsPaying(int itemId)
{
    return ContractsWhere([&](const ContractItem& contract) { return Holds(contract.m_rewardItems, itemId); });
}

/// Those that pay it, else those that pay a crate with it, else those that may yield it by chance.
Contracts ContractsYielding(int itemId)
{
    Contracts found = ContractsPaying(itemId);
    if (!found.empty())
        return found;
    // A crate counts whether it holds the item for certain or only by chance. A contract that pays
    // two such crates is listed twice.
    for (const CrateItem* crate : ItemManager::Instance()->GetItems<CrateItem>())
        if (Holds(crate->m_rewardItems, itemId) || crate->m_completeRewards.ContainsItem(itemId))
            std::ranges::copy(ContractsPaying(crate->m_itemId), std::back_inserter(found));
    if (!found.empty())
        return found;
    return ContractsWhere(
        [&](const ContractItem& contract) { return contract.m_completeRewards.ContainsItem(itemId); });
}

/// The working quarters that offer the contracts. An academy's are flown, so it brings in all the airports.
Quarters Workplaces(const Ids& contractItemIds)
{
    // Quarters that are not working are dropped, so an empty answer means that a workplace has yet
    // to be built or finished.
    Quarters found = Filtered(QuartersOffering(contractItemIds), &BaseQuarterLogic::IsWorking);
    if (FindBy(found, &BaseQuarterLogic::Type, QuarterType::Office))
        for (const auto& city : CityScreenManager::Instance()->Cities())
            std::ranges::copy_if(city->GetQuartersByType(QuarterType::TransportAir), std::back_inserter(found),
                                 &BaseQuarterLogic::IsWorking);
    return found;
}

void LeadToWorkplaces(GuideScript& guide, const CityScreenLogic& city, Quarters quarters,
                      const HighlightContractInWindowData& contract)
{
    // The list is a copy, cut down here to the one city that the guide enters.
    std::erase_if(quarters, [&](const auto& quarter) { return quarter->GetCityScreenLogic() != &city; });
    guide.EnterCity(city);
    guide.PointAtQuarters(quarters);
    // The order of the tests decides for a mixed group: a single airport among the quarters sends
    // the guide to the choice of a flight, even if homes are there too.
    if (FindBy(quarters, &BaseQuarterLogic::Type, QuarterType::TransportAir))
        guide.ChooseFlight(quarters, contract.m_ContractItemIds);
    else if (FindBy(quarters, &BaseQuarterLogic::Type, QuarterType::Residential))
        guide.PointAtJourney(contract);
    else
        guide.PointAtContract({"UIContractQuarterWindow"}, contract);
}

void LeadToBuildingWorkplace(GuideScript& guide, const Ids& contractItemIds)
{
    // The caller starts the script whichever way this returns, so each branch only adds steps.
    const auto quarter = QuarterToBuildFor(contractItemIds);
    if (!quarter)
        return guide.PointAt(HudButton::GlobalMap);
    guide.EnterCity(*quarter->GetCityScreenLogic());
    if (!NeedsCityLevel(*quarter))
        return guide.LeadToBuildingQuarter(*quarter);

    // The city's level holds the quarter back, so the way leads to the administration quarter
    // instead: to its upgrade button while it works, or to hurrying an upgrade under way. In any
    // other state the pointer at the hall is the last step.
    const auto hall = quarter->GetCityScreenLogic()->AdministartionQuarter();
    guide.PointAtQuarter(*hall);
    if (hall->IsWorking())
        guide.PointAtUpgradeButton({hall->Id()});
    else if (hall->State() == QuarterState::Upgrading)
        guide.HurryConstruction({hall->Id()});
}

void FindCityQuarters(const HighlightContractInWindowData& contract)
{
    const Quarters quarters = Workplaces(contract.m_ContractItemIds);
    // Offices don't count as a place to go, as their contracts are flown from airports. If the
    // only working quarter is an office and no airport works, the list is empty and the guide
    // leads to building a workplace.
    const auto cities =
        Mapped(Filtered(quarters, [](const auto& quarter) { return quarter->Type() != QuarterType::Office; }),
               &BaseQuarterLogic::GetCityScreenLogic);
    GuideScript guide;
    // An available city comes first. The search also finds nothing in an empty list, so the next
    // test tells "no workplace at all" from "workplaces only in cities that are not available";
    // the latter leads to the first zone that can be opened. Without such a zone the script is
    // cancelled and never started.
    if (const auto city = FindFirst(cities, &CityScreenLogic::IsAvailable))
        LeadToWorkplaces(guide, *city, quarters, contract);
    else if (cities.empty())
        LeadToBuildingWorkplace(guide, contract.m_ContractItemIds);
    else if (const auto zone = FindFirst(Mapped(cities, [](const auto& each) { return MapZoneOf(*each); }), IsOpenable))
    {
        guide.LeaveCity();
        guide.PointAtZone(zone);
    }
    else
        return guide.Cancel();
    guide.Start();
}

/// Leads to the mines that supply this one, if they pay the item.
bool FindAtSuppliers(const MineLogic& mine, int itemId)
{
    std::vector<Ref<MineLogic>> suppliers;
    Ids contractItemIds;
    for (const auto& route : mine.Routes())
    {
        const RouteProfile& ends = route->GetRouteProfile();
        // A route supplies this mine only if it ends here and starts at a mine. For mine 7, a
        // route with tail 4 and head 7 counts if 4 is a mine; one with tail 7 and head 4 does not.
        const auto supplier = MineManager::Instance()->GetMine(ends.m_TailNodeId);
        if (ends.m_HeadNodeId != mine.Id() || !supplier)
            continue;
        suppliers.push_back(supplier);
        for (const ContractItem* contract : supplier->GetAvailableContractsData())
            if (Holds(contract->m_rewardItems, itemId) && !Contains(contractItemIds, contract->m_itemId))
                contractItemIds.push_back(contract->m_itemId);
    }
    // The ids alone decide: suppliers were noted whether or not they pay the item. On false no
    // window has been closed, so the caller can go on to its other ways.
    if (contractItemIds.empty())
        return false;
    WindowsManager::Instance()->CloseAllWindows();
    Guide::FindMines(suppliers, contractItemIds, false);
    return true;
}

/// The recipe itself, or the first that makes the ingredient.
const RecipeItem* RecipeFor(int itemId)
{
    // An id that is not an ingredient is looked up as a recipe. Null from either lookup sends
    // FindItem on to the contracts.
    if (!FindItem<RecipeIngredientItem>(itemId))
        return FindItem<RecipeItem>(itemId);
    return FindFirst(ItemManager::Instance()->GetItems<RecipeItem>(),
                     [&](const RecipeItem* recipe) { return Holds(recipe->m_RewardItemsFixed, itemId); });
}

void FindRecipe(const RecipeItem& recipe)
{
    const auto windows = WindowsManager::Instance();
    // A craft window that is already active may stay, since the guide leads there; if another
    // window is active, all are closed.
    if (windows->ActiveWindow() && windows->ActiveWindow()->ClassName() != "UICraftWindow")
        windows->CloseAllWindows();
    Guide::RemoveAllPointers();
    GuideScript guide;
    guide.VisitButton(HudButton::Craft);
    guide.MessageWithId("UICraftWindow", "HiglightItem", recipe.m_itemId);
    guide.Start();
}
} // namespace

void Guide::FindContractsByIDs(const Ids& contractItemIds, bool highlightHighestLevelContract)
{
    // The last branch needs no test of its own: with no city quarter at work, FindCityQuarters
    // turns to one to build.
    if (const auto mines = MinesOffering(contractItemIds); !mines.empty())
        FindMines(mines, contractItemIds, highlightHighestLevelContract);
    else if (const auto mapQuarters = MapQuartersOffering(contractItemIds); !mapQuarters.empty())
        FindMapQuarters(mapQuarters, contractItemIds, highlightHighestLevelContract);
    else
        FindCityQuarters({contractItemIds, {}, {}, highlightHighestLevelContract});
}

void Guide::FindContracts(const Contracts& contracts, bool highlightHighestLevelContract)
{
    // An empty list leaves the guide under way as it is.
    if (!contracts.empty())
        FindContractsByIDs(Mapped(contracts, &ContractItem::m_itemId), highlightHighestLevelContract);
}

void Guide::FindResource(int resourceItemId, bool highlightHighestLevelContract)
{
    // Both the map and the item must match for the plantation to be used; item 3969 on another map
    // goes the ordinary way. The leading :: below is needed because Guide::FindItem hides the
    // global template in here.
    if (GameManager::LoadingLocationItemId() != LocationIds::kCoffeeEvent || resourceItemId != kCoffeeBeansId)
        FindContracts(ByLevel(ContractsPaying(resourceItemId)), highlightHighestLevelContract);
    else if (const auto plantation = ::FindItem<MineItem>(kCoffeePlantationId))
        FindContractsByIDs(plantation->m_contractIds, highlightHighestLevelContract);
}

void Guide::FindItem(int itemId, const Any& searchObject)
{
    if (const auto mine = searchObject.As<MineLogic>(); mine && FindAtSuppliers(*mine, itemId))
        return;
    // A recipe outranks contracts: an item that can be made is sought in the craft window even if
    // some contract pays it too.
    if (const RecipeItem* recipe = RecipeFor(itemId))
        return FindRecipe(*recipe);
    if (const Contracts contracts = ContractsYielding(itemId); !contracts.empty())
    {
        // The windows close only once a contract is found, so a search that finds nothing leaves
        // the screen as it was.
        WindowsManager::Instance()->CloseAllWindows();
        FindContracts(ByLevel(contracts), false);
    }
}

void Guide::FindMines(const std::vector<Ref<MineLogic>>& mines, const Ids& contractItemIds,
                      bool highlightHighestLevelContract)
{
    RemoveAllPointers();
    if (mines.empty())
        return;
    GuideScript guide;
    guide.LeaveCity();
    // One available mine is enough to leave the others out. With none, the guide points at the
    // lowest zone that can be opened: of openable zones at levels 4 and 2, the one at 2. The
    // contract step is left out there, as no mine's window is being led to.
    if (auto available = Filtered(mines, &MineLogic::IsAvailable); !available.empty())
    {
        guide.PointAtMines(std::move(available));
        if (!contractItemIds.empty())
            guide.PointAtContract({"UIMineWindow"}, {contractItemIds, {}, {}, highlightHighestLevelContract});
    }
    else if (const auto zone = Lowest(Filtered(Mapped(mines, &MineLogic::MapZone), IsOpenable), LevelOf))
        guide.PointAtZone(zone);
    else
        return guide.Cancel();
    guide.Start();
}

void Guide::FindMapQuarters(const std::vector<Ref<MapQuarterLogic>>& mapQuarters, const Ids& contractItemIds,
                            bool highlightHighestLevelContract)
{
    RemoveAllPointers();
    if (mapQuarters.empty())
        return;
    std::vector<Ref<SceneObject>> places;
    // A quarter without a view gets no pointer, but it stays in the list that the contract step
    // receives below.
    for (const auto& quarter : mapQuarters)
        if (const auto view = quarter->GetComponent<MapQuarterView>())
            places.push_back(view->ShieldPosition());
    GuideScript guide;
    guide.LeaveCity();
    guide.PointAtObjects(std::move(places));
    if (!contractItemIds.empty())
        guide.PointAtContractOf(mapQuarters, {contractItemIds, {}, {}, highlightHighestLevelContract});
    guide.Start();
}
