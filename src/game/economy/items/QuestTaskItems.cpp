/*
 * Describes the parameters of each kind of quest task under text keys and registers the kinds one
 * by one. A kind's Describe hides the one in QuestTaskItem, and its body lists only the fields
 * that the kind adds, so the shared m_TargetCount is named in none of them. Two kinds add no
 * fields and have just their registration. A field added to a struct in the header needs its own
 * line in that kind's Describe to be covered here.
 */
#include "game/economy/items/QuestTaskItems.h"

#include "engine/scene/Fields.h"

void BuildMapBuildingByItemTaskItem::Describe(Fields<BuildMapBuildingByItemTaskItem>& fields)
{
    fields.Optional("m_MapBuildingItemId", &BuildMapBuildingByItemTaskItem::m_MapBuildingItemId);
}
REGISTER_CLASS(BuildMapBuildingByItemTaskItem);

void BuildMineByGroupTaskItem::Describe(Fields<BuildMineByGroupTaskItem>& fields)
{
    // Since 0 stands for any group, a task that leaves this unset is wider, not impossible to
    // finish.
    fields.Optional("m_TargetMineGroupId", &BuildMineByGroupTaskItem::m_TargetMineGroupId);
}
REGISTER_CLASS(BuildMineByGroupTaskItem);

void BuildMineByItemTaskItem::Describe(Fields<BuildMineByItemTaskItem>& fields)
{
    fields.Optional("m_TargetMineItemId", &BuildMineByItemTaskItem::m_TargetMineItemId);
    // An extra condition beside the mine item: at 0 the item alone decides, otherwise the group
    // has to fit as well.
    fields.Optional("m_TargetMineGroupId", &BuildMineByItemTaskItem::m_TargetMineGroupId);
}
REGISTER_CLASS(BuildMineByItemTaskItem);

void BuildQuarterByItemByCityTaskItem::Describe(Fields<BuildQuarterByItemByCityTaskItem>& fields)
{
    // Holds the id of a map object, while m_TargetCityId of GetMaxCityReputationTaskItem holds the
    // id of a city item. The shared name does not make the two values interchangeable.
    fields.Optional("m_TargetCityId", &BuildQuarterByItemByCityTaskItem::m_TargetCityId);
    fields.Optional("m_TargetQuartersItemId", &BuildQuarterByItemByCityTaskItem::m_TargetQuartersItemId);
}
REGISTER_CLASS(BuildQuarterByItemByCityTaskItem);

void BuildRouteByIdTaskItem::Describe(Fields<BuildRouteByIdTaskItem>& fields)
{
    fields.Optional("m_TargetRouteId", &BuildRouteByIdTaskItem::m_TargetRouteId);
}
REGISTER_CLASS(BuildRouteByIdTaskItem);

void BuildRouteByMineGroupTaskItem::Describe(Fields<BuildRouteByMineGroupTaskItem>& fields)
{
    // A single id here; the contract kinds further down use the same member name for a list of
    // groups.
    fields.Optional("m_TargetMineGroupId", &BuildRouteByMineGroupTaskItem::m_TargetMineGroupId);
}
REGISTER_CLASS(BuildRouteByMineGroupTaskItem);

void CompleteContractByMineGroupByItemTaskItem::Describe(Fields<CompleteContractByMineGroupByItemTaskItem>& fields)
{
    fields.Optional("m_TargetMineGroupId", &CompleteContractByMineGroupByItemTaskItem::m_TargetMineGroupId);
    // The contract is a single id although the groups beside it form a list, so one task can cover
    // several groups but names just one contract item.
    fields.Optional("m_TargetContractItemId", &CompleteContractByMineGroupByItemTaskItem::m_TargetContractItemId);
}
REGISTER_CLASS(CompleteContractByMineGroupByItemTaskItem);

void CompleteContractByMineGroupTaskItem::Describe(Fields<CompleteContractByMineGroupTaskItem>& fields)
{
    fields.Optional("m_TargetMineGroupId", &CompleteContractByMineGroupTaskItem::m_TargetMineGroupId);
}
REGISTER_CLASS(CompleteContractByMineGroupTaskItem);

