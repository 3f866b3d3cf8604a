#pragma once

#include "game/fleet/contracts/Contract.h"

#include <string>

/// What a window hands to a card for each contract that it offers. It keeps an offered contract alive until that is
/// registered.
struct UIContractPanelItemData
{
    enum class DisabledPanelColorEnum
    {
        Red = 0,
        Green = 1
    };

    [[nodiscard]] bool IsDisabled() const { return Upgrade || Build || Show || !DisabledText.empty(); }

    Ptr<::Contract> Contract;
    /// The card offers to show the opposite quarter, which the contract needs.
    bool Show = false;
    /// It offers the upgrade of its mine or quarter.
    bool Upgrade = false;
    /// It offers to build the opposite quarter.
    bool Build = false;
    /// Why the contract cannot start.
    std::string DisabledText;
    bool IsStartButtonEnabled = true;
    /// The haul that holds the line the card would start on. Until it has come in the card offers no start.
    Ref<::Contract> BusyWith;
    DisabledPanelColorEnum DisabledPanelColor = DisabledPanelColorEnum::Red;
};
