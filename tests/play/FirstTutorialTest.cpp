// A new player on the shipped map: the opening dialog, then the whole first tutorial, played only by taps where its
// click catchers stand, at each screen size.
#include "base/Files.h"
#include "base/Json.h"
#include "base/Ranges.h"
#include "engine/picking/BoxCollider.h"
#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneObject.h"
#include "game/content/device/RunOptions.h"
#include "game/core/GameManager.h"
#include "game/core/player/PlayerProfileManager.h"
#include "game/core/save/JSONStorage.h"
#include "game/gui/GUIManager.h"
#include "game/gui/controls/ScreenSize.h"
#include "game/gui/controls/buttons/UIBaseButton.h"
#include "game/gui/windows/WindowsManager.h"
#include "game/hud/HudFrame.h"
#include "game/hud/UILeftHud.h"
#include "game/hud/bottom/BottomHUDView.h"
#include "game/hud/quests/UIQuestList.h"
#include "game/hud/quests/UIQuestPanel.h"
#include "game/hud/top/UITopHud.h"
#include "game/presentation/camera/MapCameraController.h"
#include "game/presentation/city/CityMapSprite.h"
#include "game/presentation/fleet/TransportSegment.h"
#include "game/presentation/fleet/TransportView.h"
#include "game/presentation/map/containers/MapContainers.h"
#include "game/quests/Quest.h"
#include "game/quests/QuestManager.h"
#include "game/services/statistics/StatisticsBatcher.h"
#include "game/tutorial/TutorialKit.h"
#include "game/tutorial/engine/TutorialArrowController.h"
#include "game/tutorial/engine/TutorialBuilder.h"
#include "game/tutorial/engine/TutorialButtonController.h"
#include "game/tutorial/engine/TutorialFocus.h"
#include "game/tutorial/engine/TutorialManager.h"
#include "game/tutorial/engine/TutorialMessage.h"
#include "game/tutorial/engine/TutorialMessagePanel.h"
#include "game/windows/contracts/cards/UIContractContainer.h"
#include "game/windows/contracts/cards/UIContractPanelBig.h"
#include "game/world/mines/MineLogic.h"
#include "support/LayoutTest.h"
#include "support/MapObjects.h"
#include "support/TestServer.h"
#include "toolkit/sprites/Sprite.h"
#include "toolkit/widgets/UILabel.h"
#include "toolkit/widgets/UIPanel.h"
#include "toolkit/widgets/UIWidget.h"
#include "toolkit/widgets/controls/UICamera.h"

#include <fmt/format.h>

#include <cctype>
#include <numbers>
#include <set>

using testing::ElementsAreArray;

namespace
{
using namespace TutorialBuilder;

/// Every step that a whole run reports, in order.
const std::vector<int> kAllSteps = {100,  200,  300,  700,  800,  900,  1000, 1100, 1200, 1300, 1400, 1500, 1600,  1700,
                                    1800, 1900, 2000, 2100, 2200, 2300, 2400, 2500, 2600, 2700, 2800, 2900, 3000,  3100,
                                    3200, 3300, 3400, 3500, 3600, 3700, 3800, 3900, 4000, 4100, 4200, 4300, 100000};
/// The type under which a tutorial's step goes to the server.
constexpr int kTutorialMetric = 49;
/// The new mine that the tutorial builds.
constexpr int kQuarryGroup = 3;
/// Long enough for the whole tutorial, trains included.
constexpr float kLongestRun = 900;
/// A player waits this long for an arrow to stop before he follows it.
constexpr float kLongestSettling = 10;
/// An arrow that goes on moving, over a train, he follows for this long and then taps where it is.
constexpr float kFollowingMovingArrow = 6;

Ref<Tutorial> Running()
{
    return TutorialManager::Instance()->ActiveTutorial();
}

std::string PhaseName()
{
    const Ref<Tutorial> tutorial = Running();
    return tutorial && tutorial->CurrentPhase() ? tutorial->CurrentPhase()->ClassName() : "none";
}

/// Whether the object lies on a card of a carousel other than the one at hand, which holds the target or else stands
/// in the middle: a glimpse of another contract, on which an arrow or the message may lie.
bool IsOnACardAside(const SceneObject& object, const SceneObject& target)
{
    const auto carousel = object.GetComponentInParents<UIContractContainer>();
    if (!carousel)
        return false;
    const auto& cards = carousel->ContractPanels();
    const auto holds = [](const Ref<UIContractPanelBig>& card, const SceneObject& part) {
        return part.IsChildOf(card->GetSceneObject());
    };
    const auto targets =
        std::ranges::find_if(cards, [&](const Ref<UIContractPanelBig>& card) { return holds(card, target); });
    const Ref<UIContractPanelBig> atHand = targets != cards.end() ? *targets : carousel->ActivePanel();
    return std::ranges::any_of(
        cards, [&](const Ref<UIContractPanelBig>& card) { return card != atHand && holds(card, object); });
}

using TutorialScreen = BiggerScreenCase;

class FirstTutorial : public PlayTest, public testing::WithParamInterface<TutorialScreen>
{
protected:
    void SetUp() override
    {
        SetScreenSize(GetParam().width, GetParam().height);
        if (GetParam().bigger)
            PlatformManager::SetIsBiggerInterfaceTurnedOn(true);
        KeepFirstTutorial();
        LaunchGame();
    }

    /// Reads the conversation that greets a new player to its end, by its Next button.
    void ReadTheOpening()
    {
        Window("UIDialogWindow");
        ReadTheDialog();
    }

    /// The tutorial that the closing of the opening starts.
    Ref<Tutorial> AwaitTheTutorial()
    {
        WaitUntil([] { return Running() != nullptr; }, 5);
        EXPECT_EQ(Running()->Id(), FIRST_TUTORIAL_ID);
        return Running();
    }

