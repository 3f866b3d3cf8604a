/*
 * Checks that a view of the running game can be read and tapped, and reports what breaks a layout
 * rule as failed expectations. LayoutTest's entry points meet in Check, which lets the view
 * settle, may take a screenshot and then hands the root to CheckAll. The single checks mostly turn
 * a widget into a Piece, its slightly shrunk world area with the camera that draws it, and use
 * that to tell hidden or scrolled widgets from faulty ones. The fixtures set the screen before
 * they start the game. Two tests at the end guard the checks: window prefabs need a layout test,
 * and spoilt windows must raise the expected complaints.
 */
#include "support/LayoutTest.h"

#include "base/Ranges.h"
#include "base/Text.h"
#include "engine/assets/Assets.h"
#include "engine/picking/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"
#include "game/common/ids/ResourceIds.h"
#include "game/content/device/RunOptions.h"
#include "game/gui/controls/ScreenSize.h"
#include "game/gui/controls/buttons/UIBaseButton.h"
#include "game/gui/items/UIResourceItem.h"
#include "game/quests/guide/BaseGuide.h"
#include "toolkit/text/TextMesh.h"
#include "toolkit/widgets/CameraViews.h"
#include "toolkit/widgets/UILabel.h"
#include "toolkit/widgets/UIPanel.h"
#include "toolkit/widgets/UISprite.h"
#include "toolkit/widgets/UITexture.h"
#include "toolkit/widgets/controls/UICamera.h"
#include "toolkit/widgets/controls/UICheckbox.h"
#include "toolkit/widgets/controls/UISlider.h"

#include <gtest/gtest-spi.h>

#include <regex>

// The empty prefix keeps the suite's name plain "LayoutTest", which
// EveryWindowLayoutHasALayoutTest compares with. With a prefix the name would be
// "Prefix/LayoutTest", and that test would find no layout tests.
INSTANTIATE_TEST_SUITE_P(, LayoutTest,
                         testing::Values(ScreenCase{1600, 900}, ScreenCase{1280, 720}, ScreenCase{2048, 1536}),
                         ScreenCase::Name);

// Rounds to whole units: x 10, y 20, width 100 and height 50 give "(10, 20)-(110, 70)".
std::string Corners(const Rect& rect)
{
    return fmt::format("({:.0f}, {:.0f})-({:.0f}, {:.0f})", rect.x, rect.y, rect.XMax(), rect.YMax());
}

Rect OnScreen(const SceneObject& widgets)
{
    return OnScreen(widgets, *CameraViews().NearestTo(widgets));
}

Rect OnScreen(const SceneObject& widgets, const Camera& camera)
{
    return camera.WorldToScreen(AbsoluteWidgetBounds(widgets));
}

// The corners are taken in the object's own space and only then transformed, so a turned object
// gives its tilted outline, where OnScreen gives the upright box around it. They run lower left,
// lower right, upper right, upper left, as seen before the turn.
std::array<Vec2, 4> DrawnQuad(const SceneObject& turned, const Camera& camera)
{
    const Bounds own = RelativeWidgetBounds(turned, turned);
    const auto at = [&](float x, float y) {
        return Vec2(camera.WorldToScreen(turned.WorldTransform().Point({x, y, 0})));
    };
    return {at(own.min.x, own.min.y), at(own.max.x, own.min.y), at(own.max.x, own.max.y), at(own.min.x, own.max.y)};
}

std::array<Vec2, 4> DrawnQuad(const SceneObject& turned)
{
    return DrawnQuad(turned, *CameraViews().NearestTo(turned));
}

// Becomes the part of the test's name after the slash, as "1600x900". GoogleTest takes only
// letters, digits and underscores here, hence the "x".
std::string ScreenCase::Name(const testing::TestParamInfo<ScreenCase>& info)
{
    return fmt::format("{}x{}", info.param.width, info.param.height);
}

// The size is set first, so that the game already starts on the screen under test.
void ScreenTest::SetUp()
{
    SetScreenSize(GetParam().width, GetParam().height);
    StartPlaying();
}

