// Every kind of widget in one picture, build/screenshots/widgets.png, for a person to look at.

#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "support/WidgetTest.h"
#include "toolkit/widgets/UITexture.h"
#include "toolkit/widgets/layout/UIGrid.h"
#include "toolkit/widgets/scrolling/UIDraggablePanel.h"

namespace
{
class Gallery : public WidgetTest
{
protected:
    Ref<SceneObject> Widget(Vec2 at, Vec2 size, std::string_view component)
    {
        const auto object = Add(fmt::format(R"({{"components": [{{{}}}]}})", component), m_Parent);
        object->SetLocalXY(at);
        object->SetLocalScaleXY(size);
        return object;
    }
    void Sprite(Vec2 at, Vec2 size, std::string_view name, std::string_view more = R"("type": "Simple")",
                std::string_view kind = "UISprite")
    {
        Widget(at, size,
               fmt::format(R"("class": "{}", "atlas": "GUIAtlases/Main", "spriteName": "{}", {})", kind, name, more));
    }
    void Label(Vec2 at, float size, std::string_view text, std::string_view more = R"("pivot": "Left")",
               std::string_view font = "Gallery")
    {
        Widget(at, Vec2(size), fmt::format(R"("class": "UILabel", "font": "{}", "text": "{}", {})", font, text, more));
    }

    void AddSprites()
    {
        Sprite({-430, 330}, {100, 100}, "star_big");
        Sprite({-250, 330}, {220, 100}, "green_button", R"("type": "Sliced")");
        Sprite({-20, 330}, {220, 100}, "green_button", R"("type": "Sliced", "highlight": 0.8)");
        Sprite({210, 330}, {220, 100}, "card_gold", R"("type": "Sliced", "fillCenter": false)");
        Sprite({410, 330}, {160, 100}, "check", R"("type": "Tiled")");
        Sprite({280, 210}, {400, 110}, "card", R"("depth": 0)", "UISlicedTiledSprite");
        for (float x = -430; const char* direction : {"Horizontal", "Vertical", "Radial90", "Radial180", "Radial360"})
            Sprite({std::exchange(x, x + 105), 210}, {96, 96}, "blue_round",
                   fmt::format(R"("type": "Filled", "fillAmount": 0.65, "fillDirection": "{}")", direction));
    }

    void AddTexts()
    {
        Label({-480, 120}, 40, "Tarnwick Vale 1875", R"("pivot": "Left", "effectStyle": "Shadow", "color": "#ffe29a")",
              "Fonts/Caption");
        Label({-480, 70}, 30, "Outlined [ff6050]red[-] and 25(star) left",
              R"("pivot": "Left", "effectStyle": "Outline")");
        Label({-480, 30}, 24, "Загрузка… 読み込み中… Größe, été");
        Label({-480, 0}, 14, "Small print stays sharp: AVATAR Ty 0123456789");
        Label({-370, -30}, 20, "A long text wraps at its frame and is centred there.",
              R"("pivot": "Top", "lineWidth": 220)");
        Label({-20, -30}, 20, "A text that is far too long for its frame ends early.",
              R"("pivot": "TopRight", "lineWidth": 200, "maxLineCount": 2)");
        Label({-480, -140}, 60, "Shrunk to fit its frame",
              R"("pivot": "Left", "lineWidth": 300, "lineHeight": 60, "shrinkToFit": true)");
        Widget({-250, -220}, {1, 1},
               R"("class": "TextMesh", "font": "Gallery", "text": "A text mesh, turned", "effectStyle": "Outline")")
            ->SetLocalRotation(8);
    }

    void AddList()
    {
        const auto list = Add(
            R"({"position": [280, -130, 0], "children": [{"name": "Grid", "components": [{"type": "UIGrid", "arrangement": "Vertical", "cellHeight": 90}]}],
            "components": [{"type": "UIPanel", "clipping": "SoftClip", "clipRange": [0, 0, 400, 480], "clipSoftness": [0, 40]}, {"type": "UIDraggablePanel", "scale": [0, 1, 0]}]})");
        for (int row = 1; row <= 12; ++row)
        {
            m_Parent = Add("{}", list->FindChild("Grid"));
            Sprite({0, 0}, {380, 86}, "card", R"("type": "Sliced")");
            Label({0, 0}, 32, fmt::format("Contract {}", row), R"("color": "#3a2a1a")");
        }
        Frames();
        list->GetComponent<UIDraggablePanel>()->SetDragAmount(0, 0.5f, false);
    }

    /// A second camera draws a far corner of the world into a texture, which a widget shows.
    void AddSecondView()
    {
        const auto target = Make<RenderTexture>(400, 100);
        m_Parent = Place(
            R"({"position": [5000, 0, 0], "children": [{"position": [0, 0, -100], "components": [{"type": "Camera", "depth": -1, "size": 50, "clear": "Color", "background": "#804000"}]}]})");
        m_Parent->GetComponentInChildren<Camera>()->SetTargetTexture(target);
        Label({0, 10}, 30, "Through a render texture", R"("pivot": "Center")");
        m_Parent = nullptr;
        Widget({-260, -330}, target->Size(), R"("class": "UITexture")")
            ->GetComponent<UITexture>()
            ->SetMainTexture(target);
    }

    Ref<SceneObject> m_Parent;
};
} // namespace

TEST_F(Gallery, DrawsEveryKindOfWidget)
{
    AddAsset(
        "Gallery.asset",
        R"json({"type": "UIFont", "faces": ["Fonts/Faces/Sans", "Fonts/Faces/Fallback"], "atlas": "GUIAtlases/Main",
        "symbols": [{"sequence": "(star)", "spriteName": "star_big"}]})json");
    Camera::Main()->SetBackgroundColor(Color::FromBytes(47, 85, 96));
    AddSprites();
    AddTexts();
    AddList();
    AddSecondView();
    Frames(2);
    Screenshot("widgets");

    const Image picture = Capture();
    const Color32 background(47, 85, 96);
    EXPECT_FALSE(Logged("has no sprite"));
    EXPECT_EQ(picture.At(50, 770), Color32(128, 64, 0)) << "the second camera's ground";
    EXPECT_EQ(picture.At(650, 790), background) << "below the list's clip area";
    EXPECT_GT(picture.At(650, 490).r, 200) << "a card of the list";
}
