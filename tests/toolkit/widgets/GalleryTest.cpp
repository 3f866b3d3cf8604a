// Every kind of widget in one picture, build/screenshots/widgets.png, for a person to look at.

#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "support/WidgetTest.h"
#include "toolkit/widgets/UITexture.h"
#include "toolkit/widgets/controls/UICheckbox.h"
#include "toolkit/widgets/controls/UIInput.h"
#include "toolkit/widgets/controls/UIScrollBar.h"
#include "toolkit/widgets/controls/UISlider.h"
#include "toolkit/widgets/layout/UIGrid.h"
#include "toolkit/widgets/scrolling/UIDraggablePanel.h"

namespace
{
// Builds the whole picture out of small helpers that turn positions and JSON fields into widgets.
// Widget, Sprite and Label put what they make under m_Parent, so a helper that changes it
// redirects the ones called after it. The test adds the font first, then the groups of widgets,
// and samples single pixels at the end.
class Gallery : public WidgetTest
{
protected:
    /// A column for the controls, right of the usual 1000 x 800.
    Gallery()
    {
        // Moving the camera by half of the added 200 keeps the left edge at -500, so a world point
        // (x, y) still falls on pixel (500 + x, 400 - y).
        SetScreenSize(1200, 800);
        Camera::Main()->GetSceneObject().SetLocalX(100);
    }

    Ref<SceneObject> Widget(Vec2 at, Vec2 size, std::string_view component)
    {
        // The text is the inside of one component object. Position and scale are set after
        // parenting, and so are relative to m_Parent.
        const auto object = Add(fmt::format(R"({{"components": [{{{}}}]}})", component), m_Parent);
        object->SetLocalXY(at);
        object->SetLocalScaleXY(size);
        return object;
    }
    void Sprite(Vec2 at, Vec2 size, std::string_view name, std::string_view more = R"("type": "Simple")",
                std::string_view kind = "UISprite")
    {
        // The text in more ends the object behind a comma, so it must not be empty; the default is
        // there to fill the place.
        Widget(at, size,
               fmt::format(R"("class": "{}", "atlas": "GUIAtlases/Main", "spriteName": "{}", {})", kind, name, more));
    }
    void Label(Vec2 at, float size, std::string_view text, std::string_view more = R"("pivot": "Left")",
               std::string_view font = "Gallery")
    {
        // A label's scale is its text size. Passing more replaces the default pivot, so callers
        // who still want the left one repeat it.
        Widget(at, Vec2(size), fmt::format(R"("class": "UILabel", "font": "{}", "text": "{}", {})", font, text, more));
    }

    void AddSprites()
    {
        Sprite({-430, 330}, {100, 100}, "star_big");
        Sprite({-250, 330}, {220, 100}, "green_button", R"("type": "Sliced")");
        Sprite({-20, 330}, {220, 100}, "green_button", R"("type": "Sliced", "highlight": 0.8)");
        Sprite({210, 330}, {220, 100}, "card_gold", R"("type": "Sliced", "fillCenter": false)");
        Sprite({410, 330}, {160, 100}, "check", R"("type": "Tiled")");
        // The depth of 0 takes the place of the default "type" field.
        Sprite({280, 210}, {400, 110}, "card", R"("depth": 0)", "UISlicedTiledSprite");
        // std::exchange hands over the old x and stores the next, giving -430, -325, -220, -115
        // and -10: sprites 96 wide with gaps of 9.
        for (float x = -430; const char* direction : {"Horizontal", "Vertical", "Radial90", "Radial180", "Radial360"})
            Sprite({std::exchange(x, x + 105), 210}, {96, 96}, "blue_round",
                   fmt::format(R"("type": "Filled", "fillAmount": 0.65, "fillDirection": "{}")", direction));
    }

    void AddTexts()
    {
        Label({-480, 120}, 40, "Tarnwick Vale 1875", R"("pivot": "Left", "effectStyle": "Shadow", "color": "#ffe29a")",
              "Fonts/Caption");
        // "(star)" is a symbol of the Gallery font, which the test must have added before this
        // label is made.
        Label({-480, 70}, 30, "Outlined [ff6050]red[-] and 25(star) left",
              R"("pivot": "Left", "effectStyle": "Outline")");
        Label({-480, 30}, 24, "Загрузка… 読み込み中… Größe, été");
        Label({-480, 0}, 14, "Small print stays sharp: AVATAR Ty 0123456789");
        // With its pivot at the top centre, a frame 220 wide around -370 spans -480 to -260 and
        // lines up with the labels above.
        Label({-370, -30}, 20, "A long text wraps at its frame and is centred there.",
              R"("pivot": "Top", "lineWidth": 220)");
        Label({-20, -30}, 20, "A text that is far too long for its frame ends early.",
              R"("pivot": "TopRight", "lineWidth": 200, "maxLineCount": 2)");
        Label({-480, -140}, 60, "Shrunk to fit its frame",
              R"("pivot": "Left", "lineWidth": 300, "lineHeight": 60, "shrinkToFit": true)");
        // Scaled by 1, unlike the labels, whose scale sets their size.
        Widget({-250, -220}, {1, 1},
               R"("class": "TextMesh", "font": "Gallery", "text": "A text mesh, turned", "effectStyle": "Outline")")
            ->SetLocalRotation(8);
    }

