#pragma once

#include "base/Object.h"

#include <string>

namespace AutoTests
{
/// A condition looked at when a script ends, reported in the finale of the test log.
class AbstractCheck : public Object
{
public:
    AbstractCheck(std::string successMessage, std::string failedMessage)
        : m_SuccessMessage(std::move(successMessage)), m_FailedMessage(std::move(failedMessage))
    {}

    /// Three lines of the finale: "<id> : <success or failure message>", the status, "---".
    void RunCheck(int scriptId);

protected:
    [[nodiscard]] virtual bool CheckCondition() = 0;
    [[nodiscard]] virtual std::string CreateStatusString() { return "No additional information"; }

private:
    std::string m_SuccessMessage;
    std::string m_FailedMessage;
};
} // namespace AutoTests
