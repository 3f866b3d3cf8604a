#include "game/tutorial/engine/UITutorialArrow.h"

#include "engine/picking/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/Fields.h"
#include "engine/scene/SceneObject.h"
#include "game/gui/GUIManager.h"
#include "game/gui/controls/ScreenSize.h"
#include "game/gui/controls/buttons/UIBaseButton.h"
#include "game/gui/items/UIBaseImage.h"
#include "game/gui/windows/UIBaseWindow.h"
#include "game/hud/ArrowBesideControl.h"
#include "game/hud/HudFrame.h"
#include "game/hud/HudRoot.h"
#include "game/hud/UIActivContractsHUDPanel.h"
#include "game/hud/UIRouteSelectingPanel.h"
#include "game/hud/top/UITopHud.h"
#include "game/presentation/city/CityMapSprite.h"
#include "game/tutorial/engine/TutorialOverlay.h"
#include "game/windows/contracts/cards/UIContractContainer.h"
#include "game/windows/contracts/cards/UIContractPanelBig.h"
#include "toolkit/widgets/UILabel.h"
#include "toolkit/widgets/UIPanel.h"
#include "toolkit/widgets/UISprite.h"
#include "toolkit/widgets/UIWidget.h"

#include <algorithm>
#include <iterator>

REGISTER_CLASS(UITutorialArrow);

namespace
{
using enum TutorialArrowStyle;

/// How far the picture bobs away from its tip, in the overlay's units.
constexpr float kBob = 48;
/// The shares of its length that an arrow keeps where it has less room, longest first.
constexpr float kLengths[] = {1, 0.75f, 0.5f, 0.4f};
/// The least share of its length at which an arrow still reads as whole.
constexpr float kWholeEnough = 0.75f;
/// The least share of its length that it keeps where it lies on a glimpse of the next or the last contract rather than
/// shrink: half of it, between a card's Start and the next card, whose words it leaves free.
constexpr float kOnAGlimpse = 0.5f;
/// Where along a side its tip may rest, from the target's point, in shares of the side.
constexpr float kShifts[] = {0, -0.3f, 0.3f};
/// Half the breadth of a fingertip, in fractions of the screen's height.
constexpr float kFingertip = 0.04f;

float AreaOf(const Rect& rect)
{
    return rect.width * rect.height;
}

/// What the player is to tap of a control: the control, and round the middle of one smaller than a fingertip as much as
/// the fingertip takes, which the arrow leaves free to see and to tap.
Rect ReachOf(const Rect& control)
{
    const Vec2 least(kFingertip * ScreenSize::Height() / ScreenSize::Width(), kFingertip);
    const Vec2 half = glm::max(control.Size() / 2.0f, least);
    return Rect::FromCorners(control.Center() - half, control.Center() + half);
}

/// What the target takes in the world: its widgets, or, for a button that is only a tap area over a card's pictures,
/// the taps that it takes. A town takes them over its picture as well as its name, and the arrow points at both.
Bounds ControlBounds(const SceneObject& target)
{
    Bounds widgets = AbsoluteWidgetBounds(target);
    const Ref<BoxCollider> area = target.GetComponent<BoxCollider>();
    if (area && widgets.Size() == Vec3(0) && target.GetComponent<UIBaseButton>())
        return area->WorldBounds();
    if (area && target.GetComponent<CityMapSprite>())
        widgets.Encapsulate(area->WorldBounds());
    return widgets;
}

/// The same on the screen, in shares of it.
std::optional<Rect> ControlRect(const Ref<SceneObject>& target, const Ref<Camera>& camera)
{
    if (!target || !camera)
        return std::nullopt;
    const Bounds box = ControlBounds(*target);
    const Vec2 first = Vec2(camera->WorldToScreen(box.min)) / Screen::Size();
    const Vec2 second = Vec2(camera->WorldToScreen(box.max)) / Screen::Size();
    return Rect::FromCorners(glm::min(first, second), glm::max(first, second));
}

/// Whether the object lies on another card of the carousel that holds the target's card. Those cards are a glimpse of
/// the next and the last contract, which no arrow seems to point into.
bool IsOnACardAside(const SceneObject& object, const SceneObject& target)
{
    const auto carousel = target.GetComponentInParents<UIContractContainer>();
    return carousel && std::ranges::any_of(carousel->ContractPanels(), [&](const Ref<UIContractPanelBig>& card) {
               return card && object.IsChildOf(card->GetSceneObject()) && !target.IsChildOf(card->GetSceneObject());
           });
}
} // namespace

