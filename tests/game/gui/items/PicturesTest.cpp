/*
 * Checks how pictures are found, shared, kept and dropped, for item pictures from assets and for
 * pictures loaded from a web server. Users of an item picture share one texture, and after the
 * last one lets go it stays as an idle picture until the limits on pixels or on number push it
 * out. Pictures asked for by path skip that idle stage. The tests watch a texture through a Ref,
 * which does not keep it alive and reads as false once it is gone.
 */
#include "base/Files.h"
#include "base/Format.h"
#include "engine/platform/Application.h"
#include "engine/platform/WebRequest.h"
#include "engine/render/Texture.h"
#include "game/gui/items/UIBaseImage.h"
#include "game/gui/items/UIBaseImagePlus.h"
#include "game/presentation/pictures/AsyncTexture.h"
#include "game/presentation/pictures/ImageManager.h"
#include "game/presentation/pictures/UIAsyncImage.h"
#include "game/social/FacebookUser.h"
#include "support/EngineTest.h"
#include "support/TestServer.h"
#include "toolkit/widgets/UITexture.h"

namespace
{
std::string Png(int side)
{
    return Image(side, side).EncodePng();
}

class ItemPictures : public EngineTest
{
protected:
    ItemPictures()
    {
        // Names are a six-digit id and a size. Item 7 has a size on either side of 256, item 8 a
        // smaller one, and item 9 none.
        for (const char* name :
             {"000001_64", "000002_64", "000003_64", "000007_32", "000007_512", "000008_32", "no_texture"})
            AddAsset(Format("Textures/Items/{0}.png", name), Png(4));
        // Item 10 borrows from 20, which borrows from 1, while 40 and 41 borrow from each other.
        AddAsset("GameData/Settings/ImageManagerSettings.asset",
                 R"({"type": "ImageManagerSettings", "m_ImageResolveData": [
            {"m_DstItemId": 10, "m_SrcItemId": 20}, {"m_DstItemId": 20, "m_SrcItemId": 1},
            {"m_DstItemId": 40, "m_SrcItemId": 41}, {"m_DstItemId": 41, "m_SrcItemId": 40}]})");
    }

    static std::string NameOf(int id, TextureType type)
    {
        return ImageManager::Instance().GetTexture(id, type)->Name();
    }

    template <class T>
    static Ref<T> Picture()
    {
        return Place(Format(R"({{"components": [{{"type": "UITexture"}}, {{"type": "{0}"}}]}})", ClassNameOf<T>()))
            ->template GetComponent<T>();
    }

    /// Whether the picture is still in memory once nothing but the game holds it.
    bool StaysLoaded(Ref<Texture> texture)
    {
        // Frames have to pass before the look, so that a texture that was let go of can really be
        // unloaded.
        Frames(2);
        return static_cast<bool>(texture);
    }

    /// A picture of all the pixels that idle pictures may hold, shown and let go of, which pushes out every other
    /// idle one. It is 000099_64.
    Ref<Texture> CrowdOutIdlePictures()
    {
        constexpr int kSide = 2048;
        static_assert(std::int64_t{kSide} * kSide == ImageManager::kIdlePixels);
        // Static, so that the large picture is encoded once for all tests, while the asset is
        // added once in each test that needs it.
        static const std::string kLargePng = Png(kSide);
        if (!m_HasLargePicture)
            AddAsset("Textures/Items/000099_64.png", kLargePng);
        m_HasLargePicture = true;
        ImageManager& images = ImageManager::Instance();
        // The Ptr holds the texture until the function returns; the caller gets a Ref, which does
        // not.
        const Ptr<Texture> large = images.GetTexture(99, TextureType::_64);
        images.ReleaseTexture(large);
        return large;
    }

private:
    bool m_HasLargePicture = false;
};

TEST_F(ItemPictures, AMissingSizeFallsBackUpwardsThenDownwardsThenToThePlaceholder)
{
    // 512 is preferred to 32, as larger sizes are tried first.
    EXPECT_EQ(NameOf(7, TextureType::_256), "000007_512");
    EXPECT_EQ(NameOf(8, TextureType::_256), "000008_32");
    EXPECT_EQ(NameOf(9, TextureType::_256), "no_texture");
}

TEST_F(ItemPictures, BorrowedPicturesFollowTheChainAndSurviveACycle)
{
    EXPECT_EQ(NameOf(10, TextureType::_64), "000001_64");
    // A chain that leads back to its start gives the id that was asked for, and an error.
    EXPECT_EQ(ImageManager::Instance().ResolveId(40), 40);
    ExpectError("Item 40 borrows its picture from itself");
}

