/*
 * Checks what widgets and panels produce: vertices, draw calls, pixels, text sizes and bounds.
 * Widgets are built from JSON under a common root whose panel gathers them into draw calls; a test
 * changes something, usually runs frames, and then looks at the geometry or at the captured
 * picture. Running frames matters, because panels take up changes there, while text layout and
 * bounds are also asked for without one. Counters on the panels tell whether a change caused work
 * at all.
 */
#include "engine/assets/Assets.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "support/WidgetTest.h"
#include "toolkit/text/UIFont.h"
#include "toolkit/widgets/UIAtlas.h"
#include "toolkit/widgets/UILabel.h"
#include "toolkit/widgets/UIPanel.h"
#include "toolkit/widgets/UISprite.h"

#include <set>

using testing::ElementsAre;

namespace
{
// Works on the root's own panel and on the assets "Atlas" and "Fonts/Body". The sprite "frame"
// serves as a plain white square wherever colours are read back.
class Widgets : public WidgetTest
{
protected:
    // Extra fields follow others and must begin with a comma. The second argument replaces the
    // default scale altogether, so it has to bring its own.
    Ref<UISprite> AddSprite(std::string fields = {}, std::string_view rest = R"("scale": [100, 100, 1])")
    {
        return AddWith<UISprite>(R"("atlas": "Atlas", "spriteName": "frame")" + fields, rest);
    }
    // Here the comma is already written, so the fields must neither be empty nor begin with one.
    Ref<UILabel> AddLabel(std::string fields)
    {
        return AddWith<UILabel>(R"("font": "Fonts/Body", )" + fields, R"("scale": [40, 40, 1])");
    }
    UIPanel& Panel() const { return *m_Root->GetComponent<UIPanel>(); }

    // Turns a world point into a pixel of the 1000 x 800 picture, whose rows count downwards:
    // (-20, 0) is read at (480, 400). Every call captures the picture again.
    static Color32 PixelAt(float x, float y)
    {
        return Capture().At(static_cast<int>(500 + x), static_cast<int>(400 - y));
    }
};

// Collects the distinct coordinates on one axis, in ascending order. Floats are compared exactly,
// so neighbouring quads count as one edge only if they agree to the last bit.
std::set<float> Edges(const UIWidget& widget, int axis)
{
    std::set<float> edges;
    for (const Vertex& vertex : widget.Geometry().Vertices())
        edges.insert(vertex.position[axis]);
    return edges;
}

// Adds up the shoelace formula over quads of four vertices in a row. A quad that repeats a corner,
// and so is really a triangle, still counts rightly, since the repeated edge adds 0. The sign is
// dropped at the very end, so the quads must share one winding or they would cancel out.
float CoveredArea(const UIWidget& widget)
{
    const auto vertices = widget.Geometry().Vertices();
    float twice = 0;
    for (size_t index = 0; index < vertices.size(); ++index)
    {
        // The partner is the next corner of the same quad, with the last one leading back to the
        // first: 6 goes to 7, and 7 to 7 / 4 * 4 + 8 % 4 = 4.
        const Vec2 a = vertices[index].position, b = vertices[index / 4 * 4 + (index + 1) % 4].position;
        twice += a.x * b.y - a.y * b.x;
    }
    return std::abs(twice) / 2;
}
} // namespace

