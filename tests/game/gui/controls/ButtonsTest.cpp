/*
 * Builds small scenes from JSON fragments, drives the button controls with clicks, presses and
 * elapsed time, and checks the values, positions and sprites that result. The fixture's Add and
 * AddWith create the objects, while RunFor and Frames let time pass. Handlers attached to the
 * controls' events record what is reported, so a missing or repeated report shows up as well as a
 * wrong one.
 */
#include "game/gui/controls/buttons/UIRepeatButton.h"
#include "game/gui/controls/buttons/UISectionSelectorWidget.h"
#include "game/gui/controls/buttons/UISpinnerWidget.h"
#include "game/gui/controls/buttons/UISpriteButton.h"
#include "support/WidgetTest.h"
#include "toolkit/widgets/UILabel.h"
#include "toolkit/widgets/UISprite.h"
#include "toolkit/widgets/controls/UICheckbox.h"

using Buttons = WidgetTest;

TEST_F(Buttons, ClicksAreThrottledAndLockedOut)
{
    const auto button = AddWith<UIBaseButton>(R"("m_Cooldown": 1, "m_LockedContent": "Padlock")",
                                              R"("children": [{"name": "Padlock"}])");
    int clicks = 0;
    // The comma operator sends the click first and then returns the count, so the result already
    // includes this click.
    const auto click = [&] { return button->GetSceneObject().SendMessage("OnClick"), clicks; };
    // Sent before a handler is attached. Had it started the cooldown, the next click would be
    // refused and the count would stay at 0.
    click();
    button->OnButtonClick.Add(button.Get(), [&] { ++clicks; });
    EXPECT_EQ(click(), 1) << "a click that nobody heard starts no cooldown";
    // The click at 0.9 s is refused and must not restart the wait: the one at 1.1 s counts, though
    // only 0.2 s have passed since the refusal.
    RunFor(0.9f);
    EXPECT_EQ(click(), 1);
    RunFor(0.2f);
    EXPECT_EQ(click(), 2);

    EXPECT_FALSE(button->LockedContent()->IsActive());
    button->SetLocked(true);
    // Longer than the cooldown of 1, so only the lock can be what refuses the next click.
    RunFor(2);
    EXPECT_EQ(click(), 2);
    EXPECT_TRUE(button->LockedContent()->IsActive());
}

TEST_F(Buttons, ABackgroundHugsTheCaption)
{
    const auto button = AddWith<UIBaseButton>(R"("m_CaptionLabel": "Label")", R"("children": [
        {"name": "Plate", "active": false, "scale": [1, 7, 1], "components": [{"type": "UIResizer", "m_contentSource": "Label", "m_resizeWidth": true, "m_borderSize": [10, 10], "m_minSize": [50, 50]}]},
        {"name": "Label", "scale": [40, 40, 1], "components": [{"type": "UILabel", "font": "Fonts/Body"}]}])");
    const SceneObject& plate = button->GetSceneObject().Child(0);
    // A narrow caption falls back to the minimum width of 50. The height stays at 7 despite the
    // minimum of 50, because only the width is resized.
    button->SetCaption("i");
    EXPECT_EQ(Vec2(plate.LocalScale()), Vec2(50, 7));
    button->SetCaption("Collect all");
    // The border of 10 counts on both sides, hence 20. Measuring the printed text keeps the
    // expectation independent of the font's metrics.
    EXPECT_FLOAT_EQ(plate.LocalScale().x, button->CaptionLabel()->PrintedSize().x + 20);
}

TEST_F(Buttons, OwnStylesComeBeforeTheBuiltInOnes)
{
    const auto button =
        AddWith<UISpriteButton>(R"("m_Sprite": "Face", "m_Styles": [{"m_StyleName": "red", "m_SpriteName": "own"}])",
                                R"("children": [{"name": "Face", "components": [{"class": "UISprite"}]}])");
    // An own style wins, a built-in one fills in, and an unknown name ends with the same sprite as
    // yellow.
    for (const auto& [style, sprite] : {std::pair("red", "own"), {"yellow", "gold_button"}, {"unknown", "gold_button"}})
    {
        button->SetStyle(style);
        EXPECT_EQ(button->GetComponentInChildren<UISprite>()->SpriteName(), sprite);
    }
}

