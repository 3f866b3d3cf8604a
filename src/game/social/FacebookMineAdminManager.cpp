#include "game/social/FacebookMineAdminManager.h"

#include "game/economy/Tools.h"
#include "game/world/mines/MineLogic.h"
#include "game/world/mines/MineManager.h"

void FacebookMineAdminManager::StartRetainingMine(const RetainMineAdminProfile& profile)
{
    // TODO(social): friends are confirmed at the server first, and then noted as occupied.
    if (profile.m_AdministratorFacebookUserIds.empty())
        RetainMine(profile);
}

void FacebookMineAdminManager::RetainMine(const RetainMineAdminProfile& profile)
{
    std::erase_if(m_AcceptedOutcomeRequests, [&](const auto& request) { return request.MineId == profile.m_MineId; });
    if (profile.m_AdministratorItemsAmount > 0)
        Tools::Withdraw({.m_Items = {{profile.m_AdministratorItemId, profile.m_AdministratorItemsAmount}}},
                        GameTransactionContextType::mine, profile.m_MineId);
    if (const Ref<MineLogic> mine = MineManager::Instance()->GetMine(profile.m_MineId))
        mine->FinishWaitingForAdministrator();
}
