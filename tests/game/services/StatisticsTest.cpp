#include "base/Files.h"
#include "base/Json.h"
#include "base/Ranges.h"
#include "game/core/player/PlayerProfileManager.h"
#include "game/services/statistics/StatisticsBatcher.h"
#include "game/services/statistics/StatisticsManager.h"
#include "support/GameTest.h"
#include "support/TestServer.h"

namespace
{
struct Outside final : Object, IStatisticsService
{
    void Report(const StatisticsReports&, StatisticsServiceReportCallback) override
    {
        ++batches;
        throw std::runtime_error("The outside service is down");
    }

    int batches = 0;
};

class Statistics : public GameTest
{
protected:
    Statistics() { LevelObject(R"({"components": [{"type": "StatisticsBatcherBehaviour"}]})"); }

    static StatisticsManager& Reports() { return *StatisticsManager::Instance(); }
    [[nodiscard]] bool Closed(const char* name) const { return Files::Exists(m_Platform.folder / "stat" / name); }
};

std::vector<std::string> KeysOf(const Value& record)
{
    return Mapped(record.AsDictionary(), &Dictionary::Entry::first);
}
} // namespace

TEST_F(Statistics, ABatchIsResentUntilTheServerTakesItAndOnlyThenGoesOutside)
{
    TestServer server(m_Platform);
    StartLevel();
    const auto first = Make<Outside>(), second = Make<Outside>();
    Reports().AddSecondaryService(first);
    Reports().AddSecondaryService(second);
    server.AnswerNext("metric.add", {500, ""});

    Reports().ReportQuestTaskAccelerate(7, 8, {.m_RealMoney = 3, .m_Items = {{5, 2}, {5, 3}, {7, 0}}}, 1);
    Reports().ReportLackOfResourceWindowClose("coal", 1, false);
    Reports().ReportRouteBuildAccelerate(9, {}, 0);
    EXPECT_FALSE(Closed("0000000002"));
    Reports().ReportLocationComplete(3103, false);
    ASSERT_TRUE(Closed("0000000002"));
    WaitUntil([&] { return !Closed("0000000002"); });

    ExpectError("The outside service is down");
    ExpectError("500");
    EXPECT_EQ(server.Count("metric.add"), 2);
    EXPECT_EQ(first->batches + second->batches, 2);
    const List metrics = server.LastBody("metric.add")["metric_list"].AsList();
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
    Reports().ReportContractStart(12, {.m_GameMoney = 5}, 0);
    std::filesystem::create_directory(m_Platform.folder / "stat");
    Files::Write(m_Platform.folder / "stat" / "0000000001", R"({"reports": [{"no_type": 1}]})");

    RestartAfter();
    RunFor(7);

    ExpectError("_type");
    EXPECT_FALSE(Closed("0000000001"));
    const Value batch = Json::Parse(StatisticsBatchJsonSerializer::Serialize(*StatisticsBatcher::CurrentBatch()));
    const Value& report = batch["reports"].AsList().at(0);
    EXPECT_THAT(KeysOf(report), testing::ElementsAre("_type", "sid", "ts", "gold_balance", "purchased_gold_price",
                                                     "price", "contract_item_id"));
    EXPECT_EQ(report["price"]["silver"], 5);
}

TEST_F(Statistics, ReportsOfOlderVersionsAreReplayedInTheOrderOfTheirKinds)
{
    Files::Write(m_Platform.folder / "statistics.json",
                 R"({"reports": {"RepairReport": [{}], "LevelStatisticsReport": [{"level": 1}, {"level": 2}]}})");
    StartLevel();

    const auto kinds = Mapped(StatisticsBatcher::CurrentBatch()->Reports, [](const auto& report) {
        const StatisticsReport& record = *report;
        return StaticActivator::GetTypeId(typeid(record));
    });
    EXPECT_THAT(kinds, testing::ElementsAre(19, 29));
}
