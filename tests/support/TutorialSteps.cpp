#include "support/TutorialSteps.h"

#include "base/Json.h"
#include "base/Maths.h"
#include "base/Ranges.h"
#include "engine/picking/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneObject.h"
#include "game/core/GameManager.h"
#include "game/gui/GUIManager.h"
#include "game/gui/controls/ScreenSize.h"
#include "game/gui/controls/buttons/UIBaseButton.h"
#include "game/gui/items/UIBaseImage.h"
#include "game/gui/windows/WindowsManager.h"
#include "game/hud/ArrowBesideControl.h"
#include "game/hud/FreeSpot.h"
#include "game/hud/HudFrame.h"
#include "game/hud/UIActivContractsHUDPanel.h"
#include "game/hud/bottom/BottomHUDView.h"
#include "game/hud/top/UITopHud.h"
#include "game/presentation/camera/MapCameraController.h"
#include "game/presentation/city/CityMapSprite.h"
#include "game/presentation/fleet/TransportSegment.h"
#include "game/presentation/fleet/TransportView.h"
#include "game/presentation/map/containers/MapContainers.h"
#include "game/tutorial/engine/TutorialArrowController.h"
#include "game/tutorial/engine/TutorialButtonController.h"
#include "game/tutorial/engine/TutorialManager.h"
#include "game/tutorial/engine/TutorialMessage.h"
#include "game/tutorial/engine/TutorialMessagePanel.h"
#include "game/tutorial/engine/UITutorialButton.h"
#include "game/windows/contracts/cards/UIContractContainer.h"
#include "game/windows/contracts/cards/UIContractPanelBig.h"
#include "support/LayoutTest.h"
#include "support/TestServer.h"
#include "toolkit/sprites/Sprite.h"
#include "toolkit/widgets/UILabel.h"
#include "toolkit/widgets/UIPanel.h"
#include "toolkit/widgets/UISprite.h"
#include "toolkit/widgets/UIWidget.h"
#include "toolkit/widgets/controls/UICamera.h"

#include <gtest/gtest.h>

#include <cctype>
#include <regex>
#include <set>

Ref<Tutorial> TutorialSteps::Running()
{
    return TutorialManager::Instance()->ActiveTutorial();
}

std::string TutorialSteps::PhaseName()
{
    const Ref<Tutorial> tutorial = Running();
    return tutorial && tutorial->CurrentPhase() ? tutorial->CurrentPhase()->ClassName() : "none";
}

const std::vector<Ref<UITutorialButton>>& TutorialSteps::Catchers()
{
    return GUIManager::Instance()->TutorialButton()->ActiveButtons();
}

/// The message card while one is shown, and where it covers the screen.
std::optional<std::pair<Ref<TutorialMessagePanel>, Rect>> TutorialSteps::MessageCard()
{
    const Ref<TutorialMessage> message = GUIManager::Instance()->GetTutorialMessage();
    const Ref<TutorialMessagePanel> card = message ? message->Panel() : nullptr;
    if (!card || !card->GetSceneObject().IsActiveInHierarchy())
        return std::nullopt;
    // The overlay's own camera.
    return std::pair(card, OnScreen(*card->Content(), *card->GetComponentInParents<Camera>()));
}