    void AddList()
    {
        // The view is 480 high and centred on -130, so it reaches from 110 down to -370. Twelve
        // rows of 90 need 1080 and leave plenty to scroll.
        const auto list = Add(
            R"({"position": [280, -130, 0], "children": [{"name": "Grid", "components": [{"type": "UIGrid", "arrangement": "Vertical", "cellHeight": 90}]}],
            "components": [{"type": "UIPanel", "clipping": "SoftClip", "clipRange": [0, 0, 400, 480], "clipSoftness": [0, 40]}, {"type": "UIDraggablePanel", "scale": [0, 1, 0]}]})");
        for (int row = 1; row <= 12; ++row)
        {
            // Each row becomes the parent of its own card and caption, so both sit at (0, 0). The
            // last row is still m_Parent when this method returns; AddSecondView sets it anew.
            m_Parent = Add("{}", list->FindChild("Grid"));
            Sprite({0, 0}, {380, 86}, "card", R"("type": "Sliced")");
            Label({0, 0}, 32, fmt::format("Contract {}", row), R"("color": "#3a2a1a")");
        }
        // The grid needs a frame to spread the rows, which were all created in one spot. Half way
        // means nothing until the content has its real height.
        Frames();
        const auto panel = list->GetComponent<UIDraggablePanel>();
        panel->SetDragAmount(0, 0.5f, false);

        const std::string track = R"("class": "UISlicedSprite", "atlas": "GUIAtlases/Main")";
        m_Bar =
            Add(fmt::format(
                    R"({{"position": [500, -130, 0], "components": [{{"type": "UIScrollBar", "background": "Track", "foreground": "Thumb", "direction": "Vertical"}}],
            "children": [{{"name": "Track", "scale": [18, 480, 1], "components": [{{{0}, "spriteName": "scroll_back"}}]}},
                        {{"name": "Thumb", "scale": [18, 480, 1], "components": [{{{0}, "spriteName": "scroll_thumb", "pivot": "Top"}}]}}]}})",
                    track))
                ->GetComponent<UIScrollBar>();
        panel->verticalScrollBar = m_Bar;
        // The list was moved to the middle before the bar existed, so the bar has to be brought in
        // step here.
        panel->UpdateScrollbars(true);
    }

    /// Checkboxes, a slider and a text field, in the column right of the list.
    void AddControls()
    {
        const std::string sprite = R"("class": "UISprite", "atlas": "GUIAtlases/Main")";
        // fmt writes a bool as true or false, which is valid JSON as it stands.
        for (const bool checked : {true, false})
            m_Checkboxes.push_back(
                Add(fmt::format(
                        R"({{"position": [{0}, 330, 0], "components": [{{"type": "UICheckbox", "checkSprite": "Mark", "startsChecked": {1}}}],
                    "children": [{{"name": "Box", "scale": [70, 70, 1], "components": [{{{2}, "spriteName": "checkbox"}}]}},
                                {{"name": "Mark", "position": [4, 4, 0], "scale": [70, 70, 1], "components": [{{{2}, "spriteName": "check"}}]}}]}})",
                        checked ? 560 : 650, checked, sprite))
                    ->GetComponent<UICheckbox>());

        // The fill starts at the slider's origin and is 160 wide when full, so 0.6 shows 96 of it.
        // The back spans -5 to 165 and leaves a rim of 5 at both ends.
        m_Slider =
            Add(fmt::format(
                    R"({{"position": [525, 230, 0], "components": [{{"type": "UISlider", "foreground": "Fill", "thumb": "Thumb", "sliderValue": 0.6}}],
            "children": [{{"name": "Back", "position": [80, 0, 0], "scale": [170, 40, 1], "components": [{{{0}, "spriteName": "bar_back", "type": "Sliced"}}]}},
                        {{"name": "Fill", "scale": [160, 28, 1], "position": [0, 0, 0], "components": [{{{0}, "spriteName": "bar_blue", "type": "Sliced", "pivot": "Left"}}]}},
                        {{"name": "Thumb", "children": [{{"scale": [56, 56, 1], "components": [{{{0}, "spriteName": "slider_thumb"}}]}}]}}]}})",
                    sprite))
                ->GetComponent<UISlider>();

        m_Field =
            Add(fmt::format(
                    R"({{"position": [610, 130, 0], "components": [{{"type": "UIInput", "label": "Label", "maxChars": 20}}, {{"type": "BoxCollider", "size": [180, 64, 0]}}],
            "children": [{{"scale": [180, 64, 1], "components": [{{{0}, "spriteName": "card", "type": "Sliced"}}]}},
                        {{"name": "Label", "scale": [28, 28, 1], "components": [{{"type": "UILabel", "font": "Gallery", "text": "Your name", "color": "#3a2a1a", "lineWidth": 150}}]}}]}})",
                    sprite))
                ->GetComponent<UIInput>();
        Frames();
        // The tap gives the field the focus, so that the typed text goes there. Its 13 characters
        // stay below the limit of 20.
        Tap(m_Field);
        Type("Ada Thornbury");
    }

    /// A second camera draws a far corner of the world into a texture, which a widget shows.
    void AddSecondView()
    {
        const auto target = Make<RenderTexture>(400, 100);
        // At x = 5000 the scene lies far outside the main camera's view, which ends at 700, so it
        // shows up only by way of the texture.
        m_Parent = Place(
            R"({"position": [5000, 0, 0], "children": [{"position": [0, 0, -100], "components": [{"type": "Camera", "depth": -1, "size": 50, "clear": "Color", "background": "#804000"}]}]})");
        m_Parent->GetComponentInChildren<Camera>()->SetTargetTexture(target);
        Label({0, 10}, 30, "Through a render texture", R"("pivot": "Center")");
        // Without this the widget that shows the texture would land in the far corner too, before
        // the second camera.
        m_Parent = nullptr;
        // Taking the texture's own size, 400 x 100, draws it without stretching.
        Widget({-260, -330}, target->Size(), R"("class": "UITexture")")
            ->GetComponent<UITexture>()
            ->SetMainTexture(target);
    }

    // Parent for the next widgets made through Widget, Sprite and Label; null outside the list and
    // the second view.
    Ref<SceneObject> m_Parent;
    Ref<UIScrollBar> m_Bar;
    std::vector<Ref<UICheckbox>> m_Checkboxes;
    Ref<UISlider> m_Slider;
    Ref<UIInput> m_Field;
};
} // namespace

