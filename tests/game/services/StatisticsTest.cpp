/*
 * Follows statistics reports on their whole way. A call on `StatisticsManager` adds a report to
 * the open batch; a full batch is closed into a numbered file under `stat`, sent to the server as
 * `metric.add`, and handed to the outside services once the server has taken it. The open batch is
 * kept in `current_stat` and survives a restart. Further tests pin down the type ids and key order
 * of the report kinds, the batch sizes by player level, and what is left out when statistics are
 * disabled.
 */
#include "base/Files.h"
#include "base/Json.h"
#include "base/Ranges.h"
#include "engine/scene/Fields.h"
#include "game/content/GameConfig.h"
#include "game/core/GameManager.h"
#include "game/core/player/PlayerProfileManager.h"
#include "game/core/save/ServicesContainer.h"
#include "game/economy/items/QuestItem.h"
#include "game/economy/items/ResourceItem.h"
#include "game/quests/QuestManager.h"
#include "game/services/statistics/AppsFlyerStatisticsService.h"
#include "game/services/statistics/ProgressReports.h"
#include "game/services/statistics/StatisticsBatcher.h"
#include "game/services/statistics/StatisticsManager.h"
#include "support/GameTest.h"
#include "support/JavaTrace.h"
#include "support/TestServer.h"

namespace
{
// An outside service that fails on each batch. It counts before it throws, so `batches` tells how
// often it was offered one.
struct Outside final : Object, IStatisticsService
{
    void Report(const StatisticsReports&, StatisticsServiceReportCallback) override
    {
        ++batches;
        throw std::runtime_error("The outside service is down");
    }

    int batches = 0;
};

/// Makes the level's build one that keeps the statistics from the outside services, before its managers start.
struct StatisticsSwitchedOff final : Component
{
    void WhenCreated() override
    {
        // `Configuration()` gives a const view, so the cast is needed to change it in place; the
        // managers that start later read the same object.
        const_cast<GameConfig&>(GameManager::Instance()->Configuration()).StatisticsDisabled = true;
    }
};

class Statistics : public GameTest
{
protected:
    // The batcher has to be in the level before a test calls `StartLevel`, as there would be no
    // open batch to look at otherwise.
    Statistics() { LevelObject(R"({"components": [{"type": "StatisticsBatcherBehaviour"}]})"); }

    static StatisticsManager& Reports() { return *StatisticsManager::Instance(); }
    // A closed batch exists as a file with a ten-digit name, which disappears once the batch has
    // been delivered or dropped.
    [[nodiscard]] bool Closed(const char* name) const { return Files::Exists(m_Platform.folder / "stat" / name); }
    /// Of the open batch and the closed ones. The reports read back from the files live only as long as the answer.
    template <class Kind>
    [[nodiscard]] std::vector<std::shared_ptr<const Kind>> All() const
    {
        // This copies the list, so adding the reports from the files does not touch the open batch
        // itself.
        StatisticsReports reports = StatisticsBatcher::CurrentBatch()->Reports;
        // With an error code a missing folder gives an empty iteration instead of an exception.
        // The order of the files is not specified, so reports from different files may come in any
        // order.
        std::error_code noFolderYet;
        for (const auto& file : std::filesystem::directory_iterator(m_Platform.folder / "stat", noFolderYet))
            std::ranges::copy(StatisticsBatchUtility::LoadFromFile(file).value().Reports, std::back_inserter(reports));
        std::vector<std::shared_ptr<const Kind>> found;
        for (const auto& report : reports)
            if (auto kind = std::dynamic_pointer_cast<const Kind>(report))
                found.push_back(std::move(kind));
        return found;
    }
};

std::vector<std::string> KeysOf(const Value& record)
{
    // The keys keep the order in which the record holds them, which lets the tests check the order
    // as well as the names.
    return Mapped(record.AsDictionary(), &Dictionary::Entry::first);
}
} // namespace

// Makes the component known by name, so that the level JSON of the last test can create it.
REGISTER_CLASS(StatisticsSwitchedOff);

