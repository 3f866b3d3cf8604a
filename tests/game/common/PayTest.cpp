/*
 * Checks the arithmetic of Pay on plain values, without starting a game. The braces list silver,
 * gold, items, experience and city reputations in that order.
 */
#include "game/common/Pay.h"

#include "base/Json.h"

#include <gtest/gtest.h>

TEST(PayTest, AddMergesItemsByIdAndReputationsByCity)
{
    // Item 5 comes to 2 + 3 - 1 = 4, counting the repeat within the first pay. Reputations are
    // matched by city alone: 5 + 3 = 8 under the first resource.
    const Pay sum =
        Pay::Add({1, 2, {{5, 2}, {6, 1}, {5, 3}}, 3, {{10, 99, 5}}}, {10, 20, {{5, -1}}, 30, {{10, 76, 3}}});
    EXPECT_EQ(sum, (Pay{11, 22, {{5, 4}, {6, 1}}, 33, {{10, 99, 8}}}));
}

TEST(PayTest, SubstractStopsAtZeroAndDropsReputations)
{
    const Pay from{10, 0, {{5, 3}, {6, 2}, {7, 0}, {8, 1}}, 4, {{10, 99, 5}}};
    // Items that reach 0 vanish, as does one that was 0 before. Taking away -4 adds nothing to
    // item 8, and item 9 creates no debt.
    EXPECT_EQ(Pay::Substract(from, {15, 5, {{5, 1}, {6, 2}, {8, -4}, {9, 9}}, 1}), (Pay{0, 0, {{5, 2}, {8, 1}}, 3}));
}

TEST(PayTest, MultiplyRoundsSinglePrecisionProductsUp)
{
    // In single precision 1.2 lies slightly above 1.2, so 100 becomes 121. Rounding up takes -3.6
    // to -3. The second factor is for reputations: 2.5 becomes 3.
    EXPECT_EQ(Pay::Multiply({100, -3, {{5, 0}}, 1, {{10, 99, 5}}}, 1.2f, 0.5f),
              (Pay{121, -3, {{5, 0}}, 2, {{10, 99, 3}}}));
}

TEST(PayTest, ReputationsAndEmptyAmountsDoNotCount)
{
    const Pay pay{0, -1, {{5, 0}}, 0, {{10, 99, 5}}};
    EXPECT_TRUE(pay.IsEmpty());
    EXPECT_EQ(pay.Clone(), (Pay{0, -1}));
    EXPECT_FALSE((Pay{.m_Experience = 1}).IsEmpty());
    EXPECT_FALSE((Pay{.m_Items = {{5, 1}}}).IsEmpty());
}

TEST(PayTest, SavedRecordKeepsItsKeysAndSurvivesDamage)
{
    EXPECT_EQ(Json::Write(Pay::Empty().Store()), R"({"silver":0,"gold":0,"exp":0})");
    const Pay pay{1, 2, {{5, 0}}, 3, {{10, 76, 4}}};
    EXPECT_EQ(Json::Write(pay.Store()),
              R"({"silver":1,"gold":2,"exp":3,"items":[{"item_id":5,"amount":0}],)"
              R"("city_reputations":[{"city_item_id":10,"resource_item_id":76,"amount":4}]})");
    Pay restored;
    restored.Restore(pay.Store());
    EXPECT_EQ(restored, pay);

    // The object is still full from the step before, so this also shows that missing keys reset
    // old values.
    restored.Restore(Json::Parse(R"({"items":[7,{"item_id":5}],"city_reputations":[{"amount":2}]})").AsDictionary());
    EXPECT_EQ(restored, (Pay{0, 0, {{5, 0}}, 0, {{0, 0, 2}}}));
}