std::string BiggerScreenCase::Name(const testing::TestParamInfo<BiggerScreenCase>& info)
{
    return fmt::format("{}x{}{}", info.param.width, info.param.height, info.param.bigger ? "Bigger" : "");
}

// Both the size and the interface setting come before the start, so that the game is built with
// them.
void BiggerScreenTest::SetUp()
{
    SetScreenSize(GetParam().width, GetParam().height);
    PlatformManager::SetIsBiggerInterfaceTurnedOn(GetParam().bigger);
    StartPlaying();
}

// The map is quietened last, as the base's SetUp is what starts the game.
void QuietBiggerScreenTest::SetUp()
{
    BiggerScreenTest::SetUp();
    QuietenTheMap();
}

namespace
{
// Seconds that a view runs before it is checked, so that its opening movement does not count as a
// fault.
constexpr float kSettlingSeconds = 1.2f;
/// Texts are set at 34 or more, and may shrink a little to fit.
constexpr float kSmallestFontSize = 30;
/// A line's box is higher than its letters, and glows and shadows may stick out.
constexpr float kSlack = 8;

// Takes kSlack off each side, but at most half the size, so a small area shrinks to its middle and
// never turns inside out: 100 x 10 becomes 84 x 0.
Rect Shrunk(const Rect& area)
{
    const Vec2 margin = glm::min(Vec2(kSlack), area.Size() / 2.f);
    return Rect::FromCorners(area.Min() + margin, area.Max() - margin);
}

// For upright rectangles two opposite corners inside mean that the whole is inside.
bool Encloses(const Rect& outer, const Rect& inner)
{
    return outer.Contains(inner.Min()) && outer.Contains(inner.Max());
}

/// The camera of a list that the object is in, else that of its window, else the HUD's, or the one above it.
Ref<Camera> CameraOf(const SceneObject& object)
{
    // Climbs from the object itself to the root and takes the first camera that sees the object's
    // layer. At each level the ancestor's own camera goes before those of its direct children, so
    // the nearest one wins. Null if none sees the layer; Piece's methods use the camera unchecked,
    // so a piece needs one.
    for (Ref<const SceneObject> above = &object; above; above = above->Parent())
    {
        if (const Ref<Camera> own = above->GetComponent<Camera>(); own && own->Sees(object.Layer()))
            return own;
        for (const Ref<SceneObject>& child : above->Children())
            if (const Ref<Camera> camera = child->GetComponent<Camera>(); camera && camera->Sees(object.Layer()))
                return camera;
    }
    return nullptr;
}

/// Something shown, with the part of the world that it covers.
struct Piece
{
    Piece(const SceneObject& shown, const Bounds& bounds)
        : object(&shown), area(Shrunk(bounds.ToRect())), camera(CameraOf(shown))
    {}

    // A list's camera draws to a part of the screen only, while the others fill it.
    [[nodiscard]] bool IsInList() const { return camera->PixelRect().Size() != Screen::Size(); }
    /// Scrolled away, wholly or in part, or faded out.
    [[nodiscard]] bool IsHidden() const
    {
        // A piece in a list counts as hidden as soon as a part of it leaves the list's view. The
        // checks for leaving the screen, which come after this one, can therefore only fail for
        // pieces outside lists.
        const Ref<UIPanel> panel = object->GetComponentInParents<UIPanel>();
        return (panel && !(panel->Shows({area.Min(), 0}) && panel->Shows({area.Max(), 0}))) ||
               (IsInList() && !IsInView()) || IsParked();
    }
    /// Parts of the HUD wait wholly off the screen until they are needed.
    [[nodiscard]] bool IsParked() const
    {
        // A window's piece is never parked: one that lies off the screen is a fault to be
        // reported, not skipped.
        return !object->GetComponentInParents<UIBaseWindow>() && !camera->ViewBounds().ToRect().Overlaps(area);
    }
    [[nodiscard]] bool IsInView() const { return Encloses(camera->ViewBounds().ToRect(), area); }