    /// Follows the arrows as a player does: waits for a catcher to come to rest over its target, checks that the
    /// player can see that target and reach the catcher, and taps there. Stops after `taps` taps, at the step named
    /// `until`, or at the end.
    void FollowTheTutorial(int taps = std::numeric_limits<int>::max(), std::string_view until = {})
    {
        const Ref<Tutorial> tutorial = Running();
        ASSERT_TRUE(tutorial);
        for (float waited = 0; tutorial && m_Taps < taps; waited += kFrameTime)
        {
            ASSERT_LT(waited, kLongestRun) << "stuck in " << PhaseName();
            Frames();
            if (PhaseName() == until)
                return;
            const std::vector<Ref<UITutorialButton>> catchers = Catchers();
            if (!catchers.empty() && catchers.front())
                TapWhereItPoints(catchers.front());
            if (HasFatalFailure())
                return;
        }
    }

    /// What a run has sent to the server, once the open batch of reports has gone out too.
    std::vector<int> ReportedSteps()
    {
        StatisticsBatcher::StopBatching();
        StatisticsBatcher::FinalizeCurrentBatch();
        StatisticsBatcher::StartBatching();
        const auto steps = [this] {
            std::vector<int> found;
            for (const HttpRequest& request : m_Server.Requests("metric.add"))
            {
                const Value body = Json::Parse(request.body);
                for (const Value& metric : body["metric_list"].AsList())
                    if (metric["metric_type_id"] == kTutorialMetric && metric["tutorial_id"] == STAT_FIRST_TUTORIAL_ID)
                        found.push_back(static_cast<int>(metric["step"].AsInteger()));
            }
            return found;
        };
        // A run that broke off never reports the last step: then the test shows how far it came.
        for (float waited = 0; waited < 120 && (steps().empty() || steps().back() != 100000); waited += kFrameTime)
            Frames();
        return steps();
    }

    /// The profile as it stands on the disk, but for the clocks, which each start writes anew.
    [[nodiscard]] static std::string StoredProfile()
    {
        Dictionary profile = JSONStorage::Restore(Application::DataFolder() / "gameData.json").value();
        profile.Remove("LogicTimeManager");
        profile.Remove("GameSessionManager");
        return Json::Write(profile);
    }

    TestServer m_Server{m_Platform};
    int m_Taps = 0;

    static const std::vector<Ref<UITutorialButton>>& Catchers()
    {
        return GUIManager::Instance()->TutorialButton()->ActiveButtons();
    }

    /// The message card while one is shown, and where it covers the screen.
    static std::optional<std::pair<Ref<TutorialMessagePanel>, Rect>> MessageCard()
    {
        const Ref<TutorialMessage> message = GUIManager::Instance()->GetTutorialMessage();
        const Ref<TutorialMessagePanel> card = message ? message->Panel() : nullptr;
        if (!card || !card->GetSceneObject().IsActiveInHierarchy())
            return std::nullopt;
        // The overlay's own camera.
        return std::pair(card, OnScreen(*card->Content(), *card->GetComponentInParents<Camera>()));
    }

private:
    static bool IsShown(const Ref<UITutorialButton>& catcher) { return catcher && Contains(Catchers(), catcher); }
    static bool IsMovingTrain(const UITutorialButton& catcher)
    {
        return catcher.TrackingObject && catcher.TrackingObject->GetComponentInParents<TransportView>();
    }

    /// Where the player sees the catcher's target, in pixels; none while no camera draws it to the screen.
    static std::optional<Vec2> TargetOnScreen(const UITutorialButton& catcher)
    {
        if (!catcher.TrackingObject || !catcher.TrackingCamera || catcher.TrackingCamera->TargetTexture())
            return std::nullopt;
        return Vec2(catcher.TrackingCamera->WorldToScreen(catcher.TrackingObject->Position()));
    }

    static bool Encloses(const Rect& outer, const Rect& inner)
    {
        return outer.x <= inner.x && outer.y <= inner.y && inner.XMax() <= outer.XMax() && inner.YMax() <= outer.YMax();
    }
    static float Gap(const Rect& rect, Vec2 point)
    {
        return glm::length(glm::max(glm::max(rect.Min() - point, point - rect.Max()), Vec2(0)));
    }

    /// Whether the player sees the label: shown, and not clipped away by its panel, as the cards of a carousel that lie
    /// beyond the glimpses of its neighbours.
    static bool IsSeen(const UILabel& label)
    {
        const Ref<UIPanel> panel = label.GetComponentInParents<UIPanel>();
        return label.IsActiveAndEnabled() && label.Alpha() > 0 &&
               (!panel || panel->Shows(AbsoluteWidgetBounds(label.GetSceneObject()).Center()));
    }