void CompleteContractByCityTaskItem::Describe(Fields<CompleteContractByCityTaskItem>& fields)
{
    fields.Optional("m_TargetCityItemId", &CompleteContractByCityTaskItem::m_TargetCityItemId);
    // Order matters in this list. The first entry also steers the guide, so sorting the ids or
    // inserting one at the front changes what the guide follows.
    fields.Optional("m_ContractItemIds", &CompleteContractByCityTaskItem::m_ContractItemIds);
}
REGISTER_CLASS(CompleteContractByCityTaskItem);

void CompleteContractsTaskItem::Describe(Fields<CompleteContractsTaskItem>& fields)
{
    fields.Optional("m_ContractItemIds", &CompleteContractsTaskItem::m_ContractItemIds);
}
REGISTER_CLASS(CompleteContractsTaskItem);

void ExecuteContractByMineGroupByItemTaskItem::Describe(Fields<ExecuteContractByMineGroupByItemTaskItem>& fields)
{
    fields.Optional("m_TargetMineGroupId", &ExecuteContractByMineGroupByItemTaskItem::m_TargetMineGroupId);
    fields.Optional("m_TargetContractItemId", &ExecuteContractByMineGroupByItemTaskItem::m_TargetContractItemId);
}
REGISTER_CLASS(ExecuteContractByMineGroupByItemTaskItem);

void ExecuteContractByMineGroupTaskItem::Describe(Fields<ExecuteContractByMineGroupTaskItem>& fields)
{
    fields.Optional("m_TargetMineGroupId", &ExecuteContractByMineGroupTaskItem::m_TargetMineGroupId);
}
REGISTER_CLASS(ExecuteContractByMineGroupTaskItem);

void ExecuteContractsTaskItem::Describe(Fields<ExecuteContractsTaskItem>& fields)
{
    fields.Optional("m_ContractItemIds", &ExecuteContractsTaskItem::m_ContractItemIds);
}
REGISTER_CLASS(ExecuteContractsTaskItem);

void ExecuteContractPassengerTaskItem::Describe(Fields<ExecuteContractPassengerTaskItem>& fields)
{
    // Each of the three conditions stands alone. With m_CityItemId1 at 7, m_CityItemId2 at 0 and
    // no contract ids, only city item 7 restricts the task.
    fields.Optional("m_CityItemId1", &ExecuteContractPassengerTaskItem::m_CityItemId1);
    fields.Optional("m_CityItemId2", &ExecuteContractPassengerTaskItem::m_CityItemId2);
    fields.Optional("m_ContractItemIds", &ExecuteContractPassengerTaskItem::m_ContractItemIds);
}
REGISTER_CLASS(ExecuteContractPassengerTaskItem);

void RapidCompleteContractByMineGroupByItemTaskItem::Describe(
    Fields<RapidCompleteContractByMineGroupByItemTaskItem>& fields)
{
    fields.Optional("m_TargetMineGroupId", &RapidCompleteContractByMineGroupByItemTaskItem::m_TargetMineGroupId);
    fields.Optional("m_TargetContractItemId", &RapidCompleteContractByMineGroupByItemTaskItem::m_TargetContractItemId);
}
REGISTER_CLASS(RapidCompleteContractByMineGroupByItemTaskItem);

void StartFinishContractTaskItem::Describe(Fields<StartFinishContractTaskItem>& fields)
{
    // Starts as FinishContract, whose number is 0, so a task about starting contracts has to set
    // the mode.
    fields.Optional("m_Mode", &StartFinishContractTaskItem::m_Mode);
    fields.Optional("m_MineGroupId", &StartFinishContractTaskItem::m_MineGroupId);
    fields.Optional("m_ContractItemIds", &StartFinishContractTaskItem::m_ContractItemIds);
    // Like the group and the contracts above, this narrows the task only when filled. An empty
    // list must be read as no condition, not as a list that nothing can match.
    fields.Optional("m_RouteObjectIds", &StartFinishContractTaskItem::m_RouteObjectIds);
}
REGISTER_CLASS(StartFinishContractTaskItem);

void GetResourceTaskItem::Describe(Fields<GetResourceTaskItem>& fields)
{
    fields.Optional("m_TargetResourceItemId", &GetResourceTaskItem::m_TargetResourceItemId);
}
REGISTER_CLASS(GetResourceTaskItem);