TEST_F(ItemPictures, APictureOutlivesItsLastUserUntilOtherIdlePicturesCrowdItOut)
{
    const auto first = Picture<UIBaseImage>();
    const auto second = Picture<UIBaseImagePlus>();
    first->SetTextureId(1);
    second->SetTextureId(1);
    const Ref<Texture> texture = first->MainTexture();
    EXPECT_EQ(second->MainTexture().Get(), texture.Get());

    first->SetActive(false);
    second->SetTextureId(0);
    second->SetActive(false);
    // The second picture is the one user left, and a picture in use must not be pushed out,
    // however full the idle store is.
    CrowdOutIdlePictures();
    EXPECT_TRUE(StaysLoaded(texture)) << "id 0 keeps the last picture, even while hidden";
    second->DestroyObject();
    EXPECT_TRUE(StaysLoaded(texture)) << "idle";
    first->SetActive(true);
    // Taking an idle picture back into use gives the same texture.
    EXPECT_EQ(first->MainTexture().Get(), texture.Get()) << "shown again without loading it again";

    first->SetActive(false);
    CrowdOutIdlePictures();
    EXPECT_FALSE(StaysLoaded(texture));
    first->SetActive(true);
    // The picture has to be loaded again here, under the same name.
    EXPECT_EQ(first->GetComponent<UITexture>()->MainTexture()->Name(), "000001_64");
}

TEST_F(ItemPictures, TheLongestIdlePictureGoesFirstAndNoneInUse)
{
    ImageManager& images = ImageManager::Instance();
    const Ref<Texture> first = images.GetTexture(1, TextureType::_64);
    const Ref<Texture> second = images.GetTexture(2, TextureType::_64);
    images.ReleaseTexture(Ptr(first));
    // The large picture fills the limit by itself, so the 16 pixels of the first are too much. The
    // first has been idle longer, so it goes.
    const Ref<Texture> large = CrowdOutIdlePictures();
    EXPECT_FALSE(StaysLoaded(first));
    EXPECT_TRUE(StaysLoaded(second)) << "in use";
    EXPECT_TRUE(StaysLoaded(large)) << "idle, and all the idle pictures may hold";

    // Now the large picture is the older idle one, and 16 more pixels push it out in turn.
    images.ReleaseTexture(Ptr(second));
    EXPECT_FALSE(StaysLoaded(large));
    EXPECT_EQ(images.GetTexture(2, TextureType::_64).Get(), second.Get());
    images.ReleaseTexture(Ptr(second));
    // One use is released twice on purpose. If it were counted twice, the sum of idle pixels would
    // no longer match what is held.
    images.ReleaseTexture(Ptr(second));
    CrowdOutIdlePictures();
    EXPECT_FALSE(StaysLoaded(second)) << "a second release of an idle picture counted it twice";
}

TEST_F(ItemPictures, SoManyIdlePicturesStayAtMost)
{
    ImageManager& images = ImageManager::Instance();
    std::vector<Ref<Texture>> idle;
    // The end is included, so there is one picture more than may be idle. They are tiny, which
    // leaves the number and not the pixels as the limit.
    for (int id = 100; id <= 100 + static_cast<int>(ImageManager::kIdlePictures); ++id)
    {
        AddAsset(Format("Textures/Items/{0:D6}_64.png", id), Png(4));
        const Ptr<Texture> picture = images.GetTexture(id, TextureType::_64);
        images.ReleaseTexture(picture);
        // Keeps a Ref; the Ptr ends with each round and so does not hold the picture.
        idle.emplace_back(picture);
    }
    EXPECT_FALSE(StaysLoaded(idle[0]));
    EXPECT_TRUE(StaysLoaded(idle[1]));
}

TEST_F(ItemPictures, CachingLetsGoOfAPictureWhoseKeyIsReused)
{
    const auto picture = Picture<UIBaseImage>();
    picture->SetCacheTextures(true);
    std::vector<Ref<Texture>> shown;
    // After these four, picture 2 is on show. Picture 3 is still held by the cache, but picture 1
    // has been let go of and can be crowded out.
    for (const int id : {1, 2, 3, 2})
    {
        picture->SetTextureId(id);
        shown.emplace_back(picture->MainTexture());
    }
    CrowdOutIdlePictures();
    EXPECT_FALSE(StaysLoaded(shown[0]));
    EXPECT_TRUE(StaysLoaded(shown[2]));
    // Hiding the widget gives up the cached pictures along with the one on show.
    picture->SetActive(false);
    CrowdOutIdlePictures();
    EXPECT_FALSE(StaysLoaded(shown[1]) || StaysLoaded(shown[2]));
}

