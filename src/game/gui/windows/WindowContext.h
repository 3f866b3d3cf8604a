#pragma once

#include "base/Any.h"
#include "base/Object.h"
#include "base/Vectors.h"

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

/// A window asked for by name, with its context and its place.
struct WindowParameters
{
    WindowParameters(std::string windowName, Any data, Vec3 position)
        : m_windowName(std::move(windowName)), m_data(std::move(data)), m_position(position)
    {}

    std::string m_windowName;
    Any m_data;
    Vec3 m_position;
};
