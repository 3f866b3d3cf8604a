/*
 * Checks the controls that display something: sprites, textures, ratings, timers, bars, data
 * widgets and the scaling and atlas switching behind them. Scenes come from JSON fragments, a
 * setter or some elapsed time changes them, and the tests then read back bounds, vertices, colours
 * or text. Where a component does its work during a frame, Frames or RunFor has to come before the
 * check. ExpectError and Logged cover the cases in which a control reports a problem and carries
 * on.
 */
#include "engine/assets/Assets.h"
#include "engine/render/Texture.h"
#include "game/content/device/UIScaler.h"
#include "game/gui/controls/UIDataWidget.h"
#include "game/gui/controls/display/TimeLabel.h"
#include "game/gui/controls/display/UIRating.h"
#include "game/gui/controls/display/UISpritePlus.h"
#include "game/gui/controls/display/UISpriteSlider.h"
#include "game/gui/controls/display/UITexturePlus.h"
#include "game/gui/controls/display/UITimer.h"
#include "game/presentation/pictures/ImageManager.h"
#include "support/WidgetTest.h"
#include "toolkit/text/TextMesh.h"
#include "toolkit/tweens/UITweener.h"
#include "toolkit/widgets/UIAtlas.h"
#include "toolkit/widgets/UILabel.h"
#include "toolkit/widgets/UISprite.h"
#include "toolkit/widgets/UITexture.h"

using Display = WidgetTest;

TEST_F(Display, ASpritePlusIsSizedByItsDimensionAndKeepsItsBorders)
{
    const auto sprite = AddWith<UISpritePlus>(R"("m_atlas": "Atlas", "m_spriteName": "frame")");
    // Without a given dimension or pivot the sprite is 50 by 50 and hangs from its top left
    // corner, so y runs from -50 to 0.
    EXPECT_EQ(sprite->LocalBounds(), (Rect{0, -50, 50, 50}));
    sprite->SetPivot(Pivot::Center);
    sprite->SetSpriteType(UISpritePlus::Type::Sliced);
    sprite->SetDimension({10, 40});
    // The width of 10 is raised to 20 when sliced, but the left edge still comes from the
    // requested width: -10 / 2 = -5.
    EXPECT_EQ(sprite->LocalBounds(), (Rect{-5, -20, 20, 40}));

    // A duration of 0 applies the highlight at once, so the vertices can be checked without
    // running a frame. The value travels in the x of uv2.
    TweenHighlight::Begin(sprite->GetSceneObject(), 0, 0.8f);
    EXPECT_THAT(sprite->Vertices(), testing::Each(testing::Field(&Vertex::uv2, Vec2(0.8f, 0))));

    // The refused type leaves the sprite sliced, which the width of 20 shows: the requested width
    // is still 10.
    sprite->SetSpriteType(UISpritePlus::Type::Filled);
    ExpectError("not supported");
    EXPECT_EQ(sprite->LocalBounds().width, 20);

    sprite->SetSpriteType(UISpritePlus::Type::Tiled);
    sprite->SetDimension({50, 20});
    // Four vertices a tile: a width of 50 takes three tiles.
    EXPECT_EQ(sprite->Vertices().size(), 3u * 4);
    // A hundred times the width would need far more than 100 tiles, but the count stops there and
    // a message is logged.
    sprite->SetDimension({5000, 20});
    EXPECT_EQ(sprite->Vertices().size(), 100u * 4);
    EXPECT_TRUE(Logged("is too small"));
}

TEST_F(Display, ASpritePlusWithoutANameTakesItsAtlassFirstSprite)
{
    // An atlas whose only sprite has an empty name, so there is no usable first name to adopt.
    AddAsset("Unnamed.asset",
             R"({"type": "UIAtlas", "texture": "White", "spriteList": [{"name": "", "outer": [0, 0, 8, 8]}]})");
    const auto sprite = AddWith<UISpritePlus>();
    EXPECT_EQ(sprite->GetAtlasSprite(), nullptr) << "no atlas";
    sprite->SetAtlas(Assets::Load<UIAtlas>("Atlas"));
    EXPECT_EQ(sprite->SpriteName(), "plain");
    EXPECT_EQ(sprite->GetAtlasSprite()->name, "plain");
    EXPECT_EQ(sprite->LocalBounds().width, 50) << "and shows it";

    sprite->SetSpriteName("frame");
    EXPECT_EQ(sprite->GetAtlasSprite()->outer, (Rect{0, 0, 40, 36}));
    // A name that is set but not found gives null and a log entry; the fallback to the first
    // sprite is for a sprite without a name.
    sprite->SetSpriteName("nothing");
    EXPECT_EQ(sprite->GetAtlasSprite(), nullptr);
    EXPECT_TRUE(Logged("no sprite 'nothing'"));

    const auto unnamed = AddWith<UISpritePlus>();
    unnamed->SetAtlas(Assets::Load<UIAtlas>("Unnamed"));
    EXPECT_EQ(unnamed->GetAtlasSprite(), nullptr);
    ExpectError("unnamed seems to have a null sprite!");
    ExpectError("unnamed: field name: it is required");
}

