/*
 * Saves and restores the reports without a price and builds the metrics for most of them. Each
 * Persist hands the shared fields to StatisticsReport first and then adds its own; Restore fills
 * the fields through the same method, so a changed key loses the values in batch files already on
 * disk. The metrics come straight from CreateBaseMetric, with no price step. The intro, the start,
 * finish and steps of loading, and the lack of resources are only given their saved form here and
 * keep the CreateMetric of their base.
 */
#include "game/services/statistics/ProgressReports.h"

#include "base/Format.h"

void ContractFinishStatisticsReport::Persist(SaveTable table)
{
    StatisticsReport::Persist(table);
    table.Field("contract_item_id", ContractItemId);
}

std::optional<Dictionary> ContractFinishStatisticsReport::CreateMetric() const
{
    // The contract's id as the item says it all, so no extra fields are passed.
    return CreateBaseMetric(MetricType::ContractFinish, ContractItemId);
}

void DropRandomPartReport::Persist(SaveTable table)
{
    StatisticsReport::Persist(table);
    table.Field("item_id", ItemId);
    table.Field("quantity", Quantity);
}

std::optional<Dictionary> DropRandomPartReport::CreateMetric() const
{
    // The empty braces mean no extra fields; the quantity has a place of its own after them.
    return CreateBaseMetric(MetricType::DropRandomPart, ItemId, {}, Quantity);
}

void GameIntroReport::Persist(SaveTable table)
{
    StatisticsReport::Persist(table);
    table.Field("intro_type", IntroType);
}

void GameLoadingFinishReport::Persist(SaveTable table)
{
    StatisticsReport::Persist(table);
    // The start, finish and step reports share the member name IsLoadFirstTime, but each has its
    // own key, so the three are not interchangeable in a saved record.
    table.Field("is_load_finish_first_time", IsLoadFirstTime);
}

void GameLoadingStartReport::Persist(SaveTable table)
{
    StatisticsReport::Persist(table);
    table.Field("is_load_start_first_time", IsLoadFirstTime);
}

void GameLoadingStepReport::Persist(SaveTable table)
{
    StatisticsReport::Persist(table);
    table.Field("loading_step", Step);
    table.Field("is_load_step_first_time", IsLoadFirstTime);
}

void GameLoadingTimeReport::Persist(SaveTable table)
{
    StatisticsReport::Persist(table);
    table.Field("loading_time_sec", LoadingTimeInSeconds);
}

std::optional<Dictionary> GameLoadingTimeReport::CreateMetric() const
{
    // Loading concerns no item, hence the 0. The time is sent in seconds with its fraction, such
    // as 12.5.
    return CreateBaseMetric(MetricType::GameLoadingTime, 0, {{"loading_time_sec", LoadingTimeInSeconds}});
}

void GameSessionReport::Persist(SaveTable table)
{
    StatisticsReport::Persist(table);
    // The fourteen keys from here on follow the member names, not the names used in the metric.
    table.Field("start_time", StartTime);
    table.Field("finish_time", FinishTime);
    table.Field("start_level", StartLevel);
    table.Field("finish_level", FinishLevel);
    table.Field("start_silver", StartSilver);
    table.Field("finish_silver", FinishSilver);
    table.Field("start_gold", StartGold);
    table.Field("finish_gold", FinishGold);
    table.Field("income_gold", IncomeGold);
    table.Field("income_purchased_gold", IncomePurchasedGold);
    table.Field("active_trains_count", ActiveTrainsCount);
    table.Field("max_active_trains_count", MaxActiveTrainsCount);
    table.Field("total_trains_count", TotalTrainsCount);
    table.Field("last_window_delta_time", LastWindowDeltaTime);
}

std::optional<Dictionary> GameSessionReport::CreateMetric() const
{
    // The metric speaks another language than the file: silver is soft, gold is hard, trains are
    // transport, and finish is end. A FinishGold of 250 is saved as finish_gold and sent as
    // balance_hard_end. Balances and levels go out as start and end values; no difference is
    // worked out here.
    return CreateBaseMetric(MetricType::Session, 0,
                            {{"start_time", StartTime},
                             {"end_time", FinishTime},
                             {"lvl_start", StartLevel},
                             {"lvl_end", FinishLevel},
                             {"balance_soft_start", StartSilver},
                             {"balance_soft_end", FinishSilver},
                             {"balance_hard_start", StartGold},
                             {"balance_hard_end", FinishGold},
                             {"hard_received", IncomeGold},
                             {"hard_bought", IncomePurchasedGold},
                             {"active_transport_count", ActiveTrainsCount},
                             {"max_active_transport_count", MaxActiveTrainsCount},
                             {"total_transport_count", TotalTrainsCount},
                             {"last_window_delta_time", LastWindowDeltaTime}});
}

