/*
 * Checks what a tutorial draws over the game and how it takes input: arrows, tap catchers, the
 * message card, the focus hole and the skip button. The fixtures start a tutorial through the
 * manager with phases that wait, and the tests then call the overlay's controllers directly.
 * Targets are mostly placed by the HUD's camera while the overlay is drawn by its own, so places
 * are compared as shares of the screen or as pixels. The controllers update as frames pass, hence
 * the frames run between a call and its check. The last tests repeat the layout checks on several
 * screen sizes.
 */
#include "engine/picking/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Screen.h"
#include "engine/scene/Fields.h"
#include "game/common/ids/CharacterIds.h"
#include "game/core/GameManager.h"
#include "game/gui/GUIManager.h"
#include "game/gui/controls/ScreenSize.h"
#include "game/gui/items/UIBaseImage.h"
#include "game/hud/UILeftHud.h"
#include "game/hud/bottom/BottomHUDView.h"
#include "game/hud/quests/UIQuestItem.h"
#include "game/hud/quests/UIQuestList.h"
#include "game/hud/quests/UIQuestPanel.h"
#include "game/tutorial/TutorialKit.h"
#include "game/tutorial/engine/SkipTutorialButton.h"
#include "game/tutorial/engine/TutorialArrowController.h"
#include "game/tutorial/engine/TutorialButtonController.h"
#include "game/tutorial/engine/TutorialFocus.h"
#include "game/tutorial/engine/TutorialManager.h"
#include "game/tutorial/engine/TutorialMessage.h"
#include "game/tutorial/engine/TutorialMessagePanel.h"
#include "support/LayoutTest.h"
#include "toolkit/widgets/UILabel.h"
#include "toolkit/widgets/UIWidget.h"

using namespace TutorialBuilder;
using testing::ElementsAre;

namespace
{
/// Notes the hover that reaches its object.
class HoverLog final : public Component
{
public:
    // The handler is private and is reached only through the message name given here, which must
    // match the one the input code sends.
    static void Describe(Fields<HoverLog>& fields) { fields.Message("OnHover", &HoverLog::OnHover); }

    std::string text;

private:
    void OnHover(bool isOver) { text += isOver ? "over " : "off "; }
};
REGISTER_CLASS(HoverLog);

/// Runs a tutorial of the test's own phases through the manager, as the game does. Its id starts only by id, so that
/// no quest of the shipped plot starts it again.
template <class Base>
class InTutorial : public Base
{
protected:
    void StartTutorial(std::vector<Ptr<TutorialPhase>> phases, int tutorialId = NEW_RESIDENT_QUARTER_TUTORIAL_ID)
    {
        // The script holds its own copy of the list, but the phases are shared pointers, so a test
        // can still complete those it kept. Emplacing withdraws any script that the fixture
        // registered before.
        m_Script.emplace(tutorialId, [phases](int) { return PhasesOf(phases); });
        TutorialManager::Instance()->StartTutorial(tutorialId);
    }
    Ptr<LoggedPhase> Phase(std::string name, Action onStart = {})
    {
        // With no result given, the phase stays at work until the test completes it. The action
        // runs at its start, which is where a real phase would show its arrows and messages.
        return Make<LoggedPhase>(std::move(name), m_Log, std::nullopt, std::move(onStart));
    }

    static GUIManager& Gui() { return *GUIManager::Instance(); }
    static Ref<Camera> HudCamera() { return Gui().m_InterfaceCamera; }
    static TutorialArrowController& Arrows() { return *Gui().TutorialArrow(); }
    static TutorialButtonController& Catchers() { return *Gui().TutorialButton(); }
    static TutorialMessage& Message() { return *Gui().GetTutorialMessage(); }
    static TutorialFocus& Focus() { return *Gui().GetTutorialFocus(); }
    /// Where the overlay's camera shows the object, in shares of the screen.
    static Vec2 ShareOfScreen(const Component& part)
    {
        // Both axes run from 0 at the lower left to 1 at the upper right, whatever the resolution.
        return Vec2(Gui().m_TutorialCamera->WorldToScreen(part.GetSceneObject().Position())) / Screen::Size();
    }
    /// An object that the HUD's camera shows at that share of the screen.
    static Ref<SceneObject> TargetAt(Vec2 viewport)
    {
        const Ref<SceneObject> target = SceneObject::Create("Target");
        target->SetPosition(HudCamera()->ScreenToWorld(viewport * Screen::Size()));
        return target;
    }

