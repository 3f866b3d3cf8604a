#pragma once

#include "game/common/Pay.h"

class ContractItem;
class MineLogic;
struct TransportProfile;

/// Prices that depend on what the player owns.
namespace PayHelper
{
/// The start price with the dearest of the player's transports that fit.
[[nodiscard]] Pay GetPayByTransportProfile(const ContractItem& contract);
/// 1 when no transport fits.
[[nodiscard]] float GetMaxTransportFactor(const ContractItem& contract);
[[nodiscard]] float GetPayFactor(const TransportProfile& transportProfile);
/// The price of the administrators that one more mine of this resource needs.
[[nodiscard]] Pay GetPayForMineAdministrators(const MineLogic& mine);
} // namespace PayHelper
