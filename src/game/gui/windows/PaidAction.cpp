#include "game/gui/windows/PaidAction.h"

#include "game/economy/GameErrorHandler.h"
#include "game/economy/Spend.h"
#include "game/gui/UiUtility.h"
#include "game/gui/windows/WindowKit.h"

void PaidAction::Run(UIBaseWindow& window) const
{
    const Action again = retry ? WhileOpen(&window, retry) : Action();
    if (!Tools::CheckWithdraw(price, shopPurpose, again, lackFallback))
        return;
    const Action complete = WhileOpen(&window, [action = *this, again, window = &window] {
        // Once more, since anything may have happened while the player was asked.
        if (!Tools::CheckWithdraw(action.price, action.shopPurpose, again, action.lackFallback))
            return;
        const auto& purpose = action.withdrawFor;
        Invoke(action.act, purpose ? Tools::Spend(action.price, purpose->type, purpose->itemId) : 0);
        if (!action.keepOpen)
            window->Close();
    });
    if (confirmGold)
        UiUtility::ConfirmPurchase(price, complete);
    else
        complete();
}

void HandleRefusal(UIBaseWindow& window, const Ptr<GameError>& error, Action retry)
{
    GameErrorHandler::Handle(error, WhileOpen(&window, [retry](GameErrorHandleResult result) {
                                 if (result == GameErrorHandleResult::Recovered)
                                     Invoke(retry);
                             }));
}
