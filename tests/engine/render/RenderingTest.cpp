#include "engine/render/Rendering.h"
#include "base/Files.h"
#include "base/Random.h"
#include "engine/Lifecycle.h"
#include "engine/assets/Archive.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/Assets.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawListBuilder.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/render/TexturePages.h"
#include "support/EngineTest.h"

#include <chrono>
#include <filesystem>
#include <thread>

using namespace Colors;

namespace
{
MATCHER_P(Looks, color, "")
{
    const Color32 wanted = color;
    *result_listener << fmt::format("is {} {} {} {}", arg.r, arg.g, arg.b, arg.a);
    return std::max({std::abs(arg.r - wanted.r), std::abs(arg.g - wanted.g), std::abs(arg.b - wanted.b),
                     std::abs(arg.a - wanted.a)}) <= 4;
}

class ClippedQuad final : public MeshRenderer
{
public:
    ClipArea clip;

private:
    void Submit(RenderQueue& queue) override { queue.Add(GetMesh(), *GetMaterial(), {.clip = clip}); }
};

class ViewLog final : public Component, public IViewListener
{
public:
    std::string text;

private:
    void WhenEnteredView() override { text += "in "; }
    void WhenLeftView() override { text += "out "; }
};

/// A quad that notes when it comes near the view.
class NearingQuad final : public MeshRenderer
{
public:
    int nearings = 0;
    float pixelsPerUnit = 0;

private:
    void WhenNearView(float perUnit) override
    {
        ++nearings;
        pixelsPerUnit = perUnit;
    }
};

/// The frames reach the tests' device, or stop at the draw list, for as long as it lives.
class FramesOut
{
public:
    explicit FramesOut(Graphics::Output output) { Graphics::Install(&Graphics::Device(), &Graphics::Codec(), output); }
    FramesOut(const FramesOut&) = delete;
    FramesOut& operator=(const FramesOut&) = delete;
    ~FramesOut() { Graphics::Install(&Graphics::Device(), &Graphics::Codec(), Graphics::Output::None); }
};

/// Shows blue wherever its mask is opaque.
class BlueOverlay final : public Component, public IPostProcess
{
    void WhenRendered(RenderTexture& source, RenderTexture* destination) override
    {
        Image mask(100, 1);
        mask.Paste(50, 0, Image(50, 1, kWhite));
        const TemporaryTarget blurred(50, 50);
        Rendering::Blit(*Make<Texture>(Image(8, 8, kBlue)), blurred.Get(),
                        Make<Material>(Shader::TiltShiftDownSize).Get());
        const auto mix = Make<Material>(Shader::TiltShiftUpSize);
        mix->SetTexture("_BlurTex", blurred.Get());
        mix->SetTexture("_AlphaTex", Make<Texture>(mask));
        Rendering::Blit(source, destination, mix.Get());
    }
};

/// A screen of 100 x 100 pixels, a unit each, with the origin at its bottom left.
class RenderingTest : public EngineTest
{
protected:
    RenderingTest()
    {
        SetScreenSize(100, 100);
        m_Camera = AddCamera({50, 50, -100});
    }

    static Ref<Camera> AddCamera(Vec3 position)
    {
        const Ref<Camera> camera = SceneObject::Create()->AddComponent<Camera>();
        camera->GetSceneObject().SetPosition(position);
        camera->SetOrthographicSize(50);
        return camera;
    }

    static Ptr<Material> Paint(Color color)
    {
        return Make<Material>(Shader::Transparent, Make<Texture>(Image(1, 1, color)));
    }

    template <class T = MeshRenderer>
    static Ref<T> AddQuad(Rect area, Ptr<Material> material, float z = 0)
    {
        const Ref<T> quad = SceneObject::Create()->AddComponent<T>();
        quad->GetSceneObject().SetPosition({0, 0, z});
        quad->GetMesh().AddQuad(area);
        quad->SetMaterial(material);
        return quad;
    }

    static Color32 Pixel(int x, int y) { return Capture().At(x, 99 - y); }