    void SetUp() override
    {
        // The base's set-up comes first, since there must be a running game before its shipped
        // tutorial can be discarded. The error is claimed only if there was one to discard.
        Base::SetUp();
        if (DiscardShippedTutorial())
            this->ExpectError("success=False");
    }

    std::string m_Log;
    std::optional<ScopedScript> m_Script;
};

class Overlay : public InTutorial<PlayTest>
{
protected:
    void SetUp() override
    {
        // The game must be playing before the shared set-up looks for a shipped tutorial, and that
        // one must be gone before this one starts, because a start is ignored while another
        // tutorial runs.
        StartPlaying();
        InTutorial::SetUp();
        StartTutorial({Phase("wait")});
    }

    /// Where a message at the bottom would lie on the buttons of the bottom HUD, it rises over them: out of the way,
    /// the message stands where it is asked to.
    void PutTheBottomHudAway()
    {
        // The panel is hidden by message, and the frames let the overlay see the change before a
        // card is placed.
        Gui().BottomHudPanel()->GetSceneObject().SendMessage("ForceHideHud");
        Frames(2);
    }
};
} // namespace

TEST_F(Overlay, AnArrowStandsBesideItsTargetAndPointsAtIt)
{
    // The style names the direction in which the arrow points, so it stands on the opposite side,
    // 0.05 of the screen away. Up on a target at 0.5 gives a height of 0.5 - 0.05 = 0.45, and Down
    // with an offset of 0.1 across gives 0.5 + 0.1 = 0.6 by 0.5 + 0.05 = 0.55. Without a target
    // the offset itself is the place: 0.3 + 0.05 = 0.35.
    struct Case
    {
        TutorialArrowStyle style;
        bool tracked;
        Vec2 offset;
        Vec2 place;
        float rotation;
    };
    const Case cases[] = {
        {TutorialArrowStyle::Up, true, {0, 0}, {0.5f, 0.45f}, 180},
        {TutorialArrowStyle::Down, true, {0.1f, 0}, {0.6f, 0.55f}, 0},
        {TutorialArrowStyle::Right, true, {0, 0}, {0.45f, 0.5f}, 90},
        {TutorialArrowStyle::Left, true, {0, 0}, {0.55f, 0.5f}, -90},
        {TutorialArrowStyle::Down, false, {0.2f, 0.3f}, {0.2f, 0.35f}, 0},
    };
    const Ref<SceneObject> target = TargetAt({0.5f, 0.5f});
    for (const Case& shown : cases)
    {
        SCOPED_TRACE(static_cast<int>(shown.style));
        Arrows().Show(shown.tracked ? target : nullptr, HudCamera(), {}, shown.style, shown.offset);
        Frames();
        const Ref<UITutorialArrow> arrow = Arrows().ActiveArrows().back();
        EXPECT_NEAR(ShareOfScreen(*arrow).x, shown.place.x, 1e-4f);
        EXPECT_NEAR(ShareOfScreen(*arrow).y, shown.place.y, 1e-4f);
        EXPECT_EQ(arrow->GetSceneObject().LocalRotation(), shown.rotation);
        Arrows().Hide();
    }
    // The style None creates no arrow at all, not a hidden one.
    Arrows().Show(target, HudCamera(), {}, TutorialArrowStyle::None);
    EXPECT_THAT(Arrows().ActiveArrows(), testing::IsEmpty());

    Arrows().Show(target, HudCamera());
    // The target moves after the arrow was shown, so the arrow must read its place anew as frames
    // pass.
    target->SetPosition(HudCamera()->ScreenToWorld(Vec2(0.25f, 0.5f) * Screen::Size()));
    Frames();
    EXPECT_NEAR(ShareOfScreen(*Arrows().ActiveArrows().back()).x, 0.25f, 1e-4f);
    target->Destroy();
    Frames(2);
    // The lost target counts as 0, and the default style stands above it, which leaves 0 + 0.05.
    EXPECT_NEAR(ShareOfScreen(*Arrows().ActiveArrows().back()).y, 0.05f, 1e-4f) << "a lost target is the corner";
}