void UITutorialArrow::Forget()
{
    TrackingObject = nullptr;
    TrackingCamera = nullptr;
    Userdata = {};
    m_WordsOf = nullptr;
    m_Words.clear();
    m_WordsAside.clear();
    m_Neighbours.clear();
    m_CardsAside.clear();
    m_Pictures.clear();
    m_Pictograms.clear();
}

TutorialArrowStyle UITutorialArrow::Side() const
{
    if (m_Stance.y != 0)
        return m_Stance.y > 0 ? Down : Up;
    return m_Stance.x > 0 ? Left : Right;
}

UITutorialArrow::Stance UITutorialArrow::StanceOf(TutorialArrowStyle side)
{
    switch (side)
    {
    case Right: return {-1, 0};
    case Left: return {1, 0};
    case Up: return {0, -1};
    default: return {0, 1};
    }
}

std::vector<UITutorialArrow::Stance> UITutorialArrow::Stances() const
{
    // Its own side, the opposite one and the two across; then the corners, those on its own side first.
    const Stance own = StanceOf(Style);
    const Stance across{own.y, own.x};
    const Stance round[] = {own,
                            {-own.x, -own.y},
                            across,
                            {-across.x, -across.y},
                            {own.x + across.x, own.y + across.y},
                            {own.x - across.x, own.y - across.y},
                            {across.x - own.x, across.y - own.y},
                            {-own.x - across.x, -own.y - across.y}};
    // A whole arrow from any side or corner before a shorter one; at a side it may point at the ends of it too.
    std::vector<Stance> stances;
    for (const float length : kLengths)
        for (Stance stance : round)
            for (const float shift : kShifts)
                if (shift == 0 || stance.x == 0 || stance.y == 0)
                {
                    stance.shift = shift;
                    stance.length = length;
                    stances.push_back(stance);
                }
    return stances;
}

void UITutorialArrow::FindWordsBeside()
{
    m_Words.clear();
    if (!TrackingObject)
        return;
    // The card of a control is the first of its holders that is markedly larger; a window is as far as it goes.
    const float area = AreaOf(ControlBounds(*TrackingObject).ToRect());
    // The holders that it passes on the way are of the control's own size, its own parts, as a research's node is of
    // the button that covers it.
    Ref<SceneObject> card = TrackingObject, itself = TrackingObject;
    while (card->Parent() && !card->GetComponent<UIBaseWindow>() &&
           AreaOf(AbsoluteWidgetBounds(*card).ToRect()) < 2 * area)
    {
        itself = card;
        card = card->Parent();
    }
    for (const Ref<UILabel>& label : card->GetComponentsInChildren<UILabel>())
        if (!label->GetSceneObject().IsChildOf(*TrackingObject))
            m_Words.push_back(label);
    // The items' pictures of its card, as a reward's, and its pictograms, as the clock of a contract's time, are kept
    // clear of where a side clear of them is left; not those of the control itself, as a research's price on its node,
    // which the tip touches.
    m_Pictures.clear();
    for (const Ref<UIBaseImage>& picture : card->GetComponentsInChildren<UIBaseImage>())
        if (!picture->GetSceneObject().IsChildOf(*itself))
            m_Pictures.push_back(picture);
    m_Pictograms.clear();
    for (const Ref<UISprite>& pictogram : card->GetComponentsInChildren<UISprite>())
        if (pictogram->SpriteName().starts_with("icon_") && !pictogram->GetSceneObject().IsChildOf(*itself))
            m_Pictograms.push_back(pictogram);
    // The words of the other cards of a carousel, as a locked card's, are read too, where a side clear of them is left;
    // and for a control on a card, the other cards themselves, glimpses of the next and the last contract, lest the
    // arrow seem to point out of one of them.
    m_WordsAside.clear();
    m_CardsAside.clear();
    if (const auto carousel = TrackingObject->GetComponentInParents<UIContractContainer>())
    {
        const auto holdsTheTarget = [&](const Ref<UIContractPanelBig>& card) {
            return card && TrackingObject->IsChildOf(card->GetSceneObject());
        };
        const bool isOnACard = std::ranges::any_of(carousel->ContractPanels(), holdsTheTarget);
        for (const Ref<UIContractPanelBig>& other : carousel->ContractPanels())
            if (other && !holdsTheTarget(other))
            {
                std::ranges::copy(other->GetComponentsInChildren<UILabel>(), std::back_inserter(m_WordsAside));
                if (isOnACard)
                    m_CardsAside.emplace_back(&other->GetSceneObject());
            }
    }
    // Nor may it lie on another button of the window, lest it seem to point there.
    m_Neighbours.clear();
    if (const auto window = TrackingObject->GetComponentInParents<UIBaseWindow>())
        for (const Ref<UIBaseButton>& button : window->GetComponentsInChildren<UIBaseButton>())
        {
            SceneObject& other = button->GetSceneObject();
            if (!other.IsChildOf(*TrackingObject) && !TrackingObject->IsChildOf(other))
                m_Neighbours.push_back(&other);
        }
}

