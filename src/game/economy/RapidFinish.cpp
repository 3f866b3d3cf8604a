/*
 * Checks and takes the price for ending a timer early; Take() tests `due` and the funds itself,
 * whether or not Check() ran before.
 */
#include "game/economy/RapidFinish.h"

#include "game/economy/Spend.h"

bool RapidFinish::Check(Action retry) const
{
    return due && Tools::CheckWithdraw(price, purpose, std::move(retry));
}

bool RapidFinish::Take() const
{
    if (!due || !Tools::CanWithdraw(price))
        return false;
    const int boughtGold = Tools::Spend(price, context, contextItemId);
    if (report)
        report(price, boughtGold);
    return true;
}