TEST_F(Statistics, ABatchIsResentUntilTheServerTakesItAndOnlyThenGoesOutside)
{
    TestServer server(m_Platform);
    StartLevel();
    // Two failing services show that an exception from one does not keep the batch from the other:
    // each gets it once, 2 in total.
    const auto first = Make<Outside>(), second = Make<Outside>();
    Reports().AddSecondaryService(first);
    Reports().AddSecondaryService(second);
    // The first request is answered with status 500, so the batch must be sent again; two requests
    // are therefore expected, and the outside services hear of the batch after the second.
    server.AnswerNext("metric.add", {500, ""});

    // Equal items in a price are added up and empty ones dropped: 2 and 3 of item 5 become {"5":
    // 5}, and item 7 with a count of 0 does not appear.
    Reports().ReportQuestTaskAccelerate(7, 8, {.m_RealMoney = 3, .m_Items = {{5, 2}, {5, 3}, {7, 0}}}, 1);
    Reports().ReportLackOfResourceWindowClose("coal", 1, false);
    Reports().ReportRouteBuildAccelerate(9, {}, 0);
    // Three reports leave the batch open; the fourth, just below, closes it into a file.
    EXPECT_FALSE(Closed("0000000002"));
    Reports().ReportLocationComplete(3103, false);
    ASSERT_TRUE(Closed("0000000002"));
    WaitUntil([&] { return !Closed("0000000002"); });

    ExpectError("The outside service is down");
    ExpectError("500");
    EXPECT_EQ(server.Count("metric.add"), 2);
    EXPECT_EQ(first->batches + second->batches, 2);
    const List metrics = server.LastBody("metric.add")["metric_list"].AsList();
    // Four reports went into the batch, but the list sent to the server holds three metrics.
    ASSERT_EQ(metrics.size(), 3u);
    EXPECT_THAT(KeysOf(metrics[0]), testing::ElementsAre("metric_type_id", "session_id", "metric_ts", "balance_hard",
                                                         "item_id", "money_game", "money_real", "bought_real", "count",
                                                         "price_item_list", "quest_id"));
    EXPECT_EQ(metrics[0]["price_item_list"], Json::Parse(R"({"5": 5})"));
    EXPECT_EQ(metrics[0]["bought_real"], 1);
    EXPECT_EQ(metrics[1]["metric_type_id"], 25);
}

TEST_F(Statistics, TheOpenBatchSurvivesAQuitAndAnUnreadableOneIsDropped)
{
    StartLevel();
    // One report is too few to close a batch, so it is still in the open one when the game
    // restarts.
    Reports().ReportContractStart(12, {.m_GameMoney = 5}, 0);
    std::filesystem::create_directory(m_Platform.folder / "stat");
    // A closed batch written by hand, whose report lacks the `_type` key needed to create it. It
    // must be logged and its file removed, or it would stand in the queue at each start.
    Files::Write(m_Platform.folder / "stat" / "0000000001", R"({"reports": [{"no_type": 1}]})");

    RestartAfter();
    // Gives the restarted game time to come to the closed file.
    RunFor(7);

    ExpectError("_type");
    EXPECT_FALSE(Closed("0000000001"));
    // The saved form has its own short keys, such as `sid` and `ts`, where the server gets
    // `session_id` and `metric_ts`. The game money of the price is stored as `silver`.
    const Value batch = Json::Parse(StatisticsBatchJsonSerializer::Serialize(*StatisticsBatcher::CurrentBatch()));
    const Value& report = batch["reports"].AsList().at(0);
    EXPECT_THAT(KeysOf(report), testing::ElementsAre("_type", "sid", "ts", "gold_balance", "purchased_gold_price",
                                                     "price", "contract_item_id"));
    EXPECT_EQ(report["price"]["silver"], 5);
}

TEST_F(Statistics, AFailedWriteOfTheOpenBatchKeepsWhatItHeld)
{
    /// Leaves half of what it writes behind, and then fails.
    struct DiskFull final : File
    {
        void WriteAllBytes(const Path& path, std::string_view bytes) override
        {
            // Half of the bytes really reach the path before the exception, so a write made
            // directly over `current_stat` would leave it cut short.
            File::WriteAllBytes(path, bytes.substr(0, bytes.size() / 2));
            throw std::runtime_error("No space left on device");
        }
    };
    StartLevel();
    Reports().ReportContractStart(12, {.m_GameMoney = 5}, 0);
    // Puts the open batch into `current_stat`, so there is a complete file to compare with
    // afterwards.
    StatisticsBatcher::StopBatching();
    const std::string before = Files::Read(m_Platform.folder / "current_stat");

    ServicesContainer::SetFile(std::make_unique<DiskFull>());
    Reports().ReportContractStart(13, {}, 0);
    // The working file access is put back before anything else is saved, so the failure is limited
    // to the one report above.
    ServicesContainer::SetFile(std::make_unique<File>());
    ExpectError("No space left on device");
    EXPECT_EQ(Files::Read(m_Platform.folder / "current_stat"), before);
}

