#include "engine/render/Texture.h"

#include "base/Base64.h"
#include "engine/assets/Assets.h"
#include "support/EngineTest.h"

using TextureTest = EngineTest;

TEST_F(TextureTest, ReadsEveryKindOfWebpHeader)
{
    // Red, 5 x 3: without loss, with loss, and with loss and alpha.
    for (const char* file :
         {"UklGRhwAAABXRUJQVlA4TA8AAAAvBIAAEAcQ/Y/+BSKi/wEA",
          "UklGRjwAAABXRUJQVlA4IDAAAADQAQCdASoFAAMAAgA0JaACdLoB+AADsAD+8MQL/yC5YXXI1/8gP+QH/ID/+PIAAAA=",
          "UklGRmAAAABXRUJQVlA4WAoAAAAQAAAABAAAAgAAQUxQSAoAAAABB9C/iAhERP8DVlA4IDAAAADQAQCdASoFAAMAAgA0"
          "JaACdLoB+AADsAD+8MQL/yC5YXXI1/8gP+QH/ID/+PIAAAA="})
    {
        const Ptr<Texture> texture = Texture::FromFile(Base64::Decode(file));
        ASSERT_TRUE(texture) << file;
        EXPECT_EQ(texture->Size(), Vec2(5, 3));
        EXPECT_GT(texture->ReadPixels().Row(2)[4].r, 240);
    }
}

TEST_F(TextureTest, LoadsABakedPage)
{
    UsePackage();
    const Ptr<Texture> page = Assets::Load<Texture>("Sprites/Track_2x_0");
    ASSERT_TRUE(page);
    EXPECT_EQ(page->ReadPixels().Width(), page->Width());
}
