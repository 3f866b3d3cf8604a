#include "game/tutorial/engine/UITutorialArrow.h"

#include "engine/scene/Fields.h"
#include "engine/scene/SceneObject.h"
#include "game/gui/controls/ScreenSize.h"
#include "game/gui/controls/buttons/UIBaseButton.h"
#include "game/gui/windows/UIBaseWindow.h"
#include "game/tutorial/engine/TutorialOverlay.h"
#include "toolkit/widgets/UILabel.h"
#include "toolkit/widgets/UIWidget.h"

#include <algorithm>

REGISTER_CLASS(UITutorialArrow);

namespace
{
using enum TutorialArrowStyle;

/// How far the picture bobs away from its tip, in the overlay's units.
constexpr float kBob = 40;

TutorialArrowStyle Opposite(TutorialArrowStyle side)
{
    switch (side)
    {
    case Left: return Right;
    case Right: return Left;
    case Up: return Down;
    default: return Up;
    }
}

float AreaOf(const Rect& rect)
{
    return rect.width * rect.height;
}
} // namespace

void UITutorialArrow::Forget()
{
    TrackingObject = nullptr;
    TrackingCamera = nullptr;
    Userdata = {};
    m_WordsOf = nullptr;
    m_Words.clear();
    m_Neighbours.clear();
}

void UITutorialArrow::FindWordsBeside()
{
    m_WordsOf = TrackingObject;
    m_Words.clear();
    m_Side = Style;
    if (!TrackingObject)
        return;
    // The card of a control is the first of its holders that is markedly larger; a window is as far as it goes.
    const float area = AreaOf(AbsoluteWidgetBounds(*TrackingObject).ToRect());
    Ref<SceneObject> card = TrackingObject;
    while (card->Parent() && !card->GetComponent<UIBaseWindow>() &&
           AreaOf(AbsoluteWidgetBounds(*card).ToRect()) < 2 * area)
        card = card->Parent();
    for (const Ref<UILabel>& label : card->GetComponentsInChildren<UILabel>())
        if (!label->GetSceneObject().IsChildOf(*TrackingObject))
            m_Words.push_back(label);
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

UITutorialArrow::Pose UITutorialArrow::PoseFor(TutorialArrowStyle side, Vec2 centre,
                                               const std::optional<Rect>& box) const
{
    // A point stands its distance away; of a control the tip touches the edge, so that it points at no neighbour and
    // hides nothing of the control itself.
    const Rect edges = box.value_or(Rect{});
    const auto away = [&](float toEdge, float extent) {
        return box && extent > kLeastExtent ? std::max(0.0f, toEdge) : DISTANCE;
    };
    Pose pose{centre + ViewportOffset, 0, {}};
    Vec2 direction{0, 1};
    switch (side)
    {
    case Right:
        pose.tip.x -= away(centre.x - edges.x, edges.width);
        pose.turn = 90;
        direction = {-1, 0};
        break;
    case Left:
        pose.tip.x += away(edges.XMax() - centre.x, edges.width);
        pose.turn = -90;
        direction = {1, 0};
        break;
    case Up:
        pose.tip.y -= away(centre.y - edges.y, edges.height);
        pose.turn = 180;
        direction = {0, -1};
        break;
    default: pose.tip.y += away(edges.YMax() - centre.y, edges.height); break;
    }
    // What the picture covers, bob and all, from its tip away from the target.
    const Bounds picture = RelativeWidgetBounds(GetSceneObject(), GetSceneObject());
    const float length = picture.max.y + kBob, halfWidth = (picture.max.x - picture.min.x) / 2;
    const Vec2 units(ScreenSize::Width(), ScreenSize::Height());
    const Vec2 across = Vec2(-direction.y, direction.x) * halfWidth / units;
    const Vec2 end = pose.tip + direction * length / units;
    pose.area = Rect::FromCorners(glm::min(pose.tip - across, end + across), glm::max(pose.tip - across, end + across));
    return pose;
}

bool UITutorialArrow::IsClear(const Pose& pose, const std::optional<Rect>& box, bool ofNeighbours) const
{
    const Rect screen{0, 0, 1, 1};
    if (pose.area.x < screen.x || pose.area.y < screen.y || pose.area.XMax() > 1 || pose.area.YMax() > 1)
        return false;
    if (box && box->Overlaps(pose.area))
        return false;
    for (const Ref<UILabel>& label : m_Words)
        if (label && label->IsActiveAndEnabled() && !label->Text().empty() && label->Alpha() > 0)
            if (const auto words = TutorialOverlay::ViewportRect(label->GetSceneObject(), TrackingCamera);
                words && words->Overlaps(pose.area))
                return false;
    // A backdrop that takes the taps round the window is no neighbour.
    constexpr float kLargestNeighbour = 0.25f;
    for (const Ref<SceneObject>& other : ofNeighbours ? m_Neighbours : std::vector<Ref<SceneObject>>{})
        if (other && other->IsActiveInHierarchy())
            if (const auto area = TutorialOverlay::ViewportRect(other, TrackingCamera);
                area && AreaOf(*area) < kLargestNeighbour && area->Overlaps(pose.area))
                return false;
    return true;
}

void UITutorialArrow::UpdatePlace()
{
    if (TrackingObject != m_WordsOf)
        FindWordsBeside();
    const std::optional<Vec2> target = TutorialOverlay::ViewportPosition(TrackingObject, TrackingCamera);
    const std::optional<Rect> box = TutorialOverlay::ViewportRect(TrackingObject, TrackingCamera);
    const Vec2 centre = target.value_or(Vec2(0));
    const bool isControl = box && box->width > kLeastExtent && box->height > kLeastExtent;
    // A control's arrow keeps to its own side while that hides nothing; else it stands where it hides nothing, or at
    // least no words of the control's card, and stays on the screen.
    if (isControl && !IsClear(PoseFor(m_Side, centre, box), box, true))
    {
        const bool isAcross = Style == Left || Style == Right;
        const TutorialArrowStyle sides[] = {Style, Opposite(Style), isAcross ? Up : Left, isAcross ? Down : Right};
        const auto clearOf = [&](bool ofNeighbours) {
            return std::ranges::find_if(
                sides, [&](auto side) { return IsClear(PoseFor(side, centre, box), box, ofNeighbours); });
        };
        auto clear = clearOf(true);
        if (clear == std::end(sides))
            clear = clearOf(false);
        m_Side = clear == std::end(sides) ? Style : *clear;
    }
    const Pose pose = PoseFor(isControl ? m_Side : Style, centre, box);
    GetSceneObject().SetLocalXY(TutorialOverlay::InterfacePosition(pose.tip));
    GetSceneObject().SetLocalRotation(pose.turn);
}
