/*
 * Loads three assets from an archive in memory, keeps references that turn false once their object
 * is gone, and releases by object and then by null.
 */
#include "engine/assets/AssetBundle.h"

#include "engine/render/Texture.h"
#include "support/EngineTest.h"

using AssetBundleTest = EngineTest;

TEST_F(AssetBundleTest, LetsGoOfOneFileAssetOrOfAllAndHoldsOneLoadedAgain)
{
    const std::string picture = Image(2, 2).EncodePng();
    const Ptr<AssetBundle> bundle =
        AssetBundle::Open(Archive::FromFiles({{"a.png", picture}, {"b.png", picture}, {"c.png", picture}}));
    Ref<Object> a = bundle->LoadAsset("a.png");
    const Ref<Object> b = bundle->LoadAsset("b.png");
    const Ref<Object> c = bundle->LoadAsset("c.png");
    ASSERT_TRUE(a && b && c);

    bundle->Release(a.Get());
    // The object is released twice before a frame runs, and b and c must stay although their files
    // hold the same bytes.
    bundle->Release(a.Get());
    Frames();
    EXPECT_FALSE(a);
    EXPECT_TRUE(b && c);

    // A new copy, which the bundle holds until it lets go of everything.
    a = bundle->LoadAsset("a.png");
    Frames();
    ASSERT_TRUE(a);
    bundle->Release(nullptr);
    Frames();
    EXPECT_FALSE(a || b || c);
    bundle->Unload();
}