namespace
{
using namespace TutorialSteps;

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

bool IsShown(const Ref<UITutorialButton>& catcher)
{
    return catcher && Contains(Catchers(), catcher);
}
bool IsMovingTrain(const UITutorialButton& catcher)
{
    return catcher.TrackingObject && catcher.TrackingObject->GetComponentInParents<TransportView>();
}

/// Where the player sees the catcher's target, in pixels; none while no camera draws it to the screen.
std::optional<Vec2> TargetOnScreen(const UITutorialButton& catcher)
{
    if (!catcher.TrackingObject || !catcher.TrackingCamera || catcher.TrackingCamera->TargetTexture())
        return std::nullopt;
    return Vec2(catcher.TrackingCamera->WorldToScreen(catcher.TrackingObject->Position()));
}

bool Encloses(const Rect& outer, const Rect& inner)
{
    return outer.x <= inner.x && outer.y <= inner.y && inner.XMax() <= outer.XMax() && inner.YMax() <= outer.YMax();
}
float Gap(const Rect& rect, Vec2 point)
{
    return glm::length(glm::max(glm::max(rect.Min() - point, point - rect.Max()), Vec2(0)));
}

/// Whether the player sees the label: shown, and not clipped away by its panel, as the cards of a carousel that lie
/// beyond the glimpses of its neighbours.
bool IsSeen(const UILabel& label)
{
    const Ref<UIPanel> panel = label.GetComponentInParents<UIPanel>();
    return label.IsActiveAndEnabled() && label.Alpha() > 0 &&
           (!panel || panel->Shows(AbsoluteWidgetBounds(label.GetSceneObject()).Center()));
}

/// The buttons of the HUD that the player sees, on the screen.
std::vector<Ref<UIBaseButton>> HudButtons()
{
    const GUIManager& gui = *GUIManager::Instance();
    const Rect screen{0, 0, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
    std::vector<Ref<UIBaseButton>> shown;
    for (const Ref<SceneObject>& root :
         {Ref<SceneObject>(&gui.BottomHudPanel()->GetSceneObject()), Ref<SceneObject>(&gui.TopHud()->GetSceneObject())})
        for (const Ref<UIBaseButton>& button : root->GetComponentsInChildren<UIBaseButton>())
            if (const Ref<Camera> camera = HudCameraFor(button->GetSceneObject());
                camera && button->GetSceneObject().IsActiveInHierarchy() &&
                screen.Contains(OnScreen(button->GetSceneObject(), *camera).Center()))
                shown.push_back(button);
    return shown;
}

/// Whether one of the strips of the screen takes a card of that size whole, clear of what is in the way and of the
/// HUD's pieces, of which a step may speak.
bool Fits(std::initializer_list<Rect> strips, Vec2 card, const std::vector<Rect>& inTheWay)
{
    std::vector<Rect> hud = FreeSpot::HudPiecesIn([](Vec2 point) { return point; });
    hud.insert(hud.end(), inTheWay.begin(), inTheWay.end());
    const auto fits = [&](const Rect& strip) {
        constexpr float kStep = 8;
        for (float x = strip.x; x + card.x <= strip.XMax(); x += kStep)
            for (float y = strip.y; y + card.y <= strip.YMax(); y += kStep)
                if (std::ranges::none_of(hud,
                                         [&](const Rect& piece) { return piece.Overlaps(Rect{x, y, card.x, card.y}); }))
                    return true;
        return false;
    };
    return std::ranges::any_of(strips, fits);
}

/// Where the message may stand: the screen under the top bar.
float UnderTheBar()
{
    const float height = static_cast<float>(Screen::Height());
    return height - 170 * height / ScreenSize::Height();
}

/// Whether a strip of the screen beside the window, under the top bar, takes the message whole, lying or upright,
/// at the least size at which its words read as well as on a screen of 900 lines.
bool LeavesRoomForTheMessage(const Rect& frame, const TutorialMessagePanel& card, const std::vector<Rect>& inTheWay,
                             bool upright = false)
{
    const float height = static_cast<float>(Screen::Height());
    const Vec2 least = card.Size(upright) * std::min(height, 900.0f) / ScreenSize::Height();
    const Vec2 screen = Screen::Size();
    const float top = UnderTheBar();
    return Fits({Rect::FromCorners({0, 0}, {frame.x, top}), Rect::FromCorners({frame.XMax(), 0}, {screen.x, top}),
                 Rect::FromCorners({0, 0}, {screen.x, frame.y}), Rect::FromCorners({0, frame.YMax()}, {screen.x, top})},
                least, inTheWay);
}

/// Whether any spot of the screen under the top bar takes the message whole, lying or upright, clear of every word and
/// button of the open windows, of the arrows and the target, at the least size at which its words print as large as
/// the look asks.
bool LeavesRoomAmongTheWords(const TutorialMessagePanel& card, const std::vector<Rect>& inTheWay)
{
    const float height = static_cast<float>(Screen::Height());
    const float readable = 34 * std::min(1.0f, 900.0f / height);
    const Rect screen = Rect::FromCorners({0, 0}, {static_cast<float>(Screen::Width()), UnderTheBar()});
    return std::ranges::any_of(std::initializer_list<bool>{false, true}, [&](bool upright) {
        if (upright && !card.CanStandUpright())
            return false;
        const float scale = std::min(1.0f, readable / card.MessageTextSize(upright));
        return Fits({screen}, card.Size(upright) * scale * height / ScreenSize::Height(), inTheWay);
    });
}

/// The words and buttons of an open window that the player sees, in pixels, each with what a failure calls it; with a
/// card, only those on it. The glimpses of the contracts beside the one at hand are no part of the step.
std::vector<std::pair<std::string, Rect>> PartsOf(const Ref<UIBaseWindow>& window, const SceneObject& target,
                                                  const SceneObject* onCard = nullptr)
{
    const float screen = static_cast<float>(Screen::Width()) * static_cast<float>(Screen::Height());
    const auto counts = [&](const SceneObject& part) {
        return !IsOnACardAside(part, target) && (!onCard || part.IsChildOf(*onCard));
    };
    std::vector<std::pair<std::string, Rect>> parts;
    for (const Ref<UILabel>& label : window->GetComponentsInChildren<UILabel>())
        if (IsSeen(*label) && !label->Text().empty() && counts(label->GetSceneObject()))
            parts.emplace_back('"' + label->Text() + "\" of " + window->Name(),
                               OnScreen(label->GetSceneObject(), *window->WindowCamera()));
    for (const Ref<UIBaseButton>& button : window->GetComponentsInChildren<UIBaseButton>())
        if (const Rect area = OnScreen(button->GetSceneObject(), *window->WindowCamera());
            area.width > 2 && area.height > 2 && area.width * area.height < screen / 4 &&
            counts(button->GetSceneObject()))
            parts.emplace_back(button->GetSceneObject().Path(), area);
    return parts;
}

/// The town that the catcher stands on, if it stands on one.
Ref<CityMapSprite> TownOf(const UITutorialButton& catcher)
{
    return catcher.TrackingObject->GetComponent<CityMapSprite>();
}

/// The control that the catcher stands on, in pixels. A town is its name and its picture together, as far as it
/// takes taps: the player taps the houses as readily as the name under them.
Rect ControlOnScreen(const UITutorialButton& catcher)
{
    const Rect area = OnScreen(*catcher.TrackingObject, *catcher.TrackingCamera);
    const Ref<BoxCollider> taps = catcher.TrackingObject->GetComponent<BoxCollider>();
    if (!TownOf(catcher) || !taps)
        return area;
    const Rect picture = catcher.TrackingCamera->WorldToScreen(taps->WorldBounds());
    return Rect::FromCorners(glm::min(area.Min(), picture.Min()), glm::max(area.Max(), picture.Max()));
}

/// What the player is to tap, in pixels: the control that the catcher stands on, and round a point on the map as
/// much as its picture takes.
Rect TargetArea(const UITutorialButton& catcher)
{
    const Rect area = ControlOnScreen(catcher);
    const float least = 0.04f * static_cast<float>(Screen::Height());
    const Vec2 half = glm::max(area.Size() / 2.0f, Vec2(least));
    return Rect::FromCorners(area.Center() - half, area.Center() + half);
}

/// The card that holds the target: the first of its holders that is markedly larger than the target.
Ref<SceneObject> CardOf(const UITutorialButton& catcher)
{
    const auto area = [](const SceneObject& object) {
        const Vec3 size = AbsoluteWidgetBounds(object).Size();
        return size.x * size.y;
    };
    Ref<SceneObject> card = catcher.TrackingObject;
    while (card->Parent() && area(*card) < 2 * area(*catcher.TrackingObject))
        card = card->Parent();
    return card;
}

/// The words of the card that holds the target, in pixels.
std::vector<std::pair<std::string, Rect>> WordsOfItsCard(const UITutorialButton& catcher)
{
    const Ref<SceneObject> card = CardOf(catcher);
    std::vector<std::pair<std::string, Rect>> texts;
    for (const Ref<UILabel>& label : card->GetComponentsInChildren<UILabel>())
        if (label->IsActiveAndEnabled() && !label->Text().empty() && label->Alpha() > 0 &&
            !label->GetSceneObject().IsChildOf(*catcher.TrackingObject))
            texts.emplace_back(label->Text(), OnScreen(label->GetSceneObject(), *catcher.TrackingCamera));
    return texts;
}

/// The pictures of the card that holds the target, items' and pictograms, as the clock of a contract's time, in pixels;
/// not those of the target itself.
std::vector<std::pair<std::string, Rect>> PicturesOfItsCard(const UITutorialButton& catcher)
{
    const Ref<SceneObject> card = CardOf(catcher);
    std::vector<std::pair<std::string, Rect>> pictures;
    const auto add = [&](const SceneObject& picture) {
        if (!picture.IsChildOf(*catcher.TrackingObject))
            pictures.emplace_back(picture.Path(), OnScreen(picture, *catcher.TrackingCamera));
    };
    for (const Ref<UIBaseImage>& picture : card->GetComponentsInChildren<UIBaseImage>())
        if (picture->IsActiveAndEnabled() && picture->TextureId() != 0)
            add(picture->GetSceneObject());
    for (const Ref<UISprite>& pictogram : card->GetComponentsInChildren<UISprite>())
        if (pictogram->IsActiveAndEnabled() && pictogram->SpriteName().starts_with("icon_"))
            add(pictogram->GetSceneObject());
    return pictures;
}

/// The words of a window that a step's message names, which the player is to read with it: the labels that share a
/// word of five letters or more with the message, such as "Finish now for" with "Finish this one now".
std::vector<Ref<UILabel>> NamedWords(const UIBaseWindow& window, const std::string& message)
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
            std::ranges::any_of(wordsOf(label->Text()), [&](const std::string& word) { return named.contains(word); }))
            found.push_back(label);
    return found;
}