std::string GameSessionReport::ToString() const
{
    // The numbers in braces are positions in the argument list, from 0 to 13, and run on across
    // the three joined literals. A field put in the middle shifts those after it, so the text and
    // the arguments have to change together.
    return Format(
        "[GameSessionReport: StartTime={0}, FinishTime={1}, StartLevel={2}, FinishLevel={3}, StartSilver={4}, "
        "FinishSilver={5}, StartGold={6}, FinishGold={7}, IncomeGold={8}, IncomePurchasedGold={9}, "
        "ActiveTrainsCount={10}, MaxActiveTrainsCount={11}, TotalTrainsCount={12}, LastWindowDeltaTime={13}]",
        StartTime, FinishTime, StartLevel, FinishLevel, StartSilver, FinishSilver, StartGold, FinishGold, IncomeGold,
        IncomePurchasedGold, ActiveTrainsCount, MaxActiveTrainsCount, TotalTrainsCount, LastWindowDeltaTime);
}

void LackOfResourcesReport::Persist(SaveTable table)
{
    StatisticsReport::Persist(table);
    table.Field("resource_name", ResourceName);
    // The saved name tells what the amount means: how much was missing, not how much the player
    // had.
    table.Field("missing_amount", Amount);
    table.Field("did_buy_resource", DidBuy);
}

void LevelStatisticsReport::Persist(SaveTable table)
{
    StatisticsReport::Persist(table);
    // Restore checks this value once it has been read back; a saved level of 1 or less makes it
    // refuse the whole record.
    table.Field("level", Level);
    table.Field("silver", Silver);
    table.Field("gold", Gold);
}

std::optional<Dictionary> LevelStatisticsReport::CreateMetric() const
{
    // Level 12 with 3400 silver and 25 gold gives level 12, soft 3400 and hard 25; the item is 0.
    return CreateBaseMetric(MetricType::LevelUp, 0, {{"level", Level}, {"soft", Silver}, {"hard", Gold}});
}

void LocationCompleteStatisticsReport::Persist(SaveTable table)
{
    StatisticsReport::Persist(table);
    table.Field("item_id", LocationItemId);
    table.NonZeroFlag("victory", Victory);
}

std::optional<Dictionary> LocationCompleteStatisticsReport::CreateMetric() const
{
    // Sent as a number in both cases, 1 or 0, so a defeat is stated and not merely left out.
    return CreateBaseMetric(MetricType::LocationComplete, LocationItemId, {{"victory", Victory ? 1 : 0}});
}

void QuestFinishStatisticsReport::Persist(SaveTable table)
{
    StatisticsReport::Persist(table);
    // The start report has the same key; the type stored with the record keeps the two apart.
    table.Field("quest_item_id", QuestItemId);
}

std::optional<Dictionary> QuestFinishStatisticsReport::CreateMetric() const
{
    return CreateBaseMetric(MetricType::QuestFinish, QuestItemId);
}

void QuestStartStatisticsReport::Persist(SaveTable table)
{
    StatisticsReport::Persist(table);
    table.Field("quest_item_id", QuestItemId);
}

std::optional<Dictionary> QuestStartStatisticsReport::CreateMetric() const
{
    return CreateBaseMetric(MetricType::QuestStart, QuestItemId);
}

void TutorialStatisticsReport::Persist(SaveTable table)
{
    StatisticsReport::Persist(table);
    // A fresh report has id 0, while 1 is passed here. FirstTutorial() takes both for the first
    // tutorial, so its answer is the same for either.
    table.Field("tid", TutorialId, 1);
    table.Field("step", TutorialStep, 1);
    table.Field("duration", Duration);
}

std::optional<Dictionary> TutorialStatisticsReport::CreateMetric() const
{
    // The step keeps its saved name, while tid goes out as tutorial_id and duration as time. The
    // tutorial's id is an extra field, not the item.
    return CreateBaseMetric(MetricType::Tutorial, 0,
                            {{"tutorial_id", TutorialId}, {"step", TutorialStep}, {"time", Duration}});
}

void VideoOfferReport::Persist(SaveTable table)
{
    StatisticsReport::Persist(table);
    table.Field("offer_type", OfferTypeId);
    table.Field("result", ResultCode);
}

std::optional<Dictionary> VideoOfferReport::CreateMetric() const
{
    // The result code goes out under victory unchanged, so for this metric the key is not limited
    // to the 0 and 1 that a completed location sends.
    return CreateBaseMetric(MetricType::VideoOffer, 0, {{"event_id", OfferTypeId}, {"victory", ResultCode}});
}