    /// The buttons of the HUD that the player sees, on the screen.
    static std::vector<Ref<UIBaseButton>> HudButtons()
    {
        const GUIManager& gui = *GUIManager::Instance();
        const Rect screen{0, 0, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
        std::vector<Ref<UIBaseButton>> shown;
        for (const Ref<SceneObject>& root : {Ref<SceneObject>(&gui.BottomHudPanel()->GetSceneObject()),
                                             Ref<SceneObject>(&gui.TopHud()->GetSceneObject())})
            for (const Ref<UIBaseButton>& button : root->GetComponentsInChildren<UIBaseButton>())
                if (const Ref<Camera> camera = HudCameraFor(button->GetSceneObject());
                    camera && button->GetSceneObject().IsActiveInHierarchy() &&
                    screen.Contains(OnScreen(button->GetSceneObject(), *camera).Center()))
                    shown.push_back(button);
        return shown;
    }

    /// Whether a strip of the screen beside the window, under the top bar, takes the message whole, lying or upright,
    /// at the least size at which its words read as well as on a screen of 900 lines.
    static bool LeavesRoomForTheMessage(const Rect& frame, const TutorialMessagePanel& card, bool upright = false)
    {
        const float height = static_cast<float>(Screen::Height());
        const Vec2 least = card.Size(upright) * std::min(height, 900.0f) / ScreenSize::Height();
        const float bar = 170 * height / ScreenSize::Height();
        const Vec2 screen = Screen::Size();
        return frame.x >= least.x || screen.x - frame.XMax() >= least.x || frame.y >= least.y ||
               screen.y - bar - frame.YMax() >= least.y;
    }

    /// What the player is to tap, in pixels: the control that the catcher stands on, and round a point on the map as
    /// much as its picture takes.
    static Rect TargetArea(const UITutorialButton& catcher)
    {
        const Rect area = OnScreen(*catcher.TrackingObject, *catcher.TrackingCamera);
        const float least = 0.04f * static_cast<float>(Screen::Height());
        const Vec2 half = glm::max(area.Size() / 2.0f, Vec2(least));
        return Rect::FromCorners(area.Center() - half, area.Center() + half);
    }

    /// The words of the card that holds the target, in pixels. Its card is the first of its holders that is markedly
    /// larger than the target.
    static std::vector<std::pair<std::string, Rect>> WordsOfItsCard(const UITutorialButton& catcher)
    {
        const auto area = [](const SceneObject& object) {
            const Vec3 size = AbsoluteWidgetBounds(object).Size();
            return size.x * size.y;
        };
        Ref<SceneObject> card = catcher.TrackingObject;
        while (card->Parent() && area(*card) < 2 * area(*catcher.TrackingObject))
            card = card->Parent();
        std::vector<std::pair<std::string, Rect>> texts;
        for (const Ref<UILabel>& label : card->GetComponentsInChildren<UILabel>())
            if (label->IsActiveAndEnabled() && !label->Text().empty() && label->Alpha() > 0 &&
                !label->GetSceneObject().IsChildOf(*catcher.TrackingObject))
                texts.emplace_back(label->Text(), OnScreen(label->GetSceneObject(), *catcher.TrackingCamera));
        return texts;
    }

    /// The words of a window that a step's message names, which the player is to read with it: the labels that share a
    /// word of five letters or more with the message, such as "Finish now for" with "Finish this one now".
    static std::vector<Ref<UILabel>> NamedWords(const UIBaseWindow& window, const std::string& message)
    {
        const auto wordsOf = [](std::string_view text) {
            std::set<std::string> words;
            std::string word;
            for (const char letter : std::string(text) + ' ')
            {
                if (std::isalpha(static_cast<unsigned char>(letter)))
                {
                    word += static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
                    continue;
                }
                if (word.size() >= 5)
                    words.insert(word);
                word.clear();
            }
            return words;
        };
        const std::set<std::string> named = wordsOf(message);
        std::vector<Ref<UILabel>> found;
        for (const Ref<UILabel>& label : window.GetSceneObject().GetComponentsInChildren<UILabel>())
            if (label->IsActiveAndEnabled() && !label->Text().empty() && label->Alpha() > 0 &&
                std::ranges::any_of(wordsOf(label->Text()),
                                    [&](const std::string& word) { return named.contains(word); }))
                found.push_back(label);
        return found;
    }

    /// The names of the cities on the map, in pixels.
    static std::vector<std::pair<std::string, Rect>> CityNames()
    {
        const Camera& map = *GameManager::Instance()->m_MapCamera->CameraComponent();
        std::vector<std::pair<std::string, Rect>> names;
        for (const Ref<CityMapSprite>& city :
             GameManager::Instance()->m_cityMapContainer->GetComponentsInChildren<CityMapSprite>())
            if (const std::optional<Bounds> plate = city->NamePlateBounds())
            {
                const Vec2 first(map.WorldToScreen(plate->min)), second(map.WorldToScreen(plate->max));
                names.emplace_back(city->NamePlate()->GetComponentInChildren<UILabel>()->Text(),
                                   Rect::FromCorners(glm::min(first, second), glm::max(first, second)));
            }
        return names;
    }

    /// The catcher lies over the target's point and, on a control, over the whole of it, so that a tap anywhere on the
    /// control counts as it does in play.
    static void CheckTheCatcherTakesTheTarget(const UITutorialButton& catcher, Vec2 target)
    {
        const Rect caught = catcher.GetComponentInParents<Camera>()->WorldToScreen(catcher.Collider()->WorldBounds());
        EXPECT_TRUE(caught.Contains(target)) << "the catcher is not over " << catcher.TrackingObject->Path();
        const Rect control = OnScreen(*catcher.TrackingObject, *catcher.TrackingCamera);
        const float tolerance = 0.005f * static_cast<float>(Screen::Height());
        // A train is tapped where the player sees any of it, engine or last wagon, or a little beside it.
        const float finger = 0.02f * static_cast<float>(Screen::Height());
        if (IsMovingTrain(catcher))
            for (const Ref<SceneObject>& segment :
                 catcher.TrackingObject->GetComponentInParents<TransportView>()->Segments())
                if (segment && segment->GetComponent<TransportSegment>()->Alpha() > 0.5f)
                    for (const Ref<Sprite>& body : segment->GetComponent<TransportSegment>()->BodySprites())
                        EXPECT_TRUE(
                            Encloses(caught, Grown(catcher.TrackingCamera->WorldToScreen(body->WorldBounds()), finger)))
                            << "a tap on " << segment->Path() << " reaches nothing";
        if (control.width > 2 && control.height > 2 &&
            control.width * control.height < static_cast<float>(Screen::Width() * Screen::Height()) / 4)
            EXPECT_TRUE(Encloses(Grown(caught, tolerance), control))
                << "a tap on the edge of " << catcher.TrackingObject->Path() << " reaches nothing";
    }

    /// The player must see what he is to tap and what the tutorial tells him: neither the message nor an arrow may
    /// cover the target, an arrow hides no words and its tip rests on the control that it points at, and the message
    /// stays whole on the screen.
    static void CheckNothingHidesTheTarget(const UITutorialButton& catcher)
    {
        const Rect screen = Rect::FromCorners({0, 0}, Screen::Size());
        const Rect target = TargetArea(catcher);
        const Rect control = OnScreen(*catcher.TrackingObject, *catcher.TrackingCamera);
        const bool isControl = control.width > 2 && control.height > 2;
        const float tolerance = 0.005f * static_cast<float>(Screen::Height());
        std::vector<Rect> arrows;
        for (const Ref<UITutorialArrow>& arrow : GUIManager::Instance()->TutorialArrow()->ActiveArrows())
        {
            const Camera& overlay = *arrow->GetComponentInParents<Camera>();
            const Rect drawn = Grown(OnScreen(arrow->GetSceneObject(), overlay), -tolerance);
            arrows.push_back(drawn);
            if (arrow->TrackingObject != catcher.TrackingObject)
                continue;
            // The picture bobs out from the tip and back, so that at its nearest it reaches the tip: the tip, too,
            // keeps off the target.
            const Vec2 tip(overlay.WorldToScreen(arrow->GetSceneObject().Position()));
            EXPECT_FALSE(drawn.Overlaps(target) || Grown(target, -tolerance).Contains(tip))
                << "the arrow covers " << catcher.TrackingObject->Path();
            EXPECT_TRUE(Encloses(screen, drawn)) << "the arrow leaves the screen";
            // Round a control smaller than a fingertip it rests where the fingertip's breadth ends.
            if (isControl)
                EXPECT_LT(Gap(target, tip), 2 * tolerance)
                    << "the arrow's tip is off " << catcher.TrackingObject->Path();
            // In a window it points at its own button alone: its tip rests on no other, nor does the rest of it lie
            // on one, lest it seem to point there.
            if (const auto window = catcher.TrackingObject->GetComponentInParents<UIBaseWindow>())
                for (const Ref<UIBaseButton>& button : window->GetComponentsInChildren<UIBaseButton>())
                {
                    const SceneObject& other = button->GetSceneObject();
                    const Rect area = OnScreen(other, *catcher.TrackingCamera);
                    if (other.IsChildOf(*catcher.TrackingObject) || catcher.TrackingObject->IsChildOf(other) ||
                        !other.IsActiveInHierarchy() || area.width * area.height >= screen.width * screen.height / 4 ||
                        IsOnACardAside(other, *catcher.TrackingObject))
                        continue;
                    EXPECT_GT(Gap(area, tip), tolerance) << "the arrow points at " << other.Path();
                    EXPECT_FALSE(drawn.Overlaps(Grown(area, -tolerance))) << "the arrow lies on " << other.Path();
                }
            for (const auto& [text, where] : isControl ? WordsOfItsCard(catcher) : decltype(WordsOfItsCard(catcher)){})
                EXPECT_FALSE(drawn.Overlaps(Grown(where, -tolerance))) << "the arrow covers \"" << text << '"';
        }
        // Nor may the name of a city hide a thing on the map, or the words of a sign over it. Windows and the HUD
        // stand over the map.
        const bool isOverTheMap = catcher.TrackingCamera == GameManager::Instance()->m_MapCamera->CameraComponent() ||
                                  catcher.TrackingObject->Path().starts_with("Interface/InfoLayer/");
        for (const auto& [name, plate] : isOverTheMap ? CityNames() : decltype(CityNames()){})
        {
            if (!isControl)
                EXPECT_FALSE(plate.Contains(control.Center()))
                    << "the name " << name << " covers " << catcher.TrackingObject->Path();
            else
                for (const auto& [text, where] : WordsOfItsCard(catcher))
                    EXPECT_FALSE(plate.Overlaps(Grown(where, -tolerance)))
                        << "the name " << name << " covers \"" << text << '"';
        }
        if (const auto card = MessageCard())
        {
            // Its words read as well as the look asks, at 34 of the screen's 1536 units, or as large as that is on a
            // screen of 900 lines where the screen has more.
            const float least = 34 * std::min(1.0f, 900.0f / static_cast<float>(Screen::Height()));
            for (const Ref<UILabel>& label : card->first->GetComponentsInChildren<UILabel>())
                if (IsSeen(*label) && !label->Text().empty())
                    EXPECT_GE(label->PrintedFontSize() * std::abs(label->GetSceneObject().Parent()->WorldScale().y),
                              least - 0.01f)
                        << "the message's \"" << label->Text() << "\" is too small";
            const Rect words = card->second;
            EXPECT_FALSE(words.Overlaps(target)) << "the message covers " << catcher.TrackingObject->Path();
            for (const Rect& arrow : arrows)
                EXPECT_FALSE(words.Overlaps(arrow)) << "the message covers an arrow";
            EXPECT_TRUE(Encloses(Grown(screen, tolerance), words)) << "the message leaves the screen";
            // Nor, when the step sends a train off, its terms, the trip time among them, which the player is to
            // weigh first.
            if (const Ref<UIBaseWindow> top = WindowsManager::Instance()->ActiveWindow();
                top && top->Name() == "UITransportWindow" && catcher.TrackingObject->Name() == "Start")
                for (const Ref<UILabel>& label :
                     top->GetSceneObject().FindDescendant("Contract")->GetComponentsInChildren<UILabel>())
                    if (label->IsActiveAndEnabled() && !label->Text().empty() && label->Alpha() > 0)
                        EXPECT_FALSE(
                            Grown(words, -tolerance).Overlaps(OnScreen(label->GetSceneObject(), *top->WindowCamera())))
                            << "the message covers the terms' \"" << label->Text() << '"';
            // Nor the words of the step's window that the step names.
            if (const Ref<UIBaseWindow> top = WindowsManager::Instance()->ActiveWindow(); top && top->WindowCamera())
                for (const Ref<UILabel>& label : NamedWords(*top, card->first->MessageLabel()->Text()))
                    EXPECT_FALSE(
                        Grown(words, -tolerance).Overlaps(OnScreen(label->GetSceneObject(), *top->WindowCamera())))
                        << "the message covers \"" << label->Text() << "\" of " << top->Name();
            // Nor does it hide a part of an open window that leaves it room beside, lying or upright; and where it
            // must lie on a window, it hides none of the words and buttons that the window shows, as the title and
            // the terms of the train window at 1024x768, which leaves it no room.
            for (const Ref<UIBaseWindow>& window : WindowsManager::Instance()->Windows())
                if (window && window->IsOpen() && window->WindowCamera() &&
                    window->WindowCamera()->IsActiveAndEnabled())
                {
                    const Rect frame = window->WindowCamera()->WorldToScreen(window->WindowBounds());
                    const bool leavesRoom = LeavesRoomForTheMessage(frame, *card->first) ||
                                            LeavesRoomForTheMessage(frame, *card->first, true);
                    if (leavesRoom)
                        EXPECT_FALSE(Grown(words, -tolerance).Overlaps(frame))
                            << "the message covers the window " << window->Name();
                    // The glimpses of the contracts beside the one at hand are no part of the step.
                    for (const Ref<UILabel>& label : window->GetComponentsInChildren<UILabel>())
                        if (IsSeen(*label) && !label->Text().empty() &&
                            !IsOnACardAside(label->GetSceneObject(), *catcher.TrackingObject))
                            EXPECT_FALSE(Grown(words, -tolerance)
                                             .Overlaps(OnScreen(label->GetSceneObject(), *window->WindowCamera())))
                                << "the message covers \"" << label->Text() << "\" of " << window->Name();
                    for (const Ref<UIBaseButton>& button : window->GetComponentsInChildren<UIBaseButton>())
                        if (const Rect area = OnScreen(button->GetSceneObject(), *window->WindowCamera());
                            area.width > 2 && area.height > 2 &&
                            area.width * area.height < screen.width * screen.height / 4 &&
                            !IsOnACardAside(button->GetSceneObject(), *catcher.TrackingObject))
                            EXPECT_FALSE(Grown(words, -tolerance).Overlaps(area))
                                << "the message covers " << button->GetSceneObject().Path();
                }
            // Nor, with no window open, the buttons of the HUD, the bottom left's among them, of which a step may
            // speak; under a window they take no taps.
            for (const Ref<UIBaseButton>& button :
                 std::ranges::none_of(WindowsManager::Instance()->Windows(),
                                      [](const Ref<UIBaseWindow>& window) { return window && window->IsOpen(); })
                     ? HudButtons()
                     : std::vector<Ref<UIBaseButton>>())
                EXPECT_FALSE(Grown(words, -tolerance)
                                 .Overlaps(OnScreen(button->GetSceneObject(), *HudCameraFor(button->GetSceneObject()))))
                    << "the message covers " << button->GetSceneObject().Path();
        }
    }

    /// While the tutorial runs, no dialog and no other tutorial may come up, and the plot quest that it opens is the
    /// only one.
    static void CheckTheQuests(std::string_view phase)
    {
        constexpr int otherTriggers[] = {MINE_EMPLOYE_TUTORIAL_QUEST_ITEM_ID, AIR_TUTORIAL_QUEST_ITEM_ID,
                                         CRAFT_TUTORIAL_QUEST_ITEM_ID, RESEARCH_TUTORIAL_QUEST_ITEM_ID,
                                         DURABILITY_TUTORIAL_QUEST_ITEM_ID};
        for (const Ref<Quest>& quest : QuestManager::Instance()->ActualQuests())
            if (quest)
            {
                EXPECT_NE(quest->Category(), QuestCategory::Dialog) << "quest " << quest->ItemId() << " is up";
                EXPECT_FALSE(Contains(otherTriggers, quest->ItemId())) << "quest " << quest->ItemId() << " is up";
            }
        if (phase == "PhaseClickHudPlotQuestInfoButton")
            EXPECT_EQ(GUIManager::Instance()->LeftHud()->QuestPanel()->PlotQuestList()->Items().size(), 1u);
    }

    void TapWhereItPoints(const Ref<UITutorialButton>& catcher)
    {
        const std::string phase = PhaseName();
        SCOPED_TRACE(fmt::format("tap {} in {}", m_Taps + 1, phase));
        // Catchers are reused: once the step has moved on, this one may stand over the next step's target.
        const Ref<TutorialPhase> step = Running()->CurrentPhase();
        const auto isStillThere = [&] { return IsShown(catcher) && Running() && Running()->CurrentPhase() == step; };
        std::optional<Vec2> target, message;
        // A whole-screen catcher has no target: the player taps where he likes, once he has read the message.
        if (!catcher->TrackingObject)
            RunFor(0.5f);
        else
            for (float waited = 0, still = 0; still < 0.5f; waited += kFrameTime)
            {
                ASSERT_LT(waited, kLongestSettling) << "the arrow never comes to rest";
                const std::optional<Vec2> now = TargetOnScreen(*catcher);
                // The message, too, has sprung into its place.
                const std::optional<Vec2> words =
                    MessageCard() ? std::optional(MessageCard()->second.Min()) : std::nullopt;
                // A sliding row eases out in steps of less than half a pixel: only a standstill counts.
                still =
                    now && target && glm::distance(*now, *target) < 0.05f && words == message ? still + kFrameTime : 0;
                target = now;
                message = words;
                Frames();
                if (!isStillThere())
                    return;
                if (!IsMovingTrain(*catcher))
                    continue;
                // The train may be tapped at any moment on its way, wherever the player sees it.
                if (const std::optional<Vec2> moved = TargetOnScreen(*catcher))
                    CheckTheCatcherTakesTheTarget(*catcher, *moved);
                if (waited > kFollowingMovingArrow)
                    break;
            }
        if (target)
            target = TargetOnScreen(*catcher);
        if (!isStillThere())
            return;

        const Vec2 screen(static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height()));
        Vec2 spot = screen / 2.0f;
        if (target)
        {
            const Rect view = catcher->TrackingCamera->PixelRect();
            ASSERT_TRUE(Rect::FromCorners({0, 0}, screen).Contains(*target) && view.Contains(*target))
                << catcher->TrackingObject->Path() << " stands at " << target->x << ", " << target->y
                << ", out of sight";
            spot = Spot(*catcher).point;
            CheckTheCatcherTakesTheTarget(*catcher, *target);
            CheckNothingHidesTheTarget(*catcher);
        }
        if (const auto card = MessageCard())
            EXPECT_FALSE(card->first->MessageLabel()->Text().starts_with("&")) << card->first->MessageLabel()->Text();
        const Ref<SceneObject> hit = UICamera::Raycast(spot).object;
        ASSERT_TRUE(hit && hit->IsChildOf(catcher->GetSceneObject()))
            << "a tap at the catcher reaches " << (hit ? hit->Path() : "nothing");
        CheckTheQuests(phase);
        ++m_Taps;
        ScreenshotIfAsked(
            fmt::format("FirstTutorial-{}x{}-{:02}-{}", GetParam().width, GetParam().height, m_Taps, phase));
        Tap(spot);
    }
};
} // namespace