// A control has an extent, which a point has not: the tip rests on its edge, and the arrow leaves its card readable.
TEST_F(Overlay, AnArrowRestsOnTheEdgeOfAControlAndHidesNoWordsOfItsCard)
{
    const Ref<SceneObject> depot = &Part("Depot");
    Arrows().Show(depot, HudCamera(), {}, TutorialArrowStyle::Down);
    Frames();
    const Ref<UITutorialArrow> above = Arrows().ActiveArrows().back();
    // The bare point targets above kept a gap of 0.05; here the arrow's origin meets the upper
    // edge of the button, to within a pixel.
    EXPECT_NEAR(ShareOfScreen(*above).y * Screen::Size().y, OnScreen(*depot, *HudCamera()).YMax(), 1);
    EXPECT_NEAR(ShareOfScreen(*above).x * Screen::Size().x, OnScreen(*depot, *HudCamera()).Center().x, 2);
    Arrows().Hide();

    // Beside the plot quest's picture stand its words: the arrow goes round them.
    Gui().LeftHud()->QuestPanel()->Show();
    // The list may still be empty just after the panel is shown, and taking its first item then
    // would be undefined.
    WaitUntil([] { return !Gui().LeftHud()->QuestPanel()->PlotQuestList()->Items().empty(); }, 5);
    RunFor(1);
    const Ref<UIQuestItem> quest = Gui().LeftHud()->QuestPanel()->PlotQuestList()->Items().front();
    const Ref<SceneObject> picture = &quest->Image()->GetSceneObject();
    // An arrow that points left stands to the right of its target, which is where the quest's
    // words are, so the side asked for cannot be used.
    Arrows().Show(picture, HudCamera(), {}, TutorialArrowStyle::Left);
    Frames();
    const Ref<UITutorialArrow> arrow = Arrows().ActiveArrows().back();
    EXPECT_NE(arrow->Side(), TutorialArrowStyle::Left);
    // The arrow is seen by the overlay's camera and the picture by the HUD's. Both rectangles are
    // in screen pixels and can be compared directly.
    const Rect drawn = OnScreen(arrow->GetSceneObject(), *Gui().m_TutorialCamera);
    EXPECT_FALSE(drawn.Overlaps(OnScreen(*picture, *HudCamera())));
    for (const Ref<UILabel>& words : quest->GetComponentsInChildren<UILabel>())
        if (!words->Text().empty())
            EXPECT_FALSE(drawn.Overlaps(OnScreen(words->GetSceneObject(), *HudCamera()))) << words->Text();
    EXPECT_TRUE(Rect::FromCorners({0, 0}, Screen::Size()).Contains(drawn.Center())) << "it stays on the screen";
}

// The message goes where it hides nothing that a step points at, and comes back once the place is clear.
TEST_F(Overlay, AMessageKeepsClearOfWhatTheStepPointsAt)
{
    PutTheBottomHudAway();
    const SceneObject& card = Message().Panel()->GetSceneObject();
    // The card is placed in interface units counted from the middle of the screen, by its lower
    // left corner. The right-hand place is therefore half the width less the card's own width:
    // with 2000 units and a card of 800, left is -1000 and the card goes to 1000 - 800 = 200.
    const float left = -ScreenSize::Width() / 2, bottom = -ScreenSize::Height() / 2;
    const Ref<SceneObject> corner = TargetAt({0.1f, 0.1f});
    // The catcher marks the lower left corner as taken before the message asks for it.
    Catchers().Show(corner, HudCamera(), 0.05f);
    Message().Show(CharacterIds::kAdviser, "Tap here.", TutorialMessageAnchor::BottomLeft);
    RunFor(1);
    EXPECT_NEAR(card.LocalPosition().x, -left - Message().Panel()->Size().x, 0.5f) << "in the other corner";
    EXPECT_NEAR(card.LocalPosition().y, bottom, 0.5f);

    Catchers().Hide();
    RunFor(1);
    EXPECT_NEAR(card.LocalPosition().x, left, 0.5f) << "back where it was asked to stand";

    // With both bottom corners taken, it stands at an edge.
    const Ref<SceneObject> other = TargetAt({0.9f, 0.1f});
    Catchers().Show(corner, HudCamera(), 0.05f);
    Catchers().Show(other, HudCamera(), 0.05f);
    RunFor(1);
    // Minus half the card's height for its lower edge centres it vertically, so it stands at a
    // side of the screen and in no corner.
    EXPECT_NEAR(card.LocalPosition().y, -Message().Panel()->Size().y / 2, 0.5f);
    Catchers().Hide();
    corner->Destroy();
    other->Destroy();
}

