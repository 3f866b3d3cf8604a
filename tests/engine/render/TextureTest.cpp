#include "engine/render/Texture.h"

#include "base/Base64.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/Assets.h"
#include "engine/render/GraphicsDevice.h"
#include "support/EngineTest.h"

using TextureTest = EngineTest;

TEST_F(TextureTest, ReadsEveryKindOfWebpHeaderAndDecodesItOrReportsItDamaged)
{
    // Red, 5 x 3: without loss, with loss, and with loss and alpha.
    for (const char* file :
         {"UklGRhwAAABXRUJQVlA4TA8AAAAvBIAAEAcQ/Y/+BSKi/wEA",
          "UklGRjwAAABXRUJQVlA4IDAAAADQAQCdASoFAAMAAgA0JaACdLoB+AADsAD+8MQL/yC5YXXI1/8gP+QH/ID/+PIAAAA=",
          "UklGRmAAAABXRUJQVlA4WAoAAAAQAAAABAAAAgAAQUxQSAoAAAABB9C/iAhERP8DVlA4IDAAAADQAQCdASoFAAMAAgA0"
          "JaACdLoB+AADsAD+8MQL/yC5YXXI1/8gP+QH/ID/+PIAAAA="})
    {
        const std::string bytes = Base64::Decode(file);
        const Ptr<Texture> texture = Texture::FromFile(bytes);
        ASSERT_TRUE(texture) << file;
        EXPECT_EQ(texture->Size(), Vec2(5, 3));
        const Image pixels = texture->ReadPixels();
        EXPECT_GT(pixels.Row(2)[4].r, 240);
        EXPECT_LT(pixels.Row(2)[4].g, 15);

        // The header whole, the picture cut short.
        const Ptr<Texture> cut = Texture::FromFile(bytes.substr(0, bytes.size() - 6));
        ASSERT_TRUE(cut);
        EXPECT_EQ(cut->ReadPixels().At(4, 2).a, 0) << file;
        ExpectError("is damaged");
    }
}

TEST_F(TextureTest, LoadsABakedPage)
{
    UsePackage();
    const Ptr<Texture> page = Assets::Load<Texture>("Sprites/Track_2x_0");
    ASSERT_TRUE(page);
    EXPECT_EQ(page->ReadPixels().Width(), page->Width());
}

TEST_F(TextureTest, DecodesAFileAgainAfterLettingGoOfItsBytes)
{
    Image picture(3, 2);
    picture.At(2, 1) = {10, 200, 30, 255};
    // Decoded ahead, on another thread, the first read takes that picture.
    for (const bool ahead : {false, true})
    {
        const Ptr<AssetBundle> bundle = AssetBundle::Open(Archive::FromFiles({{"dot.png", picture.EncodePng()}}));
        const Ptr<Texture> texture = bundle->LoadAsset("dot.png").As<Texture>();
        ASSERT_TRUE(texture);
        if (ahead)
            texture->DecodeAhead();

        // Each read stands for a new device's copy: the second and the one after the bundle has closed read the file
        // again.
        for (const bool closed : {false, false, true})
        {
            if (closed)
                bundle->Unload();
            const Image read = texture->ReadPixels();
            ASSERT_EQ(read.Width(), 3) << ahead;
            EXPECT_EQ(read.At(2, 1).g, 200);
            EXPECT_EQ(read.At(0, 0).a, 0);
        }
    }
}

TEST_F(TextureTest, HalfTheSizeEachPixelIsTheMeanOfFourWeighedByTheirAlpha)
{
    Image picture(5, 2, Color32(0, 0, 0, 0));
    picture.At(0, 0) = picture.At(1, 1) = {200, 100, 0, 255};
    picture.At(1, 0) = picture.At(0, 1) = {100, 50, 40, 255};
    // A clear pixel takes no part in the colour, only in the alpha.
    picture.At(2, 0) = {60, 60, 60, 255};
    picture.At(4, 0) = {255, 255, 255, 255};
    const Image half = picture.Halved();
    ASSERT_EQ(half.Width(), 2);
    ASSERT_EQ(half.Height(), 1);
    EXPECT_EQ(half.At(0, 0), Color32(150, 75, 20, 255));
    EXPECT_EQ(half.At(1, 0), Color32(60, 60, 60, 64));
    EXPECT_EQ(Image(1, 1).Halved().Width(), 1);

    // A texture of half the size reads the same file, also after a decode begun for the full one.
    for (const bool ahead : {false, true})
    {
        const Ptr<Texture> full = Texture::FromFile(picture.EncodePng());
        if (ahead)
            full->DecodeAhead();
        const Ptr<Texture> halved = full->HalfSize();
        ASSERT_TRUE(halved);
        EXPECT_EQ(halved->Size(), Vec2(2, 1));
        EXPECT_EQ(halved->ReadPixels().At(0, 0), Color32(150, 75, 20, 255));
        EXPECT_EQ(full->ReadPixels().At(4, 0), Color32(255, 255, 255, 255));
    }
    EXPECT_FALSE(Make<Texture>(picture)->HalfSize());
}

TEST_F(TextureTest, APictureDecodedAheadIsCheckedAsAnyOther)
{
    // A header that promises more than the file holds.
    std::string damaged = Image(4, 4, Color32(1, 2, 3, 255)).EncodePng();
    damaged.resize(damaged.size() / 2);
    const Ptr<Texture> texture = Texture::FromFile(damaged);
    ASSERT_TRUE(texture);
    texture->DecodeAhead();
    EXPECT_EQ(texture->ReadPixels().Width(), 4);
    ExpectError("damaged");
    // So is one that the device prepares ahead.
    Graphics::Install(&Graphics::Device(), &Graphics::Codec(), Graphics::Output::Device);
    const Ptr<Texture> prepared = Texture::FromFile(damaged);
    prepared->PrepareAhead();
    Graphics::Install(&Graphics::Device(), &Graphics::Codec(), Graphics::Output::None);
    EXPECT_TRUE(prepared->TakePrepared());
    ExpectError("damaged");
    // One made from pixels has nothing to decode.
    Texture pixels(Image(2, 2, Color32(9, 9, 9, 255)));
    pixels.DecodeAhead();
    EXPECT_EQ(pixels.ReadPixels().At(1, 1), Color32(9, 9, 9, 255));
}

TEST_F(TextureTest, OneChannelReadsAsWhiteWithItsCoverageAndClipsWhatFallsOutside)
{
    Texture texture(ImageSize{4, 3});
    // Two by two, overhanging the right edge by one column.
    texture.SetCoverage(3, 1, 2, std::vector<std::uint8_t>{10, 20, 30, 40});
    const Image read = texture.ReadPixels();
    EXPECT_EQ(read.At(3, 1), Color32(255, 255, 255, 10));
    EXPECT_EQ(read.At(3, 2), Color32(255, 255, 255, 30));
    EXPECT_EQ(read.At(0, 0), Color32(255, 255, 255, 0));
    EXPECT_EQ(texture.OnDevice().firstStaleRow, 1);
    EXPECT_EQ(texture.OnDevice().endStaleRow, 3);
    EXPECT_THROW(Texture(Image(2, 2)).SetCoverage(0, 0, 1, std::vector<std::uint8_t>{1}), std::logic_error);
}