TEST_F(Statistics, ReportsOfOlderVersionsAreReplayedInTheOrderOfTheirKinds)
{
    // Written before the level starts, because the old reports are taken over during the start.
    // The file names `RepairReport` first, on purpose.
    Files::Write(m_Platform.folder / "statistics.json",
                 R"({"reports": {"RepairReport": [{}], "LevelStatisticsReport": [{"level": 1}, {"level": 2}]}})");
    StartLevel();

    const auto kinds = Mapped(StatisticsBatcher::CurrentBatch()->Reports, [](const auto& report) {
        // `typeid` gives the actual class when applied to a reference to a polymorphic object; on
        // the shared pointer it would give the pointer's type.
        const StatisticsReport& record = *report;
        return StaticActivator::GetTypeId(typeid(record));
    });
    // The ids show the order: level reports (19) come before repairs (29), although the file lists
    // them the other way round.
    EXPECT_THAT(kinds, testing::ElementsAre(19, 29));
}

TEST_F(Statistics, EveryKindWritesItsKeysInTheirOrderAndReadsThemBack)
{
    const std::vector<std::string> base{"sid", "ts", "gold_balance"};
    // Takes the keys by value and returns the longer list, so `base` and `priced` can be extended
    // again and again without changing.
    const auto with = [](std::vector<std::string> keys, std::initializer_list<const char*> more) {
        keys.insert(keys.end(), more.begin(), more.end());
        return keys;
    };
    // Builds the key lists in layers: the three base keys, then two for the price, then one for
    // the item. The order is part of what is compared.
    const auto priced = with(base, {"purchased_gold_price", "price"});
    const auto item = with(priced, {"item_id"});
    struct Kind
    {
        const char* name;
        int typeId;
        std::vector<std::string> keys;
    };
    // Each row gives the name, the type id and the expected keys in order. The ids run from 1 to
    // 42 and leave out 15, 16 and 41. Saved batches name the kind and metrics carry the id, so a
    // changed row means that existing data would be read differently.
    const Kind kinds[] = {
        {"AirContractRefreshReport", 1, priced},
        {"ApplyOfferStatisticsReport", 2, with(priced, {"offer_id", "service_id", "item_id"})},
        {"BridgeBuildReport", 3, with(priced, {"bridge_item_id", "acceleration"})},
        {"ContractAccelerateStatisticsReport", 4, with(priced, {"contract_item_id"})},
        {"ContractFinishStatisticsReport", 5, with(base, {"contract_item_id"})},
        {"ContractStartStatisticsReport", 6, with(priced, {"contract_item_id"})},
        {"CraftReport", 7, item},
        {"DismantleReport", 8, item},
        {"DropRandomPartReport", 9, with(base, {"item_id", "quantity"})},
        {"EngineRentReport", 10, with(priced, {"transport_item_id"})},
        {"EngineUpgradeReport", 11, with(priced, {"transport_item_id", "acceleration"})},
        {"GameIntroReport", 40, with(base, {"intro_type"})},
        {"GameLoadingFinishReport", 39, with(base, {"is_load_finish_first_time"})},
        {"GameLoadingStartReport", 37, with(base, {"is_load_start_first_time"})},
        {"GameLoadingStepReport", 38, with(base, {"loading_step", "is_load_step_first_time"})},
        {"GameLoadingTimeReport", 12, with(base, {"loading_time_sec"})},
        {"GameSessionReport", 13,
         with(base, {"start_time", "finish_time", "start_level", "finish_level", "start_silver", "finish_silver",
                     "start_gold", "finish_gold", "income_gold", "income_purchased_gold", "active_trains_count",
                     "max_active_trains_count", "total_trains_count", "last_window_delta_time"})},
        {"GameTransactionReport", 14, with(priced, {"income", "context_type", "context_id"})},
        {"InstallModificationReport", 17, with(item, {"engine_item_id", "mod_level"})},
        {"InstantFinishResearchReport", 18, item},
        {"LackOfResourcesReport", 42, with(base, {"resource_name", "missing_amount", "did_buy_resource"})},
        {"LevelStatisticsReport", 19, with(base, {"level", "silver", "gold"})},
        {"LocationCompleteStatisticsReport", 20, with(base, {"item_id", "victory"})},
        {"MapEventReport", 21, with(priced, {"map_event_item_id", "failure"})},
        {"MapZoneOpenReport", 22, with(priced, {"zone_item_id"})},
        {"MineAdministratorPurchaseReport", 23, with(priced, {"administrator_item_id", "mine_group_id"})},
        {"MineBuildUpgradeReport", 24, with(priced, {"mine_item_id", "mine_group_id", "acceleration"})},
        {"QuarterBuildUpgradeReport", 25, with(priced, {"city_item_id", "quarter_item_id", "acceleration"})},
        {"QuestFinishStatisticsReport", 26, with(base, {"quest_item_id"})},
        {"QuestStartStatisticsReport", 27, with(base, {"quest_item_id"})},
        {"QuestTaskAccelerateStatisticsReport", 28, with(priced, {"quest_item_id", "task_item_id"})},
        {"RepairReport", 29, with(priced, {"transport_item_id", "acceleration"})},
        {"ReputationPurchaseReport", 30, with(priced, {"city_item_id"})},
        {"RouteBuildReport", 31, with(priced, {"route_id", "acceleration"})},
        {"RouteUpgradeReport", 32, with(priced, {"route_id", "level", "acceleration"})},
        {"ShopPurchaseStatisticsReport", 33, with(priced, {"product_id", "product_name", "purchase_type", "quantity"})},
        {"StartResearchReport", 34, item},
        {"TutorialStatisticsReport", 35, with(base, {"tid", "step", "duration"})},
        {"VideoOfferReport", 36, with(base, {"offer_type", "result"})},
    };
    for (const auto& [kind, typeId, keys] : kinds)
    {
        const auto report = StaticActivator::CreateInstance(kind);
        ASSERT_TRUE(report) << kind;
        const StatisticsReport& byName = *report;
        // The same kind is made a second time by its id, and both objects must lead back to that
        // id; this ties name, id and class together.
        const auto madeById = StaticActivator::CreateInstance(typeId);
        ASSERT_TRUE(madeById) << kind;
        const StatisticsReport& byId = *madeById;
        EXPECT_EQ(StaticActivator::GetTypeId(typeid(byName)), typeId) << kind;
        EXPECT_EQ(StaticActivator::GetTypeId(typeid(byId)), typeId) << kind;
        const Dictionary record = RecordOf(*report);
        EXPECT_EQ(KeysOf(record), keys) << kind;

        // Whatever a kind writes, it reads back unchanged.
        const auto again = StaticActivator::CreateInstance(kind);
        // Integers are set to 1 so that they differ from a default of 0: a key that `Restore`
        // passed over would come out as 0 again and fail the comparison. Values of other types
        // keep what the fresh report wrote.
        Dictionary changed = record;
        for (auto& [key, value] : changed)
            if (value.IfInteger())
                value = std::int64_t{1};
        (void)again->Restore(changed);
        EXPECT_EQ(RecordOf(*again), changed) << kind;
    }

    // An empty record must leave the defaults in place, which for the tutorial id and step are 1
    // rather than 0.
    const auto tutorial = StaticActivator::CreateInstance("TutorialStatisticsReport");
    (void)tutorial->Restore({});
    EXPECT_EQ(Value(RecordOf(*tutorial))["tid"], 1);
    EXPECT_EQ(Value(RecordOf(*tutorial))["step"], 1);
    EXPECT_EQ(Value(RecordOf(*StaticActivator::CreateInstance("GameIntroReport")))["intro_type"], "intro");
}