// Where the asked corner is taken and several places are clear, the message stands where it has the most room, not
// at the first of them: the other bottom corner, clear but close beside a second target, loses to an edge.
TEST_F(Overlay, AMessageThatMustMoveTakesThePlaceWithTheMostRoom)
{
    PutTheBottomHudAway();
    // The card's width as a share of the screen places the second target just outside the other
    // corner's place. On a 16:9 screen, 0.06 of the height is 0.03375 of the width. If the card
    // took 0.4, its place would begin at 0.6 and the target would stand at 0.56625. Its catcher
    // reaches 0.05 of the height, or 0.028125, to 0.594375: clear, but barely.
    const float width = Message().Panel()->Size().x / ScreenSize::Width();
    const Ref<SceneObject> corner = TargetAt({0.1f, 0.1f});
    // Half a target's least room and a little more beside the other corner's place.
    const Ref<SceneObject> beside = TargetAt({1 - width - 0.06f * Screen::Size().y / Screen::Size().x, 0.1f});
    Catchers().Show(corner, HudCamera(), 0.05f);
    Catchers().Show(beside, HudCamera(), 0.05f);
    Message().Show(CharacterIds::kAdviser, "Tap here.", TutorialMessageAnchor::BottomLeft);
    RunFor(1);
    // Any place along the bottom edge would lie well under 0.2, so this holds only if the card
    // gave up the corners.
    EXPECT_GT(ShareOfScreen(*Message().Panel()).y, 0.2f) << "in the cramped corner";
    Catchers().Hide();
    corner->Destroy();
    beside->Destroy();
}

// A message at a bottom corner stands over the bottom HUD's buttons at that corner, not on them, and keeps to the
// corner.
TEST_F(Overlay, AMessageAtTheBottomRisesOverTheBottomHudsButtons)
{
    // The height of the button's upper edge as a share of the screen, the same measure as for the
    // card's foot below.
    const auto top = [](const char* button) {
        const SceneObject& part = Part(button);
        return HudCamera()->WorldToScreen(AbsoluteWidgetBounds(part).max).y / Screen::Size().y;
    };
    for (const auto& [anchor, button] :
         {std::pair(TutorialMessageAnchor::BottomLeft, "Shop"), std::pair(TutorialMessageAnchor::BottomRight, "Depot")})
    {
        Message().Show(CharacterIds::kAdviser, "Trains earn money.", anchor);
        RunFor(1);
        const float bottom = ShareOfScreen(*Message().Panel()).y;
        // The small allowance is for rounding only; a card that ignored the buttons would stand at
        // the screen's bottom edge and fail.
        EXPECT_GE(bottom, top(button) - 0.005f) << button;
        EXPECT_LT(bottom, top(button) + 0.1f) << button << ": it rises no higher than what stands at its foot";
        // The card's origin is its lower left corner.
        const float width = Message().Panel()->Size().x / ScreenSize::Width();
        const float side = ShareOfScreen(*Message().Panel()).x;
        // The distance from the card to its own side of the screen: its left edge for the left
        // corner, and what remains beyond its right edge for the other.
        EXPECT_NEAR(anchor == TutorialMessageAnchor::BottomLeft ? side : 1 - side - width, 0, 0.01f) << button;
    }
}