    // Not owned, so a piece is good only while its object lives.
    const SceneObject* object;
    Rect area;
    Ref<Camera> camera;
};

/// Whether the nearest nine-sliced ground behind the text's middle holds all of it.
bool StaysOnItsGround(const Piece& text)
{
    // Starts with the text's siblings and climbs. The first level with a ground behind the text's
    // middle decides, so a bigger ground further out cannot excuse a text that sticks out of its
    // own button.
    for (Ref<SceneObject> above = text.object->Parent(); above; above = above->Parent())
    {
        bool hasGround = false;
        for (const Ref<SceneObject>& child : above->Children())
        {
            const Ref<UISprite> sprite = child->GetComponent<UISprite>();
            if (!sprite || !sprite->IsActiveAndEnabled() || sprite->GetType() != UISprite::Type::Sliced)
                continue;
            const Rect ground = AbsoluteWidgetBounds(*child).ToRect();
            if (Encloses(ground, text.area))
                return true;
            // Only noted here, as a later sibling on the same level may still hold the whole text.
            hasGround |= ground.Contains(text.area.Center());
        }
        if (hasGround)
            return false;
    }
    // A text with no ground behind it has no frame to leave.
    return true;
}

void CheckTexts(const SceneObject& root)
{
    // Matches a key left untranslated, as "&no_such_key&", and a placeholder left unfilled, as
    // "{0}" or "{1:N2}".
    static const std::regex kUnfinished(R"(&[\w.]+&|\{\d+(:\w+)?\})");
    std::vector<std::pair<Piece, std::string>> checked;
    for (const Ref<TextBlock>& text : root.GetComponentsInChildren<TextBlock>())
    {
        const Ref<UILabel> label = text.As<UILabel>();
        const SceneObject& object = text.As<Component>()->GetSceneObject();
        if (text->Text().empty() || !text.As<Component>()->IsEnabled() || (label && label->Alpha() == 0))
            continue;
        SCOPED_TRACE(object.Path() + ": " + text->Text());
        // These two come before the hidden check, so they also cover texts that are scrolled away.
        EXPECT_FALSE(std::regex_search(text->Text(), kUnfinished)) << "shows a raw key or pattern";
        EXPECT_FALSE(text->Overflowed()) << "is cut off";

        // A text that is no label is taken to be a TextMesh, which has its own world bounds.
        const Piece piece(object, label ? AbsoluteWidgetBounds(object) : text.As<TextMesh>()->WorldBounds());
        if (piece.IsHidden())
            continue;
        // For a label the parent's scale counts, without the label's own. A printed size of 40 at
        // a zoom of 0.7 makes 28 and fails, one of 34 at full size passes.
        const float zoom = std::abs((label ? *object.Parent() : object).WorldScale().y);
        EXPECT_GE(text->PrintedFontSize() * zoom, kSmallestFontSize) << "is too small";
        EXPECT_TRUE(piece.IsInView()) << "leaves the screen";
        EXPECT_TRUE(StaysOnItsGround(piece)) << "leaves its frame";
        // Equal texts on top of each other are a text and its shadow.
        for (const auto& [other, otherText] : checked)
            EXPECT_FALSE(other.camera == piece.camera && otherText != text->Text() && other.area.Overlaps(piece.area))
                << "overlaps " << other.object->Path();
        // Each text is compared with those before it, so a pair is reported once, at the later
        // text. Hidden texts never get here and overlap nothing.
        checked.emplace_back(piece, text->Text());
    }
}

/// A guide's mark points at its control and leaves every word beside it readable.
void CheckGuideMarks(const SceneObject& root)
{
    for (const Ref<GuidePointer>& mark : root.GetComponentsInChildren<GuidePointer>())
    {
        const SceneObject& object = mark->GetSceneObject();
        if (!object.IsActiveInHierarchy())
            continue;
        // Looks for the nearest button above the mark, whose own caption the mark may cover. The
        // climb ends at the topmost object if there is none, and then the mark's direct parent
        // stands in; otherwise the whole scene would be excused.
        Ref<SceneObject> control = object.Parent();
        while (control->Parent() && !control->GetComponent<UIBaseButton>())
            control = control->Parent();
        if (!control->GetComponent<UIBaseButton>())
            control = object.Parent();
        const Piece drawn(object, AbsoluteWidgetBounds(object));
        SCOPED_TRACE(object.Path());
        for (const Ref<UILabel>& label : root.GetComponentsInChildren<UILabel>())
            if (label->IsActiveAndEnabled() && !label->Text().empty() && label->Alpha() > 0 &&
                !label->GetSceneObject().IsChildOf(*control))
                EXPECT_FALSE(Piece(label->GetSceneObject(), AbsoluteWidgetBounds(label->GetSceneObject()))
                                 .area.Overlaps(drawn.area))
                    << "a guide's mark covers \"" << label->Text() << '"';
    }
}

/// A button with a caption, as against a tile of a list or price that shows its tooltip at a tap.
bool HasWords(const SceneObject& control)
{
    const Ref<UIBaseButton> button = control.GetComponent<UIBaseButton>();
    const Ref<UILabel> caption = button ? button->CaptionLabel() : nullptr;
    return caption && caption->IsActiveAndEnabled() && !caption->Text().empty();
}

/// Whether two buttons stand so close that they read as one, or a finger meant for one may press the other.
bool Touch(const Piece& one, const Piece& other)
{
    constexpr float kGap = 12;
    // Areas under different cameras cannot be compared in world units, and a button inside another
    // is meant to lie on it.
    if (one.camera != other.camera || one.object->IsChildOf(*other.object) || other.object->IsChildOf(*one.object))
        return false;
    // Both areas are shrunk by the slack.
    const Vec2 reach(2 * kSlack + kGap);
    // The reach is 2 * 8 + 12 = 28. Buttons drawn 10 apart have shrunk areas 26 apart and touch;
    // at 15 apart it is 31 and they do not.
    return Rect::FromCorners(one.area.Min() - reach, one.area.Max() + reach).Overlaps(other.area);
}

void CheckControls(const SceneObject& root)
{
    std::vector<Piece> checked;
    for (const Ref<BoxCollider>& collider : root.GetComponentsInChildren<BoxCollider>())
    {
        const SceneObject& object = collider->GetSceneObject();
        const Piece piece(object, collider->WorldBounds());
        const bool isControl =
            object.GetComponent<UIBaseButton>() || object.GetComponent<UICheckbox>() || object.GetComponent<UISlider>();
        // A backdrop is no control to check: it may exceed the screen, and what lies over it takes
        // the taps at its middle.
        const bool isBackdrop = piece.area.height > ScreenSize::Height() || object.Name() == "Background Close Button";
        if (!isControl || isBackdrop || !collider->IsEnabled() || piece.IsHidden())
            continue;
        SCOPED_TRACE(object.Path());
        EXPECT_TRUE(piece.IsInView()) << "leaves the screen";
        // Sends a ray through the control's middle, as a tap there would. The hit must be the
        // control or a part of it, else something lies over it or nothing takes the tap.
        const Ref<SceneObject> hit = UICamera::Raycast(piece.camera->WorldToScreen({piece.area.Center(), 0})).object;
        EXPECT_TRUE(hit && hit->IsChildOf(object)) << "a tap on it reaches " << (hit ? hit->Path() : "nothing");
        // Tiles and other controls without a caption may stand close together, so only captioned
        // buttons go into the comparison.
        if (!HasWords(object))
            continue;
        for (const Piece& other : checked)
            EXPECT_FALSE(Touch(piece, other)) << "touches " << other.object->Path();
        checked.push_back(piece);
    }
}

void CheckPictures(const SceneObject& root)
{
    // A picture without a texture passes; only the placeholder's name is a fault.
    const auto check = [](const Component& picture, const Ptr<Texture>& texture) {
        EXPECT_FALSE(texture && texture->Name().starts_with("no_texture"))
            << picture.GetSceneObject().Path() << " shows the placeholder";
    };
    for (const Ref<UITexture>& picture : root.GetComponentsInChildren<UITexture>())
        check(*picture, picture->MainTexture());
    for (const Ref<MeshRenderer>& picture : root.GetComponentsInChildren<MeshRenderer>())
        check(*picture, picture->GetMaterial() ? picture->GetMaterial()->MainTexture() : nullptr);
}

/// The tiles of prices, rewards and lists stay on their window, but for those scrolled out of sight.
void CheckTiles(const SceneObject& root, const Rect& window)
{
    // The window's area comes from a Piece and is shrunk like the tile's, so a tile flush with the
    // frame's edge still passes.
    for (const Ref<UIResourceItem>& tile : root.GetComponentsInChildren<UIResourceItem>())
    {
        const SceneObject& object = tile->GetSceneObject();
        const Piece piece(object, AbsoluteWidgetBounds(object));
        if (!object.IsActiveInHierarchy() || piece.IsInList() || piece.IsHidden())
            continue;
        EXPECT_TRUE(Encloses(window, piece.area)) << object.Path() << " leaves its window";
    }
}

/// A button with words stands on the window's paper, or on the frame's edge with its middle over the edge or beyond,
/// but not mostly on the paper with a piece sticking out over the edge. The frame's picture has its paper from 44 above
/// its lower edge to 132 below its upper edge, in the window's own units.
void CheckButtonsOnThePaper(const SceneObject& frame)
{
    constexpr float kBelow = 44, kAbove = 132;
    const Rect drawn = AbsoluteWidgetBounds(frame).ToRect();
    const float unit = std::abs(frame.Parent()->WorldScale().y);
    // With a frame from 0 to 600 at scale 1 the paper runs from 44 to 468. A button's area from 30
    // to 90 has its middle, 60, on the paper and its foot below it, and fails; one from 0 to 60
    // sits on the edge and passes.
    const float low = drawn.Min().y + kBelow * unit, high = drawn.Max().y - kAbove * unit;
    for (const Ref<BoxCollider>& collider : frame.Parent()->GetComponentsInChildren<BoxCollider>())
    {
        const SceneObject& object = collider->GetSceneObject();
        const Piece piece(object, collider->WorldBounds());
        if (!HasWords(object) || !collider->IsEnabled() || piece.IsInList() || piece.IsHidden())
            continue;
        const float middle = piece.area.Center().y;
        const bool overLow = piece.area.Min().y < low && middle > low;
        const bool overHigh = piece.area.Max().y > high && middle < high;
        EXPECT_FALSE(overLow || overHigh) << object.Path() << " sticks out over the paper's edge";
    }
}

// The first four checks suit any root. Those of tiles and buttons against a window run only where
// the root has a "Frame".
void CheckAll(const SceneObject& root)
{
    CheckTexts(root);
    CheckGuideMarks(root);
    CheckControls(root);
    CheckPictures(root);
    if (const Ref<SceneObject> frame = root.FindChild("Frame"))
    {
        const Piece window(*frame, AbsoluteWidgetBounds(*frame));
        EXPECT_TRUE(window.IsInView()) << "The window leaves the screen";
        CheckTiles(root, window.area);
        CheckButtonsOnThePaper(*frame);
    }
}
} // namespace

