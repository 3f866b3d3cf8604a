/*
 * Checks the static arithmetic behind the coffee graph without opening a window: an amount becomes
 * a slider position, and either of the two becomes the index of the last reward reached, or -1 for
 * none.
 */
#include "game/windows/locations/results/UICoffeeLocationGraph.h"

#include <gtest/gtest.h>

TEST(CoffeeLocationGraph, EachSectionOfTheSliderRunsFromOneThresholdToTheNext)
{
    std::vector<LocationLevelReward> rewards;
    for (const int threshold : {100, 250, 600})
        rewards.push_back({.m_RequiredPlayerValue = threshold});
    struct Case
    {
        int value;
        float slider;
        int granted;
    };
    // Three thresholds split the slider into equal thirds, however far apart they lie. 425 is
    // halfway from 250 to 600, so it gives 2/3 plus half of 1/3, which is 5/6, and the reward
    // reached is still index 1.
    for (const auto [value, slider, granted] : {Case{0, 0, -1},
                                                {50, 1 / 6.f, -1},
                                                {100, 1 / 3.f, 0},
                                                {250, 2 / 3.f, 1},
                                                {425, 5 / 6.f, 1},
                                                {600, 1, 2},
                                                {900, 1, 2}})
    {
        EXPECT_FLOAT_EQ(UICoffeeLocationGraph::GetRewardSliderProgress(rewards, value), slider) << value;
        // The type of the argument decides its meaning: a float is a slider position, an int an
        // amount. An int 1 would be one bean, not a full slider.
        EXPECT_EQ(UICoffeeLocationGraph::GetGrantedRewardIndex(rewards, slider), granted) << value;
        EXPECT_EQ(UICoffeeLocationGraph::GetGrantedRewardIndex(rewards, value), granted) << value;
    }
    // Without rewards the slider is full and reaches none.
    EXPECT_EQ(UICoffeeLocationGraph::GetRewardSliderProgress({}, 10), 1);
    EXPECT_EQ(UICoffeeLocationGraph::GetGrantedRewardIndex({}, 1.f), -1);
}
