/*
 * Casts rays towards greater z and checks which boxes they meet. The hits' names are joined in the
 * order returned, so one string shows both which and in what order. Objects are then switched off
 * or scaled to see that the answer follows.
 */
#include "engine/picking/Picking.h"

#include "engine/picking/BoxCollider.h"
#include "engine/render/Camera.h"
#include "support/EngineTest.h"

namespace
{
using PickingTest = EngineTest;

std::string Hits(Vec3 origin, const RayFilter& filter = {})
{
    std::string names;
    for (const RaycastHit& hit : Picking::RaycastAll(origin, filter))
        names += hit.object->Name();
    return names;
}

TEST_F(PickingTest, NearestComesFirstAndHiddenBoxesDoNotCount)
{
    const auto root = Place(R"({"children": [
        {"name": "A", "position": [0, 0, 5], "components": [{"type": "BoxCollider", "size": [10, 10, 0]}]},
        {"name": "B", "position": [0, 0, 5], "components": [{"type": "BoxCollider", "size": [10, 10, 0]}]},
        {"name": "C", "position": [0, 0, 9], "layer": "ListView", "components": [{"type": "BoxCollider", "size": [4, 4, 10]}]}]})");
    // C's front is at 9 - 5 = 4, before the others at 5; of those two, the later B comes first.
    EXPECT_EQ(Hits({0, 0, 0}), "CBA");
    EXPECT_EQ(Hits({3, 0, 0}), "BA");
    // A and B lie behind this start, and C, from 4 to 14, surrounds it, which is no hit.
    EXPECT_EQ(Hits({0, 0, 6}), "");
    EXPECT_EQ(Hits({0, 0, 0}, {.layers = ~Layers::Mask("ListView")}), "BA");
    EXPECT_EQ(Hits({0, 0, 0}, {.maxDistance = 4.5f}), "C");

    // Switching A off and on must not list it twice: the last check expects a single "A".
    for (int round = 0; round < 10; ++round)
    {
        root->Child(0).SetActive(false);
        root->Child(0).SetActive(true);
    }
    root->Child(1).SetActive(false);
    root->Child(2).GetComponent<BoxCollider>()->SetEnabled(false);
    EXPECT_EQ(Hits({0, 0, 0}), "A");
}

TEST_F(PickingTest, ABoxTurnsMirrorsAndShrinksWithItsObject)
{
    const auto box = Place(R"({"name": "A", "position": [600000, 0, 0], "rotation": 90, "scale": [-2, 1, 0],
        "components": [{"type": "BoxCollider", "center": [10, 0, 0], "size": [10, 2, 0]}]})");
    // Local x from 5 to 15 becomes -10 to -30 when scaled by -2, and the quarter turn lays that
    // along y, leaving the box 1 wide on either side in x.
    EXPECT_EQ(Hits({600000, -29, -1}), "A");
    EXPECT_EQ(Hits({600000, 20, -1}), "");
    EXPECT_EQ(Hits({600002, -20, -1}), "");

    const auto camera = Place(R"({"position": [600300, 100, -50], "components": [{"type": "Camera"}]})");
    EXPECT_EQ(Picking::Raycast(*camera->GetComponent<Camera>(), Spot(box).point).value().object, box);

    box->SetLocalScale({0, 0, 1});
    EXPECT_EQ(Hits({600000, 0, -1}), "");
    box->SetActive(false);
    EXPECT_ANY_THROW(Tap(box));
}
} // namespace
