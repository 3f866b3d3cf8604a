#include "game/gui/windows/PaidAction.h"

#include "game/common/GameError.h"
#include "game/economy/GameErrorHandler.h"
#include "game/gui/UiUtility.h"
#include "game/gui/windows/WindowKit.h"

namespace
{
/// False when the player is to be asked first, or told why not.
bool Admits(const PaidAction& action, UIBaseWindow& window, const Action& again)
{
    Ptr<GameError> error;
    if (action.check && !action.check(&error) && !(error && error->Code() == GameErrorCode::InsufficientFunds))
    {
        if (action.refuse)
            action.refuse(error);
        else
            HandleRefusal(window, error, again);
        return false;
    }
    return Tools::CheckWithdraw(action.price, action.shopPurpose, again, action.lackFallback, action.shopSearchObject);
}
} // namespace

void PaidAction::Run(UIBaseWindow& window) const
{
    // A second tap that reaches a window closed by the first buys nothing, nor tells of a lack.
    if (!window.IsOpen())
        return;
    const Action again = retry ? WhileOpen(&window, retry) : Action();
    if (!Admits(*this, window, again))
        return;
    const Action complete = WhileOpen(&window, [action = *this, again, window = &window] {
        // Once more, since anything may have happened while the player was asked.
        if (!Admits(action, *window, again))
            return;
        Invoke(action.act);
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
