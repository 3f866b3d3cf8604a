/*
 * Bakes small source folders to disk and inspects the resulting package. The fixture creates a
 * temporary folder with one picture file, tests add further sources with `Write`, `Run` bakes
 * them, and `Entry` reads single files back out of the archives. Several tests run the bake more
 * than once to check what is kept, rewritten or left alone.
 */
#include "bake/Bake.h"
#include "bake/package/Files.h"
#include "bake/pictures/Image.h"
#include "bake/source/Node.h"

#include <gmock/gmock.h>
#include <webp/decode.h>
#include <zip.h>

namespace
{
class BakeTest : public testing::Test
{
protected:
    BakeTest()
    {
        // `mkdtemp` replaces the six X in place, so it needs a writable buffer rather than a
        // literal.
        std::string name = testing::TempDir() + "tarnwick-bake-test-XXXXXX";
        m_Folder = mkdtemp(name.data());
        create_directories(m_Folder / "assets");
        Write("pictures.yaml", R"(
{bundle: ab_dynamic_items, quality: hd, paths: [Textures/*]}
---
pictures:
  - {sprites: Sprites/S, name: box, size: [40, 40], anchor: [20, 30],
     draw: '<rect x="10" y="12" width="20" height="8" fill="red"/>'}
  - {texture: Textures/2x/Box, from: Sprites/S/box, fit: [16, 16], margin: 0})");
    }

    ~BakeTest() override { remove_all(m_Folder); }

    void Write(const std::string& name, std::string_view text) const { WriteFile(m_Folder / "assets" / name, text); }
    void Run() const { Bake(m_Folder / "assets", m_Folder / "package"); }
    Path Output(const std::string& name) const { return m_Folder / "package" / name; }

    std::string Entry(const std::string& archive, const std::string& name) const
    {
        // `zip_discard` closes the archive without writing to it. `file` is declared after `zip`
        // and so is closed before it.
        const std::unique_ptr<zip_t, void (*)(zip_t*)> zip(zip_open(Output(archive).c_str(), 0, nullptr), zip_discard);
        zip_stat_t stat;
        // An archive that cannot be opened and an entry that is absent both throw, so a damaged
        // package cannot pass for an empty result.
        if (!zip || zip_stat(zip.get(), name.c_str(), 0, &stat) != 0)
            throw std::runtime_error(archive + " lacks " + name);
        std::string bytes(stat.size, '\0');
        const std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> file(zip_fopen(zip.get(), name.c_str(), 0), zip_fclose);
        zip_fread(file.get(), bytes.data(), bytes.size());
        return bytes;
    }

    Path m_Folder;
};

Image DecodeWebp(const std::string& bytes)
{
    const auto* data = reinterpret_cast<const uint8_t*>(bytes.data());
    // If the header cannot be read, the image still has one pixel, `At(0, 0)` stays valid, and the
    // failed decoding is reported by the expectation.
    glm::ivec2 size(1);
    WebPGetInfo(data, bytes.size(), &size.x, &size.y);
    Image image(size);
    EXPECT_TRUE(WebPDecodeRGBAInto(data, bytes.size(), &image.At(0, 0).r, static_cast<size_t>(size.x * size.y * 4),
                                   size.x * 4));
    return image;
}

constexpr const char* kBundle = "AssetBundles/ab_dynamic_items";
} // namespace

TEST_F(BakeTest, PacksSpritesAndBundlesTextures)
{
    Run();
    const Json platforms = Json::parse(Entry("resources.pak", "sprites/s.asset"))["platforms"];
    // The rectangle spans x 10 to 30 and y 12 to 20, and the anchor is at (20, 30). With y
    // pointing up that gives left -10 and bottom 10; a border of 2 on each side makes it [-12, 8,
    // 24, 12].
    for (const Json& platform : platforms)
        EXPECT_EQ(platform["sprites"][0]["bounds"].dump(), "[-12,8,24,12]");
    const Json rect = platforms[0]["sprites"][0]["rect"];
    const Image page = DecodeWebp(Entry("resources.pak", "sprites/s_2x_0.webp"));
    // Two pixels in lies the first drawn pixel. One pixel in is border: fully transparent, yet
    // still red, so the colour continues beyond the edge.
    EXPECT_EQ(page.At(rect[0].get<int>() + 2, rect[1].get<int>() + 2), Pixel(255, 0, 0, 255));
    EXPECT_EQ(page.At(rect[0].get<int>() + 1, rect[1].get<int>() + 2), Pixel(255, 0, 0, 0));

    const std::string half = "assets/content/dynamic/downloadable/resourcesforassetbundles/textures/1x/box.webp";
    // The source names only the 2x texture of 16 by 16; the 1x one is made from it at half the
    // size.
    EXPECT_EQ(DecodeWebp(Entry(kBundle, half)).Size(), glm::ivec2(8));
    const Json meta = Json::parse(ReadFile(Output("AssetBundles/AssetBundlesMeta.abmeta")))["ab_dynamic_items"];
    EXPECT_EQ(meta["size"], file_size(Output(kBundle)));
    EXPECT_EQ(meta["quality"], "hd");
}

TEST_F(BakeTest, RewritesOnlyWhatChangedAndNothingAfterAMistake)
{
    Run();
    // The added template goes into resources.pak alone, so an unchanged time shows that the bundle
    // was not written again.
    const auto bundleTime = last_write_time(Output(kBundle));
    Write("a.yaml", "template: A");
    Run();
    EXPECT_EQ(Entry("resources.pak", "a.template"), R"({"name":"A"})");
    EXPECT_EQ(last_write_time(Output(kBundle)), bundleTime);

    Write("a.yaml", "template: B\n---\npictures: [{texture: Textures/Bad, size: [4, 4], draw: '<rect'}]");
    EXPECT_THAT([&] { Run(); }, testing::ThrowsMessage<SourceError>(testing::HasSubstr("a.yaml:3: the SVG")));
    // The source now says B, but its second document is broken. Finding A shows that the failed
    // run did not replace even the valid part.
    EXPECT_EQ(Entry("resources.pak", "a.template"), R"({"name":"A"})");
}

TEST_F(BakeTest, RepairsADamagedPackage)
{
    Run();
    // The sources stay the same between the two runs, so the second must notice the state of the
    // output itself.
    WriteFile(Output("resources.pak"), "damaged");
    Run();
    EXPECT_NO_THROW(Entry("resources.pak", "sprites/s.asset"));
}

TEST_F(BakeTest, MeasuresWhatOfASpriteHidesWhatLiesBeneathInBands)
{
    // An opaque step, and a faint strip at its right that hides nothing.
    Write("step.yaml", R"(
pictures:
  - {sprites: Sprites/T, name: step, size: [40, 40], anchor: [20, 40], solid: 2,
     draw: '<rect width="10" height="20"/><rect y="20" width="30" height="20"/>
            <rect x="30" width="10" height="40" fill-opacity="0.3"/>'})");
    Run();
    const Json platforms = Json::parse(Entry("resources.pak", "sprites/t.asset"))["platforms"];
    for (const Json& platform : platforms)
    {
        // The drawing fills its canvas, so the bounds are the whole canvas seen from the anchor:
        // left 0 - 20, bottom 40 - 40.
        EXPECT_EQ(platform["sprites"][0]["bounds"].dump(), "[-20,0,40,40]");
        // Each band is left, bottom, width, height. The upper 20 rows are opaque for 10 pixels and
        // the lower 20 for 30; the strip at opacity 0.3 adds to neither.
        EXPECT_EQ(platform["sprites"][0]["solid"].dump(), "[[-20,20,10,20],[-20,0,30,20]]");
    }
    // Others measure nothing.
    EXPECT_FALSE(
        Json::parse(Entry("resources.pak", "sprites/s.asset"))["platforms"][0]["sprites"][0].contains("solid"));
}

TEST_F(BakeTest, WritesALargePageInBandsOfRows)
{
    // A red bar across the edge of the second and third bands, on a page of more than a million pixels.
    Write("large.yaml", R"(
pictures:
  - {sprites: Sprites/L, name: large, size: [1200, 1000], anchor: [0, 0],
     draw: '<rect width="1200" height="1000" fill="blue"/><rect y="250" width="1200" height="12" fill="red"/>'})");
    Run();
    const std::string bytes = Entry("resources.pak", "sprites/l_2x_0.bands");
    ASSERT_TRUE(bytes.starts_with("WEBPBAND"));
    std::vector<Image> bands;
    // After the 8-byte mark the WebP files follow one another. Each is a RIFF file with its length
    // at byte 4, which leaves out the 8 header bytes and the padding byte after an odd length.
    for (std::string_view rest = std::string_view(bytes).substr(8); !rest.empty();)
    {
        ASSERT_GE(rest.size(), 8U);
        uint32_t length = 0;
        std::memcpy(&length, rest.data() + 4, 4);
        bands.push_back(DecodeWebp(std::string(rest.substr(0, 8 + length + length % 2))));
        // The minimum keeps the step inside the remaining bytes if the stored length is too large
        // or the padding is missing.
        rest.remove_prefix(std::min<size_t>(rest.size(), 8 + length + length % 2));
    }
    ASSERT_EQ(bands.size(), 8U);
    for (size_t i = 0; i < bands.size(); ++i)
    {
        EXPECT_EQ(bands[i].Size().x, bands[0].Size().x);
        // The page is 1000 rows plus a border of 2 above and below. Seven bands of 128 make 896,
        // which leaves 108 for the last.
        EXPECT_EQ(bands[i].Size().y, i + 1 < bands.size() ? 128 : 1004 - 7 * 128) << i;
    }
    const int left = bands[0].Size().x / 2;
    // The border moves the bar to rows 252 to 263. Row 127 of the second band is page row 255 and
    // row 0 of the third is 256, both red; row 20 of the third is 276, below the bar.
    EXPECT_EQ(bands[1].At(left, 127), Pixel(255, 0, 0, 255));
    EXPECT_EQ(bands[2].At(left, 0), Pixel(255, 0, 0, 255));
    EXPECT_EQ(bands[2].At(left, 20), Pixel(0, 0, 255, 255));
    // Its half is a page of a single file.
    EXPECT_EQ(DecodeWebp(Entry("resources.pak", "sprites/l_1x_0.webp")).Size().y, 504);
}
