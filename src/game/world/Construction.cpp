/*
 * Holds the steps that timed building work has in common: durations, prices, the countdown, the
 * checks before paying and the notices when something is refused. The functions keep no state of
 * their own; the caller passes in its level, its remaining time and whether its state allows the
 * step. The checks only answer whether to go on, so the caller changes its own state afterwards.
 */
#include "game/world/Construction.h"

#include "game/content/LocMan.h"
#include "game/economy/RapidFinish.h"
#include "game/economy/Tools.h"
#include "game/economy/items/BaseItem.h"
#include "game/gui/dialogs/UIInfoWindowContext.h"
#include "game/gui/windows/WindowsManager.h"
#include "game/services/statistics/StatisticsManager.h"

std::string RapidBuildObject::TitleLabel() const
{
    return LocMan::GetStr("fast_building_window_caption");
}

std::string RapidBuildObject::TimerLabel() const
{
    return LocMan::GetStr("fast_complete_mine_building_time_label");
}

std::string RapidBuildObject::PriceLabel() const
{
    return LocMan::GetStr("fast_building_price_label");
}

float Construction::DurationOf(const BaseItem& level)
{
    return static_cast<float>(level.m_deliveryTime);
}

Pay Construction::PriceOf(const BaseItem* level)
{
    return level ? level->GetPrice() : Pay::Empty();
}

Pay Construction::RapidPriceOf(const BaseItem* level, float remainingTime)
{
    if (!level)
        return Pay::Empty();
    // The full duration goes along with the remaining time, so the price can be set by how much of
    // the work is left.
    return Tools::EvaluateRapidPrice(level->GetFastDeliveryPrice(), remainingTime, DurationOf(*level),
                                     level->m_AccelerateAlwaysByMoney);
}

void Construction::CountDown(float& remainingTime, float seconds)
{
    // A step longer than the rest ends at 0 exactly: 0.3 left and 0.5 passed give 0, not -0.2.
    remainingTime = std::max(0.0f, remainingTime - seconds);
}

void Construction::Refuse(std::string_view messageKey)
{
    WindowsManager::Instance()->OpenWindow("UIInfoServiceWindow",
                                           UIInfoWindowContext{.m_Message = LocMan::GetStr(messageKey)});
}

bool Construction::Check(bool isRightState, const Pay& price, const Tools::ShopPurpose& purpose, Action continueAction)
{
    if (!isRightState)
        Refuse("invalid_state");
    // In the wrong state the price is not looked at, so the player gets the notice alone and
    // continueAction is dropped.
    return isRightState && Tools::CheckWithdraw(price, purpose, std::move(continueAction));
}

std::function<void(const Pay&, int)> Construction::BridgeAccelerationReport(int itemId)
{
    return [itemId](const Pay& price, int boughtGold) {
        StatisticsManager::Instance()->ReportBridgeBuildAccelerate(itemId, price, boughtGold);
    };
}

bool Construction::CheckRapid(const RapidFinish& finish, Action retry)
{
    if (!finish.due)
        Refuse("invalid_state");
    return finish.Check(std::move(retry));
}

Tools::ShopPurpose Construction::BuildPurpose(const BaseItem* level)
{
    return {"shop_purpose_build", level ? level->m_itemNameKey : ""};
}

Tools::ShopPurpose Construction::RapidPurpose(const BaseItem* level, bool isUpgrade)
{
    return {isUpgrade ? "shop_purpose_rapid_upgrade" : "shop_purpose_rapid_build", level ? level->m_itemNameKey : ""};
}

Action Construction::WindowOpener(std::string windowName, Ref<Object> subject)
{
    return [windowName = std::move(windowName), subject] {
        // Tested when the action runs, not when it is made, because the subject may have gone in
        // between.
        if (subject)
            WindowsManager::Instance()->OpenWindow(windowName, subject);
    };
}