TEST_P(FirstTutorial, ANewPlayerIsTakenThroughItByTapsOnItsCatchersAlone)
{
    // The tutorial closes the quests that it completes with the quest column hidden, so their rewards would come in
    // unannounced, as if from the haul on the screen.
    std::vector<std::string> unannounced;
    const auto watch = [&](std::string_view what) {
        return [&, what](int amount) {
            if (PhaseName() == "PhaseCloseCompletedQuests")
                unannounced.push_back(fmt::format("{} {}", amount, what));
        };
    };
    Player().OnSilverChange.Add(&Game(), watch("silver"));
    Player().OnGoldChange.Add(&Game(), watch("gold"));

    ReadTheOpening();
    AwaitTheTutorial();
    FollowTheTutorial();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_THAT(unannounced, testing::IsEmpty());

    EXPECT_THAT(ReportedSteps(), ElementsAreArray(kAllSteps)) << "a step failed, or one was not reported";
    EXPECT_TRUE(TutorialManager::Instance()->IsFirstTutorialCompleted());
    EXPECT_EQ(Player().PlayerLevel(), 2);
    EXPECT_TRUE(MineOf(kQuarryGroup).IsBuilt());
    // The game is the player's again.
    EXPECT_THAT(OpenWindows(), testing::IsEmpty());
    OpenWindow("UISettingsWindow");
}

