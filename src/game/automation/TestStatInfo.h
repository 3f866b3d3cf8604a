#pragma once

namespace AutoTests
{
class ITestStatInfo
{
public:
    virtual ~ITestStatInfo() = default;

    virtual void Reset() = 0;
};
} // namespace AutoTests

/// The statistics of a run. It gathers nothing yet; scripts reset it before their first step.
class TestStatInfo final : public AutoTests::ITestStatInfo
{
public:
    [[nodiscard]] static TestStatInfo& GetInstance();

    void Reset() override {}
};
