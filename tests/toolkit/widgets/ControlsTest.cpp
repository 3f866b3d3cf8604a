/*
 * Tests how the event camera hands taps, drags and hovering to the objects under the pointer, and
 * how the standard controls respond. The pointer tests put colliders with a diary component on the
 * screen, simulate input, and compare the words that the diary took down, in order. The control
 * tests build a button, radio buttons, a slider, a text field and an anchor from JSON, then check
 * their state after input or after a few frames.
 */
#include "engine/scene/Fields.h"
#include "engine/scene/Scenes.h"
#include "support/WidgetTest.h"
#include "toolkit/widgets/UILabel.h"
#include "toolkit/widgets/UIPanel.h"
#include "toolkit/widgets/UISprite.h"
#include "toolkit/widgets/controls/UICamera.h"
#include "toolkit/widgets/controls/UICheckbox.h"
#include "toolkit/widgets/controls/UIInput.h"
#include "toolkit/widgets/controls/UISlider.h"
#include "toolkit/widgets/layout/UIAnchor.h"

/// Writes down the event camera's messages.
struct PointerDiary final : Component
{
    // The camera's messages arrive by name, and these entries tie each name to its method.
    static void Describe(Fields<PointerDiary>& fields)
    {
        fields.Message("OnPress", &PointerDiary::OnPress);
        fields.Message("OnDrag", &PointerDiary::OnDrag);
        fields.Message("OnClick", &PointerDiary::OnClick);
        fields.Message("OnTooltip", &PointerDiary::OnTooltip);
    }

    // Each word ends with a space, so the expected strings do too.
    void OnPress(bool isDown) { text += isDown ? "down " : "up "; }
    void OnDrag(Vec2 delta) { dragged += delta; }
    void OnClick() { text += "click "; }
    void OnTooltip(bool show) { text += show ? "tip " : "untip "; }
    // Empties the diary as it reads, so that a check sees just what came since the last one. The
    // dragged distance is not reset.
    std::string Take() { return std::exchange(text, {}); }

    std::string text;
    Vec2 dragged{0, 0};
};
REGISTER_CLASS(PointerDiary);

namespace
{
class Controls : public WidgetTest
{
protected:
    // The box reaches 100 units to each side of its parent's origin. A smaller z is nearer to the
    // camera, so a target at -5 covers one at 0.
    Ref<PointerDiary> AddTarget(float z = 0, Ref<SceneObject> parent = nullptr)
    {
        const auto object = Add(R"({"components": [{"type": "BoxCollider", "size": [200, 200, 0]}]})", parent);
        object->SetLocalZ(z);
        return object->AddComponent<PointerDiary>();
    }
};
} // namespace

TEST_F(Controls, ThePressedObjectGetsDragsAndTheRelease)
{
    const auto target = AddTarget();
    Tap(At(0, 0));
    EXPECT_EQ(target->Take(), "down up click ");
    TapWithFinger(At(0, 0));
    EXPECT_EQ(target->Take(), "down up click ");
    // Ends outside the box, which reaches to 100. The release still goes to the object that was
    // pressed, but no click follows, and the drag steps add up to the whole way.
    Drag(At(0, 0), At(300, -80));
    EXPECT_EQ(target->Take(), "down up ");
    EXPECT_EQ(target->dragged, Vec2(300, -80));
    Pinch(At(0, 0), 40, 40);
    EXPECT_EQ(target->Take(), "down up click ") << "the second finger is ignored";
}

TEST_F(Controls, ALockAfterThePressTakesTheClickButNotTheRelease)
{
    const auto target = AddTarget();
    Press(At(0, 0));
    // The press is already under way, so its release must still arrive or the target would stay
    // pressed. The click is dropped, and the tap after it reaches nothing.
    Scenes::Find<UICamera>()->SetEnabled(false);
    Release();
    Tap(At(0, 0));
    EXPECT_EQ(target->Take(), "down up ");
}