TEST_P(FirstTutorial, QuittingHalfWayLeavesTheProfileAsItWasAndTheTutorialPlaysAgain)
{
    ReadTheOpening();
    AwaitTheTutorial();
    Frames();
    const std::string profile = StoredProfile();
    const int silver = Silver(), gold = Gold(), experience = Player().Experience();

    // Far enough for two hauls, a new mine and its railway.
    FollowTheTutorial(15);
    RunFor(1);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(Running());
    EXPECT_TRUE(MineOf(kQuarryGroup).IsBuilt());
    RestartAfter();

    EXPECT_EQ(StoredProfile(), profile);
    EXPECT_FALSE(TutorialManager::Instance()->IsFirstTutorialCompleted());
    EXPECT_FALSE(MineOf(kQuarryGroup).IsBuilt());
    EXPECT_EQ(QuestManager::Instance()->GetQuest(FIRST_TUTORIAL_QUEST_ITEM_ID)->State(), QuestState::Active);
    EXPECT_EQ(std::tuple(Silver(), Gold(), Player().Experience()), std::tuple(silver, gold, experience));

    m_Taps = 0;
    AwaitTheTutorial();
    FollowTheTutorial();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(TutorialManager::Instance()->IsFirstTutorialCompleted());
    EXPECT_EQ(Player().PlayerLevel(), 2);
    // The steps of the first try went out as well; the second reports every step again.
    const std::vector<int> steps = ReportedSteps();
    ASSERT_GT(steps.size(), kAllSteps.size());
    EXPECT_THAT(std::vector(steps.end() - std::ssize(kAllSteps), steps.end()), ElementsAreArray(kAllSteps));
}

