/*
 * Checks small engine helpers one by one, each test building its own data: arranging children,
 * shortening text, weighted drawing, pooling, sequences and alignment to even coordinates.
 */
#include "game/core/components/SceneComponents.h"
#include "game/core/util/ComponentPool.h"
#include "game/core/util/Extensions.h"
#include "game/core/util/Sequences.h"
#include "game/core/util/WeightRandom.h"
#include "support/EngineTest.h"

using testing::ElementsAre;
using Utilities = EngineTest;

TEST_F(Utilities, ChildrenAreArrangedByNameAndHiddenOnesStayPut)
{
    const auto row =
        Place(R"({"children": [{"name": "b"}, {"name": "a"}, {"name": "A0", "active": false}, {"name": "C"}]})");
    // Sorted without regard to case, a, b and C get -10, 0 and 10, centred on zero; the hidden A0
    // takes no place among them.
    Extensions::ArrangeChildren(*row, {10, 0, 0}, true);
    EXPECT_THAT(Mapped(row->Children(), [](const auto& child) { return child->LocalPosition().x; }),
                ElementsAre(0, -10, 0, 10));

    // With two columns the third visible child starts the second row.
    Extensions::ArrangeChildren(*row, 2, {10, 0, 0}, {0, -5, 0}, false);
    EXPECT_EQ(row->FindChild("C")->LocalPosition(), Vec3(0, -5, 0));
}

TEST_F(Utilities, ShortenNeverCutsInsideACharacter)
{
    // Lengths count characters, not bytes: three two-byte letters and three dots make 6.
    EXPECT_EQ(Extensions::Shorten("Паровозное", 6), "Пар...");
    EXPECT_EQ(Extensions::Shorten("Coal", 4), "Coal");
    EXPECT_EQ(Extensions::Shorten("Titanium", 3), "...");
}

TEST_F(Utilities, AWeightOfZeroIsNeverDrawn)
{
    const WeightRandom random{WeightDistribution(std::vector<float>{1, 0, 3})};
    std::array<int, 3> thirds{};
    // The minimum keeps a draw of exactly 1 inside the last bucket.
    for (int draw = 0; draw < 4000; ++draw)
        ++thirds.at(std::min(static_cast<int>(random.NextFloat() * 3), 2));
    EXPECT_EQ(thirds[1], 0);
    EXPECT_NEAR(thirds[2], 3000, 120);
}

TEST_F(Utilities, APoolReusesItsCopiesAndPassesOverDeadOnes)
{
    const auto original = SceneObject::Create()->AddComponent<RoutineHost>();
    const auto pool = Make<ComponentPool<RoutineHost>>(original, 1);
    const auto first = pool->Pull(), second = pool->Pull();
    pool->Push(first);
    pool->Push(second);
    // The copy pushed last is destroyed, and the next Pull has to skip it and give the first.
    second->DestroyObject();
    Frames();

    EXPECT_EQ(pool->Pull(), first);
    EXPECT_TRUE(first->IsActiveInHierarchy());
}

TEST_F(Utilities, SequencesKeepTheirEdges)
{
    std::vector<int> numbers{4, 3, 1, 2};
    // Even numbers come first because 0 - 1 is negative; ties go to the second comparer.
    QuickSortExtension::QuickSort(numbers,
                                  {[](int a, int b) { return a % 2 - b % 2; }, [](int a, int b) { return a - b; }});
    EXPECT_THAT(numbers, ElementsAre(2, 4, 1, 3));
    // The first element that fails the test is still taken: 2, 4 and 1.
    EXPECT_EQ(SequenceUtility::TakeUntil(numbers, [](int number) { return number % 2 == 0; }).size(), 3u);
    EXPECT_EQ(SequenceUtility::TakeUntil(numbers, [](int) { return true; }).size(), 4u);

    DoubleStack<int> stack;
    stack.Push(1);
    stack.PushBack(2);
    EXPECT_EQ(stack.Pop(), 1);
    EXPECT_EQ(stack.Pop(), 2);
    EXPECT_THROW(stack.Pop(), std::out_of_range);
}

TEST_F(Utilities, AnAlignedObjectMovesToTheEvenCoordinateAwayFromZero)
{
    // The even number is not always the nearest: -0.5 becomes -2, although 0 is closer.
    const std::pair<float, float> cases[] = {{3.7f, 4}, {2.2f, 2}, {-0.5f, -2}, {-2.5f, -4}, {6, 6}};
    for (const auto [from, to] : cases)
    {
        const auto object = Place(fmt::format(
            R"({{"position": [{0}, {0}, 7.5], "components": [{{"type": "AlignPosition", "m_AlignPosX": true}}]}})",
            from));
        Frames();
        EXPECT_EQ(object->Position(), Vec3(to, from, 7.5f)) << from;
    }
}