void LayoutTest::CheckLayout(std::string_view view)
{
    // Passed as a function, so that the root is looked up after the view has settled, not before.
    Check([]() -> const SceneObject& { return Part(""); }, view);
}

void LayoutTest::CheckLayoutOf(const SceneObject& root, std::string_view view)
{
    // NOLINTNEXTLINE(bugprone-return-const-ref-from-parameter): the root outlives the check
    Check([&]() -> const SceneObject& { return root; }, view);
}

// The order matters: the view settles, then the screenshot shows just what is checked next.
void LayoutTest::Check(const std::function<const SceneObject&()>& root, std::string_view view)
{
    RunFor(kSettlingSeconds);
    const std::string test = testing::UnitTest::GetInstance()->current_test_info()->name();
    // The slash would make a folder of the name. "Shop/1600x900" becomes "Shop-1600x900", or
    // "Shop-Sale-1600x900" for the view "Sale".
    ScreenshotIfAsked(Text::Replace(test, "/", fmt::format("{}{}-", view.empty() ? "" : "-", view)));
    SCOPED_TRACE(view);
    CheckAll(root());
    EXPECT_FALSE(Logged("The atlas has no sprite")) << "TARNWICK_TEST_LOG=1 tells which";
}

TEST_F(PlayTest, EveryWindowLayoutHasALayoutTest)
{
    std::vector<std::string> tests;
    const testing::UnitTest& program = *testing::UnitTest::GetInstance();
    // The totals include tests that a filter leaves out, so this holds when it is run alone.
    for (int suite = 0; suite < program.total_test_suite_count(); ++suite)
        if (const testing::TestSuite& found = *program.GetTestSuite(suite); found.name() == std::string("LayoutTest"))
            for (int test = 0; test < found.total_test_count(); ++test)
                tests.push_back(Text::ToLower(found.GetTestInfo(test)->name()));

    StartPlaying();
    for (const std::string& path : Assets::AllPaths())
    {
        // Prefabs in the folder that are no windows need no test.
        if (!path.starts_with("prefabs/gui/windows/") || !Assets::Load<UIBaseWindow>(path))
            continue;
        const std::string name = path.substr(path.rfind('/') + 1);
        // A test's name must begin with the prefab's, whatever its case, and may go on, as for one
        // state of the window.
        EXPECT_TRUE(FindFirst(tests, [&](const std::string& test) { return test.starts_with(name); })) << path;
    }
}