UITutorialArrow::Pose UITutorialArrow::PoseFor(const Stance& stance, Vec2 centre, const std::optional<Rect>& box) const
{
    // A point stands its distance away; of a control the tip touches the edge, or the corner, so that it points at no
    // neighbour and hides nothing of the control itself.
    const Rect edges = box.value_or(Rect{});
    const auto away = [&](int sign, float low, float high, float middle) {
        if (!box || high - low <= kLeastExtent)
            return static_cast<float>(sign) * DISTANCE;
        return sign > 0 ? std::max(0.0f, high - middle) : -std::max(0.0f, middle - low);
    };
    // An offset that stays on the control says which part of it to point at, as a town's picture over its name: the
    // tip touches the edge all the same.
    Pose pose{centre + ViewportOffset, 0, {}};
    const bool isOnIt = box && box->Contains(pose.tip);
    if (stance.x != 0)
        pose.tip.x = (isOnIt ? centre.x : pose.tip.x) + away(stance.x, edges.x, edges.XMax(), centre.x);
    else if (stance.shift != 0)
        pose.tip.x = std::clamp(pose.tip.x + stance.shift * edges.width, edges.x, edges.XMax());
    if (stance.y != 0)
        pose.tip.y = (isOnIt ? centre.y : pose.tip.y) + away(stance.y, edges.y, edges.YMax(), centre.y);
    else if (stance.shift != 0)
        pose.tip.y = std::clamp(pose.tip.y + stance.shift * edges.height, edges.y, edges.YMax());
    // The picture points down, away from the tip, when it is not turned.
    const Vec2 direction = glm::normalize(Vec2(static_cast<float>(stance.x), static_cast<float>(stance.y)));
    pose.turn =
        stance.x == 0 ? (stance.y > 0 ? 0.0f : 180.0f) : std::atan2(-direction.x, direction.y) * kRadiansToDegrees;
    // What the picture covers, bob and all, from its tip away from the target.
    const Ref<UIWidget> picture = GetComponentInChildren<UIWidget>();
    const Vec2 size = picture ? picture->Size() : Vec2(0);
    const float length = (size.y + kBob) * stance.length;
    const float halfWidth = size.x / 2 * stance.length;
    const Vec2 units(ScreenSize::Width(), ScreenSize::Height());
    const Vec2 across = Vec2(-direction.y, direction.x) * halfWidth / units;
    const Vec2 end = pose.tip + direction * length / units;
    pose.outline = {pose.tip - across, pose.tip + across, end + across, end - across};
    Vec2 low = pose.outline[0], high = pose.outline[0];
    for (const Vec2 corner : pose.outline)
    {
        low = glm::min(low, corner);
        high = glm::max(high, corner);
    }
    pose.area = Rect::FromCorners(low, high);
    return pose;
}

