/*
 * Decides whether a city quarter may be upgraded and tells the player what stands in the way. Both
 * public checks ask for the town hall's level first and for the unlock of the next level second.
 * They differ in how they show the first obstacle, as a guide to the hall or as a plain message,
 * and only CheckQuarterUpgradePossible() goes on to the price.
 */
#include "game/city/CityScreenLogic.h"
#include "game/city/quarters/AdministrationQuarterLogic.h"
#include "game/common/GameError.h"
#include "game/content/LocMan.h"
#include "game/economy/GameErrorHandler.h"
#include "game/economy/Tools.h"
#include "game/economy/ToolsRules.h"
#include "game/gui/UiUtility.h"

namespace
{
/// The message for a quarter that has caught up with its town hall; none when it may grow.
std::optional<std::string> HeldBackByAdministration(const BaseQuarterLogic& quarter)
{
    const auto hall = quarter.GetCityScreenLogic()->AdministartionQuarter();
    const QuarterItem* next = quarter.ItemNextUpgrade();
    // With a hall at level 4, a quarter at 3 may grow; one at 4 is held back, and the message
    // names level 5.
    if (!hall || !next || next->m_IgnoreAdministrationLevel || quarter.Level() < hall->Level())
        return std::nullopt;
    return LocMan::GetStrFormat("cannot_upgrade_quarter_need_administration_level", hall->Level() + 1);
}

bool CheckNextLevelUnlocked(const BaseQuarterLogic& quarter)
{
    // ItemNextUpgrade() is dereferenced below, so a quarter without an upgrade must leave here. It
    // does so without a message.
    if (!quarter.HasUpgrade())
        return false;
    Ptr<GameError> error;
    if (quarter.ItemNextUpgrade()->CheckUnlock(&error))
        return true;
    GameErrorHandler::Handle(error);
    return false;
}
} // namespace

bool Tools::CheckAdministrationLevelForQuarterUpgrade(BaseQuarterLogic& quarter)
{
    if (const auto message = HeldBackByAdministration(quarter))
    {
        GameErrorHandler::ShowUpgradeGuide(*message, "start_upgrade",
                                           quarter.GetCityScreenLogic()->AdministartionQuarter());
        return false;
    }
    return CheckNextLevelUnlocked(quarter);
}

bool Tools::CheckQuarterUpgradePossible(BaseQuarterLogic& quarter, Action continueAction)
{
    if (!quarter.IsWorking())
        return false;
    if (const auto message = HeldBackByAdministration(quarter);
        message && quarter.Type() != QuarterType::Administartion)
    {
        UiUtility::ShowMessage(*message);
        return false;
    }
    return CheckNextLevelUnlocked(quarter) && CheckWithdraw(quarter.UpgradePrice(), std::move(continueAction));
}