TEST_F(Display, PixelPerfectSpritesAndCropsKeepToWholeTexels)
{
    const auto sliced = AddWith<UISpritePlus>(
        R"("m_atlas": "Atlas", "m_spriteName": "frame", "m_spriteType": "Sliced", "m_dimension": [51, 33])",
        R"("position": [3.5, 2.5, 0])");
    sliced->MakePixelPerfect();
    // Both sizes lie midway between even numbers, and ties go to the even half: 25.5 becomes 26
    // and gives 52, 16.5 becomes 16 and gives 32. The position follows the same pattern, 3.5 to 4
    // and 2.5 to 2.
    EXPECT_EQ(sliced->Dimension(), Vec2(52, 32)) << "even sizes";
    EXPECT_EQ(Vec2(sliced->GetSceneObject().LocalPosition()), Vec2(4, 2));

    const auto simple = AddWith<UISpritePlus>(R"("m_atlas": "Atlas", "m_spriteName": "plain", "m_dimension": [-7, 7])",
                                              R"("position": [3.3, 1.6, 0.4])");
    simple->MakePixelPerfect();
    // The size comes from the atlas, not from the 7 by 7 given; only the minus sign of the width
    // survives.
    EXPECT_EQ(simple->Dimension(), Vec2(-20, 10)) << "its natural size, still mirrored";
    // The y of 1.6 ends at 1, not at the nearest whole number, so this is not the rounding seen
    // for the sliced sprite.
    EXPECT_EQ(simple->GetSceneObject().LocalPosition(), Vec3(3, 1, 0));

    const auto crop = [&](int texels) {
        const Ref<SceneObject> object = Add(R"({"components": [{"class": "UITexture", "texture": "White"},
            {"class": "UITextureCrop", "m_CropSize": )" +
                                            std::to_string(texels) + "}]}");
        Frames();
        return object->GetComponent<UITexture>()->UvRect();
    };
    // The crop is taken from both sides: 4 / 64 = 0.0625 is the offset, and 56 / 64 = 0.875
    // remains.
    EXPECT_EQ(crop(4), (Rect{0.0625f, 0.0625f, 0.875f, 0.875f})) << "of 64 texels";
    // 32 texels from each side would use up all 64, so the crop is ignored and the full rectangle
    // stays.
    EXPECT_EQ(crop(32), (Rect{0, 0, 1, 1})) << "nothing would be left";
}

TEST_F(Display, ATexturePlusShowsOnlyWithAPictureAndHoldsItOnce)
{
    const auto picture = AddWith<UITexturePlus>(R"("m_textureScale": [101, 100])");
    EXPECT_FALSE(picture->IsActiveInHierarchy());
    picture->SetTextureName("White");
    // Setting the same name again must not take a second hold on the texture; the release at the
    // end of the test depends on it.
    picture->SetTextureName("White");
    EXPECT_TRUE(picture->IsActiveInHierarchy());
    // Half of the odd width 101 is cut to 50, which keeps the left edge on a whole number.
    EXPECT_EQ(picture->LocalBounds(), (Rect{-50, -50, 101, 100}));
    picture->SetAnchor(UITexturePlus::AnchorPos::RightBottom);
    // The anchor names the corner that sits at the origin: the right edge is at x = 0 and the
    // bottom edge at y = 0.
    EXPECT_EQ(picture->LocalBounds(), (Rect{-101, 0, 101, 100}));

    // Fetched before the widget goes, since it is needed afterwards to ask for a release.
    const Ptr<Texture> texture = picture->GetTexture();
    picture->DestroyObject();
    Frames();
    // False means that no hold was left to release, so the destroyed widget had already given back
    // its single one.
    EXPECT_FALSE(ImageManager::Instance().ReleaseDynTexture(texture));
}

