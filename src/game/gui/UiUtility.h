#pragma once

#include <string>
#include <string_view>

struct Pay;

/// Short ways to the common dialogs. TODO(gui): the rest.
namespace UiUtility
{
void ShowMessage(std::string message);
void ShowMessageLocalized(std::string_view messageKey);
void ShowServiceMessage(std::string message);
void ShowServiceMessageLocalized(std::string_view messageKey);
/// Shows a reward that has been deposited already; nothing for an empty one.
void ShowPurchaseSuccessWindow(const Pay& reward);
} // namespace UiUtility
