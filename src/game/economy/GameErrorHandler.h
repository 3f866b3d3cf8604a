#pragma once

#include "base/Object.h"

#include <functional>

class BaseQuarterLogic;
class GameError;

enum class GameErrorHandleResult
{
    NotRecovered = 0,
    Recovered = 1
};

/// Answers a failed check with a window.
namespace GameErrorHandler
{
using Callback = std::function<void(GameErrorHandleResult)>;

/// On Recovered, which may come much later, the caller repeats the refused action. An answer that guides the player
/// somewhere never calls back.
void Handle(const Ptr<GameError>& error, Callback callback = {});
/// Shows the message with a button that leads to the upgrade of a quarter.
void ShowUpgradeGuide(std::string message, std::string_view buttonKey, Ref<BaseQuarterLogic> quarter);
} // namespace GameErrorHandler