TEST_F(Display, ARatingDimsAndHidesStars)
{
    // The row starts inactive, so its stars and the maximum are in place before it is first shown.
    const auto row =
        Add(R"({"active": false, "components": [{"type": "UIRating"}, {"type": "UIGridPlus", "pivot": "TopCenter"}]})");
    for (int count = 0; count < 5; ++count)
        Add(R"({"components": [{"type": "UISpritePlus"}]})", row);
    row->GetComponent<UIRating>()->SetMaxRating(3);
    row->SetActive(true);
    row->GetComponent<UIRating>()->SetRating(2);
    Frames();
    std::vector<std::pair<float, float>> stars;
    for (const auto& star : row->GetComponentsInChildren<UISpritePlus>())
        stars.emplace_back(PlaceOf(star).x, star->GetColor().a);
    // Five stars were added, but those above the maximum of 3 are hidden and not collected. The
    // third exceeds the rating of 2 and is drawn at half alpha; the grid centres the visible ones,
    // 200 apart.
    EXPECT_EQ(stars, (decltype(stars){{-200, 1}, {0, 1}, {200, 0.5f}}));

    // Raising the maximum has to bring back stars that were hidden before.
    row->GetComponent<UIRating>()->SetMaxRating(5);
    EXPECT_TRUE(row->Child(4).IsActive());
}

TEST_F(Display, AFlickerFollowsTheClockAndGivesTheColourBack)
{
    const Color grey{0.5f, 0.5f, 0.5f, 1}, red{1, 0, 0, 1}, green{0, 1, 0, 1};
    const auto flicker = [&](const std::string& colors) {
        const Ref<SceneObject> object =
            Add(R"({"components": [{"class": "UIEpilepsyFlicker", "m_Sprite": "Face", "m_Colors": )" + colors +
                R"(}], "children": [{"name": "Face", "components": [{"class": "UISprite",
            "color": [0.5, 0.5, 0.5, 1]}]}]})");
        return object->GetComponentInChildren<UISprite>();
    };
    const Ref<UISprite> idle = flicker("[]");
    Frames(3);
    EXPECT_EQ(idle->GetColor(), grey) << "nothing to show";

    const Ref<UISprite> flashing = flicker("[[1, 0, 0, 1], [0, 1, 0, 1]]");
    std::vector<Color> seen;
    for (int frame = 0; frame < 60; ++frame)
    {
        Frames();
        // Keeps a colour only when it differs from the last one, so the list holds the changes and
        // not the frames.
        if (seen.empty() || seen.back() != flashing->GetColor())
            seen.push_back(flashing->GetColor());
    }
    ASSERT_GE(seen.size(), 4u) << "a colour every 0.2 s";
    // Red must be followed by green and anything else by red. The first entry is left unchecked,
    // so the list may begin with the original grey.
    for (std::size_t index = 1; index < seen.size(); ++index)
        EXPECT_EQ(seen[index], seen[index - 1] == red ? green : red);
    // Deactivating the flicker in mid-flash must restore the colour the sprite had before, not
    // leave red or green behind.
    flashing->GetSceneObject().Parent()->SetActive(false);
    EXPECT_EQ(flashing->GetColor(), grey);
}

TEST_F(Display, TimersCountWholeDaysInHoursAndBarsStayWithinTheirSizes)
{
    const auto timer = [&](const char* format) {
        return Add(
            std::string(
                R"({"components": [{"class": "UILabel", "font": "Fonts/Body"}, {"class": "UITimer", "m_Format": ")") +
            format + R"("}]})");
    };
    const Ref<SceneObject> hours = timer("HHMM_Colon"), seconds = timer("HHMMSS_Colon");
    // 90061 seconds are 25 hours, 1 minute and 1 second; the hours run on past 24 instead of
    // wrapping to 01.
    for (const Ref<SceneObject>& object : {hours, seconds})
        object->GetComponent<UITimer>()->UpdateTime(24 * 3600 + 3600 + 61);
    EXPECT_EQ(hours->GetComponent<UILabel>()->Text(), "25:01");
    EXPECT_EQ(seconds->GetComponent<UILabel>()->Text(), "25:01:01");
    hours->GetComponent<UITimer>()->UpdateHighlight(true);
    EXPECT_EQ(hours->GetComponent<UILabel>()->GetColor(), Color::FromBytes(140, 178, 0));

    const auto bar = AddWith<UISpriteSlider>(
        R"("m_ForegroundSprite": "Bar")",
        R"("children": [{"name": "Bar", "scale": [100, 10, 1], "components": [{"class": "UISprite"}]}])");
    const SceneObject& sprite = bar->GetSceneObject().Child(0);
    bar->SetValue(1.7f);
    EXPECT_EQ(bar->GetValue(), 1);
    // The value is clamped to 1 and drives the height alone, between 30 when empty and 272 when
    // full. The width of 100 is kept, while the height of 10 from the scene is replaced.
    EXPECT_EQ(Vec2(sprite.LocalScale()), Vec2(100, 272));
    bar->SetValue(0);
    EXPECT_EQ(sprite.LocalScale().y, 30);

    const auto clock = AddWith<TimeLabelDHMS>(
        R"("m_label": "Time")",
        R"("children": [{"name": "Time", "components": [{"class": "UILabel", "font": "Fonts/Body"}]}])");
    clock->SetTime(0.05f);
    EXPECT_FALSE(clock->GetSceneObject().IsActive()) << "nothing left to count";
    // SetTime has to work on the object it has just deactivated, or the clock could not come back.
    clock->SetTime(10);
    EXPECT_TRUE(clock->GetSceneObject().IsActive());
}

