#include "support/LateGame.h"

#include "base/Convert.h"
#include "base/Ranges.h"
#include "engine/Frame.h"
#include "engine/assets/ValueAsset.h"
#include "game/city/BuildingZoneLogic.h"
#include "game/city/CityLogic.h"
#include "game/city/CityScreenLogic.h"
#include "game/city/CityScreenManager.h"
#include "game/city/quarters/BaseQuarterLogic.h"
#include "game/common/QuarterType.h"
#include "game/common/ToolsFormat.h"
#include "game/economy/ItemManager.h"
#include "game/economy/Tools.h"
#include "game/economy/drops/Drop.h"
#include "game/economy/inventory/InventoryManager.h"
#include "game/economy/inventory/InventorySlot.h"
#include "game/economy/items/CityItems.h"
#include "game/economy/items/ContractItem.h"
#include "game/economy/items/FleetItems.h"
#include "game/economy/items/QuestTaskItems.h"
#include "game/economy/items/ResourceItem.h"
#include "game/fleet/contracts/AirContract.h"
#include "game/fleet/contracts/Contract.h"
#include "game/fleet/contracts/ContractExecuteUtility.h"
#include "game/fleet/contracts/ContractManager.h"
#include "game/fleet/transport/TransportManager.h"
#include "game/fleet/units/TransportEngine.h"
#include "game/fleet/workshop/TransportExploitController.h"
#include "game/gui/GUIManager.h"
#include "game/locations/Location.h"
#include "game/locations/LocationManager.h"
#include "game/quests/Quest.h"
#include "game/quests/QuestManager.h"
#include "game/quests/QuestTask.h"
#include "game/shop/offers/NewOffer.h"
#include "game/shop/offers/NewOfferManager.h"
#include "game/social/FacebookManager.h"
#include "game/tutorial/engine/SkipTutorialButton.h"
#include "game/tutorial/engine/Tutorial.h"
#include "game/tutorial/engine/TutorialBuilder.h"
#include "game/tutorial/engine/TutorialButtonController.h"
#include "game/tutorial/engine/TutorialManager.h"
#include "game/world/bridges/BridgeManager.h"
#include "game/world/buildings/MapBuildingLogic.h"
#include "game/world/buildings/MapBuildingsManager.h"
#include "game/world/events/MapEvent.h"
#include "game/world/events/MapEventsManager.h"
#include "game/world/mines/MineLogic.h"
#include "game/world/mines/MineManager.h"
#include "game/world/routes/RouteLogic.h"
#include "game/world/routes/RouteManager.h"
#include "game/world/zones/GlobalMapZone.h"
#include "game/world/zones/GlobalMapZoneManager.h"
#include "server/Commands.h"
#include "server/LocalServer.h"
#include "support/PlayTest.h"

#include <set>