TEST_F(Widgets, SlicedSpritesKeepTheirBordersAndTiledOnesCutTheLastTile)
{
    const auto sliced = AddSprite(R"(, "type": "Sliced", "pivot": "TopLeft")", R"("scale": [100, 40, 1])");
    const auto squeezed = AddSprite(R"(, "type": "Sliced", "pivot": "TopLeft")", R"("scale": [10, 40, 1])");
    const auto tiled = AddWith<UISlicedTiledSprite>(R"("atlas": "Atlas", "spriteName": "frame", "pivot": "TopLeft")",
                                                    R"("scale": [70, 36, 1])");
    Frames();
    // Borders of 10 at the sides and 8 above and below keep their size, and the middle takes the
    // rest. The top left pivot makes y run from 0 down to -40.
    EXPECT_THAT(Edges(*sliced, 0), ElementsAre(0, 10, 90, 100));
    EXPECT_THAT(Edges(*sliced, 1), ElementsAre(-40, -32, -8, 0));
    // Two borders of 10 don't fit into a width of 10, so they share it evenly and the middle
    // disappears.
    EXPECT_THAT(Edges(*squeezed, 0), ElementsAre(0, 5, 10));
    // Between the borders 70 - 20 = 50 is left, which takes two tiles of 20 and one cut to 10.
    EXPECT_THAT(Edges(*tiled, 0), ElementsAre(0, 10, 30, 50, 60, 70));
    // Vertex 12 is the first one of the fourth quad.
    EXPECT_FLOAT_EQ(tiled->Geometry().Vertices()[std::size_t{3} * 4].uv.x, 20.f / 64);
}

TEST_F(Widgets, AFilledSpriteCoversItsShare)
{
    // The sprite covers 100 x 100, so a share of 0.3 is 3000. The first text carries its own
    // quotes, which lets a case append "invert". An amount of 7 is held to a full sprite, and NaN
    // to an empty one.
    const std::tuple<const char*, float, float> cases[] = {
        {R"("Horizontal")", 0.3f, 3000},  {R"("Vertical", "invert": true)", 0.3f, 3000},
        {R"("Radial90")", 0.5f, 5000},    {R"("Radial180")", 0.25f, 2500},
        {R"("Radial360")", 0.625f, 6250}, {R"("Radial360", "invert": true)", 0.375f, 3750},
        {R"("Radial360")", 7, 10000},     {R"("Horizontal")", std::nanf(""), 0}};
    for (const auto& [direction, amount, area] : cases)
    {
        const auto sprite = AddSprite(std::string(R"(, "type": "Filled", "fillDirection": )") + direction);
        sprite->SetFillAmount(amount);
        Frames();
        EXPECT_NEAR(CoveredArea(*sprite), area, 1) << direction;
    }
}

TEST_F(Widgets, SpritesCarryTheirHighlightAndTextNone)
{
    const auto sprite = AddSprite(R"(, "highlight": 0.8)");
    const auto label = AddLabel(R"("text": "Coal", "highlight": 0.8, "effectStyle": "Outline")");
    Frames();
    EXPECT_THAT(sprite->Geometry().Vertices(), testing::Each(testing::Field(&Vertex::uv2, Vec2(0.8f, 0))));
    // Four letters of four vertices each, twice over: the outline costs a single extra copy of the
    // text.
    EXPECT_EQ(label->Geometry().Vertices().size(), 2u * 4 * 4);
    EXPECT_THAT(label->Geometry().Vertices(), testing::Each(testing::Field(&Vertex::uv2, Vec2(0))));
}

TEST_F(Widgets, APanelRebuildsOnlyWhenAWidgetChanges)
{
    const auto sprite = AddSprite();
    AddSprite();
    const auto label = AddLabel(R"("text": "Coal")");
    // Counts the rebuilds over three frames, so a change that kept causing rebuilds would give
    // more than 1.
    const auto rebuildsAfter = [&](const Action& change) {
        const int before = Panel().RebuildCount();
        change();
        Frames(3);
        return Panel().RebuildCount() - before;
    };
    // No frame has run yet, so this one rebuild is the first build of the panel. The baseline for
    // the later cases depends on it.
    EXPECT_EQ(rebuildsAfter([] {}), 1);
    // The two sprites share a draw call through their atlas; the label needs one for its font.
    EXPECT_EQ(Panel().DrawCalls().size(), 2u);
    // A new highlight needs no rebuild, nor does setting the text that the label already has.
    EXPECT_EQ(rebuildsAfter([&] { sprite->SetHighlight(0.5f), label->SetText("Coal"); }), 0);
    EXPECT_EQ(rebuildsAfter([&] { Panel().ScrollBy({0, 30}), Panel().SetAlpha(0.5f); }), 0);
    EXPECT_EQ(rebuildsAfter([&] { label->SetText("Iron"); }), 1);
    EXPECT_EQ(rebuildsAfter([&] { sprite->GetSceneObject().SetLocalX(5); }), 1);
    EXPECT_EQ(rebuildsAfter([&] { label->DestroyObject(); }), 1);
    EXPECT_EQ(Panel().DrawCalls().size(), 1u);
}