TEST_F(Overlay, ArrowsAndCatchersAreFoundAgainByWhatTheyCarryAndKeptForLater)
{
    const Ref<SceneObject> target = TargetAt({0.5f, 0.5f});
    // Three values that hold different objects serve as keys. The third is never shown with
    // anything, so hiding by it must change nothing.
    const Any first = Any(target), second = Any(HudCamera()), stranger = Any(Gui().m_TutorialCamera);
    Arrows().Show(target, HudCamera(), first, TutorialArrowStyle::Down);
    Arrows().Show(target, HudCamera(), second, TutorialArrowStyle::Up);
    Catchers().Show(target, HudCamera(), 0.05f, first);
    Catchers().Show(target, HudCamera(), 0.05f, second);
    const Ref<UITutorialArrow> firstArrow = Arrows().ActiveArrows().front();
    for (const Any& userdata : {stranger, first})
    {
        Arrows().Hide(userdata);
        Catchers().Hide(userdata);
    }
    // The arrow and catcher with the second key survive both calls, although they share their
    // target with the ones that went. The key alone decides what is hidden.
    ASSERT_EQ(Arrows().ActiveArrows().size(), 1u);
    EXPECT_EQ(Arrows().ActiveArrows().front()->Userdata, second);
    EXPECT_EQ(Arrows().ActiveArrows().front()->Style, TutorialArrowStyle::Up);
    EXPECT_EQ(Catchers().ActiveButtonsCount(), 1);
    EXPECT_EQ(Catchers().ActiveButtons().front()->UserData, second);
    EXPECT_FALSE(firstArrow->IsActiveInHierarchy());
    // A hidden arrow gives up its user data, so one waiting for reuse neither holds on to an
    // object nor is found by an old key.
    EXPECT_FALSE(firstArrow->Userdata.HasValue());

    Arrows().Show(target, HudCamera());
    EXPECT_EQ(Arrows().ActiveArrows().back(), firstArrow) << "taken from the pool";
    Arrows().Hide();
    Catchers().Hide();
    EXPECT_THAT(Arrows().ActiveArrows(), testing::IsEmpty());
    EXPECT_EQ(Catchers().ActiveButtonsCount(), 0);
}

TEST_F(Overlay, ACatcherAloneTakesATapWhileTheGameIsLocked)
{
    SceneObject& depot = Part("Depot");
    // The depot notes the hover and counts its taps, to tell which of the two still reach the
    // button underneath the catcher.
    const Ref<HoverLog> hover = depot.AddComponent<HoverLog>();
    int depotTaps = 0;
    depot.GetComponent<UIBaseButton>()->OnButtonClick.Add(&depot, [&] { ++depotTaps; });
    std::vector<Any> caught;
    // The click hands back what was given to Show, which is how a listener tells one catcher from
    // another.
    Catchers().ButtonClicked.Add(&depot, [&](const Any& userdata) { caught.push_back(userdata); });

    const Any userdata(SceneObject::Create("Userdata"));
    Catchers().Show(&depot, HudCamera(), 0.05f, userdata);
    Frames();
    const Ref<UITutorialButton> catcher = Catchers().ActiveButtons().front();
    // At least a tenth of the screen's height round the target, and all of the button with its name.
    EXPECT_GE(catcher->Collider()->Size().x, 153.6f);
    EXPECT_GE(catcher->Collider()->Size().y, 153.6f);
    MoveMouse(depot);
    MoveMouse({10, 10});
    // The hover goes through to the button below although taps do not, so the button still reacts
    // to the pointer.
    EXPECT_EQ(hover->text, "over off ");
    const Bounds button = AbsoluteWidgetBounds(depot);
    // The corners go through the HUD's camera into pixels, then are ordered by axis and drawn in
    // by 3, so that both taps land just inside the button.
    const Vec2 low(HudCamera()->WorldToScreen(button.min)), high(HudCamera()->WorldToScreen(button.max));
    for (const Vec2 corner : {glm::min(low, high) + 3.0f, glm::max(low, high) - 3.0f})
        Tap(corner);
    ASSERT_EQ(caught.size(), 2u);
    EXPECT_TRUE(caught.front() == userdata);
    EXPECT_EQ(depotTaps, 0);

    Catchers().Hide();
    // Calling the handler directly goes round picking, and a hidden catcher must still report
    // nothing. The tap after it finds the depot locked, as the tutorial is still running.
    catcher->OnClick();
    Tap(depot);
    EXPECT_EQ(caught.size(), 2u) << "a hidden catcher catches nothing";
    EXPECT_EQ(depotTaps, 0);
}

