/*
 * Checks a lazy sequence written as a coroutine, which can yield single elements or a whole inner
 * sequence. The helpers write to one shared log as elements are made and taken, so the order of
 * the entries shows that the body runs on only when the next element is asked for.
 */
#include "base/Generator.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace
{
// The log is held by reference, so it must outlive the sequence.
Generator<int> Count(int from, int to, std::vector<std::string>& log)
{
    for (int number = from; number <= to; ++number)
    {
        log.push_back("make " + std::to_string(number));
        co_yield number;
    }
}

Generator<int> Nested(std::vector<std::string>& log)
{
    co_yield 1;
    co_yield Count(2, 3, log);
    // 9 to 8 is empty: Next must go straight on to 4 instead of reporting an end.
    co_yield Count(9, 8, log);
    log.push_back("on");
    co_yield 4;
}

std::vector<int> Drain(Generator<int>& sequence, std::vector<std::string>& log)
{
    std::vector<int> taken;
    while (const std::optional<int> number = sequence.Next())
    {
        log.push_back("take " + std::to_string(*number));
        taken.push_back(*number);
    }
    return taken;
}
} // namespace

TEST(GeneratorTest, AYieldedSequenceHandsOutItsElementsOneByOneBeforeTheBodyGoesOn)
{
    std::vector<std::string> log;
    Generator<int> sequence = Nested(log);
    EXPECT_EQ(Drain(sequence, log), (std::vector{1, 2, 3, 4}));
    // Each element is made only as it is asked for, and an empty sequence passes unseen.
    EXPECT_EQ(log, (std::vector<std::string>{"take 1", "make 2", "take 2", "make 3", "take 3", "on", "take 4"}));
    EXPECT_FALSE(sequence.Next());
}

TEST(GeneratorTest, WhatAYieldedSequenceThrowsReachesTheOneWhoAsked)
{
    const auto failing = []() -> Generator<int> {
        co_yield 1;
        throw std::runtime_error("no more");
    };
    // The inner sequence is a by-value parameter, so it lives in the coroutine's own frame after
    // the call returns.
    const auto outer = [](Generator<int> inner) -> Generator<int> { co_yield std::move(inner); };
    Generator<int> sequence = outer(failing());
    EXPECT_EQ(sequence.Next(), 1);
    EXPECT_THROW((void)sequence.Next(), std::runtime_error);
}
