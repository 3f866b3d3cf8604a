#pragma once

#include <string>
#include <string_view>

/// Short ways to the common dialogs. TODO(gui): the rest.
namespace UiUtility
{
void ShowMessage(std::string message);
void ShowMessageLocalized(std::string_view messageKey);
void ShowServiceMessage(std::string message);
void ShowServiceMessageLocalized(std::string_view messageKey);
} // namespace UiUtility