namespace
{
/// The lessons of the main map that the plot brings up to its level-25 quest.
constexpr int kLessonsOnTheWay[] = {TutorialBuilder::FIRST_TUTORIAL_ID,      TutorialBuilder::MINE_EMPLOYE_TUTORIAL_ID,
                                    TutorialBuilder::CRAFT_TUTORIAL_ID,      TutorialBuilder::RESEARCH_TUTORIAL_ID,
                                    TutorialBuilder::DURABILITY_TUTORIAL_ID, TutorialBuilder::AIR_TUTORIAL_ID,
                                    TutorialBuilder::NEW_DEPO_TUTORIAL_ID};

/// How many lines join the city to others.
std::ptrdiff_t LinesToOtherCities(const CityScreenLogic& city)
{
    const Ref<CityLogic> node = city.GetCityLogic();
    const auto joinsCities = [](const Ref<RouteLogic>& route) { return CityLogic::JoinsCities(*route); };
    return node ? std::ranges::count_if(node->Routes(), joinsCities) : 0;
}

void BuildCities()
{
    for (const auto& city : CityScreenManager::Instance()->Cities())
    {
        // Several quarters compete for a plot. Taking turns among them gives the cities some of every kind, after
        // houses for each line to another city, which carries passengers between the houses at its ends.
        auto housesWanted = LinesToOtherCities(*city);
        OrderedMap<int, std::vector<Ref<BaseQuarterLogic>>> byPlot;
        for (const auto& quarter : city->Quarters())
            byPlot[quarter->ZoneBuildingId()].emplace_back(quarter);
        for (std::size_t turn = 0; const auto& [plot, rivals] : byPlot)
            if (plot != 0 && !FindFirst(rivals, &BaseQuarterLogic::IsPlaced))
            {
                const auto houses = std::ranges::find(rivals, QuarterType::Residential, &BaseQuarterLogic::Type);
                BaseQuarterLogic& quarter =
                    houses != rivals.end() && housesWanted-- > 0 ? **houses : *rivals[turn++ % rivals.size()];
                quarter.StartBuilding();
                quarter.FinishBuilding(true);
                // As the city does for a quarter that it places, the plot is taken and its pin goes.
                if (const auto zone = city->GetBuildingZoneByItemId(plot))
                {
                    zone->SetState(BuildingZoneState::Builded);
                    zone->SetDisabled(true);
                }
            }
    }
}

/// The stations, harbours and airfields upgraded as far as the player's level lets him, as the room that a fleet of
/// the late game needs.
void UpgradeTheFleetsRoom()
{
    for (const auto& city : CityScreenManager::Instance()->Cities())
        for (const auto& quarter : city->Quarters())
            if (const QuarterType type = quarter->Type();
                quarter->IsPlaced() && (type == QuarterType::TransportTrain || type == QuarterType::TransportWater ||
                                        type == QuarterType::TransportAir))
                while (quarter->HasUpgrade() && quarter->ItemNextUpgrade()->CheckUnlock())
                {
                    quarter->ForcingStartUpgrading();
                    quarter->FinishUpgrading(true);
                }
}

/// Whether the room of the fleet has a free place for one more of the kind in service, as a haul needs.
bool HasRoomFor(TransportType type)
{
    return TransportManager::Instance()->ExploitController().GetFreeSlotsCount(type) > 0;
}

/// An owned engine of those that the contract takes, put in service, with as many wagons as it pulls.
std::pair<Ref<TransportEngine>, std::vector<Ref<TransportWagon>>> TrainFor(const ContractItem& item)
{
    const auto* engineItem = FindFirst(ItemManager::Instance()->GetItems<TransportItem>(item.m_transportIds),
                                       [](const TransportItem* each) { return !each->m_Leasehold; });
    TransportManager& fleet = *TransportManager::Instance();
    const auto engine = fleet.CreateEngine(*engineItem);
    EXPECT_TRUE(fleet.ExploitController().StartExploiting(engine)) << engineItem->Name();
    std::vector<Ref<TransportWagon>> wagons;
    while (CountOf(wagons) < engineItem->m_WagonCountLimit)
        wagons.push_back(fleet.CreateWagon(*FindItem<WagonItem>(item.m_wagonIds.front())));
    return {engine, wagons};
}

void SendTransport(MineLogic& mine, RouteLogic& route)
{
    const auto contracts = mine.GetAvailableContractsData(route.GetTransportType());
    if (contracts.empty() || route.State() != RouteState::Working || route.Occupied() ||
        !HasRoomFor(route.GetTransportType()))
        return;
    const ContractItem& item = *contracts.back();
    const auto [engine, wagons] = TrainFor(item);
    const int cityItemId = CityScreenManager::Instance()->Cities().front()->CityItemId();
    const auto contract = Make<Contract>(ContractData(route.Id(), route, item, cityItemId, engine, wagons, mine));
    TransportManager::Instance()->CreateTransport(route.Id(), engine, wagons, route, contract, false);
    ContractManager::Instance()->RegisterContract(contract);
    contract->Execute();
}

/// A working residential quarter without passengers on the way, the highest of the city's.
Ref<BaseQuarterLogic> FreeHouses(const CityScreenLogic& city)
{
    Ref<BaseQuarterLogic> best;
    for (const auto& houses : city.GetQuartersByType(QuarterType::Residential))
        if (houses->IsWorking() && !houses->ActiveContract() && (!best || houses->Level() > best->Level()))
            best = houses;
    return best;
}

/// The line between two cities laid, and passengers on their way along it, as the houses' window sends them: the
/// highest contract that the houses at both ends take.
void SendPassengers(RouteLogic& line)
{
    line.ForceWorkingState();
    const CityScreenLogic& home = *line.HeadNode().As<CityLogic>()->GetCityScreenLogic();
    const CityScreenLogic& destination = *line.TailNode().As<CityLogic>()->GetCityScreenLogic();
    const Ref<BaseQuarterLogic> houses = FreeHouses(home);
    const Ref<BaseQuarterLogic> guests = FreeHouses(destination);
    if (!houses || !guests || !HasRoomFor(line.GetTransportType()))
        return;
    const ContractItem* item = nullptr;
    for (const ContractItem* each : ItemManager::Instance()->GetItems<ContractItem>(houses->Item()->m_contracts))
        if (each->m_transportType == line.GetTransportType() &&
            each->m_itemLevel <= std::min(houses->Level(), guests->Level()) &&
            (!item || each->m_itemLevel > item->m_itemLevel))
            item = each;
    if (!item)
        return;
    const auto [engine, wagons] = TrainFor(*item);
    const auto contract = Make<Contract>(ContractData(&line, *item, destination.CityItemId(), houses.Get()));
    TransportManager::Instance()->CreateTransport(line.Id(), engine, wagons, line, contract, false);
    contract->ApplyTransport(engine, wagons);
    contract->SetId(line.Id());
    contract->GetContractData().m_SecondCityQuarterId = guests->Id();
    ContractManager::Instance()->RegisterContract(contract);
    contract->Execute();
}
/// An airship on the airfield's first flight, which keeps the airway busy.
void SendAirship()
{
    const auto airfields = CityScreenManager::Instance()->GetAllQuarterList(QuarterType::TransportAir);
    const BaseQuarterLogic& airfield = *FindFirst(airfields, &BaseQuarterLogic::IsPlaced);
    const Ref<AirContract> flight = ContractManager::Instance()
                                        ->GetOrCreateAirContracts(airfield.Item()->m_ContractsAmount,
                                                                  airfield.CityItemId(), AirContractCategory::Crystal)
                                        .front();
    const auto* airshipItem =
        FindFirst(ItemManager::Instance()->GetItems<TransportItem>(flight->ItemData()->m_transportIds),
                  [](const TransportItem* each) { return !each->m_Leasehold; });
    TransportManager& fleet = *TransportManager::Instance();
    const Ref<TransportEngine> airship = fleet.CreateEngine(*airshipItem);
    fleet.ExploitController().StartExploiting(airship);
    flight->ApplyTransport(airship, {});
    ContractExecuteUtility::ExecuteAirContract(flight, airship);
}

/// One of each engine of the content that the player can own and has none of yet, in the depot. Hired engines come
/// with a contract and go with it.
void FillTheDepot()
{
    TransportManager& fleet = *TransportManager::Instance();
    for (const TransportItem* item : ItemManager::Instance()->GetItems<TransportItem>())
        if (!item->m_Leasehold && std::ranges::none_of(fleet.Engines(), [&](const Ptr<TransportEngine>& engine) {
                return engine->ItemData() == item;
            }))
            fleet.CreateEngine(*item);
}

/// Every offer of the server's table at once, each as the server sends it on a day of its turn, today's first: the
/// special ones, the ordinary, the laboratory's promotion, one sold by the count and the premium engines.
void OfferEveryKind(TestServer& server)
{
    const Value tables = ValueAsset::Load(LocalServer::kTablesPath);
    const std::int64_t days = Convert::ToLong(tables["offer_days"]);
    std::vector<Ptr<NewOffer>> offers;
    server.Change([&](ServerState& state) {
        // From a player of the last level, to whom every offer is sold.
        const Value request(Dictionary{{"state", Dictionary{{"level", 30}}}});
        for (std::int64_t day = 0; day < days; ++day)
        {
            const CommandCall call{.request = request,
                                   .now = Tools::GetUnixTimeInSeconds() + day * kSecondsPerDay,
                                   .tables = tables,
                                   .state = state,
                                   .account = &state.accounts.front()};
            const Dictionary answer = Commands::StoreEvents(call);
            for (const Value& offer : GetList(answer, "store_event"))
                if (std::ranges::none_of(offers, [&](const auto& each) { return Value(each->Id()) == offer["id"]; }))
                    offers.push_back(NewOffer::Parse(offer.AsDictionary()));
        }
    });
    NewOfferManager::Instance()->ProcessServerOffers(offers);
}

/// Whether the quest teaches a lesson: a card of its own, whose Show me starts it, or the quest on wear, which starts
/// its lesson as it comes up.
bool IsLesson(const Quest& quest)
{
    return quest.Category() == QuestCategory::Tutorial ||
           quest.ItemId() == TutorialBuilder::DURABILITY_TUTORIAL_QUEST_ITEM_ID;
}

/// The quests that come before it in the plot, all the way back.
std::set<int> QuestsBefore(const Quest& quest)
{
    std::set<int> before;
    for (const Ref<Quest>& parent : quest.ParentQuests())
    {
        before.insert(parent->ItemId());
        before.merge(QuestsBefore(*parent));
    }
    return before;
}

/// As the player collects the reward of a quest whose tasks are done, which closes it.
void CollectTheReward(Quest& quest)
{
    for (const Ptr<Drop>& drop : quest.CreateDrop())
        drop->Collect();
    quest.Close();
}

/// As a player ends the lesson that runs, if one does. One that may be skipped he ends by its Skip, which comes once he
/// has stayed at a step for a while. One that may not ends as its last step ends it, which playing it through in the
/// setup would not leave as the benches draw it: the first tutorial waits on hauls and a new level in its 160 steps,
/// thousands of frames; the older lessons' crafts and studies leave goods and a study under way; the lesson on wear,
/// played by taps where it points, leaves Tarnwick opening elsewhere at 1024 x 768.
void EndTheLesson(PlayTest& game)
{
    const Ref<Tutorial> lesson = TutorialManager::Instance()->ActiveTutorial();
    if (!lesson)
        return;
    const int id = lesson->Id();
    const auto running = [&] { return lesson && lesson->State() == TutorialState::Working; };
    if (lesson->Skipable())
        for (int tries = 0; running(); ++tries)
        {
            ASSERT_LT(tries, 20) << "lesson " << id << " offers no skip";
            // Game time stands still in a lesson; the while that he stays at its step passes on the screen's clock.
            Time::SkipRealTime(TutorialManager::SKIP_TIME_THRESHOLD);
            game.Frames(2);
            const TutorialButtonController& overlay = *GUIManager::Instance()->TutorialButton();
            if (!overlay.SkipButtonVisibile())
                continue;
            // Once it has slid in, unless the lesson has moved on meanwhile.
            game.RunFor(1);
            if (overlay.SkipButtonVisibile())
                game.Tap(overlay.SkipButton()->Button());
            game.Frames();
        }
    else
        lesson->Conclude();
    ASSERT_FALSE(running()) << "lesson " << id << " goes on";
}

/// As a player who has followed the plot up to the quest: each quest before it, and each lesson that came on the way,
/// done as he did them, and their rewards collected. What a task still lacks he finishes for its gold, and each lesson,
/// the first tutorial and the depot's among them, he ends as a player can (EndTheLesson), unless it lets itself go by
/// at its opening check. The quest itself, those that come beside it and the errands beside the plot stay open.
void FollowThePlotTo(PlayTest& game, int questId)
{
    // The first tutorial comes up with its quest, and the depot's lesson as the depot first opens.
    TutorialManager& lessons = *TutorialManager::Instance();
    game.KeepFirstTutorial();
    game.KeepDepotTutorial();
    game.OpenWindow(TutorialBuilder::NEW_DEPO_TUTORIAL_WINDOW_NAME);
    game.Frames(2);
    EndTheLesson(game);
    game.CloseWindows();
    QuestManager& quests = *QuestManager::Instance();
    const std::set<int> done = QuestsBefore(*quests.GetQuest(questId));
    const auto isDue = [&](const Ref<Quest>& quest) {
        return quest && !quest->IsClosed() && (done.contains(quest->ItemId()) || IsLesson(*quest));
    };
    bool acted = true;
    for (int rounds = 0; acted; ++rounds)
    {
        ASSERT_LT(rounds, 1000) << "the plot does not move on";
        // The quests' refresh, which the game does within a second of a closed quest, brings the next, and the frame
        // after it the lesson that comes with it.
        quests.RefreshActualQuests();
        game.Frames(2);
        acted = lessons.ActiveTutorial() != nullptr;
        EndTheLesson(game);
        if (game.HasFatalFailure())
            return;
        for (const Ref<Quest>& quest : std::vector(quests.ActualQuests()))
            if (isDue(quest))
            {
                acted = true;
                // A lesson's task starts its lesson, as its Show me does.
                for (const Ptr<QuestTask>& task : quest->Tasks())
                {
                    if (task->State() != QuestTaskState::Active)
                        continue;
                    if (dynamic_cast<const CompleteTutorialTaskItem*>(task->ItemData()))
                        task->ShowGuide();
                    else
                        task->RapidComplete();
                }
                if (quest->State() == QuestState::Completed)
                    CollectTheReward(*quest);
            }
    }
    // A start that went on without the first tutorial, as a quiet one, has done its quest already; he has played it
    // all the same.
    if (!lessons.IsFirstTutorialCompleted())
    {
        lessons.StartTutorial(TutorialBuilder::FIRST_TUTORIAL_ID);
        EndTheLesson(game);
    }
    ASSERT_EQ(quests.GetQuest(questId)->State(), QuestState::Active) << "the plot stops short of " << questId;
    ASSERT_TRUE(lessons.IsTutorialCompleted(TutorialBuilder::NEW_DEPO_TUTORIAL_ID));
    for (const int id : kLessonsOnTheWay)
        ASSERT_TRUE(lessons.IsTutorialCompleted(id)) << "lesson " << id << " did not come up on the way";
    // The step that a skip ends fails, as does the opening check of a lesson that lets itself go by: each logs an
    // error, here none.
    game.ClaimErrors("TutorialPhase::Complete type=");
}

/// What the plot's rewards brought beyond the warehouse's room, the hauls that its quests asked for have burnt, or the
/// player has sold it, as the load that finds no room.
void LeaveWhatFindsRoom()
{
    for (const ResourceItem* resource : ItemManager::Instance()->GetItems<ResourceItem>())
        if (const Ref<InventorySlot> slot = InventoryManager::Instance()->GetSlot(resource->m_itemId))
            if (const int surplus = slot->Amount() - slot->AmountLimit(); surplus > 0)
                Tools::Withdraw({.m_Items = {{resource->m_itemId, surplus}}}, GameTransactionContextType::Unknown, 0);
}

} // namespace

