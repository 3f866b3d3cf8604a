#pragma once

#include "support/GameTest.h"

/// A running level for a fuzzer. Bad input is meant to log errors, so nobody listens to the log.
class FuzzedLevel final : public GameTest
{
public:
    /// Started on first use and never taken down, since the fuzzer ends the process when it likes.
    static FuzzedLevel& Instance()
    {
        static FuzzedLevel* const level = new FuzzedLevel;
        return *level;
    }

    /// Frees what one input has left behind.
    void EndInput()
    {
        Frames();
        m_Platform.android.calls.clear();
    }

private:
    FuzzedLevel()
    {
        Log::Written().Clear();
        StartLevel();
    }

    void TestBody() override {}
};