TEST_F(Controls, AQuickSecondTapOnTheSameSpotBelongsToWhatTookTheFirst)
{
    const auto beneath = AddTarget(0);
    const auto button = AddTarget(-5);
    Tap(At(0, 0));
    Tap(At(0, 0));
    EXPECT_EQ(button->Take(), "down up click down up click ") << "a double tap on a button that stays is two taps";

    // Hiding the button uncovers the target beneath. Quick taps at 0 and 10 still count as
    // belonging to the button, so the target must hear nothing until half a second has passed.
    button->GetSceneObject().SetActive(false);
    Tap(At(0, 0));
    Tap(At(10, 0));
    EXPECT_EQ(beneath->Take(), "") << "what the first tap uncovered took the second";
    RunFor(0.5f);
    Tap(At(0, 0));
    EXPECT_EQ(beneath->Take(), "down up click ") << "a later tap is a tap of its own";

    button->GetSceneObject().SetActive(true);
    Tap(At(0, 0));
    button->GetSceneObject().SetActive(false);
    // At 90 units away this is no longer the same spot, so the target beneath gets it at once.
    TapWithFinger(At(90, 0));
    EXPECT_EQ(beneath->Take(), "down up click ") << "a quick tap elsewhere is a tap of its own";

    button->GetSceneObject().SetActive(true);
    // Throws away the words from the tap above, and the wait keeps that tap from counting as the
    // first of a pair.
    button->Take();
    RunFor(0.5f);
    const auto neighbour = AddTarget(-5);
    // The neighbour covers 110 to 310, next to the button's -100 to 100, so the two taps fall on
    // different objects that both stay.
    neighbour->GetSceneObject().SetLocalXY({210, 0});
    Tap(At(90, 0));
    Tap(At(120, 0));
    EXPECT_EQ(button->Take() + "| " + neighbour->Take(), "down up click | down up click ")
        << "quick taps on things side by side, which stay, are taps of their own";
}

TEST_F(Controls, TheTopCameraThenTheNearestUnclippedColliderWins)
{
    const auto far = AddTarget(0);
    // The panel shows x from 0 to 100, while the box inside it reaches from -100. At -50 the
    // nearer box is clipped away and the far one gets the tap; at 50 the nearer one does.
    const auto clipped = AddTarget(
        -5, Add(R"({"components": [{"type": "UIPanel", "clipping": "HardClip", "clipRange": [50, 0, 100, 200]}]})"));
    // Has no collider: it receives what hits nothing else, such as the tap at 300.
    const auto fallThrough = Add("{}")->AddComponent<PointerDiary>();
    UICamera::SetFallThrough(fallThrough->GetSceneObject());
    for (const auto& [x, expected] : {std::pair(-50.f, far), {50.f, clipped}, {300.f, fallThrough}})
    {
        Tap(At(x, 0));
        EXPECT_EQ(expected->Take(), "down up click ") << x;
    }

    // The target is a child of its camera and so stands in the middle of that camera's view, far
    // from the other objects. The camera's greater depth decides, although the target lies 500 in
    // front of it and others are closer to theirs.
    const auto overlay = AddTarget(
        500,
        Place(
            R"({"position": [9000, 0, -1000], "components": [{"type": "Camera", "depth": 5}, {"type": "UICamera"}]})"));
    Tap(At(10, 0));
    EXPECT_EQ(overlay->Take(), "down up click ");
    EXPECT_EQ(far->Take() + clipped->Take() + fallThrough->Take(), "");
}

TEST_F(Controls, RestingShowsATooltipUntilThePointerLeaves)
{
    const auto target = AddTarget();
    MoveMouse(At(0, 0));
    // Too short a rest for a tooltip.
    RunFor(0.3f);
    EXPECT_EQ(target->Take(), "");
    RunFor(2);
    // A move within the target keeps the tooltip, so just one "tip" is noted.
    MoveMouse(At(5, 0));
    EXPECT_EQ(target->Take(), "tip ");
    MoveMouse(At(300, 0));
    EXPECT_EQ(target->Take(), "untip ");
}

TEST_F(Controls, AButtonFaceFollowsThePointer)
{
    const auto button = Add(
        R"({"scale": [200, 200, 1], "components": [{"class": "UISprite"}, {"type": "BoxCollider"}, {"type": "UIButtonHighlight"}]})");
    // The brightness changes over a short time, so it is read after 0.3 s. It settles at 0.5 at
    // rest, 0.8 under the pointer and 0.4 while pressed.
    const auto settled = [&] { return RunFor(0.3f), button->GetComponent<UISprite>()->Highlight(); };
    Press(At(0, 0));
    EXPECT_EQ(settled(), 0.4f);
    Release();
    EXPECT_EQ(settled(), 0.8f);
    Drag(At(0, 0), At(300, 0));
    EXPECT_EQ(settled(), 0.5f);
    Press(At(0, 0));
    // Hidden while pressed, the button must go back to its resting look, or it would come back
    // looking pressed.
    button->SetActive(false);
    EXPECT_EQ(settled(), 0.5f);
}

