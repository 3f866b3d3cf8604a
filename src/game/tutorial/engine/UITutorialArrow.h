#pragma once

#include "base/Any.h"
#include "base/Maths.h"
#include "engine/scene/Component.h"

#include <array>
#include <optional>
#include <vector>

class Camera;
class SceneObject;
class UIBaseImage;
class UILabel;
class UISprite;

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
    /// button of the window, but for those on the other cards of a carousel, or, where another side is clear, the
    /// words of those cards or, at a target on the map, the names and other signs there. From a corner it counts as
    /// standing above or below.
    [[nodiscard]] TutorialArrowStyle Side() const;
    /// Beside its target, turned towards it: a point by `DISTANCE`, a control with its tip on the control's edge, or
    /// on a fingertip's breadth round the middle of a smaller one.
    void UpdatePlace();

private:
    /// Where it stands round a control: away from it along one axis, at a side, or along both, at a corner; how far
    /// its tip moves along a side from the target's point, in shares of that side; and how much of its length it keeps
    /// where there is little room.
    struct Stance
    {
        int x = 0, y = 1;
        float shift = 0;
        float length = 1;
        bool operator==(const Stance&) const = default;
    };
    /// Where the tip rests, how the picture turns, its outline and the bounds of it, in fractions of the screen.
    struct Pose
    {
        Vec2 tip{};
        float turn = 0;
        std::array<Vec2, 4> outline{};
        Rect area{};
    };

    static Stance StanceOf(TutorialArrowStyle side);
    /// Every stance round a control, those that suit its style first.
    [[nodiscard]] std::vector<Stance> Stances() const;
    void FindWordsBeside();
    [[nodiscard]] Pose PoseFor(const Stance& stance, Vec2 centre, const std::optional<Rect>& box) const;
    /// What it keeps clear of, in fractions of the screen. What lies aside it keeps clear of only where a side clear
    /// of it is left: the signs on the map, its card's pictures, and the other cards of its carousel, glimpses of the
    /// next and the last contract, with their words; where it may lie on those glimpses, it keeps off their buttons.
    struct Obstacles
    {
        std::vector<Rect> words, neighbours, aside, glimpses, glimpseButtons;
    };
    /// What a stance may lie on besides, from the least to the most.
    enum class Leeway
    {
        None,
        Glimpses,
        Aside,
        Neighbours
    };

    [[nodiscard]] Obstacles FindObstacles() const;
    /// On the screen, and over neither the target, the words beside it nor what the leeway does not grant.
    [[nodiscard]] static bool IsClear(const Pose& pose, const std::optional<Rect>& box, const Obstacles& obstacles,
                                      Leeway leeway);

    Ref<SceneObject> m_WordsOf;
    std::vector<Ref<UILabel>> m_Words, m_WordsAside;
    std::vector<Ref<SceneObject>> m_Neighbours, m_CardsAside;
    std::vector<Ref<UIBaseImage>> m_Pictures;
    std::vector<Ref<UISprite>> m_Pictograms;
    Stance m_Stance;
};