TEST_F(Overlay, TheSkipButtonWinsOverACatcherOfTheWholeScreen)
{
    std::vector<Any> caught;
    Catchers().ButtonClicked.Add(&Game(), [&](const Any& userdata) { caught.push_back(userdata); });
    // With neither target nor camera, the size of 10 makes a catcher for taps anywhere.
    Catchers().Show(nullptr, nullptr, 10);
    Catchers().SetSkipButtonVisibile(true);
    // The skip button slides in, so its final place can be tapped only after this wait.
    RunFor(1);
    // At twice the screen's width, the catcher spans the screen from side to side even if it is
    // centred on an edge.
    EXPECT_GE(Catchers().ActiveButtons().front()->Collider()->Size().x, 2 * ScreenSize::Width());
    Tap({Screen::Width() / 2.0f, Screen::Height() / 2.0f});
    EXPECT_EQ(caught.size(), 1u);
    Tap(*Catchers().SkipButton()->Button());
    // The catcher lies under the button too, so an unchanged count shows that the tap went to the
    // button alone.
    EXPECT_EQ(caught.size(), 1u);
    EXPECT_FALSE(TutorialManager::Instance()->ActiveTutorial()) << "the skip button discards the tutorial";
    // Ending the tutorial clears the overlay: neither the button nor the big catcher may stay
    // behind and block the game.
    EXPECT_FALSE(Catchers().SkipButtonVisibile());
    EXPECT_EQ(Catchers().ActiveButtonsCount(), 0);
    ExpectError("success=False");
}

TEST_F(Overlay, TheSkipButtonSlidesOnceEachWay)
{
    const SceneObject& skip = Catchers().SkipButton()->GetSceneObject();
    Catchers().SetSkipButtonVisibile(true);
    RunFor(0.4f);
    EXPECT_GT(skip.LocalPosition().y, -180);
    // The second call comes in the middle of the slide and must not start it afresh. The button is
    // not there after 0.4 seconds but is after 0.8; a restart at 0.4 would leave it short.
    Catchers().SetSkipButtonVisibile(true);
    RunFor(0.4f);
    EXPECT_EQ(skip.LocalPosition(), Vec3(0, -180, 0));
    Catchers().SetSkipButtonVisibile(false);
    RunFor(0.45f);
    // The way back takes about half a second: still moving at 0.45, at rest by 0.55.
    EXPECT_LT(skip.LocalPosition().y, 0);
    RunFor(0.1f);
    EXPECT_EQ(skip.LocalPosition(), Vec3(0));
}

TEST_F(Overlay, AMessageSpringsToANewPlaceAndBouncesInTheSameOne)
{
    PutTheBottomHudAway();
    const TutorialMessagePanel& panel = *Message().Panel();
    const SceneObject& card = panel.GetSceneObject();
    // The bounce moves the content inside the card, not the card itself. Sampling the height over
    // twelve frames finds its peak, which a single later check would miss.
    const auto bounce = [&] {
        float highest = 0;
        for (int frame = 0; frame < 12; ++frame, Frames())
            highest = std::max(highest, panel.Content()->LocalPosition().y);
        return highest;
    };
    const float left = -ScreenSize::Width() / 2, bottom = -ScreenSize::Height() / 2;

    Message().Show(CharacterIds::kAdviser, "Trains earn money.", TutorialMessageAnchor::BottomLeft);
    // Checked before any frame runs, so this is the starting place and not a step of the spring.
    EXPECT_LT(card.LocalPosition().y, -10000) << "it comes from below the screen";
    Frames();
    EXPECT_GT(card.LocalPosition().y, -15000);
    RunFor(1);
    EXPECT_NEAR(card.LocalPosition().x, left, 0.5f);
    EXPECT_NEAR(card.LocalPosition().y, bottom, 0.5f);
    EXPECT_EQ(panel.CharacterNameLabel()->Text(), "Ada Thornbury");
    EXPECT_EQ(panel.MessageLabel()->Text(), "Trains earn money.");

    Message().Show(CharacterIds::kAdviser, "Coal is heavy.", TutorialMessageAnchor::BottomLeft);
    // The same anchor as before: the card has nowhere to go, so its content hops by about 50 units
    // to draw the eye to the new words.
    EXPECT_NEAR(bounce(), 50, 5);
    EXPECT_NEAR(card.LocalPosition().y, bottom, 0.5f) << "it stays where it is";
    RunFor(0.5f);
    EXPECT_EQ(panel.Content()->LocalPosition(), Vec3(0));

    Message().Show(1, "Wood is light.", TutorialMessageAnchor::Right);
    EXPECT_EQ(bounce(), 0) << "a move does not bounce";
    RunFor(1);
    // The right side with the card centred in height, by the same reckoning from its lower left
    // corner.
    EXPECT_NEAR(card.LocalPosition().x, -left - panel.Size().x, 0.5f);
    EXPECT_NEAR(card.LocalPosition().y, -panel.Size().y / 2, 0.5f);
    EXPECT_EQ(panel.CharacterNameLabel()->Text(), "") << "item 1 is no character";

    Message().Hide();
    EXPECT_FALSE(card.IsActive());
    // Hiding makes the card come in from below again, yet the anchor is remembered. The request
    // thus counts as one for the same place, and the content bounces as well.
    Message().Show(CharacterIds::kAdviser, "Back again.", TutorialMessageAnchor::Right);
    EXPECT_LT(card.LocalPosition().y, -10000);
    EXPECT_GT(bounce(), 40) << "the place was kept";
}

