#pragma once

#include "base/Event.h"
#include "base/Log.h"
#include "engine/scene/Component.h"
#include "support/TestHost.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

/// A fresh engine under the test host. Any logged error or exception that the test has not claimed fails it.
class EngineTest : public testing::Test, public TestHost
{
public:
    /// Claims the errors logged so far that contain the text, if any, and tells how many there were: for a helper that
    /// causes them as a player would.
    std::size_t ClaimErrors(std::string_view text);

protected:
    EngineTest();
    ~EngineTest() override;

    /// Claims the errors logged so far that contain the text, and fails when there is none.
    void ExpectError(std::string_view text);
    /// Whether any line so far contains the text.
    [[nodiscard]] bool Logged(std::string_view text) const { return TimesLogged(text) > 0; }
    /// How many lines so far contain it.
    [[nodiscard]] int TimesLogged(std::string_view text) const;

private:
    class Listener;

    Ptr<Object> m_Listener;
    std::vector<std::string> m_Lines;
    std::vector<std::string> m_Errors;
};