TEST_F(Buttons, AHeldSpinnerSpeedsUpAndStopsAtItsLimit)
{
    const auto spinner = AddWith<UISpinnerWidget>(
        R"("m_IncreaseButton": "More", "m_MaxValue": 50)",
        R"("children": [{"name": "More", "components": [{"type": "UIRepeatButton"}, {"type": "BoxCollider", "size": [100, 100, 0]}]}])");
    std::vector<int> values;
    spinner->ValueChange.Add(spinner.Get(), [&](auto, int value) { values.push_back(value); });
    // The press is not released again, so the button stays held through all the runs below.
    Press(At(0, 0));
    RunFor(0.4f);
    EXPECT_THAT(values, testing::ElementsAre(1));
    RunFor(1);
    // Starting from 1, a last value equal to the number of reports means that the steps so far
    // were still single ones.
    EXPECT_EQ(values.back(), static_cast<int>(values.size()));
    EXPECT_GT(values.size(), 6u);
    RunFor(2);
    // The step onto the limit may be a shortened one, so the full step of 5 is measured between
    // the two reports before it.
    EXPECT_EQ(values.end()[-2] - values.end()[-3], 5);
    // Holding on at the limit must not report 50 again.
    EXPECT_EQ(std::ranges::count(values, 50), 1);
    EXPECT_TRUE(spinner->IncreaseButton()->Locked());
}

TEST_F(Buttons, CompanionsFollowTheirCheckbox)
{
    const auto box = Add(
        R"({"components": [{"type": "UICheckbox"}, {"type": "UICheckboxAssistance", "m_UncheckedObjects": ["Off"]}], "children": [{"name": "Off"},
        {"name": "Knob", "components": [{"type": "CheckmarkMover", "m_Checkbox": "..", "m_TruePos": [40, 0, 0], "m_FalsePos": [-40, 0, 0]}]}]})");
    Frames();
    EXPECT_EQ(PlaceOf(box->Child(1)).x, 40);
    EXPECT_FALSE(box->Child(0).IsActive());
    box->SendMessage("OnClick");
    // Two frames are too few to finish the move, so the knob must be strictly between its two
    // ends; a jump would fail here.
    Frames(2);
    EXPECT_TRUE(box->Child(0).IsActive());
    EXPECT_THAT(PlaceOf(box->Child(1)).x, testing::AllOf(testing::Gt(-40), testing::Lt(40)));
    box->SendMessage("OnClick");
    RunFor(1);
    EXPECT_EQ(PlaceOf(box->Child(1)).x, 40);
}

TEST_F(Buttons, TabsTakeTheirSectionsByNameAndReportChangesOnly)
{
    // Listed in reverse, so that hierarchy order and name order give different results.
    const auto selector = AddWith<UISectionSelectorWidget>("", R"("children": [
        {"name": "c", "components": [{"type": "UISectionSelectorButtonWidget"}]},
        {"name": "b", "components": [{"type": "UISectionSelectorButtonWidget"}]},
        {"name": "a", "components": [{"type": "UISectionSelectorButtonWidget"}]}])");
    std::string heard;
    selector->SelectedSectionChange.Add(
        selector.Get(), [&](auto, const auto* section) { heard += section ? section->Caption : "none "; });
    selector->DisplaySections({{7, "engine "}, {9, "wagons "}}, {200, 0}, true);
    const auto& tabs = selector->SectionButtons();
    EXPECT_EQ(tabs[0]->GetSceneObject().Name(), "a");
    // Two tabs 200 apart and centred on 0 lie at -100 and 100. The third tab has no section and is
    // hidden.
    EXPECT_EQ(PlaceOf(tabs[1]), Vec2(100, 0));
    EXPECT_FALSE(tabs[2]->IsActiveInHierarchy());

    tabs[1]->OnClick();
    // Section 9 is already selected by the click, so this adds nothing to what was heard.
    selector->SelectSection(9);
    EXPECT_TRUE(tabs[1]->Selected());
    // No section has the id 8, so the selection is cleared and reported as a null section.
    selector->SelectSection(8);
    EXPECT_FALSE(tabs[1]->Selected());
    selector->SelectSection(7);
    // Displaying sections anew clears the selection even though id 7 is present again, hence the
    // final "none" and no "other".
    selector->DisplaySections({{7, "other "}}, {200, 0}, true);
    EXPECT_EQ(heard, "wagons none engine none ");
}
