/*
 * Records what the engine logs during a test and fails the test for errors left over at its end.
 * Claiming an error removes it from the list of errors but not from the lines, so it can still be
 * counted afterwards.
 */
#include "support/EngineTest.h"

#include "engine/Lifecycle.h"

#include <algorithm>
#include <cstdlib>

namespace
{
// The predicate keeps the view, not a copy, so the text must outlive it.
auto Containing(std::string_view text)
{
    return [text](const std::string& line) { return line.find(text) != std::string::npos; };
}
} // namespace

class EngineTest::Listener final : public Object
{};

EngineTest::EngineTest() : m_Listener(Make<Listener>())
{
    Log::SetEchoToStandardError(std::getenv("TARNWICK_TEST_LOG") != nullptr);
    Log::Written().Add(m_Listener.Get(), [this](const LogEntry& entry) {
        m_Lines.push_back(entry.message);
        if (entry.type != LogType::Info && entry.type != LogType::Warning)
            m_Errors.push_back(entry.stack.empty() ? entry.message : entry.message + " (in " + entry.stack + ")");
    });
}

EngineTest::~EngineTest()
{
    // The engine is torn down while the listener is still attached, so errors logged on the way
    // out count too.
    Lifecycle::Abandon();
    Log::Written().RemoveAll(m_Listener.Get());
    EXPECT_THAT(m_Errors, testing::IsEmpty()) << "The game logged errors that the test did not expect";
}

void EngineTest::ExpectError(std::string_view text)
{
    EXPECT_GT(ClaimErrors(text), 0u) << "No error was logged that contains: " << text;
}

std::size_t EngineTest::ClaimErrors(std::string_view text)
{
    return std::erase_if(m_Errors, Containing(text));
}

int EngineTest::TimesLogged(std::string_view text) const
{
    return static_cast<int>(std::ranges::count_if(m_Lines, Containing(text)));
}
