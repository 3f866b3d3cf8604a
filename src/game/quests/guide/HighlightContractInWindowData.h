#pragma once

#include <vector>

/// The argument of the message "ShowContractGuide": which contract a window should point at. An empty list admits all.
struct HighlightContractInWindowData
{
    std::vector<int> m_ContractItemIds;
    std::vector<int> m_MineIds;
    /// City items.
    std::vector<int> m_CityIds;
    /// Otherwise the lowest.
    bool m_HighlightHighestLevelContract = false;
};