/// The name plates of the cities on the map, in pixels.
struct CityName
{
    Ref<CityMapSprite> city;
    std::string name;
    Rect plate;
};
std::vector<CityName> CityNames()
{
    const Camera& map = *GameManager::Instance()->m_MapCamera->CameraComponent();
    std::vector<CityName> names;
    for (const Ref<CityMapSprite>& city :
         GameManager::Instance()->m_cityMapContainer->GetComponentsInChildren<CityMapSprite>())
        if (const std::optional<Bounds> plate = city->NamePlateBounds())
        {
            const Vec2 first(map.WorldToScreen(plate->min)), second(map.WorldToScreen(plate->max));
            names.push_back({city, city->NamePlate()->GetComponentInChildren<UILabel>()->Text(),
                             Rect::FromCorners(glm::min(first, second), glm::max(first, second))});
        }
    return names;
}
} // namespace

/// The catcher lies over the target's point and, on a control, over the whole of it, so that a tap anywhere on the
/// control counts as it does in play.
void TutorialSteps::CheckTheCatcherTakesTheTarget(const UITutorialButton& catcher, Vec2 target)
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
void TutorialSteps::CheckNothingHidesTheTarget(const UITutorialButton& catcher)
{
    const Rect screen = Rect::FromCorners({0, 0}, Screen::Size());
    const Rect target = TargetArea(catcher);
    const Rect control = ControlOnScreen(catcher);
    const bool isControl = control.width > 2 && control.height > 2;
    const float tolerance = 0.005f * static_cast<float>(Screen::Height());
    std::vector<Rect> arrows;
    for (const Ref<UITutorialArrow>& arrow : GUIManager::Instance()->TutorialArrow()->ActiveArrows())
    {
        const Camera& overlay = *arrow->GetComponentInParents<Camera>();
        const Rect drawn = Grown(OnScreen(arrow->GetSceneObject(), overlay), -tolerance);
        arrows.push_back(drawn);
        // What the arrow hides is what its outline covers, which for a slanted one is less than its bounds.
        const std::array<Vec2, 4> quad = DrawnQuad(arrow->GetSceneObject(), overlay);
        const auto covers = [&](const Rect& area) { return CoverOf(quad, Grown(area, -2 * tolerance)) > 0; };
        if (arrow->TrackingObject != catcher.TrackingObject)
            continue;
        // The picture bobs out from the tip and back, so that at its nearest it reaches the tip: the tip, too,
        // keeps off the target.
        const Vec2 tip(overlay.WorldToScreen(arrow->GetSceneObject().Position()));
        EXPECT_FALSE(CoverOf(quad, Grown(target, -tolerance)) > 0 || Grown(target, -tolerance).Contains(tip))
            << "the arrow covers " << catcher.TrackingObject->Path();
        EXPECT_TRUE(Encloses(screen, drawn)) << "the arrow leaves the screen";
        // Round a control smaller than a fingertip it rests where the fingertip's breadth ends. A step may stand it
        // back by an offset of its own, as the dismantling's reward: followed that far along the arrow, its tip
        // reaches the control all the same.
        const float turn = arrow->GetSceneObject().LocalRotation() * kDegreesToRadians;
        const Vec2 pointing(std::sin(turn), -std::cos(turn));
        const float standsBack = glm::length(arrow->ViewportOffset * screen.Size());
        if (isControl)
            EXPECT_TRUE(Gap(target, tip) < 2 * tolerance || Gap(target, tip + pointing * standsBack) < 2 * tolerance)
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
                EXPECT_FALSE(covers(area)) << "the arrow lies on " << other.Path();
            }
        // Nor, at a control on a contract's card, on a glimpse of the next or the last contract of its carousel, out of
        // which it would seem to point, unless it keeps half of its length or more there, where no side clear of the
        // glimpses leaves it three quarters, as at a card's Start under four rewards; on a glimpse's buttons and words
        // it never lies.
        const auto carousel = catcher.TrackingObject->GetComponentInParents<UIContractContainer>();
        const auto holdsTheTarget = [&](const Ref<UIContractPanelBig>& card) {
            return card && catcher.TrackingObject->IsChildOf(card->GetSceneObject());
        };
        const bool isWholeEnough = arrow->GetSceneObject().LocalScale().y >= 0.5f;
        if (carousel && std::ranges::any_of(carousel->ContractPanels(), holdsTheTarget))
            for (const Ref<UIContractPanelBig>& card : carousel->ContractPanels())
                if (card && card->GetSceneObject().IsActiveInHierarchy() && !holdsTheTarget(card))
                {
                    EXPECT_TRUE(isWholeEnough || !covers(OnScreen(card->GetSceneObject(), *catcher.TrackingCamera)))
                        << "the arrow lies on the card " << card->GetSceneObject().Path();
                    for (const Ref<UIBaseButton>& button : card->GetComponentsInChildren<UIBaseButton>())
                        if (button->GetSceneObject().IsActiveInHierarchy())
                            EXPECT_FALSE(covers(OnScreen(button->GetSceneObject(), *catcher.TrackingCamera)))
                                << "the arrow lies on " << button->GetSceneObject().Path();
                    // Its words are read as those of the card at hand, as a locked card's "Upgrade the mine to level
                    // 2".
                    for (const Ref<UILabel>& label : card->GetComponentsInChildren<UILabel>())
                        if (IsSeen(*label) && !label->Text().empty())
                            EXPECT_FALSE(covers(OnScreen(label->GetSceneObject(), *catcher.TrackingCamera)))
                                << "the arrow covers the next card's \"" << label->Text() << '"';
                }
        // Nor over the counters of the top bar, which stand over the windows and the map, nor over the lines of the
        // running contracts over the map.
        for (const Ref<UILabel>& label : GUIManager::Instance()->TopHud()->GetComponentsInChildren<UILabel>())
            if (label->IsActiveAndEnabled() && !label->Text().empty() && label->Alpha() > 0)
                EXPECT_FALSE(covers(OnScreen(label->GetSceneObject())))
                    << "the arrow lies over the top bar's \"" << label->Text() << '"';
        for (const Ref<UILabel>& label :
             GUIManager::Instance()->RightHud()->m_ActiveContractsPanel->GetComponentsInChildren<UILabel>())
            if (label->IsActiveAndEnabled() && !label->Text().empty() && label->Alpha() > 0)
                EXPECT_FALSE(covers(OnScreen(label->GetSceneObject())))
                    << "the arrow lies over the running contracts' \"" << label->Text() << '"';
        for (const auto& [text, where] : isControl ? WordsOfItsCard(catcher) : decltype(WordsOfItsCard(catcher)){})
            EXPECT_FALSE(covers(where)) << "the arrow covers \"" << text << '"';
        for (const auto& [path, where] :
             isControl ? PicturesOfItsCard(catcher) : decltype(PicturesOfItsCard(catcher)){})
            EXPECT_FALSE(covers(where)) << "the arrow covers " << path;
    }
    // Nor may the name of a city hide a thing on the map, or the words of a sign over it. Windows and the HUD
    // stand over the map.
    const bool isOverTheMap = catcher.TrackingCamera == GameManager::Instance()->m_MapCamera->CameraComponent() ||
                              catcher.TrackingObject->Path().starts_with("Interface/InfoLayer/");
    // A town's own name is part of it, and no plate hides its own words.
    const Ref<CityMapSprite> town = TownOf(catcher);
    for (const auto& [city, name, plate] : isOverTheMap ? CityNames() : std::vector<CityName>())
    {
        if (city == town)
            continue;
        if (town)
            EXPECT_FALSE(plate.Overlaps(Grown(control, -tolerance)))
                << "the name " << name << " covers " << catcher.TrackingObject->Path();
        else if (!isControl)
            EXPECT_FALSE(plate.Contains(control.Center()))
                << "the name " << name << " covers " << catcher.TrackingObject->Path();
        else
            for (const auto& [text, where] : WordsOfItsCard(catcher))
                if (text != name)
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
                EXPECT_FALSE(Grown(words, -tolerance).Overlaps(OnScreen(label->GetSceneObject(), *top->WindowCamera())))
                    << "the message covers \"" << label->Text() << "\" of " << top->Name();
        const Rect caught = catcher.GetComponentInParents<Camera>()->WorldToScreen(catcher.Collider()->WorldBounds());
        const bool isTapAnywhere = caught.width >= screen.width && caught.height >= screen.height;
        // Nor does it hide a part of an open window that leaves it room beside, lying or upright; and where it
        // must lie on a window, it hides none of the words and buttons that the window shows, as the title and
        // the terms of the train window at 1024x768, which leaves it no room.
        std::vector<Ref<UIBaseWindow>> open;
        std::ranges::copy_if(WindowsManager::Instance()->Windows(), std::back_inserter(open),
                             [](const Ref<UIBaseWindow>& window) {
                                 return window && window->IsOpen() && window->WindowCamera() &&
                                        window->WindowCamera()->IsActiveAndEnabled();
                             });
        // Whether the windows leave it room among their words anywhere, asked only where they leave none beside them.
        std::optional<bool> roomAmongTheWords;
        const auto leavesRoomAmongTheWords = [&] {
            if (!roomAmongTheWords)
            {
                std::vector<Rect> inTheWay = arrows;
                inTheWay.push_back(target);
                for (const Ref<UIBaseWindow>& window : open)
                    for (const auto& [what, area] : PartsOf(window, *catcher.TrackingObject))
                        inTheWay.push_back(area);
                roomAmongTheWords = LeavesRoomAmongTheWords(*card->first, inTheWay);
            }
            return *roomAmongTheWords;
        };
        for (const Ref<UIBaseWindow>& window : open)
        {
            const Rect frame = window->WindowCamera()->WorldToScreen(window->WindowBounds());
            // Room beside it is where the other windows' words and buttons leave it too: beside the research's
            // information lies the research tree, whose buttons a message there would hide.
            std::vector<Rect> inTheWay = arrows;
            for (const Ref<UIBaseWindow>& other : open)
                if (other != window)
                    for (const auto& [what, area] : PartsOf(other, *catcher.TrackingObject))
                        inTheWay.push_back(area);
            const bool leavesRoom = LeavesRoomForTheMessage(frame, *card->first, inTheWay) ||
                                    LeavesRoomForTheMessage(frame, *card->first, inTheWay, true);
            if (leavesRoom)
                EXPECT_FALSE(Grown(words, -tolerance).Overlaps(frame))
                    << "the message covers the window " << window->Name();
            // A step that takes a tap anywhere, to show a part of a window that leaves the message no room, as the
            // engine's repair section at 1024x768, lets it lie on the window's other words; the part, the arrows
            // and the words that the message names stay clear all the same.
            if (isTapAnywhere && !leavesRoom)
                continue;
            // Where the windows leave it no room among their words either, at any size at which its words read, as
            // the parts works and the workshop at 1024x768, it must lie on some of them: on none of the card that
            // holds the target, of which the step speaks; the target, the arrows and the words that the message names
            // stay clear as above.
            // A holder as large as a quarter of the screen is the window's own: its close button stands on no card.
            const bool mustLieOnWords = !leavesRoom && !leavesRoomAmongTheWords();
            const Ref<SceneObject> itsCard = mustLieOnWords ? CardOf(catcher) : nullptr;
            if (mustLieOnWords && OnScreen(*itsCard, *catcher.TrackingCamera).Area() >= screen.Area() / 4)
                continue;
            for (const auto& [what, area] : PartsOf(window, *catcher.TrackingObject, itsCard.Get()))
                EXPECT_FALSE(Grown(words, -tolerance).Overlaps(area))
                    << "the message covers " << what << (itsCard ? " on the card of the target" : "");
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

void TutorialSteps::TapWhereItPoints(TestHost& player, Ref<UITutorialButton> catcher,
                                     const std::function<void(const std::string& phase)>& beforeTap)
{
    const std::string phase = PhaseName();
    // Catchers are reused: once the step has moved on, this one may stand over the next step's target.
    const Ref<TutorialPhase> step = Running()->CurrentPhase();
    const auto isStillThere = [&] { return IsShown(catcher) && Running() && Running()->CurrentPhase() == step; };
    std::optional<Vec2> target, message;
    // A whole-screen catcher has no target: the player taps where he likes, once he has read the message. A message
    // that is read so may not send him to click something in particular, as an arrow only comes after that tap.
    if (!catcher->TrackingObject)
    {
        player.RunFor(0.5f);
        if (const auto card = MessageCard(); card && isStillThere() && phase == "PhaseWaitForClick")
        {
            static const std::regex kAskedClick(R"((^|[.!?] )Click (?!anywhere))");
            const std::string& words = card->first->MessageLabel()->Text();
            EXPECT_FALSE(std::regex_search(words, kAskedClick))
                << "\"" << words << "\" asks for a click, but " << phase << " shows no arrow and takes a tap anywhere";
        }
    }
    else
        for (float waited = 0, still = 0; still < 0.5f; waited += TestHost::kFrameTime)
        {
            ASSERT_LT(waited, kLongestSettling) << "the arrow never comes to rest";
            const std::optional<Vec2> now = TargetOnScreen(*catcher);
            // The message, too, has sprung into its place.
            const std::optional<Vec2> words = MessageCard() ? std::optional(MessageCard()->second.Min()) : std::nullopt;
            // A sliding row eases out in steps of less than half a pixel: only a standstill counts.
            still = now && target && glm::distance(*now, *target) < 0.05f && words == message
                        ? still + TestHost::kFrameTime
                        : 0;
            target = now;
            message = words;
            player.Frames();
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
            << catcher->TrackingObject->Path() << " stands at " << target->x << ", " << target->y << ", out of sight";
        spot = Spot(*catcher).point;
        CheckTheCatcherTakesTheTarget(*catcher, *target);
        CheckNothingHidesTheTarget(*catcher);
    }
    if (const auto card = MessageCard())
        EXPECT_FALSE(card->first->MessageLabel()->Text().starts_with("&")) << card->first->MessageLabel()->Text();
    const Ref<SceneObject> hit = UICamera::Raycast(spot).object;
    ASSERT_TRUE(hit && hit->IsChildOf(catcher->GetSceneObject()))
        << "a tap at the catcher reaches " << (hit ? hit->Path() : "nothing");
    if (beforeTap)
        beforeTap(phase);
    player.Tap(spot);
}

void TutorialSteps::CheckTheStep(const UITutorialButton& catcher)
{
    if (const std::optional<Vec2> target = TargetOnScreen(catcher))
    {
        CheckTheCatcherTakesTheTarget(catcher, *target);
        CheckNothingHidesTheTarget(catcher);
    }
    if (const auto card = MessageCard())
        EXPECT_FALSE(card->first->MessageLabel()->Text().starts_with("&")) << card->first->MessageLabel()->Text();
}

std::vector<int> TutorialSteps::SentSteps(const TestServer& server, int statisticsId)
{
    // The type under which a tutorial's step goes to the server.
    constexpr int tutorialMetric = 49;
    std::vector<int> found;
    for (const HttpRequest& request : server.Requests("metric.add"))
    {
        const Value body = Json::Parse(request.body);
        for (const Value& metric : body["metric_list"].AsList())
            if (metric["metric_type_id"] == tutorialMetric && metric["tutorial_id"] == statisticsId)
                found.push_back(static_cast<int>(metric["step"].AsInteger()));
    }
    return found;
}

std::optional<Spot> TutorialSteps::CatcherAtRest(TestHost& player)
{
    const auto current = [] {
        const auto& catchers = GUIManager::Instance()->TutorialButton()->ActiveButtons();
        return TutorialManager::Instance()->ActiveTutorial() && !catchers.empty() ? catchers.front() : nullptr;
    };
    const Ref<UITutorialButton> catcher = current();
    if (!catcher)
        return std::nullopt;
    const auto target = [&]() -> std::optional<Vec2> {
        if (!catcher->TrackingObject || !catcher->TrackingCamera || catcher->TrackingCamera->TargetTexture())
            return std::nullopt;
        return Vec2(catcher->TrackingCamera->WorldToScreen(catcher->TrackingObject->Position()));
    };
    if (!catcher->TrackingObject)
    {
        player.RunFor(0.5f);
        return current() == catcher ? std::optional<Spot>(Vec2(Screen::Width(), Screen::Height()) / 2.0f)
                                    : std::nullopt;
    }
    // An arrow over a train goes on moving: the player follows it for a moment and taps where it is.
    const bool overTrain = catcher->TrackingObject->GetComponentInParents<TransportView>() != nullptr;
    std::optional<Vec2> last;
    for (float still = 0, waited = 0; still < 0.5f && !(overTrain && waited > 2); waited += TestHost::kFrameTime)
    {
        if (waited > 10 || current() != catcher)
            return std::nullopt;
        const std::optional<Vec2> now = target();
        still = now && last && glm::distance(*now, *last) < 0.5f ? still + TestHost::kFrameTime : 0;
        last = now;
        player.Frames();
    }
    return current() == catcher ? std::optional<Spot>(*catcher) : std::nullopt;
}