TEST_F(PlayTest, TheLayoutChecksFindEachKindOfFault)
{
    // Looks the label up at each call, since each fault gets a newly opened window.
    const auto label = [] { return Part("Message").GetComponent<UILabel>(); };
    const std::pair<const char*, Action> faults[] = {
        {"raw key", [&] { label()->SetText("&no_such_key&"); }},
        {"is too small", [&] { label()->SetText(Text::Replace(std::string(250, 'x'), "x", "word ")); }},
        {"is cut off", [&] { label()->SetText(Text::Replace(std::string(600, 'x'), "x", "word ")); }},
        {"leaves its frame", [] { Part("Restore/Label").SetLocalX(250); }},
        {"overlaps", [] { Part("Message").SetXY(Part("Restore").Position()); }},
        {"leaves the screen", [] { Part("Restore").SetLocalY(-700); }},
        {"touches",
         [] {
             // One collider's width to the side puts the twin edge to edge with the button: the
             // shrunk areas are 16 apart, within Touch's reach of 28.
             SceneObject& restore = Part("Restore");
             const Ref<SceneObject> twin = Instantiate(&restore, restore.Parent());
             twin->SetLocalX(restore.LocalPosition().x + restore.GetComponent<BoxCollider>()->Size().x);
         }},
        {"a tap on it reaches", [] { Part("Content").AddComponent<BoxCollider>()->SetSize({2000, 2000, 50}); }},
        {"leaves its window",
         [] {
             const Ref<UIResourceItem> tile = Tools::CreateResourceItem(&Part("Content"));
             tile->Init(ResourceIds::kCoal, 5);
             tile->GetSceneObject().SetLocalX(900);
         }},
        {"sticks out over the paper's edge",
         [] {
             SceneObject& restore = Part("Restore");
             const Rect button = restore.GetComponent<BoxCollider>()->WorldBounds().ToRect();
             // The 44 is kBelow of CheckButtonsOnThePaper and has to change with it. A quarter of
             // the height above the edge leaves the button's middle on the paper and its foot
             // below.
             const float low = AbsoluteWidgetBounds(Part("Frame")).ToRect().Min().y + 44 * Part("").WorldScale().y;
             restore.SetXY({restore.Position().x, low + button.height / 4});
         }},
        {"placeholder",
         [] {
             Part("Frame").AddComponent<UITexture>()->SetMainTexture(
                 Assets::Load<Texture>("Textures/Items/no_texture"));
         }},
    };
    StartPlaying();
    for (const auto& [complaint, spoil] : faults)
    {
        OpenWindow("UIRestoreProfileWindow");
        spoil();
        testing::TestPartResultArray failures;
        {
            // Catches the failures in the array instead of failing this test. Its scope must end
            // before the expectation below, or that one's own failure would be caught too.
            const testing::ScopedFakeTestPartResultReporter catcher(&failures);
            CheckAll(Part(""));
        }
        std::string complaints;
        for (int i = 0; i < failures.size(); ++i)
            complaints += failures.GetTestPartResult(i).message();
        // One fault may raise several complaints, so only the expected one is looked for among
        // them.
        EXPECT_THAT(complaints, testing::HasSubstr(complaint));
        CloseWindows();
    }
}
