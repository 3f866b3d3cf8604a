/*
 * Sells quarters to the player: the city's own rules are asked first and the price second, and
 * only if both agree is the money withdrawn, the purchase reported and the quarter placed. A
 * refusal changes nothing and hands its cause back through failureReason.
 */
#include "game/city/CityBuildController.h"

#include "game/city/CityScreenLogic.h"
#include "game/city/CityScreenManager.h"
#include "game/common/GameError.h"
#include "game/core/player/PlayerProfileManager.h"
#include "game/economy/Tools.h"
#include "game/services/statistics/StatisticsManager.h"

bool CityBuildController::CheckStartBuildingQuarter(int quarterId, OptionalOut<GameError> failureReason) const
{
    const auto quarter = CityScreenManager::Instance()->FindQuarter(quarterId);
    if (!quarter)
        return Fail(failureReason, GameErrorCode::InvalidObject);
    return quarter->GetCityScreenLogic()->CheckStartBuildingQuarter(quarterId, failureReason) &&
           Tools::CheckPayWithdraw(quarter->Item()->GetPrice(), failureReason);
}

bool CityBuildController::StartBuildingQuarter(int quarterId, OptionalOut<GameError> failureReason) const
{
    // A pass also proves that the quarter exists, so the lookup below is dereferenced without a
    // null test.
    if (!CheckStartBuildingQuarter(quarterId, failureReason))
        return false;
    BaseQuarterLogic& quarter = *CityScreenManager::Instance()->FindQuarter(quarterId);
    // Both values are read before the withdrawal, so the report describes the balance at the
    // moment of paying. A price of 50 gold with 30 bought reports 30; with 80 bought it reports
    // 50.
    const Pay price = quarter.Item()->GetPrice();
    // This report alone counts the bought gold as spent first.
    const int purchasedGold = std::min(price.m_RealMoney, PlayerProfileManager::Instance()->PurchasedMoneyReal());
    Tools::Withdraw(price, GameTransactionContextType::quarter, quarter.ItemId());
    StatisticsManager::Instance()->ReportQuarterBuildUpgradeStart(quarter.CityItemId(), quarter.ItemId(), price,
                                                                  purchasedGold);
    // Not checked again: the price may have taken the very items that unlock the quarter.
    quarter.GetCityScreenLogic()->PlaceQuarter(quarter);
    return true;
}
