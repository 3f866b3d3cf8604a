/*
 * Turns a contract's rent stock into an offer and opens the rent window with it. The caller's
 * action travels in the context, and that window runs it after the hire.
 */
#include "game/windows/fleet/UIRentWindowContext.h"

#include "game/fleet/contracts/Contract.h"
#include "game/fleet/contracts/ContractExecuteUtility.h"
#include "game/gui/windows/WindowsManager.h"

bool OfferRent(Ptr<Contract> contract, std::function<void(const TransportProfile&)> action)
{
    const auto stock = RentUtility::FindRentStock(*contract->ItemData());
    if (!stock)
        return false;
    UIRentWindowContext context{.m_TransportItem = stock->TransportItem,
                                .m_WagonItem = stock->WagonItem,
                                .m_Contract = contract,
                                .m_Action = std::move(action)};
    // The context starts out with the train's texts, so only a water contract has to replace them.
    if (contract->ItemData()->m_transportType == TransportType::Water)
    {
        context.m_WindowCaptionMessageKey = "rent_window_water_caption";
        context.m_WindowWarningTextMessageKey = "rent_window_water_warning_text";
    }
    WindowsManager::Instance()->OpenWindow("UIRentWindow", std::move(context));
    return true;
}
