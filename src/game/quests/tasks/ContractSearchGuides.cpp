// The guides of the two tasks that name contracts but no place, and so search the whole map.

#include "game/city/CityLogic.h"
#include "game/city/CityScreenLogic.h"
#include "game/city/CityScreenManager.h"
#include "game/city/quarters/AdministrationQuarterLogic.h"
#include "game/city/quarters/ContractQuarters.h"
#include "game/economy/ItemManager.h"
#include "game/economy/items/ContractItem.h"
#include "game/economy/items/MapItems.h"
#include "game/fleet/contracts/Contract.h"
#include "game/fleet/contracts/ContractManager.h"
#include "game/presentation/map/objects/MapBuildingView.h"
#include "game/quests/guide/BaseGuide.h"
#include "game/quests/guide/Guide.h"
#include "game/quests/guide/GuideTargets.h"
#include "game/quests/tasks/ContractTasks.h"
#include "game/quests/tasks/TaskGuide.h"
#include "game/world/buildings/MapBuildingLogic.h"
#include "game/world/buildings/MapBuildingsManager.h"
#include "game/world/buildings/MapQuarterLogic.h"
#include "game/world/mines/MineLogic.h"
#include "game/world/routes/RouteLogic.h"

using namespace GuideTargets;

namespace
{
// Each of these writes and starts the guide if a place of its kind offers the contracts, and else adds nothing.

bool LeadToMapBuildings(TaskGuide& guide, const Ids& wanted)
{
    std::vector<Ref<SceneObject>> places;
    for (const auto& building : MapBuildingsManager::Instance()->Buildings())
        if (const auto contract = building->GetContractItem(); contract && Contains(wanted, contract->m_itemId))
            places.push_back(MapBuildingView::Of(*building)->ShieldPosition());
    // Returning before the first call on the guide leaves it untouched, so
    // ExecuteContractsTask::OnShowGuide can hand the same one to the next function.
    if (places.empty())
        return false;
    guide.PointAtObjects(std::move(places));
    guide.Start();
    return true;
}

bool LeadToMapQuarter(TaskGuide& guide, const Ids& wanted)
{
    // Ranks each quarter and takes the lowest: 0 runs a wanted contract, 1 is idle, 2 runs
    // something else. If one quarter is busy with another contract and a second is idle, the ranks
    // are 2 and 1, and the idle one is taken.
    const auto quarter = Lowest(MapQuartersOffering(wanted), [&](const auto& each) {
        const auto running = each->ActiveContract();
        return !running ? 1 : Contains(wanted, running->ItemData()->m_itemId) ? 0 : 2;
    });
    if (!quarter)
        return false;
    guide.LeaveCity();
    if (const auto shield = quarter->GetComponent<BaseGuide>(); shield && TaskGuide::NoWindow())
        guide.PointAtObjects({shield->GetGuidePosition()});
    // The contract hurried here need not be a wanted one: a quarter of rank 2 is taken when none
    // is idle or already running a wanted contract.
    if (const auto running = quarter->ActiveContract())
    {
        guide.HurryContract({running->Id()});
        guide.RepeatAndStart();
    }
    else
    {
        guide.PointAtContractOf({quarter}, {wanted});
        // Once it is built, or its building finished, the guide goes on to the contract.
        if (quarter->State() == MapQuarterState::Working)
            guide.Start();
        else
            guide.RepeatAndStart();
    }
    return true;
}

// A contract on a route is registered under the id of that route. The result therefore lists the
// routes in use and can also be passed to HurryContract as contract ids.
Ids BusyRoutesOf(const MineLogic& mine)
{
    return Filtered(Mapped(mine.Routes(), &RouteLogic::Id),
                    [](int id) { return static_cast<bool>(ContractManager::Instance()->GetContract(id)); });
}

/// Ready for the contracts, else idle but too low for them, else busy; and then the highest level.
Ref<MineLogic> BestMine(const TaskTargets::Mines& working, const Ids& wanted)
{
    // Tuples compare from left to right, with false before true. An idle mine of level 2 with a
    // wanted contract gives (false, false, -2), an idle one of level 4 without gives (false, true,
    // -4), and a busy one of level 5 gives (true, false, -5), so the mine of level 2 is taken.
    return Lowest(working, [&](const auto& mine) {
        const bool isBusy = !BusyRoutesOf(*mine).empty();
        const bool isShort = !Overlap(Mapped(mine->GetAvailableContractsData(), &ContractItem::m_itemId), wanted);
        // Busy mines get false in the second place whatever they offer, so only the level
        // separates them. It is negated because Lowest takes the smallest key.
        return std::tuple(isBusy, !isBusy && isShort, -mine->ItemData()->m_itemLevel);
    });
}

bool LeadToMine(TaskGuide& guide, const Ids& wanted)
{
    const auto mines = Filtered(MinesOffering(wanted), &MineLogic::IsAvailable);
    if (mines.empty())
        return false;
    guide.LeaveCity();
    // Three stages, each used only if the one before is empty: working mines, built mines, and
    // then all available ones. Only the first leads on to the contract window.
    const auto working = Filtered(mines, [](const auto& mine) { return mine->State() == MineState::Working; });
    if (!working.empty())
    {
        // Gathers the busy routes of all working mines, not just of the one visited below, and
        // then the wanted item ids. HurryContract is given both kinds elsewhere too: a running
        // contract's id in LeadToMapQuarter, item ids in LeadToCityQuarter.
        Ids toHurry;
        for (const auto& mine : working)
            std::ranges::copy(BusyRoutesOf(*mine), std::back_inserter(toHurry));
        std::ranges::copy(wanted, std::back_inserter(toHurry));
        guide.VisitMine(BestMine(working, wanted));
        guide.Together(GlobalEvent::ShowWindow, [&] {
            guide.PointAtContract({"UIMineWindow"}, {wanted});
            guide.HurryContract(toHurry);
        });
    }
    else if (const auto built = Filtered(mines, &MineLogic::IsBuilt); !built.empty())
        guide.PointAtMines(built);
    else
        guide.PointAtMines(mines);
    guide.Start();
    return true;
}

// A quarter under construction passes, because LeadToCityQuarter can point at hurrying the
// construction. Houses also need a route of their city with the contract's transport type; for
// other quarters the contract is not looked at.
bool CanRun(const BaseQuarterLogic& quarter, const ContractItem& contract)
{
    if (!quarter.IsWorking() && !quarter.IsUnderConstruction())
        return false;
    return quarter.Type() != QuarterType::Residential ||
           FindBy(quarter.GetCityScreenLogic()->GetCityLogic()->Routes(), &RouteLogic::GetTransportType,
                  contract.m_transportType);
}

/// Working beats being built, which beats being upgraded. Except among houses, a later idle one wins too.
bool Replaces(const BaseQuarterLogic& quarter, const BaseQuarterLogic& chosen)
{
    // An upgrading quarter gets false here, so it is chosen only if nothing was chosen before it.
    if (!quarter.IsWorking())
        return quarter.State() == QuarterState::Building && chosen.State() == QuarterState::Upgrading;
    // The type tested is that of the candidate. An idle quarter of another type therefore
    // displaces working houses, while working houses displace only a choice that is not working.
    return !chosen.IsWorking() || (quarter.Type() != QuarterType::Residential && !quarter.ActiveContract());
}

// One choice is carried through all the wanted ids, so a quarter found for a later id can displace
// that of an earlier one. If A and then B are both working, idle and not houses, B is returned.
// Ids without a ContractItem are passed over, and the result is null if no quarter qualifies.
Ref<BaseQuarterLogic> BestQuarter(const Ids& wanted)
{
    Ref<BaseQuarterLogic> chosen;
    for (const int id : wanted)
        if (const auto contract = FindItem<ContractItem>(id))
            for (const auto& quarter : Filtered(QuartersOffering({id}), InAvailableCity))
                if (CanRun(*quarter, *contract) && (!chosen || Replaces(*quarter, *chosen)))
                    chosen = quarter;
    return chosen;
}

bool LeadToCityQuarter(TaskGuide& guide, const Ids& wanted)
{
    const auto quarter = BestQuarter(wanted);
    if (!quarter)
        return false;
    guide.EnterCity(*quarter->GetCityScreenLogic());
    guide.VisitQuarter(*quarter);
    // The order of the tests matters. Construction comes first, whatever the type, and houses and
    // air quarters come before ActiveContract, so that a running contract there does not turn the
    // guide into one for hurrying.
    if (!quarter->IsWorking())
        guide.HurryConstruction({quarter->Id()});
    else if (quarter->Type() == QuarterType::Residential)
        guide.PointAtJourney({wanted});
    else if (quarter->Type() == QuarterType::TransportAir)
        guide.ChooseFlight({quarter}, wanted);
    else if (quarter->ActiveContract())
        guide.HurryContract(wanted);
    else
        guide.PointAtContract({"UIContractQuarterWindow"}, {wanted});

    const bool leadsOn = quarter->Type() == QuarterType::Residential || quarter->Type() == QuarterType::TransportAir;
    // Repeats where the quarter must first be finished or freed. A working quarter with a contract
    // repeats, but working houses with one do not.
    if (!quarter->IsWorking() || (!leadsOn && quarter->ActiveContract()))
        guide.RepeatAndStart();
    else
        guide.Start();
    return true;
}

void LeadToPlot(TaskGuide& guide, const Ids& wanted)
{
    const auto quarter = QuarterToBuildFor(wanted);
    if (!quarter)
        guide.PointAt(TaskGuide::HudButton::GlobalMap);
    else if (NeedsCityLevel(*quarter))
    {
        // Guide::UpgradeQuarter takes over from this guide, so the return must also skip
        // RepeatAndStart below.
        guide.Cancel();
        return Guide::UpgradeQuarter(quarter->GetCityScreenLogic()->AdministartionQuarter());
    }
    else
    {
        guide.EnterCity(*quarter->GetCityScreenLogic());
        guide.LeadToBuildingQuarter(*quarter);
    }
    guide.RepeatAndStart();
}

/// Leads to houses from which the wanted journeys start, and on to the journey.
class PassengerGuide
{
public:
    PassengerGuide(QuestTask& task, const ExecuteContractPassengerTaskItem& item)
        : m_Guide(task), m_Wanted(item.m_ContractItemIds), m_CityIds{item.m_CityItemId1, item.m_CityItemId2}
    {}