    static constexpr Rect kAll{0, 0, 100, 100};
    Ref<Camera> m_Camera;
};

TEST_F(RenderingTest, OrdersByCameraThenSortingLayerThenDepthThenAge)
{
    AddQuad(kAll, Paint(kRed), -1);
    AddQuad(kAll, Paint(kGreen), 1);
    AddQuad(kAll, Paint(kGreen), -101);
    EXPECT_THAT(Pixel(5, 5), Looks(kRed));

    AddQuad(kAll, Paint(kBlue), -1);
    EXPECT_THAT(Pixel(5, 5), Looks(kBlue));

    AddQuad(kAll, Paint(kWhite), 50)->SetSortingLayer(SortingLayer::CityBorder);
    EXPECT_THAT(Pixel(5, 5), Looks(kWhite));

    AddQuad(kAll, Paint(kYellow), 60)->GetSceneObject().SetLayer(Layers::Index("ListView"));
    Place(R"({"position": [50, 50, -100], "components": [{"type": "Camera", "depth": 1, "layers": ["ListView"]}]})");
    EXPECT_THAT(Pixel(50, 50), Looks(kYellow));
}

TEST_F(RenderingTest, MergingCallsNeverChangesThePicture)
{
    const std::vector colors{kRed, kGreen, kBlue};
    const std::vector materials{Paint(kRed), Paint(kGreen), Paint(kBlue)};
    Image expected(100, 100, kBlack);
    for (int i = 0; i < 300; ++i)
    {
        const int x = Random::Range(-5, 100), y = Random::Range(-5, 100), side = Random::Range(2, 9);
        AddQuad(Rect::FromCorners(Vec2(x, y), Vec2(x + side, y + side)), materials[i % 3], -0.1f * i);
        expected.Paste(x, 100 - y - side, Image(side, side, colors[i % 3]));
    }
    const Image picture = Capture();
    EXPECT_TRUE(std::equal(picture.Row(0), picture.Row(100), expected.Row(0)));
    EXPECT_LT(Rendering::LastCost().drawCalls, 25);
}

TEST_F(RenderingTest, AViewportThatLeavesTheScreenIsCutNotSqueezed)
{
    m_Camera->GetSceneObject().SetPosition({600'000, 600'000, -100});
    m_Camera->SetViewport({0.5f, 0, 1, 1});
    AddQuad({-40, -50, 10, 100}, Paint(kRed))->GetSceneObject().SetPosition({600'000, 600'000, 0});

    EXPECT_NEAR(m_Camera->WorldToScreen({599'960, 600'000, 0}).x, 60, 1e-3);
    EXPECT_EQ(m_Camera->ScreenToWorld(Vec2(60, 50)).x, 599'960);
    for (const auto& [x, color] : {std::pair{59, kBlack}, {60, kRed}, {69, kRed}, {70, kBlack}})
        EXPECT_THAT(Pixel(x, 50), Looks(color)) << x;
}

TEST_F(RenderingTest, ClipsHardOrSoftly)
{
    const Ref<ClippedQuad> quad = AddQuad<ClippedQuad>(kAll, Paint(kWhite));
    quad->clip = {{20, 20, 60, 60}};
    EXPECT_THAT(Pixel(19, 50), Looks(kBlack));
    EXPECT_THAT(Pixel(20, 79), Looks(kWhite));

    quad->clip.softness = {0, 21};
    EXPECT_THAT(Pixel(20, 50), Looks(kWhite));
    EXPECT_THAT(Pixel(50, 30), Looks(kGrey));
}

TEST_F(RenderingTest, AWindowLooksTheSameThroughARenderTexture)
{
    const auto target = Make<RenderTexture>(100, 100);
    const Ref<Camera> inner = AddCamera({1050, 50, -100});
    inner->SetDepth(-1);
    inner->SetTargetTexture(target);
    inner->OnPreRender.Add(inner.Get(), [inner] { inner->ClearTarget(kClear); });
    AddQuad({1000, 50, 100, 50}, Paint(kRed.WithAlpha(0.5f)));
    AddQuad({1000, 50, 100, 50}, Paint(kRed.WithAlpha(0.5f)));
    AddQuad(kAll, Paint(kBlue));
    AddQuad(kAll, Make<Material>(Shader::TransparentColor, target));

    EXPECT_THAT(Pixel(50, 75), Looks(Color{0.75f, 0, 0.25f}));
    EXPECT_THAT(Pixel(50, 25), Looks(kBlue));
    inner->SetEnabled(false);
    inner->Render();
    EXPECT_THAT(target->ReadPixels().At(50, 25), Looks(kRed.WithAlpha(0.75f)));
}

TEST_F(RenderingTest, PostProcessingRunsWhileEnabled)
{
    AddQuad(kAll, Paint(kRed));
    const Ref<BlueOverlay> effect = m_Camera->GetSceneObject().AddComponent<BlueOverlay>();
    EXPECT_THAT(Pixel(10, 50), Looks(kRed));
    EXPECT_THAT(Pixel(90, 50), Looks(kBlue));
    effect->SetEnabled(false);
    EXPECT_THAT(Pixel(90, 50), Looks(kRed));
}

TEST_F(RenderingTest, OnlyTheAtlasShaderHighlights)
{
    const Ref<MeshRenderer> quad = AddQuad({}, Paint(kGrey));
    const auto brightness = [&](Shader shader, float highlight) {
        const auto corner = [&](float x, float y) { return Vertex{.position = {x, y}, .uv2 = {highlight, 0}}; };
        quad->GetMaterial()->SetShader(shader);
        quad->GetMesh().Clear();
        quad->GetMesh().AddQuad(corner(0, 0), corner(9, 0), corner(9, 9), corner(0, 9));
        return Pixel(5, 5).r;
    };
    EXPECT_EQ(brightness(Shader::Atlas, 0.5f), 128);
    EXPECT_GT(brightness(Shader::Atlas, 0.8f), 140);
    EXPECT_LT(brightness(Shader::Atlas, 0.4f), 115);
    EXPECT_EQ(brightness(Shader::Font, 0), 128);
}

TEST_F(RenderingTest, TheFocusHoleIsRoundAndLeavesItsInsideClear)
{
    AddQuad(kAll, Paint(kWhite));
    const auto focus = Make<Material>(*FindShader("Custom/ViewportFocus"));
    focus->SetVector("_position", {0.3f, 0.7f, 0, 0});
    for (const auto& [name, value] :
         {std::pair{"_sqrRadius", 0.04f}, {"_sqrRadiusExtent", 0.004f}, {"_fadeFactor", 0.25f}, {"_aspect", 2.0f}})
        focus->SetFloat(name, value);
    AddQuad(kAll, focus);
    EXPECT_THAT(Pixel(30, 85), Looks(kWhite));
    // The fade factor is the share of the picture that shows outside.
    EXPECT_THAT(Pixel(45, 70), Looks(Color(0.25f, 0.25f, 0.25f, 1)));
}

TEST_F(RenderingTest, ATextureFollowsItsPixelsAndAveragesWhenDrawnSmall)
{
    const auto texture = Make<Texture>(Image(100, 100, kRed));
    AddQuad(kAll, Make<Material>(Shader::Transparent, texture));
    EXPECT_THAT(Pixel(5, 95), Looks(kRed));
    texture->SetPixels(0, 0, Image(10, 10, kGreen));
    texture->SetPixels(95, 95, Image(10, 10, kBlue));
    EXPECT_THAT(Pixel(5, 95), Looks(kGreen));
    EXPECT_THAT(Pixel(97, 2), Looks(kBlue));

    Image stripes(1024, 1024, kBlack);
    for (int x = 0; x < 1024; x += 2)
        stripes.Paste(x, 0, Image(1, 1024, kWhite));
    texture->Replace(stripes);
    for (const int x : {10, 11, 12})
        EXPECT_THAT(Pixel(x, 50), Looks(kGrey));
}

TEST_F(RenderingTest, PicturesOnSharedPagesLookAsTheyWouldAloneAndShareCalls)
{
    // A board of touching tiles whose pictures alternate between two sizes, and so between two pages, in the draw
    // order. Each picture's rims differ from its inside and from each other: magnified or shrunk, a tile must filter
    // its own rim, never a neighbour's on the page.
    std::vector<Ptr<Texture>> pictures;
    for (int i = 0; i < 16; ++i)
    {
        const int side = i % 2 == 0 ? 32 : 16;
        Image image(side, side,
                    Color32(static_cast<std::uint8_t>(i * 16), 200, static_cast<std::uint8_t>(255 - i * 16)));
        image.Paste(0, 0, Image(side, 4, kWhite));
        image.Paste(0, 0, Image(4, side, kRed));
        image.Paste(side - 4, 0, Image(4, side, kBlack));
        pictures.push_back(Make<Texture>(image));
        const int column = i % 4, row = i / 4;
        AddQuad({static_cast<float>(column * 25), static_cast<float>(row * 25), 25, 25},
                Make<Material>(Shader::Opaque, pictures.back()), -0.1f * static_cast<float>(i));
    }
    // Shrunk to a third and to an eighth, the tiles are drawn from the pages' first and second smaller copies.
    for (const float zoom : {1.0f, 2.6f, 6.0f})
    {
        m_Camera->SetOrthographicSize(50 * zoom);
        const Image alone = Capture();
        for (const Ptr<Texture>& picture : pictures)
            picture->SetSharesPage(true);
        const Image shared = Capture();
        // Copying the pictures onto their pages takes no calls of its own.
        EXPECT_EQ(Rendering::LastCost().pageCopies, zoom == 1 ? 16 : 0);
        EXPECT_EQ(Rendering::LastCost().drawCalls, 2) << zoom;
        EXPECT_EQ(TexturePages::PageCount(), 2);
        std::ignore = Capture();
        EXPECT_EQ(Rendering::LastCost().drawCalls, 2) << zoom;

        int worst = 0;
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 100; ++x)
                for (const auto channel : {&Color32::r, &Color32::g, &Color32::b})
                    worst = std::max(worst, std::abs(alone.At(x, y).*channel - shared.At(x, y).*channel));
        EXPECT_LE(worst, 2) << zoom;
        for (const Ptr<Texture>& picture : pictures)
            picture->SetSharesPage(false);
    }
}

TEST_F(RenderingTest, APictureThatAsksForFewerSmallerCopiesHasAPageOfItsOwnAndLooksAsAloneAtHalfItsSize)
{
    Image stripes(32, 32, kBlack);
    for (int x = 0; x < 32; x += 4)
        stripes.Paste(x, 0, Image(2, 32, kWhite));
    const auto few = Make<Texture>(stripes);
    const auto all = Make<Texture>(Image(32, 32, kRed));
    AddQuad({0, 0, 50, 100}, Make<Material>(Shader::Opaque, few));
    AddQuad({50, 0, 50, 100}, Make<Material>(Shader::Opaque, all));
    m_Camera->SetOrthographicSize(50 * 1.7f);
    const Image alone = Capture();
    few->SetSharesPage(true, 1);
    all->SetSharesPage(true);
    const Image shared = Capture();
    EXPECT_EQ(TexturePages::PageCount(), 2);
    int worst = 0;
    for (int y = 0; y < alone.Height(); ++y)
        for (int x = 0; x < alone.Width(); ++x)
            worst = std::max(worst, std::abs(alone.At(x, y).g - shared.At(x, y).g));
    EXPECT_LE(worst, 2);
}

TEST_F(RenderingTest, APictureOnAPageDrawnOnlySmallKeepsOnlyItsSmallerCopiesThereAndLooksTheSameAtEverySize)
{
    // Noise, so that each size of the picture differs from the next; one of two pictures alike is first drawn at its
    // size, and so on a page that keeps it, the other first drawn small.
    Image noise(64, 64);
    for (int y = 0; y < noise.Height(); ++y)
        for (int x = 0; x < noise.Width(); ++x)
            noise.At(x, y) = Color32(static_cast<std::uint8_t>(Random::Range(0, 255)),
                                     static_cast<std::uint8_t>(Random::Range(0, 255)), 90, 255);
    const auto seenAtItsSize = Make<Texture>(noise);
    const auto seenSmall = Make<Texture>(noise);
    for (const Ptr<Texture>& picture : {seenAtItsSize, seenSmall})
        picture->SetSharesPage(true);
    const auto material = Make<Material>(Shader::Opaque, seenAtItsSize);
    AddQuad({10, 10, 50, 50}, material);
    const auto keptFrom = [](const Ptr<Texture>& picture) {
        DrawListBuilder builder;
        return TexturePages::Find(*picture, builder, false).texture->FirstLevelKept();
    };
    const auto differing = [](const Image& a, const Image& b) {
        int pixels = 0;
        for (int y = 0; y < a.Height(); ++y)
            for (int x = 0; x < a.Width(); ++x)
                pixels += a.At(x, y) != b.At(x, y);
        return pixels;
    };
    const Image atItsSize = Capture();
    EXPECT_EQ(keptFrom(seenAtItsSize), 0);

    // At 3.2 and 6.4 texels a pixel, drawn from the first and second smaller copies.
    for (const float zoom : {2.5f, 5.0f})
    {
        m_Camera->SetOrthographicSize(50 * zoom);
        material->SetMainTexture(seenAtItsSize);
        const Image fromAllSizes = Capture();
        material->SetMainTexture(seenSmall);
        EXPECT_EQ(differing(Capture(), fromAllSizes), 0) << zoom;
        EXPECT_EQ(keptFrom(seenSmall), 1);
    }
    // Drawn at its size after all, it moves to a page that keeps that size.
    m_Camera->SetOrthographicSize(50);
    EXPECT_EQ(differing(Capture(), atItsSize), 0);
    EXPECT_EQ(keptFrom(seenSmall), 0);
}

/// Odd sides, whose smaller copies do not halve evenly, and pixels of every colour and alpha.
std::string NoiseFile()
{
    const auto any = [] { return static_cast<std::uint8_t>(Random::Range(0, 255)); };
    Image noise(203, 117);
    for (int y = 0; y < noise.Height(); ++y)
        for (int x = 0; x < noise.Width(); ++x)
            noise.At(x, y) = Color32(any(), any(), any(), any());
    return noise.EncodePng();
}

/// For a view that draws it at up to `shrink` texels a pixel, squared.
Ptr<Texture> PreparedAhead(const std::string& file, float shrink = 1)
{
    const Ptr<Texture> prepared = Texture::FromFile(file);
    const FramesOut drawn(Graphics::Output::Device);
    prepared->PrepareAhead(shrink);
    return prepared;
}

/// The same for a texture that can read its file again, as from a package, counting each time that it does.
Ptr<Texture> PreparedAheadRereading(const std::string& file, float shrink, int& reads)
{
    const Ptr<Texture> prepared = Texture::FromFile(file);
    prepared->SetRereader([&] {
        ++reads;
        return file;
    });
    const FramesOut drawn(Graphics::Output::Device);
    prepared->PrepareAhead(shrink);
    return prepared;
}

TEST_F(RenderingTest, APicturePreparedAheadLooksAsOneDecodedWhenDrawnAtEverySize)
{
    const std::string file = NoiseFile();
    const Ptr<Material> material = Make<Material>(Shader::Transparent);
    AddQuad({0, 0, 100, 100}, material);
    // Drawn at its size, and shrunk by about 2, 5 and 13, from each of the first three smaller copies.
    for (const float zoom : {1.0f, 2.0f, 5.2f, 13.0f})
    {
        m_Camera->SetOrthographicSize(50 * zoom);
        material->SetMainTexture(Texture::FromFile(file));
        const Image decoded = Capture();
        const Ptr<Texture> prepared = PreparedAhead(file);
        ASSERT_TRUE(prepared->Prepared());
        material->SetMainTexture(prepared);
        const Image shown = Capture();
        EXPECT_FALSE(prepared->Prepared());

        int worst = 0;
        for (int y = 0; y < shown.Height(); ++y)
            for (int x = 0; x < shown.Width(); ++x)
                for (const auto channel : {&Color32::r, &Color32::g, &Color32::b})
                    worst = std::max(worst, std::abs(decoded.At(x, y).*channel - shown.At(x, y).*channel));
        EXPECT_LE(worst, 2) << zoom;
    }
}

TEST_F(RenderingTest, APicturePreparedAheadAndDrawnAtItsSizeFirstLooksTheSameShrunkAsOneShrunkFromTheStart)
{
    // Drawn at its size, its smaller copies are left out until it is drawn small.
    const std::string file = NoiseFile();
    const Ptr<Material> material = Make<Material>(Shader::Transparent);
    AddQuad({0, 0, 100, 100}, material);
    for (const float zoom : {2.0f, 5.2f, 13.0f})
    {
        m_Camera->SetOrthographicSize(50 * zoom);
        material->SetMainTexture(PreparedAhead(file));
        const Image shrunk = Capture();
        m_Camera->SetOrthographicSize(50);
        material->SetMainTexture(PreparedAhead(file));
        std::ignore = Capture();
        m_Camera->SetOrthographicSize(50 * zoom);
        const Image shrunkLater = Capture();
        ASSERT_EQ(shrunkLater.Width(), shrunk.Width());
        int differing = 0;
        for (int y = 0; y < shrunk.Height(); ++y)
            for (int x = 0; x < shrunk.Width(); ++x)
                differing += shrunk.At(x, y) != shrunkLater.At(x, y) ? 1 : 0;
        EXPECT_EQ(differing, 0) << zoom;
    }
}

/// The largest sprites' page of the package, which keeps it in bands.
std::string PageInBands()
{
    const std::unique_ptr<Archive> package = Archive::OpenFile(Files::PackageFolder() / Lifecycle::kResourcesFile);
    const auto found = std::ranges::find(package->Names(), "sprites/airships_2x_0.bands");
    return found == package->Names().end() ? std::string() : package->Read(found - package->Names().begin());
}

TEST_F(RenderingTest, APageInBandsLooksAsItsWholePictureAtEverySizeStoredOnFirstDrawOrAhead)
{
    const std::string file = PageInBands();
    ASSERT_GT(BandsOfFile(file).size(), 2U);
    const Image decoded = Graphics::Codec().Decode(file);
    // Rows across the first bands' edges, drawn at about their size and shrunk by 2, 5 and 13: from the smaller copies
    // that the bands make themselves, and from those made once all are in.
    const Ptr<Material> material = Make<Material>(Shader::Transparent);
    const Ref<MeshRenderer> quad = SceneObject::Create()->AddComponent<MeshRenderer>();
    quad->GetMesh().AddQuad(kAll, Texture::FromFile(file)->UvRect({100, 200, 130, 130}));
    quad->SetMaterial(material);
    const auto differing = [](const Image& a, const Image& b) {
        int count = 0;
        for (int y = 0; y < a.Height(); ++y)
            for (int x = 0; x < a.Width(); ++x)
                count += a.At(x, y) != b.At(x, y) ? 1 : 0;
        return count;
    };
    for (const float zoom : {1.0f, 2.0f, 5.2f, 13.0f})
    {
        m_Camera->SetOrthographicSize(50 * zoom);
        material->SetMainTexture(Make<Texture>(decoded));
        const Image wanted = Capture();
        material->SetMainTexture(Texture::FromFile(file));
        EXPECT_EQ(differing(Capture(), wanted), 0) << "on first draw, " << zoom;
        // Drawn at once, it waits for the bands that are not ready; else the frames store them as they come. Prepared
        // for a view that draws it at its size, it is read and stored anew with its smaller copies when it is drawn
        // small; for the view that draws it, it is stored once, with those that the view reads.
        for (const bool drawnAtOnce : {true, false})
            for (const float shrink : {1.0f, 1.3f * 1.3f * zoom * zoom})
            {
                int readAgain = 0;
                const Ptr<Texture> ahead = PreparedAheadRereading(file, shrink, readAgain);
                ASSERT_TRUE(ahead->PreparedInBands());
                for (const FramesOut drawn(Graphics::Output::Device); !drawnAtOnce && ahead->PreparedInBands();)
                    Frames();
                material->SetMainTexture(ahead);
                EXPECT_EQ(differing(Capture(), wanted), 0) << "prepared ahead, " << zoom << drawnAtOnce << shrink;
                EXPECT_FALSE(ahead->PreparedInBands());
                EXPECT_EQ(readAgain, zoom > 1 && shrink == 1 ? 1 : 0) << zoom << drawnAtOnce << shrink;
            }
    }
}

TEST_F(RenderingTest, APageInBandsStoredAheadAtItsSizeIsMadeAgainAheadWhenTheViewWillDrawItSmall)
{
    const std::string file = PageInBands();
    const Ptr<Material> material = Make<Material>(Shader::Transparent);
    const Ref<MeshRenderer> quad = SceneObject::Create()->AddComponent<MeshRenderer>();
    quad->GetMesh().AddQuad(kAll, Texture::FromFile(file)->UvRect({100, 200, 130, 130}));
    quad->SetMaterial(material);
    // Shrunk by 5, from its second smaller copy.
    m_Camera->SetOrthographicSize(50 * 5.2f);
    material->SetMainTexture(Texture::FromFile(file));
    const Image wanted = Capture();

    int readAgain = 0;
    const Ptr<Texture> ahead = PreparedAheadRereading(file, 1, readAgain);
    const FramesOut drawn(Graphics::Output::Device);
    while (ahead->PreparedInBands())
        Frames();
    ASSERT_TRUE(ahead->StoredAheadUndrawn());
    // As a zoom out begins: nothing drew the copy, which goes, and the bands are prepared again with smaller copies.
    ahead->PrepareAhead(45);
    EXPECT_EQ(readAgain, 1);
    EXPECT_TRUE(ahead->BandsHaveSmallerCopies());
    while (ahead->PreparedInBands())
        Frames();
    material->SetMainTexture(ahead);
    const Image shown = Capture();
    EXPECT_EQ(readAgain, 1);
    int differing = 0;
    for (int y = 0; y < shown.Height(); ++y)
        for (int x = 0; x < shown.Width(); ++x)
            differing += shown.At(x, y) != wanted.At(x, y) ? 1 : 0;
    EXPECT_EQ(differing, 0);
}

TEST_F(RenderingTest, APageInBandsStoredAheadForNothingIsLetGoOf)
{
    const Ptr<Texture> ahead = PreparedAhead(PageInBands());
    const FramesOut drawn(Graphics::Output::Device);
    while (ahead->PreparedInBands())
        Frames();
    ASSERT_TRUE(ahead->OnDevice().copy);
    Frames(150);
    EXPECT_TRUE(ahead->OnDevice().copy);
    Frames();
    EXPECT_FALSE(ahead->OnDevice().copy);
}

TEST_F(RenderingTest, APictureDrawnAtItsSizeThenShrunkALittleThenMuchLooksAsOneShrunkMuchFromTheStart)
{
    // Shrunk a little, it holds only the smaller copies that it is drawn from, and the smaller ones come when it is
    // drawn smaller: a prepared picture made again from the copy, a page in bands stored anew from its file.
    const Ptr<Material> material = Make<Material>(Shader::Transparent);
    const Ref<MeshRenderer> quad = SceneObject::Create()->AddComponent<MeshRenderer>();
    quad->SetMaterial(material);
    // The whole noise, and rows across the first bands' edges.
    for (const auto& [file, shown] :
         {std::pair(NoiseFile(), Rect{0, 0, 203, 117}), std::pair(PageInBands(), Rect{100, 200, 130, 130})})
    {
        quad->GetMesh().Clear();
        quad->GetMesh().AddQuad(kAll, Texture::FromFile(file)->UvRect(shown));
        m_Camera->SetOrthographicSize(50 * 13.0f);
        material->SetMainTexture(PreparedAhead(file));
        const Image shrunk = Capture();
        m_Camera->SetOrthographicSize(50 * 0.9f);
        const Ptr<Texture> drawnLarge = PreparedAhead(file);
        material->SetMainTexture(drawnLarge);
        for (const FramesOut drawn(Graphics::Output::Device); drawnLarge->PreparedInBands();)
            Frames();
        for (const float zoom : {0.9f, 1.05f, 2.2f, 13.0f})
        {
            m_Camera->SetOrthographicSize(50 * zoom);
            std::ignore = Capture();
        }
        const Image shrunkLater = Capture();
        int differing = 0;
        for (int y = 0; y < shrunk.Height(); ++y)
            for (int x = 0; x < shrunk.Width(); ++x)
                differing += shrunk.At(x, y) != shrunkLater.At(x, y) ? 1 : 0;
        EXPECT_EQ(differing, 0) << file.size();
    }
}

TEST_F(RenderingTest, APicturePreparedForNothingIsLetGoOfAndDecodedWhenDrawn)
{
    const auto texture = Texture::FromFile(Image(8, 8, kBlue).EncodePng());
    {
        const FramesOut drawn(Graphics::Output::Device);
        texture->PrepareAhead();
    }
    ASSERT_TRUE(texture->Prepared());
    // The frames count from when the picture is ready.
    while (!texture->PreparedIsReady())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    Frames(150);
    EXPECT_TRUE(texture->Prepared());
    Frames();
    EXPECT_FALSE(texture->Prepared());
    AddQuad(kAll, Make<Material>(Shader::Transparent, texture));
    EXPECT_THAT(Pixel(50, 50), Looks(kBlue));
    // Without a device that draws the frames, nothing is prepared.
    const auto unseen = Texture::FromFile(Image(8, 8, kBlue).EncodePng());
    unseen->PrepareAhead();
    EXPECT_FALSE(unseen->Prepared());
}

TEST_F(RenderingTest, ALargePictureThatNoFrameDrawsForTwoSecondsLetsGoOfTheDevicesCopyAndIsDecodedWhenDrawnAgain)
{
    const FramesOut drawn(Graphics::Output::Device);
    const auto page = Texture::FromFile(Image(1024, 1024, kBlue).EncodePng());
    page->PrepareAhead();
    const auto small = Texture::FromFile(Image(512, 512, kRed).EncodePng());
    // As the HUD's page, which nothing prepares ahead of the frame that shows it again after a story's scene.
    const auto unforeseen = Texture::FromFile(Image(1024, 1024, kGreen).EncodePng());
    const auto quad = AddQuad(kAll, Make<Material>(Shader::Transparent, page));
    const auto smallQuad = AddQuad({0, 0, 10, 10}, Make<Material>(Shader::Transparent, small), -1);
    const auto unforeseenQuad = AddQuad({20, 0, 10, 10}, Make<Material>(Shader::Transparent, unforeseen), -1);
    EXPECT_THAT(Pixel(50, 50), Looks(kBlue));
    // Drawn in each frame's list, it keeps its copy.
    Frames(100);
    ASSERT_TRUE(page->OnDevice().copy);
    for (const auto& each : {quad, smallQuad, unforeseenQuad})
        each->GetSceneObject().SetActive(false);
    Frames(59);
    EXPECT_TRUE(page->OnDevice().copy);
    Frames();
    EXPECT_FALSE(page->OnDevice().copy);
    EXPECT_TRUE(small->OnDevice().copy);
    EXPECT_TRUE(unforeseen->OnDevice().copy);
    quad->GetSceneObject().SetActive(true);
    EXPECT_THAT(Pixel(50, 50), Looks(kBlue));
}

TEST_F(RenderingTest, APageInBandsIsNotLetGoOfWhileItsBandsAreStored)
{
    const std::string file = PageInBands();
    const Ptr<Texture> page = PreparedAhead(file);
    // Time for the first two bands, which the preparing thread makes ahead.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    {
        const FramesOut drawn(Graphics::Output::Device);
        Frames();
    }
    // Its first bands stored, and counted as drawn, as by a call that the device then left out; the frames that reach
    // no device store no more of them.
    ASSERT_TRUE(page->OnDevice().copy);
    ASSERT_TRUE(page->PreparedInBands());
    page->MarkDrawn();
    Frames(100);
    EXPECT_TRUE(page->OnDevice().copy);
    // Rows of its first band.
    const Ptr<Material> material = Make<Material>(Shader::Transparent, Make<Texture>(Graphics::Codec().Decode(file)));
    const Ref<MeshRenderer> quad = SceneObject::Create()->AddComponent<MeshRenderer>();
    quad->GetMesh().AddQuad(kAll, page->UvRect({100, 10, 100, 100}));
    quad->SetMaterial(material);
    const Image wanted = Capture();
    material->SetMainTexture(page);
    const FramesOut drawn(Graphics::Output::Device);
    while (page->PreparedInBands())
        Frames();
    const Image shown = Capture();
    int differing = 0;
    for (int y = 0; y < shown.Height(); ++y)
        for (int x = 0; x < shown.Width(); ++x)
            differing += shown.At(x, y) != wanted.At(x, y) ? 1 : 0;
    EXPECT_EQ(differing, 0);
}