TEST_F(Display, DigitsShowTheTwoLargestUnits)
{
    const auto label = AddWith<TimeLabel>(
        R"("m_LeftDigits": "L", "m_RightDigits": "R")",
        R"("children": [{"name": "L", "components": [{"type": "TextMesh"}]}, {"name": "R", "components": [{"type": "TextMesh"}]}])");
    // 3725.6 s is 1 h 2 min, shown as 01 and 02; below an hour the pair becomes minutes and
    // seconds, and 90061 s gives 25 hours rather than a day. One label serves all cases, so it
    // must also recover from showing nothing.
    for (const auto& [seconds, shown] : {std::pair(3725.6f, "0102"), {0.05f, ""}, {3599.f, "5959"}, {90061.f, "2501"}})
    {
        label->SetTime(seconds);
        std::string digits;
        for (const auto& mesh : m_Root->GetComponentsInChildren<TextMesh>())
            digits += mesh->Text();
        EXPECT_EQ(digits, shown);
    }
}

TEST_F(Display, ADataWidgetUnbindsWhenItIsDestroyed)
{
    // Writes each callback into a diary. Data() still holds the old value in OnDataChanging and
    // the new one in OnDataChanged, so null marks the first binding and the last unbinding.
    struct Widget final : UIDataWidget<SceneObject>
    {
        explicit Widget(std::string& diary) : diary(diary) {}
        void OnInitialize() override { diary += "init "; }
        void OnDeinitialize() override { diary += "deinit"; }
        void OnDataChanging() override { diary += Data() ? "leave " : ""; }
        void OnDataChanged() override { diary += Data() ? "bind " : "empty "; }
        // A reference, so the string must outlive the widget; that is why the test declares it
        // first.
        std::string& diary;
    };
    std::string diary;
    const auto widget = Add(R"({"active": false})")->AddComponent<Widget>(diary);
    widget->SetData(m_Root);
    // The same data again is no change, so the diary has a single "bind" and no "leave" before the
    // destruction.
    widget->SetData(m_Root);
    widget->SetActive(true);
    widget->DestroyObject();
    Frames();
    // Destruction first clears the data, giving "leave" and "empty", and only then deinitializes.
    EXPECT_EQ(diary, "init bind leave empty deinit");
}

TEST_F(Display, ScalingEnlargesWhatIsThereAndLaterOnlyListedWindows)
{
    const auto scaled = [&](std::string name) {
        const auto object =
            AddWith<ScaleObject>(R"("m_ScaleType": "Custom", "m_CustomScale": 2)", R"("name": ")" + name + '"');
        Frames();
        return Ref(&object->GetSceneObject());
    };
    const auto early = scaled("Hud");
    const auto scaler = AddWith<UIScaler>();
    scaler->ApplyScaling();
    // The second call must not enlarge the object again: it would then end up above 2.15.
    scaler->ApplyScaling();
    EXPECT_FLOAT_EQ(early->LocalScale().x, 2.15f);
    // Created after the scaling, so the name decides: the shop window is enlarged as well, while
    // the mine window keeps its own scale of 2.
    EXPECT_FLOAT_EQ(scaled("UIShopWindow")->LocalScale().x, 2.15f);
    EXPECT_FLOAT_EQ(scaled("UIMineWindow")->LocalScale().x, 2);
}

TEST_F(Display, TheAtlasFollowsTheDevicesQuality)
{
    Add(R"({"components": [{"type": "AtlasSwitcher", "m_AtlasReferences": ["GUIAtlases/Main", "Atlas"]}]})");
    // Loading the atlas by its path yields the one the switcher has changed, so its replacement
    // can be read here.
    EXPECT_EQ(Assets::Load<UIAtlas>("GUIAtlases/Main")->Replacement(), Assets::Load<UIAtlas>("GUIAtlases/MainLD"));
    // The second reference has no low variant to load; that is reported as an error and does not
    // prevent the first replacement.
    ExpectError("Cannot load atlas: GUIAtlases/atlasLD");
}
