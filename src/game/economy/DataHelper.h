#pragma once

#include "base/Object.h"

#include <optional>
#include <span>

class BaseQuarterLogic;
class ContractItem;

/// Where a contract can be run.
struct ContractCityQuarterResult
{
    int ContractId = 0;
    const ::ContractItem* ContractItem = nullptr;
    int CityItemId = 0;
    /// Where passengers would go; 0 when no working route leads to another city.
    int TargetCityItemId = 0;
    Ref<BaseQuarterLogic> QuarterLogic;
};

namespace DataHelper
{
/// The first working city quarter that offers the lowest of these contracts.
[[nodiscard]] std::optional<ContractCityQuarterResult> FindDataForContract(std::span<const int> contractIds);
} // namespace DataHelper