TEST_P(FirstTutorial, TapsBetweenTheOpeningAndTheTutorialLeaveItsMineToIt)
{
    ReadTheOpening();
    // The quest that brings the tutorial comes up to a second after the conversation; a quick player has tapped the
    // quarry and its Build by then, on a small screen after a glance along the map.
    ASSERT_FALSE(Running());
    MapCameraController::Current()->HardUpdateCameraPosition(MineOf(kQuarryGroup).GetSceneObject().Position());
    Frames();
    Tap(MineOf(kQuarryGroup));
    Frames(6);
    if (IsOnTop("UIMineBuildWindow"))
        TapButton("Build");
    AwaitTheTutorial();
    EXPECT_EQ(MineOf(kQuarryGroup).State(), MineState::WaitingForBuilding) << "the quarry is under way already";
    FollowTheTutorial(std::numeric_limits<int>::max(), "PhaseClickHudRoute");
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(PhaseName(), "PhaseClickHudRoute") << "the tutorial broke off before the quarry's railway";
    EXPECT_TRUE(MineOf(kQuarryGroup).IsBuilt());
}

/// Where the lit hole stands, and its radius, in pixels.
std::pair<Vec2, float> TheHole()
{
    const Ref<TutorialFocus> focus = GUIManager::Instance()->GetTutorialFocus();
    EXPECT_TRUE(focus->IsShown());
    const Material& shader = *focus->GetMaterial();
    const float height = static_cast<float>(Screen::Height());
    return {Vec2(shader.GetVector("_position")) * Screen::Size(), std::sqrt(shader.GetFloat("_sqrRadius")) * height};
}