TEST_F(RenderingTest, APictureOnItsPageLoadedAgainIsDecodedAheadForItsHalfOrLetGoOf)
{
    Image stripes(16, 16, kRed);
    for (int x = 0; x < 16; x += 2)
        stripes.Paste(x, 0, Image(1, 16, kBlue));
    const std::string file = stripes.EncodePng();
    const Ptr<AssetBundle> bundle = AssetBundle::Open(Archive::FromFiles({{"tile.png", file}}));
    const Ptr<Texture> whole = bundle->LoadAsset("tile.png").As<Texture>();
    whole->SetSharesPage(true, 1);
    const Ptr<Material> material = Make<Material>(Shader::Opaque, whole);
    AddQuad(kAll, material);
    EXPECT_THAT(Pixel(1, 50), Looks(kBlue));

    // Shown already, it is decoded again for a copy of half its size, which then takes no decoding of its own.
    whole->DecodeAhead();
    EXPECT_TRUE(whole->DecodingAhead());
    const Ptr<Texture> half = whole->HalfSize();
    EXPECT_FALSE(whole->DecodingAhead());
    EXPECT_TRUE(half->DecodingAhead());
    half->SetSharesPage(true, 1);
    material->SetMainTexture(half);
    EXPECT_THAT(Pixel(50, 50), Looks(Color32(128, 0, 128, 255)));
    EXPECT_FALSE(half->DecodingAhead());

    // Not taken, the decode goes after a while.
    half->DecodeAhead();
    Frames(4);
    EXPECT_TRUE(half->DecodingAhead());
    for (int frame = 0; frame < 1000 && half->DecodingAhead(); ++frame)
    {
        Frames();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_FALSE(half->DecodingAhead());
}

TEST_F(RenderingTest, APictureMadeReadyForItsSlotAheadLooksAsOneFramedByTheDevice)
{
    const auto any = [] { return static_cast<std::uint8_t>(Random::Range(0, 255)); };
    Image noise(64, 48);
    for (int y = 0; y < noise.Height(); ++y)
        for (int x = 0; x < noise.Width(); ++x)
            noise.At(x, y) = Color32(any(), any(), any(), any());
    const std::string file = noise.EncodePng();
    const Ptr<Material> material = Make<Material>(Shader::Transparent);
    AddQuad({10, 10, 80, 60}, material);
    const auto shared = [](Ptr<Texture> texture) {
        texture->SetSharesPage(true, 1);
        return texture;
    };
    // Magnified, and shrunk to about a third, from its smaller copy.
    for (const float zoom : {1.0f, 2.6f})
    {
        m_Camera->SetOrthographicSize(50 * zoom);
        material->SetMainTexture(shared(Texture::FromFile(file)));
        const Image framedByTheDevice = Capture();

        const Ptr<Texture> ahead = Texture::FromFile(file);
        ahead->DecodeAhead();
        {
            const FramesOut drawn(Graphics::Output::Device);
            material->SetMainTexture(shared(ahead));
        }
        // The decode went on into the slot's form.
        EXPECT_FALSE(ahead->DecodingAhead());
        const Image shown = Capture();
        EXPECT_FALSE(ahead->TakePreparedForSlot());
        for (int y = 0; y < shown.Height(); ++y)
            for (int x = 0; x < shown.Width(); ++x)
                ASSERT_EQ(shown.At(x, y), framedByTheDevice.At(x, y)) << x << ", " << y << " at " << zoom;
    }

    // A damaged file is left to the device, which decodes it again and says so.
    const Ptr<Texture> damaged = Texture::FromFile(file.substr(0, file.size() / 2));
    damaged->DecodeAhead();
    {
        const FramesOut drawn(Graphics::Output::Device);
        material->SetMainTexture(shared(damaged));
    }
    m_Camera->SetOrthographicSize(50);
    EXPECT_THAT(Pixel(50, 40), Looks(kBlack));
    ExpectError("is damaged");
}

TEST_F(RenderingTest, ManyPicturesDecodedHalvedAndMadeReadyAheadAtOnceAllArriveOnAFewThreads)
{
    const auto threads = [] {
        return std::ranges::distance(std::filesystem::directory_iterator("/proc/self/task"),
                                     std::filesystem::directory_iterator());
    };
    std::ignore = Capture();
    const auto before = threads();
    Image noise(256, 256);
    for (int y = 0; y < noise.Height(); ++y)
        for (int x = 0; x < noise.Width(); ++x)
            noise.At(x, y) = Color32(x, y, static_cast<std::uint8_t>(Random::Range(0, 255)), 255);
    const std::string file = noise.EncodePng();

    // Each step waits for the one before, and there are more of them than threads to run them.
    const FramesOut drawn(Graphics::Output::Device);
    std::vector<Ptr<Texture>> halves;
    for (int i = 0; i < 40; ++i)
    {
        const Ptr<Texture> whole = Texture::FromFile(file);
        whole->DecodeAhead();
        halves.push_back(whole->HalfSize());
        halves.back()->SetSharesPage(true, 1);
    }
    EXPECT_LE(threads(), before + 8);
    for (const Ptr<Texture>& half : halves)
        EXPECT_TRUE(half->TakePreparedForSlot());
}

TEST_F(RenderingTest, ARendererHearsWhenItComesNearWhatTheCameraCouldShow)
{
    const Ref<NearingQuad> quad = AddQuad<NearingQuad>({200, 0, 10, 10}, Paint(kRed));
    const FramesOut listed(Graphics::Output::DrawList);
    Frames(2);
    EXPECT_EQ(quad->nearings, 0);
    // Zoomed out as far as it may go, the camera would see twice as far on each side.
    m_Camera->SetFarthestSize(150);
    Frames(2);
    EXPECT_EQ(quad->nearings, 1);
    // A hundred pixels show 300 units there.
    EXPECT_FLOAT_EQ(quad->pixelsPerUnit, 1 / 3.0f);
    // A view that will reach farther tells it again, for pictures as small as it will draw them.
    m_Camera->SetFarthestSize(200);
    Frames(2);
    EXPECT_EQ(quad->nearings, 2);
    EXPECT_FLOAT_EQ(quad->pixelsPerUnit, 1 / 4.0f);
    m_Camera->SetFarthestSize(150);
    // Seen at last, it is told no more; gone far and back, it is told again.
    m_Camera->SetOrthographicSize(150);
    Frames(2);
    EXPECT_EQ(quad->nearings, 2);
    quad->GetSceneObject().SetLocalX(1000);
    Frames(2);
    quad->GetSceneObject().SetLocalX(0);
    Frames(2);
    EXPECT_EQ(quad->nearings, 3);
}

TEST_F(RenderingTest, APictureLeavesItsPageWhenItChangesOrGoes)
{
    auto picture = Make<Texture>(Image(8, 8, kRed));
    picture->SetSharesPage(true);
    const Ref<MeshRenderer> quad = AddQuad(kAll, Make<Material>(Shader::Transparent, picture));
    EXPECT_THAT(Pixel(50, 50), Looks(kRed));
    picture->SetPixels(0, 0, Image(8, 8, kGreen));
    EXPECT_THAT(Pixel(50, 50), Looks(kGreen));
    picture->Replace(Image(4, 4, kBlue));
    EXPECT_THAT(Pixel(50, 50), Looks(kBlue));
    EXPECT_EQ(TexturePages::PageCount(), 1);

    // Too wide for any page: drawn as it is.
    picture->Replace(Image(2100, 4, kYellow));
    EXPECT_THAT(Pixel(50, 50), Looks(kYellow));
    EXPECT_EQ(TexturePages::PageCount(), 0);

    picture->Replace(Image(4, 4, kBlue));
    EXPECT_THAT(Pixel(50, 50), Looks(kBlue));
    quad->GetSceneObject().Destroy();
    picture = nullptr;
    Frames(1);
    EXPECT_EQ(TexturePages::PageCount(), 0);
}

TEST_F(RenderingTest, APageLeftEmptyServesTheNextPageOfItsSizeForASecond)
{
    const auto pageOf = [](const Ptr<Texture>& picture) {
        DrawListBuilder builder;
        picture->SetSharesPage(true);
        return Ref<Texture>(TexturePages::Find(*picture, builder).texture);
    };
    const Ptr<Texture> first = Make<Texture>(Image(8, 8, kRed));
    const Ref<Texture> page = pageOf(first);
    ASSERT_TRUE(page);
    first->PageSlot().reset();
    EXPECT_EQ(TexturePages::PageCount(), 0);
    const Ptr<Texture> next = Make<Texture>(Image(8, 8, kGreen));
    EXPECT_EQ(pageOf(next), page);
    // Another size takes a page of its own; one left empty longer is let go of.
    EXPECT_NE(pageOf(Make<Texture>(Image(16, 16, kGreen))), page);
    next->PageSlot().reset();
    Frames(60);
    EXPECT_TRUE(page);
    Frames(1);
    EXPECT_FALSE(page);
}

TEST_F(RenderingTest, PicturesLoadFromTheirHeadersAndSurviveDamage)
{
    const Image picture(24, 16, kGreen);
    AddAsset("a.png", picture.EncodePng());
    AddAsset("b.jpg", picture.EncodeJpeg(90));
    for (const char* path : {"a", "b"})
    {
        const Ptr<Texture> texture = Assets::Load<Texture>(path);
        EXPECT_EQ(texture->Size(), Vec2(24, 16));
        EXPECT_THAT(texture->ReadPixels().At(20, 10), Looks(kGreen));
    }

    for (const std::string& file : {picture.EncodePng(), picture.EncodeJpeg(90)})
        for (const std::size_t length : {0, 3, 11, 23})
            EXPECT_FALSE(Texture::FromFile(file.substr(0, length)));
    AddQuad(kAll, Make<Material>(Shader::Transparent, Texture::FromFile(picture.EncodePng().substr(0, 30))));
    EXPECT_THAT(Pixel(5, 5), Looks(kBlack));
    ExpectError("is damaged");
}

TEST_F(RenderingTest, ARendererIsSeenWhereItIsNowWhateverChangedItsPlace)
{
    const Ref<MeshRenderer> growing = AddQuad({200, 0, 10, 10}, Paint(kRed));
    const Ref<MeshRenderer> going = AddQuad({0, 0, 10, 10}, Paint(kGreen));
    const Ref<MeshRenderer> moving = AddQuad({300, 0, 10, 10}, Paint(kBlue));
    const Ref<MeshRenderer> last = AddQuad({300, 50, 10, 10}, Paint(kWhite));
    Frames();
    EXPECT_FALSE(growing->IsVisible());
    EXPECT_TRUE(going->IsVisible());

    // A mesh that reaches into the view while its object stays where it was; a renderer that moves in; and one that
    // takes the place in the list of one that goes, and stays out of the view.
    growing->GetMesh().AddQuad({40, 40, 10, 10});
    moving->GetSceneObject().SetLocalX(-280);
    going->SetActive(false);
    Frames();
    EXPECT_TRUE(growing->IsVisible());
    EXPECT_TRUE(moving->IsVisible());
    EXPECT_FALSE(last->IsVisible());
    EXPECT_THAT(Pixel(45, 45), Looks(kRed));
    EXPECT_THAT(Pixel(25, 5), Looks(kBlue));
    EXPECT_THAT(Pixel(5, 5), Looks(kBlack));
}

TEST_F(RenderingTest, DisabledListenersHearOfEnteringAndLeavingTheView)
{
    const Ref<MeshRenderer> quad = AddQuad({200, 0, 10, 10}, nullptr);
    const Ref<ViewLog> log = quad->GetSceneObject().AddComponent<ViewLog>();
    log->SetEnabled(false);
    const auto after = [&](const auto& change) {
        change();
        Frames(2);
        return std::exchange(log->text, "");
    };
    EXPECT_EQ(after([] {}), "");
    EXPECT_EQ(after([&] { m_Camera->GetSceneObject().SetLocalX(160); }), "in ");
    EXPECT_EQ(after([&] { quad->SetActive(false); }), "out ");
    EXPECT_EQ(after([&] { quad->SetActive(true); }), "in ");
    EXPECT_EQ(after([&] { m_Camera->SetEnabled(false); }), "out ");
}
} // namespace