TEST_F(Overlay, TheFocusHoleFollowsItsTargetAndIsNeverNegative)
{
    const Ref<SceneObject> target = TargetAt({0.25f, 0.5f});
    // A radius of -1 is taken as 0, while the offset is added to the target's share: 0.25 + 0.1 =
    // 0.35.
    Focus().Show(target, HudCamera(), -1, {0.1f, 0});
    Frames();
    const Material& hole = *Focus().GetMaterial();
    EXPECT_NEAR(hole.GetVector("_position").x, 0.35f, 1e-4f);
    EXPECT_NEAR(hole.GetVector("_position").y, 0.5f, 1e-4f);
    EXPECT_EQ(hole.GetFloat("_sqrRadius"), 0);
    // The soft rim is 0.01 wide and kept as a difference of squares: (0 + 0.01)² - 0² = 0.0001.
    // For a radius of 0.2 further down it is 0.0441 - 0.04 = 0.0041.
    EXPECT_NEAR(hole.GetFloat("_sqrRadiusExtent"), 0.0001f, 1e-7f);
    EXPECT_EQ(hole.GetFloat("_fadeFactor"), 0.35f);
    EXPECT_EQ(hole.GetFloat("_aspect"), Screen::Aspect());

    Focus().Show(target, HudCamera(), 0.2f);
    target->Destroy();
    Frames(2);
    EXPECT_EQ(hole.GetVector("_position"), Vec4(0)) << "a lost target is the corner, without the offset";
    EXPECT_NEAR(hole.GetFloat("_sqrRadiusExtent"), 0.21f * 0.21f - 0.04f, 1e-6f);
    Focus().Hide();
    // The hole's place is written as frames pass, not by Show. Hidden again before a frame, it
    // keeps the 0 left by the lost target and never reaches 0.5.
    Focus().Show(TargetAt({0.5f, 0.5f}), HudCamera(), 0.2f);
    Focus().Hide();
    Frames();
    EXPECT_EQ(hole.GetVector("_position"), Vec4(0)) << "a hidden hole stands still";
}

TEST_F(Overlay, TheHoleLetsTheTargetShowAndDarkensTheRest)
{
    // Taken before the focus is shown, to have the same view to compare with.
    const Image plain = Capture();
    Focus().Show(TargetAt({0.25f, 0.5f}), HudCamera(), 0.1f);
    Frames();
    const Image focused = Capture();
    const auto brightness = [](const Image& image, Vec2 at) {
        // Image rows count from the top while shares count from the bottom, so the height is
        // turned round: 0.25 on an image 900 high is row 675.
        const Color32 pixel =
            image.At(static_cast<int>(at.x * image.Width()), static_cast<int>((1 - at.y) * image.Height()));
        return pixel.r + pixel.g + pixel.b;
    };
    // The middle of the hole must not be tinted at all, hence the exact comparison. The second
    // point is half a screen away, far outside the radius of 0.1.
    EXPECT_EQ(brightness(focused, {0.25f, 0.5f}), brightness(plain, {0.25f, 0.5f}));
    EXPECT_LT(brightness(focused, {0.75f, 0.5f}), brightness(plain, {0.75f, 0.5f}) / 2);
}

namespace
{
// No tutorial is started in the set-up, because whether skipping is offered depends on the id that
// a test chooses.
class TutorialSkip : public InTutorial<PlayTest>
{
protected:
    void SetUp() override
    {
        StartPlaying();
        InTutorial::SetUp();
    }
    static bool SkipShown() { return Catchers().SkipButtonVisibile(); }
};
} // namespace