/// The train under way, tapped where the player saw the lit hole a moment before: in its middle, or near its rim on
/// any side.
class TheTrainUnderWay : public FirstTutorial
{};

TEST_P(TheTrainUnderWay, IsCaughtByOneTapWhereThePlayerSawTheLitHole)
{
    ReadTheOpening();
    AwaitTheTutorial();
    FollowTheTutorial(std::numeric_limits<int>::max(), "PhaseClickMapTransport");
    ASSERT_EQ(PhaseName(), "PhaseClickMapTransport");
    // He reads the message while the view follows the train away, then takes aim at the hole.
    RunFor(4);
    const auto [middle, radius] = TheHole();
    RunFor(0.5f);
    const Ref<UITutorialButton> catcher = GUIManager::Instance()->TutorialButton()->ActiveButtons().front();
    std::vector<Vec2> spots = {middle};
    for (const int quarter : {0, 1, 2, 3})
    {
        const float angle = static_cast<float>(quarter) * std::numbers::pi_v<float> / 2;
        spots.push_back(middle + 0.9f * radius * Vec2(std::cos(angle), std::sin(angle)));
    }
    for (const Vec2 spot : spots)
    {
        const Ref<SceneObject> hit = UICamera::Raycast(spot).object;
        EXPECT_TRUE(hit && hit->IsChildOf(catcher->GetSceneObject()))
            << "a tap at " << spot.x << ", " << spot.y << " reaches " << (hit ? hit->Path() : "nothing");
    }
    ScreenshotIfAsked(fmt::format("TheTrainUnderWay-{}x{}", GetParam().width, GetParam().height));
    // The rim farthest from the train.
    const Vec2 train = TheHole().first;
    Tap(*std::ranges::max_element(spots, {}, [&](Vec2 spot) { return glm::distance(spot, train); }));
    Frames(3);
    EXPECT_NE(PhaseName(), "PhaseClickMapTransport");
    EXPECT_NO_THROW(Window("UIRapidContractWindow"));
}

/// A player who presses Escape halfway through, on a desktop whose system cannot show its own dialog (a bare display
/// server, or a desktop without the helper that draws the box): the game asks in its own window.
class EscapeHalfway : public FirstTutorial
{
protected:
    void SetUp() override
    {
        m_Platform.dialogFails = true;
        FirstTutorial::SetUp();
        ReadTheOpening();
        AwaitTheTutorial();
    }

    /// On to a step that points at a contract in its window.
    void OnToAContract()
    {
        FollowTheTutorial(std::numeric_limits<int>::max(), "PhaseClickMapTransport");
        FollowTheTutorial(m_Taps + 1);
        WaitUntil([] { return !Catchers().empty(); }, kLongestSettling);
    }

    /// The message card once it has come to rest.
    std::pair<Ref<TutorialMessagePanel>, Rect> RestingMessage()
    {
        WaitUntil([] { return MessageCard().has_value(); }, kLongestSettling);
        RunFor(1);
        const auto card = MessageCard();
        EXPECT_TRUE(card);
        return card.value_or(std::pair(nullptr, Rect{}));
    }

    /// The message is back in its place and shape, not in the strip that it took beside the question.
    static void ExpectTheMessageAt(const std::pair<Ref<TutorialMessagePanel>, Rect>& was)
    {
        const auto card = MessageCard();
        ASSERT_TRUE(card && was.first);
        EXPECT_EQ(card->first->IsUpright(), was.first->IsUpright());
        EXPECT_NEAR(glm::distance(card->second.Center(), was.second.Center()), 0, 1);
        EXPECT_NEAR(card->second.width, was.second.width, 1);
    }

    /// The question, once the player has pressed Escape three times: it comes once and takes his taps.
    void Ask()
    {
        for (int press = 0; press < 3; ++press)
            PressEscape();
        RunFor(1);
        Window("UIConfirmationWindow");
        EXPECT_THAT(TextOf(), testing::HasSubstr("Leave Tarnwick for now?"));
        EXPECT_EQ(std::ranges::count(OpenWindows(), "UIConfirmationWindow"), 1);
    }
};

TEST_P(EscapeHalfway, StayAtTheFirstWordsGivesTheMessageBackItsPlace)
{
    const auto card = RestingMessage();
    Ask();
    TapButton("Cancel");
    RunFor(1);
    EXPECT_FALSE(Application::IsQuitRequested());
    ExpectTheMessageAt(card);
}

TEST_P(EscapeHalfway, StayLeavesTheTutorialWhereItWasAndItsNextTapWorks)
{
    OnToAContract();
    const std::string phase = PhaseName();
    const std::vector<std::string> windows = OpenWindows();
    const Ref<TutorialFocus> focus = GUIManager::Instance()->GetTutorialFocus();
    const std::vector<Ref<UITutorialButton>> catchers = Catchers();
    const std::vector<Ref<SceneObject>> targets = Mapped(catchers, &UITutorialButton::TrackingObject);
    ASSERT_TRUE(focus && focus->IsShown());
    const auto card = RestingMessage();

    Ask();
    ScreenshotIfAsked(fmt::format("EscapeHalfway-{}x{}-question", GetParam().width, GetParam().height));
    // The windows lock is off for the question, yet the tutorial's window beneath it takes no tap.
    const Ref<SceneObject> beside = UICamera::Raycast({GetParam().width * 0.1f, GetParam().height * 0.1f}).object;
    EXPECT_TRUE(beside && beside->IsChildOf(Window("UIConfirmationWindow").GetSceneObject()))
        << (beside ? beside->Path() : "nothing");
    TapButton("Cancel");
    RunFor(1);

    EXPECT_FALSE(Application::IsQuitRequested());
    EXPECT_EQ(PhaseName(), phase);
    EXPECT_EQ(OpenWindows(), windows);
    EXPECT_TRUE(focus->IsShown());
    EXPECT_EQ(Catchers(), catchers);
    EXPECT_EQ(Mapped(Catchers(), &UITutorialButton::TrackingObject), targets);
    EXPECT_TRUE(WindowsManager::Instance()->OpenFilter().Enabled);
    EXPECT_FALSE(WindowsManager::Instance()->OpenFilter().Check("UIConfirmationWindow"));
    ExpectTheMessageAt(card);
    const int taps = m_Taps;
    FollowTheTutorial(taps + 1);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(m_Taps, taps + 1);
    Frames(3);
    EXPECT_NE(PhaseName(), phase);

    // Asked again later, the question still comes.
    Ask();
    TapButton("Cancel");
    RunFor(1);
    EXPECT_FALSE(Application::IsQuitRequested());
    FollowTheTutorial();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(TutorialManager::Instance()->IsFirstTutorialCompleted());
}