TEST_F(Gallery, DrawsEveryKindOfWidget)
{
    // The "json" delimiter is needed because the text holds a bracket followed by a quote, after
    // "(star", which would end a plain raw string.
    AddAsset(
        "Gallery.asset",
        R"json({"type": "UIFont", "faces": ["Fonts/Faces/Sans", "Fonts/Faces/Fallback"], "atlas": "GUIAtlases/Main",
        "symbols": [{"sequence": "(star)", "spriteName": "star_big"}]})json");
    Camera::Main()->SetBackgroundColor(Color::FromBytes(47, 85, 96));
    AddSprites();
    AddTexts();
    AddList();
    AddSecondView();
    AddControls();
    Frames(2);
    Screenshot("widgets");

    const Image picture = Capture();
    const Color32 background(47, 85, 96);
    EXPECT_FALSE(Logged("has no sprite"));
    // The pixel is (-450, -370) in the world, near the lower left corner of the texture's widget
    // and away from its caption. #804000 is (128, 64, 0).
    EXPECT_EQ(picture.At(50, 770), Color32(128, 64, 0)) << "the second camera's ground";
    // Pixel row 790 is y = -390, which is 20 below the clip area's end at -370; a card that
    // escaped the clipping would show here.
    EXPECT_EQ(picture.At(650, 790), background) << "below the list's clip area";
    EXPECT_GT(picture.At(650, 490).r, 200) << "a card of the list";

    // The controls' column begins at 1000.
    const auto isGreen = [](Color32 pixel) { return pixel.g > pixel.r + 40 && pixel.g > pixel.b + 40; };
    EXPECT_TRUE(isGreen(picture.At(1055, 75))) << "the mark of the checked box";
    EXPECT_FALSE(isGreen(picture.At(1145, 75))) << "the unchecked box";
    // The fill covers pixels 1025 to 1121, so 1040 lies on it; 1170 lies beyond it but still on
    // the back, which ends at 1190.
    EXPECT_GT(picture.At(1040, 170).b, picture.At(1040, 170).r + 60) << "the slider's filled part";
    EXPECT_LT(picture.At(1170, 170).b, 100) << "the slider's empty part";
    // Row 530 is y = -130, the middle of the track, where the thumb is centred at half way
    // whatever its length. Row 310 is 20 below the track's top.
    EXPECT_GT(picture.At(1000, 530).r, picture.At(1000, 530).b + 60) << "the scroll bar's thumb, half way";
    EXPECT_LT(picture.At(1000, 310).r, 100) << "the scroll bar's track above it";
    EXPECT_EQ(m_Field->Text(), "Ada Thornbury");
}