TEST_F(Widgets, TheLayoutVersionMovesWithEveryChangeThatAPanelShows)
{
    const auto sprite = AddSprite();
    // Uses up the changes made by building the scene, which would otherwise count against the
    // first case.
    Frames();
    const auto movesAfter = [&](const Action& change) {
        // The version is shared by all panels, which is why even a new panel outside the root
        // moves it below. Only a difference is tested, not its size.
        const unsigned before = UIPanel::LayoutVersion();
        change();
        Frames();
        return UIPanel::LayoutVersion() != before;
    };
    EXPECT_FALSE(movesAfter([] {}));
    EXPECT_FALSE(movesAfter([&] { sprite->SetHighlight(sprite->Highlight()); }));
    EXPECT_TRUE(movesAfter([&] { sprite->SetColor(Colors::kRed); }));
    EXPECT_TRUE(movesAfter([&] { Panel().GetSceneObject().SetLocalX(5); }));
    EXPECT_TRUE(movesAfter([&] { Panel().SetAlpha(0.5f); }));
    EXPECT_TRUE(movesAfter([&] { Panel().SetClipRange({0, 0, 50, 50}); }));
    EXPECT_TRUE(movesAfter([&] { Panel().SetClipping(UIPanel::Clipping::HardClip); }));
    EXPECT_TRUE(movesAfter([&] { SceneObject::Create()->AddComponent<UIPanel>(); }));
    EXPECT_FALSE(movesAfter([] {}));
    EXPECT_TRUE(movesAfter([&] { Panel().SetEnabled(false); }));
}

