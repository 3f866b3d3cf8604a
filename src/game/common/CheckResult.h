#pragma once

#include "base/Event.h"

#include <string>

/// The answer of a route check: success, or a message with an optional button that removes the cause.
struct CheckResult
{
    [[nodiscard]] static CheckResult DefaultSuccess() { return {.m_Success = true}; }
    [[nodiscard]] static CheckResult DefaultFail();

    explicit operator bool() const { return m_Success; }

    bool m_Success = false;
    std::string m_Message;
    std::string m_FixActionMessage;
    Action m_FixAction;
};
