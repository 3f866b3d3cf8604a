#pragma once

#include "base/Any.h"
#include "base/Maths.h"
#include "engine/scene/Component.h"

#include <optional>
#include <vector>

class Camera;
class SceneObject;
class UILabel;

enum class TutorialArrowStyle
{
    None = 0,
    Down = 1,
    Left = 2,
    Right = 3,
    Up = 4
};

/// One arrow of the overlay, which stands beside its target and points at it. Its picture points down when it is not
/// turned. Pooled by the controller, which places it late in every frame.
class UITutorialArrow final : public Component
{
public:
    /// Between the arrow and what it points at, in fractions of the screen.
    static constexpr float DISTANCE = 0.05f;
    /// A target narrower than this, in fractions of the screen, counts as a point.
    static constexpr float kLeastExtent = 0.005f;

    Ref<SceneObject> TrackingObject;
    Ref<Camera> TrackingCamera;
    /// Finds the arrow again; compared by identity.
    Any Userdata;
    TutorialArrowStyle Style = TutorialArrowStyle::Down;
    /// Added to the target's place, or the place itself without a target; in fractions of the screen.
    Vec2 ViewportOffset{};

    void Forget();
    /// The side that it stands on: its style's, unless that hides words of the card that it points into or another
    /// button of the window.
    [[nodiscard]] TutorialArrowStyle Side() const { return m_Side; }
    /// Beside its target, turned towards it: a point by `DISTANCE`, a control with its tip on the control's edge.
    void UpdatePlace();

private:
    /// Where the tip rests, how the picture turns and what it covers, in fractions of the screen.
    struct Pose
    {
        Vec2 tip{};
        float turn = 0;
        Rect area{};
    };

    void FindWordsBeside();
    [[nodiscard]] Pose PoseFor(TutorialArrowStyle side, Vec2 centre, const std::optional<Rect>& box) const;
    /// On the screen, and over neither the target, the words beside it nor, if asked, another button of its window.
    [[nodiscard]] bool IsClear(const Pose& pose, const std::optional<Rect>& box, bool ofNeighbours) const;

    Ref<SceneObject> m_WordsOf;
    std::vector<Ref<UILabel>> m_Words;
    std::vector<Ref<SceneObject>> m_Neighbours;
    TutorialArrowStyle m_Side = TutorialArrowStyle::Down;
};
