#pragma once

#include "base/Object.h"

#include <string>

/// Base of the context records that can go stale while their request waits. Any other context is always accepted.
class WindowContext : public Object
{
public:
    /// False drops the request when its turn comes.
    [[nodiscard]] virtual bool IsValid() const = 0;
};

/// What an assured window is opened with. It answers with WindowsManager::ReportAssuredWindowView().
struct AssuredWindowContext
{
    int m_AssuredWindowRequestId = 0;
    std::string m_ContextString;
};
