/*
 * Keeps pays on a list until their map is asked for, then takes them off and deposits them one by
 * one. The list goes through Store and Restore as one record per pay, so a debt outlasts the
 * session.
 */
#include "game/locations/LocationPendingPay.h"

#include "game/common/GameTransactionContextType.h"
#include "game/common/SaveTable.h"
#include "game/economy/Tools.h"
#include "game/gui/windows/WindowsManager.h"
#include "game/windows/locations/UIExtraFeeWindowContext.h"

#include <algorithm>

void LocationPendingPay::Deposit() const
{
    Tools::Deposit(m_Pay, GameTransactionContextType::location, m_LocationItemId, m_Unlimited);
    if (m_Verbose)
        WindowsManager::Instance()->EnqueueWindow("UIExtraFeeWindow", UIExtraFeeWindowContext{m_Pay});
}

Dictionary LocationPendingPay::Store() const
{
    return {{"location_item_id", m_LocationItemId},
            {"verbose", m_Verbose ? 1 : 0},
            {"unlimited", m_Unlimited ? 1 : 0},
            {"pay", m_Pay.Store()}};
}

bool LocationPendingPay::Restore(const Dictionary& record)
{
    SaveTable table = SaveTable::Reading(record);
    table.Field("location_item_id", m_LocationItemId, LocationIds::kMainMap);
    // An id of 0 stands for no map here, so a record holding it falls back to the main map, as one
    // without the key does.
    if (m_LocationItemId == 0)
        m_LocationItemId = LocationIds::kMainMap;
    table.NonZeroFlag("verbose", m_Verbose);
    table.NonZeroFlag("unlimited", m_Unlimited);
    table.Record("pay", m_Pay);
    return true;
}

void LocationPendingPayController::DepositForLocation(int locationItemId)
{
    // Off the list first: a deposit opens crates and queues windows, which may owe something again.
    std::vector<LocationPendingPay> owed;
    // Matches move to the local list in their order, and the pays of other maps stay owed.
    std::erase_if(m_PendingPays, [&](LocationPendingPay& pay) {
        if (pay.m_LocationItemId != locationItemId)
            return false;
        owed.push_back(std::move(pay));
        return true;
    });
    for (const LocationPendingPay& pay : owed)
        pay.Deposit();
}

Dictionary LocationPendingPayController::Store() const
{
    List pays;
    for (const LocationPendingPay& pay : m_PendingPays)
        pays.emplace_back(pay.Store());
    return {{"pending_pays", std::move(pays)}};
}

bool LocationPendingPayController::Restore(const Dictionary& record)
{
    // The list is not emptied first: restored pays come after those already on it.
    for (const Dictionary& entry : GetRecords(record, "pending_pays"))
        m_PendingPays.emplace_back().Restore(entry);
    return true;
}
