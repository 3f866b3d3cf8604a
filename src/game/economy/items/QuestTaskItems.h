/*
 * Gives each kind of quest task a small data type that holds what the kind looks for, such as a
 * mine group, a contract or a level. The types derive from QuestTaskItem, take the target count
 * from it and hold no logic of their own. Where a struct adds fields, its static Describe pairs
 * them with text keys. Ids start at 0 and lists start empty, but the meaning of such a value
 * belongs to the single field: for some it means any, so it should not be assumed for the rest.
 */
#pragma once

#include "game/common/TransportType.h"
#include "game/economy/items/QuestItem.h"

// The parameters of each kind of quest task. What a kind counts is told with its class, under game/quests.

enum class StartFinishContractTaskMode
{
    // Also the starting mode of StartFinishContractTaskItem, so it applies when nothing sets the
    // mode.
    FinishContract = 0,
    StartContract = 1
};

// Building

struct BuildMapBuildingByItemTaskItem final : QuestTaskItem
{
    // Static, so the fields can be described without an object. It hides the inherited Describe,
    // which takes a Fields of a different type.
    static void Describe(Fields<BuildMapBuildingByItemTaskItem>& fields);

    int m_MapBuildingItemId = 0;
};

// Looks at the group alone, where BuildMineByItemTaskItem also names the mine item.
struct BuildMineByGroupTaskItem final : QuestTaskItem
{
    static void Describe(Fields<BuildMineByGroupTaskItem>& fields);

    /// 0 for any.
    int m_TargetMineGroupId = 0;
};

struct BuildMineByItemTaskItem final : QuestTaskItem
{
    static void Describe(Fields<BuildMineByItemTaskItem>& fields);

    int m_TargetMineItemId = 0;
    /// 0 for any.
    int m_TargetMineGroupId = 0;
};

struct BuildQuarterByItemByCityTaskItem final : QuestTaskItem
{
    static void Describe(Fields<BuildQuarterByItemByCityTaskItem>& fields);

    /// The city's id as an object of the map, not its item.
    int m_TargetCityId = 0;
    // Several quarter items can be named, while the city beside them is a single id.
    std::vector<int> m_TargetQuartersItemId;
};

struct BuildRouteByIdTaskItem final : QuestTaskItem
{
    static void Describe(Fields<BuildRouteByIdTaskItem>& fields);

    int m_TargetRouteId = 0;
};

struct BuildRouteByMineGroupTaskItem final : QuestTaskItem
{
    static void Describe(Fields<BuildRouteByMineGroupTaskItem>& fields);

    int m_TargetMineGroupId = 0;
};

// Completing contracts

struct CompleteContractByMineGroupByItemTaskItem final : QuestTaskItem
{
    static void Describe(Fields<CompleteContractByMineGroupByItemTaskItem>& fields);

    // A vector, while the mine and route kinds above keep a single int under the same name, so
    // code written for one does not fit the other.
    std::vector<int> m_TargetMineGroupId;
    int m_TargetContractItemId = 0;
};

struct CompleteContractByMineGroupTaskItem final : QuestTaskItem
{
    static void Describe(Fields<CompleteContractByMineGroupTaskItem>& fields);

    std::vector<int> m_TargetMineGroupId;
};

struct CompleteContractByCityTaskItem final : QuestTaskItem
{
    static void Describe(Fields<CompleteContractByCityTaskItem>& fields);

    // The id of the city's item. BuildQuarterByItemByCityTaskItem instead keeps the city's id as
    // an object of the map, so the two must not be compared directly.
    int m_TargetCityItemId = 0;
    /// The first also steers the guide.
    std::vector<int> m_ContractItemIds;
};

struct CompleteContractsTaskItem final : QuestTaskItem
{
    static void Describe(Fields<CompleteContractsTaskItem>& fields);

    // No city or mine group goes with the list, so the contracts are named by their items alone.
    std::vector<int> m_ContractItemIds;
};

// Starting contracts

struct ExecuteContractByMineGroupByItemTaskItem final : QuestTaskItem
{
    static void Describe(Fields<ExecuteContractByMineGroupByItemTaskItem>& fields);

    std::vector<int> m_TargetMineGroupId;
    int m_TargetContractItemId = 0;
};

// Leaves out the contract item that ExecuteContractByMineGroupByItemTaskItem adds to the groups.
struct ExecuteContractByMineGroupTaskItem final : QuestTaskItem
{
    static void Describe(Fields<ExecuteContractByMineGroupTaskItem>& fields);