    // Needs at least one city id other than 0, which OnShowGuide ensures. With none, all_of would
    // accept the empty list and cities[0] would not exist.
    void Show()
    {
        const auto cities = Mapped(Filtered(m_CityIds, [](int id) { return id != 0; }),
                                   [](int id) { return CityScreenManager::Instance()->GetCity(id); });
        if (!std::ranges::all_of(cities, [](const auto& city) { return city && city->GetCityLogic(); }))
            m_Guide.Cancel();
        else if (cities.size() == 2)
            LeadBetween(*cities[0], *cities[1]);
        else
            LeadFrom(*cities[0]);
    }

private:
    using Houses = Ref<ResidentialQuarterLogic>;

    void LeadFrom(const CityScreenLogic& city)
    {
        m_Guide.EnterCity(city);
        if (TaskGuide::NoWindow())
        {
            Quarters marked;
            // If the task names journeys, they must suit the route of the houses. If it names
            // none, the route is not looked at and m_Route stays null.
            for (const Houses& houses : Filtered(city.ResidentialQuarters(), &BaseQuarterLogic::IsPlaced))
                if (CollectJourneys(*houses, houses->Route(), !m_Wanted.empty()))
                    marked.push_back(houses);
            m_Guide.PointAtQuarters(marked);
        }
        PointAtJourneyAndStart();
    }