void GetItemTaskItem::Describe(Fields<GetItemTaskItem>& fields)
{
    fields.Optional("m_TargetItemId", &GetItemTaskItem::m_TargetItemId);
}
REGISTER_CLASS(GetItemTaskItem);

void GetItemByContractsTaskItem::Describe(Fields<GetItemByContractsTaskItem>& fields)
{
    fields.Optional("m_TargetItemId", &GetItemByContractsTaskItem::m_TargetItemId);
    // Because only the guide reads this list, changing it alters the guidance and not what the
    // task counts.
    fields.Optional("m_ContractItemIds", &GetItemByContractsTaskItem::m_ContractItemIds);
}
REGISTER_CLASS(GetItemByContractsTaskItem);

void GetEngineTaskItem::Describe(Fields<GetEngineTaskItem>& fields)
{
    // Starts as Train, so a task about another type of transport has to set it.
    fields.Optional("m_TransportType", &GetEngineTaskItem::m_TransportType);
}
REGISTER_CLASS(GetEngineTaskItem);

void InstallEngineModificationTaskItem::Describe(Fields<InstallEngineModificationTaskItem>& fields)
{
    fields.Optional("m_ModificationId", &InstallEngineModificationTaskItem::m_ModificationId);
}
REGISTER_CLASS(InstallEngineModificationTaskItem);

void GetMaxCityReputationTaskItem::Describe(Fields<GetMaxCityReputationTaskItem>& fields)
{
    // Levels count from 1, so the starting value of 0 lies below the first level and names none.
    fields.Optional("m_TargetCityReputationLevel", &GetMaxCityReputationTaskItem::m_TargetCityReputationLevel);
    fields.Optional("m_TargetCityId", &GetMaxCityReputationTaskItem::m_TargetCityId);
}
REGISTER_CLASS(GetMaxCityReputationTaskItem);

void GetPlayerLevelTaskItem::Describe(Fields<GetPlayerLevelTaskItem>& fields)
{
    fields.Optional("m_TargetLevel", &GetPlayerLevelTaskItem::m_TargetLevel);
}
REGISTER_CLASS(GetPlayerLevelTaskItem);

void OpenAreaTaskItem::Describe(Fields<OpenAreaTaskItem>& fields)
{
    fields.Optional("m_TargetAreaItemId", &OpenAreaTaskItem::m_TargetAreaItemId);
}
REGISTER_CLASS(OpenAreaTaskItem);

// The struct is empty and inherits its Describe, so TransportRepairTaskItem::Describe names the
// QuestTaskItem version, which takes Fields<QuestTaskItem>. A field added to the struct would call
// for a Describe of its own, as the other kinds have.
REGISTER_CLASS(TransportRepairTaskItem);

void CompleteMapEventTaskItem::Describe(Fields<CompleteMapEventTaskItem>& fields)
{
    // Here 0 accepts any map event rather than none, so an id left unset widens the task instead
    // of blocking it.
    fields.Optional("m_MapEventItemId", &CompleteMapEventTaskItem::m_MapEventItemId);
}
REGISTER_CLASS(CompleteMapEventTaskItem);

void StartEngineUpgradingTaskItem::Describe(Fields<StartEngineUpgradingTaskItem>& fields)
{
    fields.Optional("m_TransportItemId", &StartEngineUpgradingTaskItem::m_TransportItemId);
}
REGISTER_CLASS(StartEngineUpgradingTaskItem);

// Has no Describe of its own for the same reason as TransportRepairTaskItem: it adds no field.
REGISTER_CLASS(MakeScreenshotTaskItem);

void CompleteTutorialTaskItem::Describe(Fields<CompleteTutorialTaskItem>& fields)
{
    fields.Optional("m_TutorialId", &CompleteTutorialTaskItem::m_TutorialId);
}
REGISTER_CLASS(CompleteTutorialTaskItem);

void CompleteResearchTaskItem::Describe(Fields<CompleteResearchTaskItem>& fields)
{
    fields.Optional("m_ResearchId", &CompleteResearchTaskItem::m_ResearchId);
}
REGISTER_CLASS(CompleteResearchTaskItem);