    std::vector<int> m_TargetMineGroupId;
};

struct ExecuteContractsTaskItem final : QuestTaskItem
{
    static void Describe(Fields<ExecuteContractsTaskItem>& fields);

    std::vector<int> m_ContractItemIds;
};

struct ExecuteContractPassengerTaskItem final : QuestTaskItem
{
    static void Describe(Fields<ExecuteContractPassengerTaskItem>& fields);

    // A 0 or an empty list sets no condition.
    int m_CityItemId1 = 0;
    int m_CityItemId2 = 0;
    std::vector<int> m_ContractItemIds;
};

// Has the same two fields as the Complete and Execute kinds by mine group and item. Only the type
// tells the three apart, so they cannot be merged without adding something that does.
struct RapidCompleteContractByMineGroupByItemTaskItem final : QuestTaskItem
{
    static void Describe(Fields<RapidCompleteContractByMineGroupByItemTaskItem>& fields);

    std::vector<int> m_TargetMineGroupId;
    int m_TargetContractItemId = 0;
};

struct StartFinishContractTaskItem final : QuestTaskItem
{
    static void Describe(Fields<StartFinishContractTaskItem>& fields);

    // Lets one type cover both finishing and starting, which the kinds above split into separate
    // types.
    StartFinishContractTaskMode m_Mode = StartFinishContractTaskMode::FinishContract;
    // A 0 or an empty list sets no condition.
    int m_MineGroupId = 0;
    std::vector<int> m_ContractItemIds;
    std::vector<int> m_RouteObjectIds;
};

// Possessions

struct GetResourceTaskItem final : QuestTaskItem
{
    static void Describe(Fields<GetResourceTaskItem>& fields);

    int m_TargetResourceItemId = 0;
};

struct GetItemTaskItem final : QuestTaskItem
{
    static void Describe(Fields<GetItemTaskItem>& fields);

    int m_TargetItemId = 0;
};

struct GetItemByContractsTaskItem final : QuestTaskItem
{
    static void Describe(Fields<GetItemByContractsTaskItem>& fields);

    int m_TargetItemId = 0;
    /// Those that yield it; only the guide reads them.
    std::vector<int> m_ContractItemIds;
};

struct GetEngineTaskItem final : QuestTaskItem
{
    static void Describe(Fields<GetEngineTaskItem>& fields);

    TransportType m_TransportType = TransportType::Train;
};

struct InstallEngineModificationTaskItem final : QuestTaskItem
{
    static void Describe(Fields<InstallEngineModificationTaskItem>& fields);

    int m_ModificationId = 0;
};

// Milestones and events

struct GetMaxCityReputationTaskItem final : QuestTaskItem
{
    static void Describe(Fields<GetMaxCityReputationTaskItem>& fields);

    /// Counted from 1.
    int m_TargetCityReputationLevel = 0;
    /// The city's item.
    int m_TargetCityId = 0;
};

struct GetPlayerLevelTaskItem final : QuestTaskItem
{
    static void Describe(Fields<GetPlayerLevelTaskItem>& fields);

    // Separate from the inherited m_TargetCount, which starts at 1; setting one does not touch the
    // other.
    int m_TargetLevel = 0;
};

struct OpenAreaTaskItem final : QuestTaskItem
{
    static void Describe(Fields<OpenAreaTaskItem>& fields);

    int m_TargetAreaItemId = 0;
};

// The inherited count is the only task parameter it has.
struct TransportRepairTaskItem final : QuestTaskItem
{};

struct CompleteMapEventTaskItem final : QuestTaskItem
{
    static void Describe(Fields<CompleteMapEventTaskItem>& fields);

    /// 0 for any.
    int m_MapEventItemId = 0;
};

struct StartEngineUpgradingTaskItem final : QuestTaskItem
{
    static void Describe(Fields<StartEngineUpgradingTaskItem>& fields);

    int m_TransportItemId = 0;
};

// The empty body still matters, because the type itself marks which kind of task this is.
struct MakeScreenshotTaskItem final : QuestTaskItem
{};

struct CompleteTutorialTaskItem final : QuestTaskItem
{
    static void Describe(Fields<CompleteTutorialTaskItem>& fields);

    int m_TutorialId = 0;
};

struct CompleteResearchTaskItem final : QuestTaskItem
{
    static void Describe(Fields<CompleteResearchTaskItem>& fields);

    int m_ResearchId = 0;
};