    void LeadBetween(const CityScreenLogic& first, const CityScreenLogic& second)
    {
        // The cities are linked by a route that both of them list. Its id also finds the contract
        // running on it.
        m_Route = FindFirst(first.GetCityLogic()->Routes(),
                            [&](const auto& route) { return Contains(second.GetCityLogic()->Routes(), route); });
        const auto running = m_Route ? ContractManager::Instance()->GetContract(m_Route->Id()) : nullptr;
        const std::array ends{ChooseHouses(first, running), ChooseHouses(second, running)};
        if (!ends[0] || !ends[1])
        {
            // Both city ids are set here, so m_CityIds and ends share their order: if ends[0] is
            // null, the index is 0, else 1. This comes before the test for a route, so missing
            // houses are pointed out even between unlinked cities.
            m_Guide.Cancel();
            return Guide::HighlightQuarterByQuarterTypeByCity(QuarterType::Residential, m_CityIds[ends[0] ? 1 : 0],
                                                              false);
        }
        if (!m_Route)
            return m_Guide.Cancel();
        if (m_Route->State() != RouteState::Working)
        {
            m_Guide.LeaveCity();
            m_Guide.LeadToBuildingRoute(*m_Route, {m_Route->Id()});
            return m_Guide.Start();
        }

        for (const Houses& houses : ends)
            CollectJourneys(*houses, m_Route, true);
        // From either of the two cities the guide can go straight on to the houses; from elsewhere
        // it first leads over the global map, where both cities are marked.
        if (TaskGuide::ShownCity() != &first && TaskGuide::ShownCity() != &second)
        {
            m_Guide.LeaveCity();
            m_Guide.Together(GlobalEvent::ShowGlobalMap, [&] {
                m_Guide.PointAtCity(second);
                m_Guide.PointAtCity(first);
            });
        }
        if (TaskGuide::NoWindow())
            m_Guide.PointAtQuarters({ends[0], ends[1]});
        if (running)
            m_Guide.HurryContract({running->Id()});
        PointAtJourneyAndStart();
    }