TEST_F(Widgets, AreDrawnByZThenDepthThenTreeOrder)
{
    const auto red = AddSprite(R"(, "color": "#ff0000")");
    const auto green = AddSprite(R"(, "color": "#00ff00")");
    Frames();
    // Both have the same z and depth, so the later one in the tree, green, lies on top.
    EXPECT_EQ(PixelAt(0, 0), Color32(Colors::kGreen));
    red->SetDepth(1);
    Frames();
    EXPECT_EQ(PixelAt(0, 0), Color32(Colors::kRed));
    // The lower z wins although red still has the higher depth.
    green->GetSceneObject().SetLocalZ(-1);
    Frames();
    EXPECT_EQ(PixelAt(0, 0), Color32(Colors::kGreen));
}

TEST_F(Widgets, FollowPanelsThatComeAndGo)
{
    const auto group = Add("{}");
    const auto sprite = AddSprite();
    Frames();
    sprite->GetSceneObject().SetParent(group);
    const auto clipping = group->AddComponent<UIPanel>();
    clipping->SetClipping(UIPanel::Clipping::HardClip);
    // The clip range is a centre and a size, so it spans -50 to 0 in x: of the sprite's -50 to 50
    // only the left half stays, with -20 inside and 20 outside.
    clipping->SetClipRange({-25, 0, 50, 100});
    Panel().SetAlpha(0.5f);
    Frames();
    // The root's alpha of 0.5 reaches through the nested panel: 255 / 2 is about 128.
    EXPECT_NEAR(PixelAt(-20, 0).r, 128, 2);
    EXPECT_EQ(PixelAt(20, 0).r, 0);

    clipping->DestroyComponent();
    Frames(2);
    // With the nested panel gone the root's panel takes the sprite over, unclipped but still at
    // half alpha.
    EXPECT_NEAR(PixelAt(20, 0).r, 128, 2);

    group->SetParent(nullptr);
    Frames();
    // Outside the root its alpha no longer applies, and the sprite is still drawn.
    EXPECT_EQ(PixelAt(20, 0).r, 255);
}

TEST_F(Widgets, EachIsDrawnByTheNearestPanelAlone)
{
    AddSprite();
    const auto group = Add("{}");
    const auto nested = group->AddComponent<UIPanel>();
    const auto inner = AddSprite();
    inner->GetSceneObject().SetParent(group);
    // A sprite below another sprite, to show that the search for a panel goes up through widgets
    // as well.
    AddSprite()->GetSceneObject().SetParent(inner->GetSceneObject());
    const auto vertices = [](const UIPanel& panel) {
        std::size_t count = 0;
        for (const UIDrawCall& drawCall : panel.DrawCalls())
            count += drawCall.mesh.Vertices().size();
        return count;
    };
    Frames();
    // A simple sprite has four vertices: one is left to the root's panel, two belong to the nested
    // one, and none is counted twice.
    EXPECT_EQ(vertices(Panel()), 4u);
    EXPECT_EQ(vertices(*nested), 8u);

    nested->DestroyComponent();
    Frames(2);
    EXPECT_EQ(vertices(Panel()), 12u);
}

TEST_F(Widgets, TextsOfTheSameWordsAreLaidOutInTheirOwnFrames)
{
    const auto wide = AddLabel(R"("text": "one two three")");
    const auto narrow = AddLabel(R"("text": "one two three", "lineWidth": 110)");
    const auto other = AddLabel(R"("text": "one two")");
    // Line counts and sizes are right without running a frame.
    EXPECT_EQ(wide->LineCount(), 1);
    EXPECT_EQ(narrow->LineCount(), 3);
    EXPECT_LT(other->PrintedSize().x, wide->PrintedSize().x);

    // A line width of 0 means no limit, so the text goes back to a single line.
    narrow->SetLineWidth(0);
    other->SetText("one two three");
    EXPECT_EQ(narrow->PrintedSize(), wide->PrintedSize());
    EXPECT_EQ(other->PrintedSize(), wide->PrintedSize());
    wide->SetFont(Assets::Load<UIFont>("Fonts/Caption"));
    EXPECT_NE(wide->PrintedSize(), other->PrintedSize());
}

TEST_F(Widgets, FollowAReplacedAtlasAndFont)
{
    const auto sprite = AddSprite();
    const auto label = AddLabel(R"("text": "Tarnwick")");
    Frames();
    const float width = label->PrintedSize().x;
    // The new atlas needs a sprite of the same name, because the widget goes on asking for
    // "frame".
    const auto other = Make<UIAtlas>(Make<Texture>(Image(8, 8)), std::vector<UIAtlas::Sprite>{{"frame", {0, 0, 8, 8}}});
    sprite->Atlas()->SetReplacement(other);
    label->Font()->SetReplacement(Assets::Load<UIFont>("Fonts/Caption"));
    Frames();
    EXPECT_EQ(Panel().DrawCalls().front().material, other->SpriteMaterial());
    EXPECT_NE(label->PrintedSize().x, width);
    // The first atlas already leads to the other, so this would close the chain of replacements
    // into a loop.
    EXPECT_THROW(other->SetReplacement(sprite->Atlas()), std::invalid_argument);
}

TEST_F(Widgets, SpritesOfAnAtlasShareOneCopyOfItsMaterialUntilItIsReplaced)
{
    const auto sprite = AddSprite(R"(, "color": "#ff000080")");
    AddSprite(R"(, "depth": 1)");
    Frames();
    const Ptr<Material> copy = sprite->Atlas()->SpriteMaterial();
    ASSERT_EQ(Panel().DrawCalls().size(), 1u);
    EXPECT_EQ(Panel().DrawCalls().front().material, copy);
    // The vertex colour is still straight: full red beside an alpha of 128.
    EXPECT_EQ(Panel().DrawCalls().front().mesh.Vertices().front().color, Color32(255, 0, 0, 128));

    sprite->Atlas()->SetMaterialInspector(Make<Material>(Shader::AtlasPremultiplied, copy->MainTexture()));
    Frames();
    const Ptr<Material> next = sprite->Atlas()->SpriteMaterial();
    EXPECT_NE(next, copy);
    EXPECT_NE(next, sprite->Atlas()->MaterialInspector()) << "drawn with a copy, never with the asset";
    EXPECT_TRUE(sprite->Atlas()->PremultipliedAlpha());
    ASSERT_EQ(Panel().DrawCalls().size(), 1u);
    EXPECT_EQ(Panel().DrawCalls().front().material, next);
    // With premultiplied alpha the red is scaled by it, 255 * 128 / 255 = 128, so the vertices
    // must be made anew along with the material.
    EXPECT_EQ(Panel().DrawCalls().front().mesh.Vertices().front().color, Color32(128, 0, 0, 128));
}

TEST_F(Widgets, BoundsAreRightBeforeAnyFrame)
{
    AddSprite(R"(, "pivot": "TopLeft")", R"("position": [10, 0, 0], "scale": [-100, 50, 1])");
    AddSprite("", R"("position": [900, 0, 0], "active": false)");
    const auto label = AddLabel(R"("text": "one two three", "pivot": "BottomLeft", "lineWidth": 110)");
    EXPECT_EQ(label->LineCount(), 3);
    const Bounds bounds = RelativeWidgetBounds(*m_Root, *m_Root);
    // The sprite hangs from its top left corner at x = 10, but the negative scale turns it to the
    // left: 10 - 100 = -90. The smaller corner must still come out as the minimum.
    EXPECT_EQ(Vec2(bounds.min), Vec2(-90, -50));
    // Three lines of 1.2 times the text size of 40 stand on y = 0 and reach 144.
    EXPECT_FLOAT_EQ(bounds.max.y, 3 * 1.2f * 40);
}

TEST_F(Widgets, GlyphsHaveATexelRowForEachRowOfTheScreen)
{
    const auto label = AddLabel(R"("text": "H")");
    for (const float scale : {1.f, 0.37f, 1.21f, 3.f})
    {
        m_Root->SetLocalScale({scale, scale, 1});
        Frames(2);
        const auto quad = label->Geometry().Vertices();
        // Vertex 0 lies above vertex 1, and the difference of their uv times the texture's height
        // is the glyph's number of texel rows.
        const float texels = (quad[0].uv.y - quad[1].uv.y) * Panel().DrawCalls()[0].material->MainTexture()->Size().y;
        // Multiplied by the root's scale, the quad's height is in screen pixels, which has to
        // equal the texel rows at every scale.
        EXPECT_NEAR((quad[0].position.y - quad[1].position.y) * scale, texels, 0.01f) << scale;
    }
}

TEST_F(Widgets, TextStaysWholeWhenTheGlyphsOutgrowTheirTexture)
{
    AddLabel(R"("text": "I")");
    const auto churning = AddLabel(R"("text": "ABCDEFGHIJKLMNOPQRSTUVWXYZ")");
    // Far above the visible 400, so these letters fill the glyph texture without showing up in the
    // picture.
    churning->GetSceneObject().SetLocalY(2000);
    // Each new size asks for 26 more large glyphs.
    for (float size = 200; size < 204; ++size)
    {
        churning->GetSceneObject().SetLocalScale({size, size, 1});
        Frames();
    }
    EXPECT_GT(Panel().DrawCalls().size(), 1u);
    // The untouched "I" must still show its own glyph in the middle of the screen.
    EXPECT_EQ(PixelAt(0, 0).r, 255);
}