TEST_F(Statistics, ReservedAndUnknownTypeIdsMakeNoReport)
{
    // 15, 16 and 41 are the gaps in the table above; 0 and 43 lie just outside its two ends.
    for (const int typeId : {15, 16, 41, 0, 43})
    {
        EXPECT_FALSE(StaticActivator::CreateInstance(typeId)) << typeId;
        ExpectError(fmt::format("Info not found for type_id={}", typeId));
    }
    // The base classes have no id of their own. Asking for one gives the invalid id and an error
    // in the log, not an exception.
    EXPECT_EQ(StaticActivator::GetTypeId(typeid(PriceStatisticsReport)), StaticActivator::InvalidTypeId);
    EXPECT_EQ(StaticActivator::GetTypeId(typeid(StatisticsReport)), StaticActivator::InvalidTypeId);
    ExpectError("type=PriceStatisticsReport");
    ExpectError("type=StatisticsReport");
}

TEST_F(Statistics, TheReportOfReachingLevelSevenStillClosesASmallBatch)
{
    StartLevel();
    // Returns a copy of the list, read anew at each call, so it follows the batcher when a new
    // batch is opened.
    const auto open = [] { return StatisticsBatcher::CurrentBatch()->Reports; };
    Player().AddExperience(500);
    // Level 6 is the last step before the batch size changes. The loop below then fills the open
    // batch to exactly two reports, whatever the earlier levels left in it.
    ASSERT_EQ(Player().PlayerLevel(), 6);
    // Each level pays its reward, reported as a transaction, before it is reported itself.
    while (open().size() != 2)
        Reports().ReportDropRandomPart(1, 1);

    // This passes two levels. The reward and the report of level 7 bring the two open reports to
    // four, which closes the batch by the small size; those of level 8 are the two in the new
    // batch.
    Player().AddExperience(200);

    ASSERT_EQ(open().size(), 2u) << "level 7 closed the batch of four, and level 8 went into one of 32";
    // The pointer outlives the temporary list it is taken from, because the open batch still
    // shares the report.
    const auto* level = dynamic_cast<const LevelStatisticsReport*>(open().back().get());
    ASSERT_TRUE(level);
    // Both gold values equal what the player holds now, so the reward was paid before the report
    // was filled in.
    EXPECT_EQ(std::tuple(level->Level, level->Gold, level->GoldBalance),
              std::tuple(8, Player().MoneyReal(), std::int64_t{Player().MoneyReal()}));
    EXPECT_EQ(StatisticsBatcher::MaxBatchSize(), 32);
}