TEST_F(ItemPictures, APictureByPathIsSharedAndUnloadedWithItsLastUser)
{
    ImageManager& images = ImageManager::Instance();
    const Ref<Texture> texture = images.GetDynTexture("Textures/Items/000002_64");
    EXPECT_EQ(images.GetDynTexture("Textures/Items/000002_64").Get(), texture.Get());

    // Two requests need two releases. The first leaves the texture loaded, the second unloads it
    // without any crowding out, and a third is refused and logged.
    EXPECT_TRUE(images.ReleaseDynTexture(Ptr(texture)));
    EXPECT_TRUE(StaysLoaded(texture));
    EXPECT_TRUE(images.ReleaseDynTexture(Ptr(texture)));
    EXPECT_FALSE(images.ReleaseDynTexture(Ptr(texture)));
    EXPECT_TRUE(Logged("' is not in cache"));
    EXPECT_FALSE(StaysLoaded(texture));
    EXPECT_FALSE(images.ReleaseDynTexture(nullptr));
    EXPECT_TRUE(Logged("Texture is null"));
    EXPECT_NE(images.GetDynTexture("Textures/Items/000002_64"), nullptr) << "it is loaded again";
}

class WebPictures : public ItemPictures
{
protected:
    Ref<UIAsyncImage> Show(const std::string& url)
    {
        const auto picture = Picture<UIAsyncImage>();
        picture->Display(m_Loader->GetTexture(url));
        return picture;
    }

    static Ref<Texture> Shown(Ref<UIAsyncImage> picture) { return picture->GetComponent<UITexture>()->MainTexture(); }

    TestServer m_Server{m_Platform};
    Ref<WwwTextureController> m_Loader = SceneObject::Create()->AddComponent<WwwTextureController>();
    // Cuts the path off the server's address. The search starts behind the scheme, whose own
    // slashes would otherwise be found first. Members are initialised in the order of their
    // declaration, so this has to stay below m_Server.
    const std::string m_Host = m_Server.Url().substr(0, m_Server.Url().find('/', std::strlen("http://")));
};

TEST_F(WebPictures, OneDownloadServesAllAndIsDroppedAfterTheLastUser)
{
    m_Server.AnswerAlways("/photo", {200, Png(16)});
    // Both ask before the answer can have been shown, so the second has to join the download that
    // is under way.
    const auto first = Show(m_Host + "/photo"), second = Show(m_Host + "/photo");
    WaitUntil([&] { return Shown(first) && Shown(second); });
    EXPECT_EQ(m_Server.Count("/photo"), 1);

    const Ref<Texture> photo = Shown(first);
    first->DestroyObject();
    // Showing nothing must let go of the photo just as destroying the widget does.
    second->Display(nullptr);
    // Unused downloads are cleared at intervals, so the test waits a little longer than one.
    RunFor(AsyncTextureController::AUTO_CLEAN_INTERVAL + 0.5f);
    EXPECT_FALSE(photo);
}

TEST_F(WebPictures, OnlyRealPicturesFromTheWebAreShown)
{
    m_Server.AnswerAlways("/page", {200, "<html>"});
    m_Server.AnswerAlways("/dot", {200, Png(8)});
    // The file holds a picture of 16 x 16, a size that is shown when it comes from the server, so
    // it is the file URL that must be refused.
    const auto file = Application::DataFolder() / "private.png";
    Files::Write(file, Png(16));
    const auto pictures = {Show(m_Host + "/page"), Show(m_Host + "/dot"), Show(WebRequest::FileUrl(file))};
    // Gives the requests time to end, so that an empty picture means a refusal and not a late
    // answer.
    RunFor(1);
    for (const auto& picture : pictures)
        EXPECT_FALSE(Shown(picture));
    // The slash and the question mark in the id are escaped, so it stays one segment of the path
    // and cannot start a query.
    EXPECT_TRUE(FacebookUser::GetPictureUrl("../a?b").ends_with("/..%2Fa%3Fb/picture"));
}
} // namespace