UITutorialArrow::Obstacles UITutorialArrow::FindObstacles() const
{
    Obstacles found;
    // Words that their panel clips away, as those of the cards of a carousel beyond the glimpses, are not seen.
    const auto addWords = [&](const std::vector<Ref<UILabel>>& labels, std::vector<Rect>& to) {
        for (const Ref<UILabel>& label : labels)
            if (const Ref<UIPanel> panel = label ? label->GetComponentInParents<UIPanel>() : nullptr;
                label && label->IsActiveAndEnabled() && !label->Text().empty() && label->Alpha() > 0 &&
                (!panel || panel->Shows(AbsoluteWidgetBounds(label->GetSceneObject()).Center())))
                if (const auto words = TutorialOverlay::ViewportRect(label->GetSceneObject(), TrackingCamera))
                    to.push_back(*words);
    };
    addWords(m_Words, found.words);
    // The words of the next and the last contract are read like those of the card at hand, as a locked card's "Upgrade
    // the mine to level 2" beside a card's Start.
    addWords(m_WordsAside, m_CardsAside.empty() ? found.glimpses : found.words);
    for (const Ref<SceneObject>& card : m_CardsAside)
        if (card && card->IsActiveInHierarchy())
            if (const auto area = TutorialOverlay::ViewportRect(card, TrackingCamera))
                found.glimpses.push_back(*area);
    for (const Ref<UIBaseImage>& picture : m_Pictures)
        if (picture && picture->IsActiveAndEnabled() && picture->TextureId() != 0)
            if (const auto area = TutorialOverlay::ViewportRect(picture->GetSceneObject(), TrackingCamera))
                found.aside.push_back(*area);
    for (const Ref<UISprite>& pictogram : m_Pictograms)
        if (pictogram && pictogram->IsActiveAndEnabled())
            if (const auto area = TutorialOverlay::ViewportRect(pictogram->GetSceneObject(), TrackingCamera))
                found.aside.push_back(*area);
    // The counters of the top bar stand over the windows and the map, and are read too, and so are the lines of the
    // running contracts over the map, as the colliery's at 1024x768, under which the map's first mines stand.
    const Ref<GUIManager> gui = GUIManager::Instance();
    const Ref<UIRightHud> right = gui ? gui->RightHud() : nullptr;
    for (const Ref<Component>& part : {gui ? Ref<Component>(gui->TopHud()) : nullptr,
                                       right ? Ref<Component>(right->m_ActiveContractsPanel) : nullptr})
        if (part && !TrackingObject->IsChildOf(part->GetSceneObject()))
            for (const Ref<UILabel>& label : part->GetComponentsInChildren<UILabel>())
                if (label->IsActiveAndEnabled() && !label->Text().empty() && label->Alpha() > 0)
                    if (const auto words = TutorialOverlay::ViewportRect(label->GetSceneObject(),
                                                                         HudCameraFor(label->GetSceneObject())))
                        found.words.push_back(*words);
    // On the map the names of the towns and their quarters and the other signs are read too, as the words of the cards
    // aside, where a side clear of them is left; not the sign that it points at.
    const std::optional<Vec2> target = TutorialOverlay::ViewportPosition(TrackingObject, TrackingCamera);
    if (target && !TrackingObject->GetComponentInParents<UIBaseWindow>() &&
        !TrackingObject->GetComponentInParents<HudRoot>())
    {
        const Ref<UIRouteSelectingPanel> sign = TrackingObject->GetComponentInParents<UIRouteSelectingPanel>();
        for (const Rect& area : SignsAndNamesOnScreen(sign ? &sign->GetSceneObject() : TrackingObject.Get()))
            if (const Rect shares = Rect::FromCorners(area.Min() / Screen::Size(), area.Max() / Screen::Size());
                !shares.Contains(*target))
                found.aside.push_back(shares);
    }
    // A backdrop that takes the taps round the window is no neighbour.
    constexpr float kLargestNeighbour = 0.25f;
    for (const Ref<SceneObject>& other : m_Neighbours)
        if (other && other->IsActiveInHierarchy())
            if (const auto area = TutorialOverlay::ViewportRect(other, TrackingCamera);
                area && AreaOf(*area) < kLargestNeighbour)
                (IsOnACardAside(*other, *TrackingObject) ? found.glimpseButtons : found.neighbours).push_back(*area);
    return found;
}