TEST_F(Statistics, ATutorialStepCountsTheSecondsSinceTheLastOrSinceTheStart)
{
    StartLevel();
    Player().AddExperience(700); // Past the small batches, which might close under the test.
    const auto lastDuration = [] {
        const auto& reports = StatisticsBatcher::CurrentBatch()->Reports;
        // The cast to a reference throws if the last report is of another kind, so a stray report
        // fails the test instead of giving a wrong duration.
        return dynamic_cast<const TutorialStatisticsReport&>(*reports.back()).Duration;
    };
    RunFor(3);
    Reports().ReportTutorial(1, 1);
    EXPECT_THAT(lastDuration(), testing::AllOf(testing::Ge(3), testing::Le(4)));
    // The second duration is about 95 and not 98, because the first step restarted the count. The
    // extra second allowed covers frames and rounding.
    RunFor(95);
    Reports().ReportTutorial(1, 2);
    EXPECT_THAT(lastDuration(), testing::AllOf(testing::Ge(95), testing::Le(96)));
}

TEST_F(Statistics, QuestsAreReportedAsTheyStartAndCloseButStoryDialogsAreNot)
{
    // One piece of coal completes the shared task, so both quests can be finished by the same
    // gift.
    AddItem<ResourceItem>(ResourceIds::kCoal);
    AddItem("GetResourceTaskItem", 900,
            fmt::format(R"("m_TargetResourceItemId": {}, "m_TargetCount": 1)", +ResourceIds::kCoal));
    // They begin at the second level, once the reports are listened to.
    const char* atLevelTwo = R"("m_Plot": true, "m_TaskItemIds": [900], "m_LockParametersEx": {"m_UserLevel": 2})";
    AddItem<QuestItem>(1, atLevelTwo);
    // Differs from quest 1 in its category alone, so that is what keeps it out of the reports.
    AddItem<QuestItem>(2, fmt::format(R"({}, "m_Category": 2)", atLevelTwo));
    StartLevel();
    // A hundred points of experience lift the player to level 2, which unlocks both quests. The
    // waits of a little over a second let the quests notice the new level and then the coal.
    Player().AddExperience(100);
    RunFor(1.1f);
    Give(ResourceIds::kCoal, 1);
    RunFor(1.1f);
    // Both quests are closed here, so the missing report of quest 2 is not due to its staying
    // open.
    for (const int id : {1, 2})
        QuestManager::Instance()->GetQuest(id)->Close();

    const auto ids = [](const auto& reports) { return Mapped(reports, [](const auto& r) { return r->QuestItemId; }); };
    EXPECT_THAT(ids(All<QuestStartStatisticsReport>()), testing::ElementsAre(1));
    EXPECT_THAT(ids(All<QuestFinishStatisticsReport>()), testing::ElementsAre(1));
}