    /// Those that the running journey occupies, else idle ones that are high enough, else the first.
    [[nodiscard]] Houses ChooseHouses(const CityScreenLogic& city, Ref<Contract> running) const
    {
        // With wanted journeys of levels 3 and 5, minLevel is 3: idle houses of level 4 rank 1,
        // while those of level 2 or busy ones rank 2. If no item is found, minLevel is 0.
        const BaseItem* lowest = Lowest(ItemManager::Instance()->GetItems(m_Wanted), &BaseItem::m_itemLevel);
        const int minLevel = lowest ? lowest->m_itemLevel : 0;
        return Lowest(Filtered(city.ResidentialQuarters(), &BaseQuarterLogic::IsPlaced), [&](const Houses& houses) {
            const ContractData* data = running ? &running->GetContractData() : nullptr;
            if (data && (houses->Id() == data->m_CityQuarterId || houses->Id() == data->m_SecondCityQuarterId))
                return 0;
            return houses->Level() >= minLevel && !houses->ActiveContract() ? 1 : 2;
        });
    }

    /// Notes the wanted journeys that the houses offer, and answers whether there are any.
    bool CollectJourneys(const ResidentialQuarterLogic& houses, Ref<RouteLogic> route, bool mustSuitRoute)
    {
        const auto journeys = Filtered(houses.GetContracts(), [&](const ContractItem* journey) {
            return TaskTargets::Admits(m_Wanted, journey->m_itemId) &&
                   (!mustSuitRoute || (route && route->GetTransportType() == journey->m_transportType));
        });
        // Several houses can offer the same journey, and without this test ChooseJourneys could
        // return its id twice.
        for (const ContractItem* journey : journeys)
            if (!Contains(m_Collected, journey))
                m_Collected.push_back(journey);
        // In LeadFrom, the route of the last matching houses is the one kept.
        if (mustSuitRoute && !journeys.empty())
            m_Route = route;
        return !journeys.empty();
    }

    /// The one that the task names, else the lowest of those collected; all of that level if the task names none.
    [[nodiscard]] Ids ChooseJourneys() const
    {
        if (m_Wanted.size() == 1)
            return m_Wanted;
        // Null if nothing was collected, but then the loop below does not run and never reads it.
        // With collected levels 2, 2 and 5, a task that names no journeys gets both of level 2,
        // and one that names several gets a single journey.
        const ContractItem* lowest = Lowest(m_Collected, &ContractItem::m_itemLevel);
        Ids ids;
        for (const ContractItem* journey : m_Collected)
            if (m_Wanted.empty() ? journey->m_itemLevel == lowest->m_itemLevel : journey == lowest)
                ids.push_back(journey->m_itemId);
        return ids;
    }

    // Call this last, since it reads what CollectJourneys left in m_Collected and m_Route. The
    // route id is 0 if either gave nothing to point at.
    void PointAtJourneyAndStart()
    {
        const Ids journeys = ChooseJourneys();
        m_Guide.PointAtContract({"UIResidentialWindow"}, {m_Wanted, {}, m_CityIds});
        m_Guide.WaitFor(GlobalEvent::ShowGlobalMap);
        m_Guide.PointAtContract({"UIResidentialWindowEx"}, {journeys, {}, m_CityIds},
                                m_Route && !journeys.empty() ? m_Route->Id() : 0);
        m_Guide.Start();
    }

    TaskGuide m_Guide;
    // Refers into the task's item, which must outlive this object.
    const Ids& m_Wanted;
    /// One may be 0.
    Ids m_CityIds;
    Ref<RouteLogic> m_Route;
    std::vector<const ContractItem*> m_Collected;
};
} // namespace

void ExecuteContractsTask::OnShowGuide()
{
    const Ids& wanted = Item().m_ContractItemIds;
    TaskGuide guide(*this);
    // The order is the priority: the first function that returns true has already started the
    // guide, so the loop must stop there.
    for (const auto lead : {LeadToMapBuildings, LeadToMapQuarter, LeadToMine, LeadToCityQuarter})
        if (lead(guide, wanted))
            return;
    LeadToPlot(guide, wanted);
}

void ExecuteContractPassengerTask::OnShowGuide()
{
    // A task that names no city gets no guide.
    if (Item().m_CityItemId1 != 0 || Item().m_CityItemId2 != 0)
        PassengerGuide(*this, Item()).Show();
}