bool UITutorialArrow::IsClear(const Pose& pose, const std::optional<Rect>& box, const Obstacles& obstacles,
                              Leeway leeway)
{
    // A slanted arrow, from a corner, hides what its own outline covers, not all that its bounds take.
    const auto meets = [&](const Rect& other) { return other.Overlaps(pose.area) && CoverOf(pose.outline, other) > 0; };
    const auto clearOf = [&](const std::vector<Rect>& obstacle, Leeway grantedFrom) {
        return leeway >= grantedFrom || std::ranges::none_of(obstacle, meets);
    };
    // A glimpse's buttons count only where the glimpse is granted: elsewhere it keeps off the whole glimpse, or may lie
    // on anything aside.
    // The far end of its bob may touch the screen's edge, to the pixel, as below "Puffin is ready" at the foot of a
    // mine window.
    const Vec2 pixel = Vec2(1) / Vec2(Screen::Size());
    return pose.area.x >= -pixel.x && pose.area.y >= -pixel.y && pose.area.XMax() <= 1 + pixel.x &&
           pose.area.YMax() <= 1 + pixel.y && !(box && meets(*box)) && std::ranges::none_of(obstacles.words, meets) &&
           clearOf(obstacles.neighbours, Leeway::Neighbours) && clearOf(obstacles.aside, Leeway::Aside) &&
           clearOf(obstacles.glimpses, Leeway::Glimpses) &&
           (leeway != Leeway::Glimpses || std::ranges::none_of(obstacles.glimpseButtons, meets));
}

void UITutorialArrow::UpdatePlace()
{
    if (TrackingObject != m_WordsOf)
    {
        m_WordsOf = TrackingObject;
        m_Stance = StanceOf(Style);
    }
    // Read anew in every frame: a card's words and buttons come and go, as a window builds its cards again.
    FindWordsBeside();
    const std::optional<Vec2> target = TutorialOverlay::ViewportPosition(TrackingObject, TrackingCamera);
    const std::optional<Rect> control = ControlRect(TrackingObject, TrackingCamera);
    const Vec2 centre = target.value_or(Vec2(0));
    const bool isControl = control && control->width > kLeastExtent && control->height > kLeastExtent;
    const std::optional<Rect> box = isControl ? ReachOf(*control) : control;
    // A control's arrow keeps to where it stands while that hides nothing. Else it goes where it hides nothing: at
    // another side or at a corner, at three quarters of its length or more; at a control on a contract's card, where
    // only the glimpses of the next and the last contract leave it room, onto them, but on none of their words and
    // buttons, at half its length or more rather than shrink further, as at a card's Start under four rewards beside a
    // locked card's "Upgrade the mine to level 2"; else shorter; failing that where it hides no other
    // button and no words of the control's card, and then where it hides at least no words of the control's card. A
    // point's, as a mine's shield on the map, keeps to its side, whose distance clears what stands there, but is drawn
    // shorter where its length would hide words of the HUD over the map, as the running contracts' lines over the
    // colliery at 1024x768.
    const Obstacles obstacles = TrackingObject ? FindObstacles() : Obstacles{};
    if (!isControl)
        m_Stance = StanceOf(Style);
    const auto hidesWords = [&](const Pose& pose) {
        return std::ranges::any_of(obstacles.words,
                                   [&](const Rect& words) { return CoverOf(pose.outline, words) > 0; });
    };
    if (const Pose standing = PoseFor(m_Stance, centre, box);
        isControl ? !IsClear(standing, box, obstacles, Leeway::None) : hidesWords(standing))
    {
        std::vector<Stance> stances = Stances();
        if (!isControl)
            std::erase_if(stances, [own = StanceOf(Style)](const Stance& stance) {
                return stance.x != own.x || stance.y != own.y || stance.shift != 0;
            });
        const auto firstClear = [&](Leeway leeway, float least = 0) {
            return std::ranges::find_if(stances, [&](const Stance& stance) {
                return stance.length >= least && IsClear(PoseFor(stance, centre, box), box, obstacles, leeway);
            });
        };
        auto clear = stances.end();
        if (isControl)
            for (const auto& [leeway, least] :
                 {std::pair(Leeway::None, kWholeEnough), std::pair(Leeway::Glimpses, kOnAGlimpse),
                  std::pair(Leeway::None, 0.f), std::pair(Leeway::Aside, 0.f)})
                if (clear == stances.end() && (leeway != Leeway::Glimpses || !m_CardsAside.empty()))
                    clear = firstClear(leeway, least);
        if (clear == stances.end())
            clear = firstClear(Leeway::Neighbours);
        m_Stance = clear == stances.end() ? StanceOf(Style) : *clear;
    }
    const Stance stance = m_Stance;
    const Pose pose = PoseFor(stance, centre, box);
    GetSceneObject().SetLocalXY(TutorialOverlay::InterfacePosition(pose.tip));
    GetSceneObject().SetLocalRotation(pose.turn);
    GetSceneObject().SetLocalScale(Vec3(stance.length));
}