TEST_F(TutorialSkip, ASkippableTutorialOffersToSkipAPhaseThatLingers)
{
    const Ptr<LoggedPhase> first = Phase("first"), second = Phase("second");
    StartTutorial({first, second});
    // The button comes after about 15 seconds in one phase: not yet at 14.8, there at 15.2.
    RunFor(14.8f);
    EXPECT_FALSE(SkipShown());
    RunFor(0.4f);
    EXPECT_TRUE(SkipShown());
    first->Complete(true);
    // The next phase starts with the button hidden and a count of its own, so the wait has to be
    // served again.
    EXPECT_FALSE(SkipShown());
    RunFor(16);
    Tap(*Catchers().SkipButton()->Button());
    // Skipping ends the phase under way and records the tutorial as finished, but as a failure,
    // hence the error to claim.
    EXPECT_EQ(second->State(), TutorialPhaseState::Completed);
    EXPECT_FALSE(TutorialManager::Instance()->ActiveTutorial());
    EXPECT_THAT(TutorialManager::Instance()->CompletedTutorials(), ElementsAre(NEW_RESIDENT_QUARTER_TUTORIAL_ID));
    ExpectError("success=False");
}

TEST_F(TutorialSkip, AnUnskippableTutorialNeverOffersIt)
{
    const Ptr<LoggedPhase> only = Phase("only");
    StartTutorial({only}, OLD_RESEARCH_TUTORIAL_ID);
    // Well past the 15 seconds that bring the button up in a skippable tutorial.
    RunFor(20);
    EXPECT_FALSE(SkipShown());
    only->Complete(true);
}

namespace
{
// Takes its set-up from the layout tests, so each test here runs once for every screen size listed
// at the end.
class TutorialLayout : public InTutorial<LayoutTest>
{};
} // namespace

TEST_P(TutorialLayout, TheOverlayOverTheMap)
{
    // The overlay is filled from the phase's start action, as it would be in play, and the phase
    // then keeps it on the screen while it is measured.
    StartTutorial({Phase("look", [] {
        const Ref<SceneObject> depot = &Part("Depot");
        Focus().Show(depot, HudCamera(), 0.1f);
        Arrows().Show(depot, HudCamera(), {}, TutorialArrowStyle::Down);
        Catchers().Show(depot, HudCamera(), 0.05f);
        Message().Show(CharacterIds::kAdviser, "This is the depot. Your engines and wagons wait here for work.",
                       TutorialMessageAnchor::Left);
    })});
    Catchers().SetSkipButtonVisibile(true);
    // The overlay hangs under its own camera, so checking from that object takes in the arrow, the
    // card and the skip button together.
    CheckLayoutOf(Gui().m_TutorialCamera->GetSceneObject());
}
// On a narrow screen the top HUD's counters fill its whole bar: the tab hangs out from under it and hides nothing.
TEST_P(TutorialLayout, TheSkipButtonHangsClearOfTheTopHudAndWaitsOutOfReach)
{
    const Ptr<LoggedPhase> linger = Phase("linger");
    StartTutorial({linger});
    const SceneObject& tab = Catchers().SkipButton()->Button()->GetSceneObject();
    Catchers().SetSkipButtonVisibile(true);
    RunFor(1);
    // Measured after a second, when the slide is over; on the way the tab would lie higher.
    const Rect shown = OnScreen(tab, *Gui().m_TutorialCamera);
    EXPECT_LE(shown.YMax(), static_cast<float>(Screen::Height())) << "partly off the screen";
    for (const std::string_view counter : {"Silver", "Gold", "Glory", "Experience", "MainResource"})
        EXPECT_FALSE(shown.Overlaps(OnScreen(Part(counter), *HudCamera()))) << "the tab covers " << counter;

    Catchers().SetSkipButtonVisibile(false);
    RunFor(1);
    // The tab's place is measured afresh after it has slid back, so the tap goes to where it waits
    // now. Had it taken the tap, the tutorial would have been discarded and the phase completed.
    Tap(OnScreen(tab, *Gui().m_TutorialCamera).Center());
    EXPECT_EQ(linger->State(), TutorialPhaseState::Working) << "the hidden tab took a tap";
    // Ends the tutorial in the regular way, so that no error is left to claim.
    linger->Complete(true);
}

// The first two screens share the ratio 16:9 and differ only in resolution, while the third is 4:3
// and leaves less width beside the counters. With the prefix left empty, the test names start with
// the suite's own name.
INSTANTIATE_TEST_SUITE_P(, TutorialLayout,
                         testing::Values(ScreenCase{1600, 900}, ScreenCase{1280, 720}, ScreenCase{2048, 1536}),
                         ScreenCase::Name);