void ArrangeLateGame(PlayTest& game)
{
    PlayTest::SetMoney(2'000'000, 2'000);
    FollowThePlotTo(game, kPlotQuestAtLevel25);
    LeaveWhatFindsRoom();
    game.ReachLevel(25);
    for (const ResourceItem* resource : ItemManager::Instance()->GetItems<ResourceItem>())
        PlayTest::Give(resource->m_itemId, 100);

    for (const auto& zone : GlobalMapZoneManager::Instance()->Zones())
        zone->OpenInstant();
    BridgeManager::Instance()->ForceBuildBridges();
    BuildCities();
    UpgradeTheFleetsRoom();
    for (const auto& building : MapBuildingsManager::Instance()->Buildings())
        if (building->State() == MapBuildingState::WaitingForBuilding)
            building->PrebuildMapBuilding();
    for (const auto& mine : MineManager::Instance()->Mines())
        if (mine->State() != MineState::Locked)
        {
            mine->PrebuildMine(mine->UpgradeLevel());
            mine->PrebuildRoutes();
            for (const auto& route : mine->IncomingRoutes())
                SendTransport(*mine, *route);
        }
    for (const auto& route : RouteManager::Instance()->Routes())
        if (CityLogic::JoinsCities(*route))
            SendPassengers(*route);
    SendAirship();
    FillTheDepot();
    game.RunFor(3);
    // The errands that the late world has done, as the windmill's, the player has collected.
    for (const Ref<Quest>& quest : std::vector(QuestManager::Instance()->ActualQuests()))
        if (quest->State() == QuestState::Completed)
            CollectTheReward(*quest);
    game.CloseWindows();
}

void ArrangeLiveLateGame(PlayTest& game, TestServer& server)
{
    FacebookManager& social = *FacebookManager::Instance();
    social.LogIn();
    game.WaitUntil([&] { return social.Friends().size() == 20 && !social.AppRequests().empty(); }, 10);
    OfferEveryKind(server);
    for (const auto& location : LocationManager::Instance()->Locations())
        PlayTest::Give(location->GetStartPrice().m_Items);
    HoldUpTrains(game);
    game.CloseWindows();
}

std::vector<Ref<MapEvent>> HoldUpTrains(PlayTest& game)
{
    for (const Ref<MapEvent>& event : std::vector(MapEventsManager::Instance()->ActiveEvents()))
    {
        event->Hold = false;
        event->DiscardEvent();
    }
    std::vector<Ref<MapEvent>> heldUp;
    game.WaitUntil([&] {
        if (heldUp.size() < kMapEventKinds)
            if (const Ref<MapEvent> event = MapEventsManager::Instance()->CreateMapEvent())
                heldUp.push_back(event);
        for (const Ref<MapEvent>& event : heldUp)
            if (event && event->State() == MapEvent::ShieldState::WaitForClick)
                event->Hold = true;
        std::erase(heldUp, nullptr);
        return heldUp.size() == kMapEventKinds && std::ranges::all_of(heldUp, &MapEvent::Hold);
    });
    return heldUp;
}
