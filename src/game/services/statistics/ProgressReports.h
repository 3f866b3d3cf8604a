/*
 * Describes events that cost nothing as plain records, which are saved, restored and sent through
 * the virtual methods of StatisticsReport. Services can recognise a record by its real class and
 * read its fields directly, as is done with the end of the first tutorial. Two records also hold
 * rules of their own: a level report can refuse to be restored, and a tutorial report knows
 * whether it ends the first tutorial.
 */
#pragma once

#include "game/services/statistics/StatisticsReport.h"

// The reports without a price: progress, sessions and loading.

struct ContractFinishStatisticsReport final : StatisticsReport
{
    void Persist(SaveTable table) override;
    [[nodiscard]] std::optional<Dictionary> CreateMetric() const override;

    int ContractItemId = 0;
};

struct DropRandomPartReport final : StatisticsReport
{
    void Persist(SaveTable table) override;
    [[nodiscard]] std::optional<Dictionary> CreateMetric() const override;

    int ItemId = 0;
    // Starts at 0 and goes into the metric as it stands, so it must be set even for a single part.
    int Quantity = 0;
};

struct GameIntroReport final : StatisticsReport
{
    void Persist(SaveTable table) override;

    // A report whose creator sets nothing is saved with the type "intro".
    std::string IntroType = "intro";
};

struct GameLoadingFinishReport final : StatisticsReport
{
    void Persist(SaveTable table) override;

    bool IsLoadFirstTime = false;
};

struct GameLoadingStartReport final : StatisticsReport
{
    void Persist(SaveTable table) override;

    bool IsLoadFirstTime = false;
};

struct GameLoadingStepReport final : StatisticsReport
{
    void Persist(SaveTable table) override;

    // Tells one loading step from another, since they all share this class.
    std::string Step;
    bool IsLoadFirstTime = false;
};

struct GameLoadingTimeReport final : StatisticsReport
{
    void Persist(SaveTable table) override;
    [[nodiscard]] std::optional<Dictionary> CreateMetric() const override;

    float LoadingTimeInSeconds = 0;
};

struct GameSessionReport final : StatisticsReport
{
    // Gives all the fields as one line of text; saving does not use it but goes through Persist.
    [[nodiscard]] std::string ToString() const;
    void Persist(SaveTable table) override;
    [[nodiscard]] std::optional<Dictionary> CreateMetric() const override;

    std::int64_t StartTime = 0;
    std::int64_t FinishTime = 0;
    std::int64_t StartLevel = 0;
    std::int64_t FinishLevel = 0;
    std::int64_t StartSilver = 0;
    std::int64_t FinishSilver = 0;
    std::int64_t StartGold = 0;
    std::int64_t FinishGold = 0;
    // Set by the creator like the other values; nothing here works it out from StartGold and
    // FinishGold.
    std::int64_t IncomeGold = 0;
    std::int64_t IncomePurchasedGold = 0;
    std::int64_t ActiveTrainsCount = 0;
    std::int64_t MaxActiveTrainsCount = 0;
    std::int64_t TotalTrainsCount = 0;
    std::int64_t LastWindowDeltaTime = 0;
};

struct LackOfResourcesReport final : StatisticsReport
{
    void Persist(SaveTable table) override;

    std::string ResourceName;
    int Amount = 0;
    bool DidBuy = false;
};

struct LevelStatisticsReport final : StatisticsReport
{
    /// False for the first level, which nobody reaches.
    bool Restore(const Dictionary& data) override { return StatisticsReport::Restore(data) && Level > 1; }
    void Persist(SaveTable table) override;
    [[nodiscard]] std::optional<Dictionary> CreateMetric() const override;

    // The initial 0 would not pass Restore, and neither would 1; the lowest level that comes back
    // from a file is 2.
    int Level = 0;
    int Silver = 0;
    int Gold = 0;
};

struct LocationCompleteStatisticsReport final : StatisticsReport
{
    void Persist(SaveTable table) override;
    [[nodiscard]] std::optional<Dictionary> CreateMetric() const override;

    int LocationItemId = 0;
    bool Victory = false;
};

struct QuestFinishStatisticsReport final : StatisticsReport
{
    void Persist(SaveTable table) override;
    [[nodiscard]] std::optional<Dictionary> CreateMetric() const override;

    int QuestItemId = 0;
};

struct QuestStartStatisticsReport final : StatisticsReport
{
    void Persist(SaveTable table) override;
    [[nodiscard]] std::optional<Dictionary> CreateMetric() const override;

    int QuestItemId = 0;
};

struct TutorialStatisticsReport final : StatisticsReport
{
    static constexpr int START_STEP = 100;
    static constexpr int COMPLETE_STEP = 100000;

    // Both 0 and 1 stand for the first tutorial. As 0 is also the initial value, a report whose id
    // was never set counts as the first one too.
    [[nodiscard]] bool FirstTutorial() const { return TutorialId == 0 || TutorialId == 1; }
    // Steps beyond the limit count as well: 99999 is not complete, 100000 and 100001 are.
    [[nodiscard]] bool TutorialCompleted() const { return TutorialStep >= COMPLETE_STEP; }
    void Persist(SaveTable table) override;
    [[nodiscard]] std::optional<Dictionary> CreateMetric() const override;

    int TutorialId = 0;
    // Starts far below COMPLETE_STEP, so a fresh report does not count as completed.
    int TutorialStep = 1;
    int Duration = 0;
};

struct VideoOfferReport final : StatisticsReport
{
    void Persist(SaveTable table) override;
    [[nodiscard]] std::optional<Dictionary> CreateMetric() const override;

    int OfferTypeId = 0;
    // A bare code, not a yes or no, although the metric calls it victory.
    int ResultCode = 0;
};