// On a desktop that can show its dialog, the question is put in the game's window all the same.
TEST_P(EscapeHalfway, QuitInTheGamesWindowQuits)
{
    OnToAContract();
    m_Platform.dialogFails = false;
    m_Platform.questionsInTheGame = true;
    Ask();
    EXPECT_THAT(m_Platform.questions, testing::IsEmpty());
    TapButton("Ok");
    Frames(2);
    EXPECT_TRUE(Application::IsQuitRequested());
}

// The tutorial ends while the question stands, as on a step that gives up, and the next may begin at once: Stay gives
// the locks and the overlay to whichever tutorial runs then, and leaves none of them on once none runs.
TEST_P(EscapeHalfway, StayAfterTheTutorialEndedGivesTheLocksToWhicheverRunsThen)
{
    OnToAContract();
    const GUIManager& gui = *GUIManager::Instance();
    std::string log;
    const ScopedScript next(NEW_RESIDENT_QUARTER_TUTORIAL_ID,
                            [&](int) { return PhasesOf({Make<LoggedPhase>("wait", log)}); });
    // First the first tutorial gives way to the next, then that one ends with none after it.
    for (const bool nextBegins : {true, false})
    {
        SCOPED_TRACE(nextBegins ? "the next tutorial has begun" : "no tutorial runs");
        Ask();
        TutorialManager::Instance()->DiscardActiveTutorial();
        ExpectError("success=False");
        if (nextBegins)
            TutorialManager::Instance()->StartTutorial(NEW_RESIDENT_QUARTER_TUTORIAL_ID);
        RunFor(1);
        TapButton("Cancel");
        RunFor(1);

        EXPECT_FALSE(Application::IsQuitRequested());
        EXPECT_EQ(Running() != nullptr, nextBegins);
        EXPECT_EQ(gui.WindowsInputLock.Counter(), nextBegins ? 1 : 0);
        EXPECT_EQ(gui.m_TutorialCamera->IsEnabled(), nextBegins);
        EXPECT_FALSE(WindowsManager::Instance()->OpenFilter().Enabled);
    }
}

/// A player who tapped the quest button before the tutorial came, so that it folded the story's rows.
class WithTheQuestRowsFolded : public FirstTutorial
{};

TEST_P(WithTheQuestRowsFolded, ItsQuestStepUnfoldsTheRowThatItPointsAt)
{
    ReadTheOpening();
    AwaitTheTutorial();
    GUIManager::Instance()->LeftHud()->QuestPanel()->PlotQuestList()->ShowQuestInfo(false);
    FollowTheTutorial();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(TutorialManager::Instance()->IsFirstTutorialCompleted());
}

INSTANTIATE_TEST_SUITE_P(, WithTheQuestRowsFolded, testing::Values(TutorialScreen{1600, 900}), BiggerScreenCase::Name);

INSTANTIATE_TEST_SUITE_P(, EscapeHalfway, testing::Values(TutorialScreen{1024, 768}), BiggerScreenCase::Name);

INSTANTIATE_TEST_SUITE_P(, TheTrainUnderWay,
                         testing::Values(TutorialScreen{1280, 720}, TutorialScreen{1600, 900},
                                         TutorialScreen{1920, 1080}),
                         BiggerScreenCase::Name);

INSTANTIATE_TEST_SUITE_P(, FirstTutorial,
                         testing::Values(TutorialScreen{1600, 900}, TutorialScreen{1280, 720},
                                         TutorialScreen{1024, 768}, TutorialScreen{2048, 1536},
                                         TutorialScreen{1024, 576}, TutorialScreen{1514, 852}),
                         BiggerScreenCase::Name);

namespace
{
/// The speaker's panel on more screens of 4:3, 5:4 and 16:9, with and without the bigger interface.
using SpeakerPanel = FirstTutorial;
} // namespace

INSTANTIATE_TEST_SUITE_P(, SpeakerPanel,
                         testing::Values(TutorialScreen{1280, 1024}, TutorialScreen{1600, 1200},
                                         TutorialScreen{1920, 1080}, TutorialScreen{1920, 1080, true},
                                         TutorialScreen{1024, 768, true}, TutorialScreen{1280, 1024, true},
                                         TutorialScreen{1600, 1200, true}),
                         BiggerScreenCase::Name);

// At every step its words read at the look's floor or larger, and it covers neither the control that the step points
// at nor the words of its card. FirstTutorial walks the other screens, 1024x768 and 1280x720 among them.
TEST_P(SpeakerPanel, ReadsWellAndHidesNothingOfTheStepThroughTheTutorial)
{
    ReadTheOpening();
    AwaitTheTutorial();
    FollowTheTutorial();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(TutorialManager::Instance()->IsFirstTutorialCompleted());
}
