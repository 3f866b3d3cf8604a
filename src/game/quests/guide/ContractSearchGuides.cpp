#include "game/quests/tasks/ContractTasks.h"

// TODO(guide): the two guides that search the whole map.
void ExecuteContractsTask::OnShowGuide() {}
void ExecuteContractPassengerTask::OnShowGuide() {}