TEST_F(Statistics, ADeliveredBatchReachesTheOutsideServicesInTheirOrder)
{
    TestServer server(m_Platform);
    StartLevel();
    // The attribution service hears of the player's new profile and id outside any batch.
    WaitUntil([] { return !PlayerProfileManager::UserId().empty(); });
    RunFor(1);
    m_Platform.android.calls.clear();
    // This report and the three quest starts fill a batch of four and close it.
    Reports().ReportTutorial(1, TutorialStatisticsReport::COMPLETE_STEP);
    for (const int quest : {1, 2, 3})
        Reports().ReportQuestStart(quest);
    // The count rises when the request arrives, while the file goes later, so both are awaited
    // before the Java calls are read.
    WaitUntil([&] { return server.Count("metric.add") == 1 && !Closed("0000000002"); });

    std::vector<std::string> services;
    // Repeated calls to one service are folded into a single entry. If the services took turns
    // report by report, a name would come up again and the comparison would fail.
    for (const JavaCall& call : m_Platform.android.calls)
        for (const std::string_view service :
             {"MATHelper", "Dev2DevHelper", "AppsFlyerHelper", "GoogleAnalyticsHelper"})
            if (call.className.ends_with(service) && (services.empty() || services.back() != service))
                services.emplace_back(service);
    EXPECT_THAT(services,
                testing::ElementsAre("MATHelper", "Dev2DevHelper", "AppsFlyerHelper", "GoogleAnalyticsHelper"));
}

TEST_F(Statistics, SwitchedOffTheBatchesStillGoToTheServerAndOnlyTheLoadingAndIntroReachTheOutside)
{
    // A further object for the level, created along with it, so the flag is set by the time the
    // managers read it.
    LevelObject(R"({"components": [{"type": "StatisticsSwitchedOff"}]})");
    TestServer server(m_Platform);
    StartLevel();
    ASSERT_TRUE(Game().Configuration().StatisticsDisabled);
    RunFor(2);
    m_Platform.android.calls.clear();
    // The start of the game may already have sent batches, so the wait below looks for a count
    // above this one.
    const int sent = server.Count("metric.add");

    // Four reports close a beginner's batch; each would reach one outside service or another.
    Reports().ReportLevelUp(2);
    Reports().ReportTutorial(1, 100000);
    Reports().ReportLocationComplete(3103, false);
    Reports().ReportContractStart(12, {.m_GameMoney = 5}, 0);
    // The screen must leave no trace outside, while the loading start and the skipped intro are
    // still expected at `AppsFlyerHelper`.
    Reports().ReportScreen("Shop");
    Reports().ReportGameLoadingStart(true);
    Reports().ReportGameIntro(AppsFlyerStatisticsService::IntroType_Skipped);
    const auto folderEmpty = [this] {
        std::error_code noFolder;
        // `is_empty` answers false and sets the error when the folder does not exist, and so the
        // error is tested after it: a missing folder counts as empty too.
        return std::filesystem::is_empty(m_Platform.folder / "stat", noFolder) || noFolder;
    };
    WaitUntil([&] { return server.Count("metric.add") > sent && folderEmpty(); });
    // Leaves time for calls to the outside services that would follow the delivery, since the
    // checks below are about calls that must not happen.
    RunFor(2);

    EXPECT_EQ(server.LastBody("metric.add")["metric_list"].AsList().size(), 4u);
    for (const std::string_view outside : {"MATHelper", "GoogleAnalyticsHelper", "Dev2DevHelper"})
        EXPECT_THAT(JavaTrace(m_Platform.android.calls, outside), testing::IsEmpty()) << outside;
    EXPECT_THAT(JavaTrace(m_Platform.android.calls, "AppsFlyerHelper"),
                testing::ElementsAre("startGameLoading(1)", R"(startIntro("skipped"))"));
}