TEST_F(Controls, RadioButtonsAreCheckedOneAtATime)
{
    // The path ".." names the parent as the group's root, which both boxes share. A starts checked
    // because nothing says otherwise.
    const auto group = Add(R"({"children": [
        {"name": "A", "components": [{"type": "UICheckbox", "radioButtonRoot": ".."}]},
        {"name": "B", "components": [{"type": "UICheckbox", "radioButtonRoot": "..", "startsChecked": false}]}]})");
    const auto boxes = group->GetComponentsInChildren<UICheckbox>();
    std::string heard;
    for (const auto& box : boxes)
    {
        const std::string name = box->GetSceneObject().Name();
        // The name is copied into the callback because it ends with this turn of the loop, while
        // the record of what was heard outlives both boxes' calls. A plus or minus is a change of
        // state; "!" and "?" are clicks.
        box->OnStateChangeAction.Add(box.Get(), [&, name](auto, bool on) { heard += name + (on ? "+ " : "- "); });
        box->OnCheckboxClick.Add(box.Get(), [&, name](auto, bool on) { heard += name + (on ? "! " : "? "); });
    }
    // Set before the first frame, this replaces the starting state, and no listener hears of it.
    boxes[1]->SetChecked(true);
    Frames();
    EXPECT_EQ(heard, "");
    EXPECT_FALSE(boxes[0]->IsChecked());

    // The first click unchecks B before it checks A and then reports the click. The second leaves
    // A checked and reports just the click. The change made by code afterwards reports no click.
    group->Child(0).SendMessage("OnClick");
    group->Child(0).SendMessage("OnClick");
    boxes[1]->SetChecked(true);
    EXPECT_EQ(heard, "B- A+ A! A! A- B+ ");
}

TEST_F(Controls, ASliderFollowsThePointerAndKeepsItsFullSize)
{
    const auto object = Add(
        R"({"position": [-100, 0, 0], "components": [{"type": "UISlider", "foreground": "Fill", "thumb": "Thumb", "sliderValue": 0},
        {"type": "BoxCollider", "center": [100, 0, 0], "size": [200, 40, 0]}], "children": [
        {"name": "Fill", "scale": [200, 20, 1], "components": [{"class": "UISprite", "pivot": "Left"}]}, {"name": "Thumb"}]})");
    // Works on a copy, so the paths to the fill and the thumb have to lead to the copy's own
    // children.
    const auto slider = Instantiate(object, m_Root)->GetComponent<UISlider>();
    Drag(At(-90, 0), At(50, 90));
    // The slider runs from -100 to 100, so releasing at 50 is 150 of 200, or 0.75. The fill and
    // the thumb follow with 150. The height of 90 lies outside the box but makes no difference.
    EXPECT_NEAR(slider->SliderValue(), 0.75f, 1e-4f);
    EXPECT_NEAR(slider->Foreground()->LocalScale().x, 150, 0.1f);
    EXPECT_NEAR(PlaceOf(slider->GetSceneObject().FindChild("Thumb")).x, 150, 0.1f);
    // Not a number counts as 0 and must not reach the fill's scale.
    slider->SetSliderValue(std::nanf(""));
    EXPECT_EQ(slider->SliderValue(), 0);
}

TEST_F(Controls, AFieldTakesTextOnlyWhileSelectedAndShowsItsEnd)
{
    const auto input =
        Add(R"({"components": [{"type": "UIInput", "label": "Label", "maxChars": 14}, {"type": "BoxCollider", "size": [200, 60, 0]}],
        "children": [{"name": "Label", "scale": [40, 40, 1], "components": [{"type": "UILabel", "font": "Fonts/Body", "text": "Search", "lineWidth": 150}]}]})")
            ->GetComponent<UIInput>();
    const auto label = input->GetComponentInChildren<UILabel>();
    // Typed before the field is selected, so it is lost and the label keeps its prompt.
    Type("lost");
    EXPECT_EQ(label->Text(), "Search");
    Tap(input);
    EXPECT_TRUE(Input::IsTextInputActive());
    // The limit counts characters, not bytes: the 8 of the bracketed code and 6 letters make 14,
    // leaving "Поезда", and Backspace takes its last letter. The brackets are kept as typed. The
    // label shows the end of the text with the cursor, as the whole is wider than its line.
    Type("[ff0000]Поезда и вагоны");
    PressKey(Key::Backspace);
    EXPECT_EQ(input->Text(), "[ff0000]Поезд");
    EXPECT_THAT(label->Text(), testing::EndsWith("Поезд|"));
    EXPECT_FALSE(label->Overflowed());
    Tap(At(400, 0));
    EXPECT_FALSE(Input::IsTextInputActive());
}

TEST_F(Controls, AnAnchorKeepsToItsCornerOfTheView)
{
    const auto anchor =
        AddWith<UIAnchor>(R"("side": "BottomRight", "relativeOffset": [0, 0.25], "pixelOffset": [-10, 0])");
    Frames();
    // Fits a view of 1000 by 800: the corner is at (500, -400), a quarter of the height lifts it
    // by 200, and the pixel offset moves it 10 to the left.
    EXPECT_EQ(PlaceOf(anchor), Vec2(490, -200));
}
