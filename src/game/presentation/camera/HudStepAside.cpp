#include "game/presentation/camera/HudStepAside.h"

#include "base/Maths.h"
#include "base/Ranges.h"
#include "engine/picking/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "game/core/GameManager.h"
#include "game/gui/controls/display/TimeLabel.h"
#include "game/hud/ArrowBesideControl.h"
#include "game/hud/FreeSpot.h"
#include "game/hud/HudFrame.h"
#include "game/hud/UIWorldAnchor.h"
#include "game/presentation/camera/MapCameraController.h"
#include "game/presentation/city/CityMapSprite.h"
#include "game/presentation/map/MapLook.h"
#include "game/presentation/map/ZoneBaloon.h"
#include "game/presentation/map/containers/MapContainers.h"
#include "game/presentation/map/containers/MineContainer.h"
#include "game/presentation/map/objects/MapShield.h"
#include "game/quests/guide/BaseGuide.h"
#include "toolkit/sprites/Sprite.h"
#include "toolkit/widgets/CameraViews.h"

#include <cmath>
#include <limits>
#include <map>

namespace HudStepAside
{
namespace
{
/// How far in pixels the start view may step aside to take its shields off the HUD, and in what steps.
constexpr int kStepAsideReach = 192;
constexpr int kStepAsideStep = 4;
/// A look at a place may step aside this share of the screen's height, at least as far as the start view, to take a
/// town's name out from under the HUD: on a larger screen the HUD is larger too. It tries as many steps as the start
/// view.
constexpr float kLookReach = 1.0f / 3;
/// How many of the signs nearest to the place that a look shows a step aside keeps clear of the HUD, besides the towns'
/// names.
constexpr std::size_t kLookSigns = 4;
/// How far round a sign no piece of the HUD may reach, in pixels.
constexpr float kSlack = 2;

/// The steps in which the start view tries other zooms, where no step aside at the fitted one clears the shields.
constexpr float kStartZoomStep = 0.025f;

/// Where the shield stands on the screen: it keeps its size there, and its foot is its anchor.
Rect ShieldOnScreen(const MapShield& shield, const Camera& camera, Vec2 size)
{
    const Vec2 foot(camera.WorldToScreen(shield.GetSceneObject().Position()));
    return {foot.x - size.x / 2, foot.y, size.x, size.y};
}

/// The shields that their states show over what the map shows, where they stand on the screen. Those that the level
/// hides for the moment count too, since they come up as it starts.
std::vector<Rect> ShieldsShown(const Camera& camera, Vec2 size, const std::function<bool(const MapShield&)>& wanted)
{
    std::vector<Rect> shields;
    for (const Ref<MapShield>& shield : Scenes::FindAll<MapShield>(Inactive::Include))
        if (const Ref<SceneObject> anchor = shield->GetSceneObject().Parent();
            anchor && anchor->IsActiveInHierarchy() && shield->StateShows() && wanted(*shield))
            shields.push_back(ShieldOnScreen(*shield, camera, size));
    return shields;
}

/// The shields over what stands in the area, of those `wanted`: a shield's anchor may stand a little beyond the
/// object's tile, so up to half a shield.
std::vector<Rect> ShieldsOver(const Rect& area, const Camera& camera, Vec2 size,
                              const std::function<bool(const MapShield&)>& wanted = {})
{
    const Vec2 margin = size / camera.PixelsPerUnit() / 2.0f;
    const Rect near{area.x - margin.x, area.y - margin.y, area.width + 2 * margin.x, area.height + 2 * margin.y};
    return ShieldsShown(camera, size, [&](const MapShield& shield) {
        return near.Contains(Vec2(shield.GetSceneObject().Position())) && (!wanted || wanted(shield));
    });
}

/// Whether the shield marks a site to build on, which the player does not use before he has built there.
bool MarksASite(const MapShield& shield)
{
    using enum ShieldState;
    return shield.State() == UnbuildedMine || shield.State() == UnbuildedMapObject || shield.State() == BuildingZone;
}

/// The shifts of the pixels within the reach on each axis, in the steps given, the shortest first. Kept for each reach
/// and step, of which there are as many as screen sizes.
const std::vector<Vec2>& ShiftsInReach(int reach, int step)
{
    static std::map<std::pair<int, int>, std::vector<Vec2>> made;
    const auto [found, isNew] = made.try_emplace({reach, step});
    if (isNew)
        found->second = FreeSpot::ShiftsInReach(Vec2(static_cast<float>(reach)), Vec2(static_cast<float>(step)));
    return found->second;
}

/// The shifts of a look's step aside on a screen of that height.
const std::vector<Vec2>& LookShifts(float screenHeight)
{
    const int reach = std::max(kStepAsideReach, static_cast<int>(screenHeight * kLookReach));
    return ShiftsInReach(reach, std::max(kStepAsideStep, reach * kStepAsideStep / kStepAsideReach));
}

/// A sign that a step aside keeps off the HUD where it can, and what it costs to leave it under a piece.
struct Other
{
    Rect area;
    double weight = 1;
    /// What it costs more where a piece that does not make way for it, as the running contracts' lines do, covers it.
    double solidWeight = 0;
    /// Whether the screen's edge cutting it off costs as much as a piece over it.
    bool edge = false;
    /// Whether the player has it in sight, so that taking it off the screen costs as much as a piece over it too, and
    /// no step aside may hide it where it shows.
    bool kept = false;
    /// Whether a look shows it whole, so that taking it off the screen or cutting it at the edge costs as much as a
    /// piece over it, though a step may do it where that keeps nearer signs clear.
    bool whole = false;
    /// Whether it is a timer, which costs nothing hidden whole under the HUD, as the map beneath it hides as much, and
    /// more than its rank where it peeks out, as between two lines of the running contracts: that reads as a fault.
    bool timer = false;
};

/// What a timer that peeks from under the HUD costs besides its rank: as much as one of the nearest signs.
constexpr double kPeek = 0.25;

/// A sign round the place or the area, before it is weighed.
struct Near
{
    float distance = 0;
    Rect area;
    bool timer = false;
};

/// What a town's name costs under the HUD: more than all the signs together, and as much again under a piece that
/// does not make way for it.
constexpr double kNameWeight = 2;

/// The signs, each weighed by its rank among them, from the nearest to the place: the nearest outweighs all that lie
/// farther, so that where not all can be cleared the farthest are let go first. Past the precision of the weights the
/// farthest count alike.
std::vector<Other> NearestFirst(std::vector<Near> signs, bool edge = false, bool kept = false)
{
    std::ranges::stable_sort(signs, {}, &Near::distance);
    std::vector<Other> others;
    others.reserve(signs.size());
    for (const Near& sign : signs)
        others.push_back({.area = sign.area,
                          .weight = std::ldexp(1.0, -std::min<int>(static_cast<int>(others.size()), 48)),
                          .edge = edge,
                          .kept = kept,
                          .timer = sign.timer});
    return others;
}

/// The balloons of the closed zones that are up, as rectangles of the world.
std::vector<Bounds> BalloonsShown()
{
    std::vector<Bounds> balloons;
    for (const Ref<ZoneBaloon>& balloon : Scenes::FindAll<ZoneBaloon>())
        if (const Ref<BoxCollider> box = balloon->GetComponent<BoxCollider>(); box && !balloon->IsHidden())
            balloons.push_back(box->WorldBounds());
    return balloons;
}

/// The timers that the map's mines, sites and routes show under them, such as a mine's till its next load, as bounds of
/// the world.
std::vector<Bounds> TimersShown()
{
    std::vector<Bounds> timers;
    const auto addUnder = [&](const auto& container) {
        if (container)
            for (const Ref<TimeLabelDHMS>& timer : container->template GetComponentsInChildren<TimeLabelDHMS>())
                if (const Ref<Sprite> plate = timer->template GetComponentInChildren<Sprite>())
                    timers.push_back(plate->WorldBounds());
    };
    if (const Ref<GameManager> game = GameManager::Instance())
    {
        addUnder(game->m_mineContainer);
        addUnder(game->m_MapBuildingContainer);
        addUnder(game->m_MapQuarterContainer);
        addUnder(game->m_routeContainer);
        addUnder(game->m_BridgeContainer);
    }
    return timers;
}

/// The rectangle of the screen between the two points.
Rect Between(Vec2 a, Vec2 b)
{
    return Rect::FromCorners(glm::min(a, b), glm::max(a, b));
}

/// A step aside of the view: the shift of the pixels, and what the other signs that it leaves under the HUD cost.
struct StepAside
{
    Vec2 shift{};
    double covered = 0;
};

/// Where the signs stand against the HUD and the edges of the screen once the view has shifted by some pixels.
class Against
{
public:
    Against(Vec2 screen, const std::vector<Rect>& pieces) : m_View{0, 0, screen.x, screen.y}, m_Pieces(pieces) {}

    /// A sign is drawn where its pixels fall, which may be a pixel or two off the place reckoned here.
    [[nodiscard]] static bool IsUnder(const Rect& sign, Vec2 shift, const std::vector<Rect>& pieces)
    {
        return FreeSpot::MeetsAny(Grown(FreeSpot::Moved(sign, shift), kSlack), pieces);
    }
    [[nodiscard]] bool IsUnder(const Rect& sign, Vec2 shift) const { return IsUnder(sign, shift, m_Pieces); }
    [[nodiscard]] bool IsOnScreen(const Rect& sign, Vec2 shift) const
    {
        return m_View.Overlaps(FreeSpot::Moved(sign, shift));
    }
    [[nodiscard]] bool IsWhole(const Rect& sign, Vec2 shift) const
    {
        return FreeSpot::LiesWholeIn(FreeSpot::Moved(sign, shift), m_View);
    }
    [[nodiscard]] bool IsClear(const Rect& sign, Vec2 shift) const
    {
        return IsWhole(sign, shift) && !IsUnder(sign, shift);
    }
    /// What the sign costs where the shift leaves it; `solid` are the pieces that do not make way for it.
    [[nodiscard]] double Cost(const Other& other, Vec2 shift, const std::vector<Rect>& solid) const
    {
        if (other.kept || other.whole ? IsClear(other.area, shift)
                                      : !IsOnScreen(other.area, shift) || (!IsUnder(other.area, shift) &&
                                                                           (!other.edge || IsWhole(other.area, shift))))
            return 0.0;
        if (other.timer)
            return FreeSpot::LiesWholeUnder(FreeSpot::Moved(other.area, shift), m_Pieces) ? 0.0 : other.weight + kPeek;
        return other.weight + (other.solidWeight > 0 && IsUnder(other.area, shift, solid) ? other.solidWeight : 0);
    }
    /// Whether no shift within the reach brings the sign near a piece, or to the edge where that counts.
    [[nodiscard]] bool IsOutOfReach(const Other& other, Vec2 reach) const
    {
        const Rect near{other.area.x - reach.x - kSlack, other.area.y - reach.y - kSlack,
                        other.area.width + 2 * (reach.x + kSlack), other.area.height + 2 * (reach.y + kSlack)};
        return !FreeSpot::MeetsAny(near, m_Pieces) &&
               !((other.edge || other.kept || other.whole) && !IsWhole(near, {}));
    }

private:
    Rect m_View;
    const std::vector<Rect>& m_Pieces;
};

/// What the player has in sight stays there: a sign that lies whole and clear of the HUD stays so, and one that shows
/// in part stays on the screen.
class InSight
{
public:
    InSight(const std::vector<Other>& others, const Against& against) : m_Against(against)
    {
        for (const Other& other : others)
            if (other.kept && against.IsOnScreen(other.area, {}))
                (against.IsClear(other.area, {}) ? m_Clear : m_Seen).push_back(other.area);
    }
    [[nodiscard]] bool KeptBy(Vec2 shift) const
    {
        return std::ranges::all_of(m_Clear, [&](const Rect& sign) { return m_Against.IsClear(sign, shift); }) &&
               std::ranges::all_of(m_Seen, [&](const Rect& sign) { return m_Against.IsOnScreen(sign, shift); });
    }

private:
    const Against& m_Against;
    std::vector<Rect> m_Clear, m_Seen;
};

/// Of the shifts that put every shield on the screen and off every piece, and hide none of the `others` that the player
/// has in sight, the one that leaves the least weight of `others` under a piece, the shortest of equals; none when no
/// shift clears the shields. The step aside only brings the others out.
std::optional<StepAside> BestStepAside(const std::vector<Rect>& shields, const std::vector<Rect>& pieces, Vec2 screen,
                                       std::vector<Other> others, const std::vector<Vec2>& shifts,
                                       const std::vector<Rect>& solid = {})
{
    const Against against(screen, pieces);
    // A sign that no shift brings near a piece, or to the edge, does not count.
    Vec2 reach{};
    for (const Vec2 shift : shifts)
        reach = glm::max(reach, glm::abs(shift));
    std::erase_if(others, [&](const Other& other) { return against.IsOutOfReach(other, reach); });
    const InSight inSight(others, against);
    std::ranges::stable_sort(others, std::greater{}, &Other::weight);
    const auto best = FreeSpot::Cheapest(shifts, [&](Vec2 shift, double bound) -> std::optional<double> {
        if (!std::ranges::all_of(shields, [&](const Rect& shield) { return against.IsClear(shield, shift); }) ||
            !inSight.KeptBy(shift))
            return std::nullopt;
        // Counted only as far as it could still beat the best.
        double covered = 0;
        for (const Other& other : others)
        {
            covered += against.Cost(other, shift, solid);
            if (covered >= bound)
                break;
        }
        return covered;
    });
    return best ? std::optional(StepAside{best->candidate, best->cost}) : std::nullopt;
}

/// The view at a zoom with the place as near the middle as the camera goes: by the map's edge it stops short of the
/// place, and can step aside only inwards.
struct View
{
    Vec2 screen{}, centre{};
    /// A shield's size on the screen.
    Vec2 shield{};
    float pixelsPerUnit = 1;
    /// Half of what the view shows, in the map's units, and the bounds that its centre keeps to.
    Vec2 half{};
    Rect bounds{};

    [[nodiscard]] Vec2 Standing(Vec2 goal) const
    {
        return {Clamp(goal.x, bounds.x + half.x, bounds.XMax() - half.x),
                Clamp(goal.y, bounds.y + half.y, bounds.YMax() - half.y)};
    }
    [[nodiscard]] Vec2 OnScreen(Vec2 point) const { return screen / 2.0f + (point - centre) * pixelsPerUnit; }
    /// A shield whose foot stands there.
    [[nodiscard]] Rect SignAt(Vec2 foot) const { return {foot.x - shield.x / 2, foot.y, shield.x, shield.y}; }
    [[nodiscard]] Rect Whole() const { return {0, 0, screen.x, screen.y}; }
    /// What a look's step may bring onto the screen.
    [[nodiscard]] Rect Reachable() const
    {
        const float reach = std::max(static_cast<float>(kStepAsideReach), screen.y * kLookReach);
        return {-reach, -reach, screen.x + 2 * reach, screen.y + 2 * reach};
    }
};

std::optional<View> ViewAt(const Camera& camera, float zoom, const Rect& bounds, Vec2 place)
{
    View view{.screen = camera.PixelRect().Size()};
    if (view.screen.y <= 0)
        return std::nullopt;
    view.pixelsPerUnit = view.screen.y / (2 * MapCameraController::BASE_CAMERA_ORTHO_SIZE * zoom);
    view.half = Vec2(camera.Aspect(), 1) * zoom * MapCameraController::BASE_CAMERA_ORTHO_SIZE;
    view.bounds = bounds;
    view.centre = view.Standing(place);
    view.shield = MapLook::ShieldSizeOnScreen(view.screen.y);
    return view;
}

/// What a step aside at a place weighs, as it will be with the place in the middle.
struct Round
{
    /// Whole and clear of the HUD: the mark that shows the place and the shields of what stands there, the balloon
    /// over it, and the arrows that a guide has pinned by it, which the player follows: with them under the HUD nothing
    /// on the screen would lead him on.
    std::vector<Rect> signs, balloons, arrows;
    /// Clear of the HUD where a step can: the towns' names that the view shows, the other signs round the place, the
    /// nearest first, and all that it weighs; for a look, the same as it weighs them where no step keeps in sight all
    /// that it shows whole.
    std::vector<Other> names, nearest, others, hiding;
    /// The signs round the place before they are weighed, each with its distance from the place.
    std::vector<Near> near;
};

/// Whether a sign `away` from the place counts among those round it: those that a step may bring in, which for a view
/// that the player has watched are all that it shows and those just beyond its edges; for a look, also those within a
/// screen's height, lest the place be taken far from the middle for those farther off.
bool IsRound(const View& view, Keep keep, float away, const Rect& sign)
{
    return view.Reachable().Overlaps(sign) || (keep == Keep::Nearest && away * view.pixelsPerUnit <= view.screen.y);
}

void AddShields(const View& view, Vec2 place, Keep keep, Round& round)
{
    for (const Ref<MapShield>& shield : Scenes::FindAll<MapShield>())
        if (const Vec2 anchor(shield->GetSceneObject().Position());
            keep != Keep::InSight && glm::distance(anchor, place) * view.pixelsPerUnit <= view.shield.y)
            round.signs.push_back(view.SignAt(view.OnScreen(anchor)));
        else if (const Rect sign = view.SignAt(view.OnScreen(anchor));
                 IsRound(view, keep, glm::distance(anchor, place), sign))
            round.near.push_back({glm::distance(anchor, place), sign});
}

void AddBalloons(const View& view, Vec2 place, Keep keep, Round& round)
{
    for (const Bounds& balloon : BalloonsShown())
    {
        const Rect sign = Between(view.OnScreen(Vec2(balloon.min)), view.OnScreen(Vec2(balloon.max)));
        const float away = glm::distance(glm::clamp(place, Vec2(balloon.min), Vec2(balloon.max)), place);
        if (keep != Keep::InSight && away * view.pixelsPerUnit <= view.shield.y)
            round.balloons.push_back(sign);
        else if (IsRound(view, keep, away, sign))
            round.near.push_back({glm::distance(Vec2(balloon.Center()), place), sign});
    }
}

/// For a view that the player has watched, the timers that it shows too, as the first view has them: one that the HUD
/// would leave peeking out, as the fleet's counters lifted over the open settings drawer, costs.
void AddTimers(const View& view, Vec2 place, Keep keep, Round& round)
{
    if (keep == Keep::Nearest)
        return;
    for (const Bounds& timer : TimersShown())
        if (const Rect sign = Between(view.OnScreen(Vec2(timer.min)), view.OnScreen(Vec2(timer.max)));
            view.Reachable().Overlaps(sign))
            round.near.push_back({glm::distance(Vec2(timer.Center()), place), sign, true});
}

/// The arrows that a guide has pinned by the place, such as the one under a zone's balloon.
std::vector<Rect> ArrowsPinnedBy(const View& view, Vec2 place)
{
    std::vector<Rect> arrows;
    for (const Ref<GuidePointer>& pointer : Scenes::FindAll<GuidePointer>())
        if (const Ref<UIWorldAnchor> pin = pointer->GetComponent<UIWorldAnchor>(); pin && !pin->WorldAnchor)
            if (const Vec2 tip(pin->WorldOffset); glm::distance(tip, place) * view.pixelsPerUnit <= view.screen.y)
            {
                const SceneObject& arrow = pointer->GetSceneObject();
                const std::array<Vec2, 4> outline =
                    ArrowOutline(view.OnScreen(tip) + pin->ScreenOffset, arrow.Rotation(),
                                 kArrowSize * CameraViews().PixelsPerLocalUnit(arrow));
                Rect drawn = Between(outline[0], outline[2]);
                for (const Vec2 corner : outline)
                    drawn = Between(glm::min(drawn.Min(), corner), glm::max(drawn.Max(), corner));
                arrows.push_back(drawn);
            }
    return arrows;
}

/// A town's name, as a rectangle of the screen, and where the town stands on the map.
struct TownName
{
    Rect name;
    Vec2 town;
};

/// The towns' names, where `toScreen` puts the map's points.
std::vector<TownName> TownNames(const std::function<Vec2(Vec2)>& toScreen)
{
    std::vector<TownName> names;
    const Ref<GameManager> game = GameManager::Instance();
    if (!game || !game->m_cityMapContainer)
        return names;
    for (const Ref<CityMapSprite>& city : game->m_cityMapContainer->GetComponentsInChildren<CityMapSprite>())
        if (const std::optional<Bounds> plate = city->NamePlateBounds())
            names.push_back({Between(toScreen(Vec2(plate->min)), toScreen(Vec2(plate->max))),
                             Vec2(city->GetSceneObject().Position())});
    return names;
}

/// The towns' names, first among the others, and apart those that the view shows with the place in the middle.
void AddNames(const View& view, Keep keep, Round& round)
{
    const bool inSight = keep != Keep::Nearest;
    for (const auto& [name, town] : TownNames([&](Vec2 point) { return view.OnScreen(point); }))
    {
        const bool seen = view.Whole().Overlaps(name);
        round.others.push_back({name, kNameWeight, kNameWeight, false, inSight && seen});
        if (seen)
            round.names.push_back({name, 1, 0, false, inSight});
    }
}

/// For a look the few nearest count in full, and past them those that it shows or a step may bring in count for less
/// than any of them: a step keeps them clear of the HUD where that costs the nearer ones nothing, and hides none that
/// the look shows whole, unless nothing else clears what the place shows. Of the nearest, one that it shows whole
/// costs as much off the screen as under the HUD.
void WeighForALook(const View& view, std::vector<Other>& nearest)
{
    const Rect reachable = view.Reachable(), whole = view.Whole();
    if (nearest.size() > kLookSigns)
        nearest.erase(std::remove_if(nearest.begin() + kLookSigns, nearest.end(),
                                     [&](const Other& sign) { return !reachable.Overlaps(sign.area); }),
                      nearest.end());
    for (std::size_t rank = 0; rank < nearest.size(); ++rank)
    {
        Other& sign = nearest[rank];
        sign.whole = whole.Contains(sign.area.Min()) && whole.Contains(sign.area.Max());
        if (rank >= kLookSigns)
        {
            sign.edge = false;
            sign.kept = sign.whole;
        }
    }
}

/// The towns' names first, then the other shields and zones' balloons, the nearest to the place first.
Round RoundThePlace(const View& view, Vec2 place, Keep keep)
{
    const bool inSight = keep != Keep::Nearest;
    Round round;
    const bool target = keep != Keep::InSight;
    if (target)
        round.signs.push_back(view.SignAt(view.OnScreen(place)));
    AddShields(view, place, keep, round);
    AddBalloons(view, place, keep, round);
    AddTimers(view, place, keep, round);
    if (target)
        round.arrows = ArrowsPinnedBy(view, place);
    AddNames(view, keep, round);
    round.nearest = NearestFirst(std::move(round.near), true, inSight);
    if (inSight)
        // What lies beyond the screen's edges is not in sight, but a step that brings it in must not leave it under the
        // HUD. A timer may go off the screen with the map round it.
        for (Other& sign : round.nearest)
            sign.kept = !sign.timer && view.Whole().Overlaps(sign.area);
    else
        WeighForALook(view, round.nearest);
    std::ranges::copy(round.nearest, std::back_inserter(round.others));
    if (!inSight)
        for (Other sign : round.others)
        {
            sign.kept = false;
            round.hiding.push_back(sign);
        }
    return round;
}

/// The shifts of a look's step aside that the camera can make, which stops at the map's edge.
std::vector<Vec2> ShiftsThatStand(const View& view)
{
    std::vector<Vec2> shifts;
    std::ranges::copy_if(LookShifts(view.screen.y), std::back_inserter(shifts), [&](Vec2 shift) {
        const Vec2 goal = view.centre - shift / view.pixelsPerUnit;
        return glm::all(glm::lessThan(glm::abs(view.Standing(goal) - goal), Vec2(0.5f)));
    });
    return shifts;
}

/// Whole and clear of the HUD: what the place shows, with the arrows and the balloon; where no step clears them all, as
/// on a small screen, the arrows before the balloon. Where every step leaves a name under a piece that does not make
/// way for it, the fewest of the names that the view shows at first, as the running contracts' lines make way for
/// those that come in; the other signs that the player has in sight stay in it all the same.
std::optional<StepAside> BestStepFor(const Round& round, const View& view, Keep keep)
{
    const std::vector<Vec2> shifts = ShiftsThatStand(view);
    const std::vector<Rect> pieces = HudPieces(), faded = HudPieces(FadedList::AsDrawn);
    std::vector<Rect> shown;
    std::optional<StepAside> step;
    std::optional<std::size_t> tried;
    for (const auto& [withArrows, withBalloons] : {std::pair(true, true), {true, false}, {false, false}})
    {
        shown = round.signs;
        if (withArrows)
            std::ranges::copy(round.arrows, std::back_inserter(shown));
        if (withBalloons)
            std::ranges::copy(round.balloons, std::back_inserter(shown));
        if (std::exchange(tried, shown.size()) == shown.size())
            continue;
        step = BestStepAside(shown, pieces, view.screen, round.others, shifts, faded);
        if (!step && !round.hiding.empty())
            step = BestStepAside(shown, pieces, view.screen, round.hiding, shifts, faded);
        if (step)
            break;
    }
    if (!step || step->covered < 2 * kNameWeight)
        return step;
    std::vector<Other> names = round.names;
    if (keep != Keep::Nearest)
        for (Other sign : round.nearest)
        {
            sign.weight = 0;
            names.push_back(sign);
        }
    return BestStepAside(shown, pieces, view.screen, std::move(names), shifts);
}
} // namespace

Vec2 ClearOfHud(const Camera& camera, float zoom, const Rect& bounds, Vec2 place, Keep keep)
{
    const std::optional<View> view = ViewAt(camera, zoom, bounds, place);
    if (!view)
        return place;
    const std::optional<StepAside> step = BestStepFor(RoundThePlace(*view, place, keep), *view, keep);
    return step ? view->centre - step->shift / view->pixelsPerUnit : view->centre;
}

std::optional<StartView> ClearStartView(const Camera& camera, const Rect& area, float fitted, float closest,
                                        float farthest, const std::vector<Rect>& pieces,
                                        const std::function<void(float)>& lookFrom)
{
    const Vec2 screen = camera.PixelRect().Size();
    const Vec2 shield = MapLook::ShieldSizeOnScreen(screen.y);
    // A free rectangle is narrower than the free part of the screen, which reaches round the HUD's pieces, and the
    // view shows more of the map than the area. So the view may step aside to take the area's shields off the HUD and
    // leave none of the others under it. Where no step does both, it zooms a little and looks again, the zoom nearest
    // the fitted one first, though never so near that the area would not show whole.
    std::vector<float> zooms{fitted};
    for (float away = kStartZoomStep; fitted + away <= farthest || fitted - away >= closest; away += kStartZoomStep)
        for (const float zoom : {fitted + away, fitted - away})
            if (zoom >= closest && zoom <= farthest)
                zooms.push_back(zoom);
    const Rect reach{-kStepAsideReach - shield.x, -kStepAsideReach - shield.y,
                     screen.x + 2 * (kStepAsideReach + shield.x), screen.y + 2 * (kStepAsideReach + shield.y)};
    const auto isNear = [&](const MapShield& each) { return reach.Overlaps(ShieldOnScreen(each, camera, shield)); };
    // The towns' names, each as much as all the rest together, then the shields, balloons and timers round the area,
    // the nearest to it first; for `weighTheArea`, the area's own shields count as much as a name each, one that the
    // view leaves off the screen as much as one under the HUD, and those of sites to build half as much, so that they
    // give way first to the mines and buildings that the player can use at once, as the meadow run's orchard at
    // 1280x720; a sign cut off by the screen's edge costs as much as one under the HUD. There a town of the area needs
    // a shield's breadth beside its name on either side as well, where the signs of its routes stand with their words
    // once the player looks for a line: pressed to the screen's edge or the HUD, as with the bigger interface on a 4:3
    // screen, they would crowd each other.
    const auto others = [&](bool weighTheArea) {
        std::vector<Rect> worked, sites;
        if (weighTheArea)
        {
            worked = ShieldsOver(area, camera, shield, [](const MapShield& each) { return !MarksASite(each); });
            sites = ShieldsOver(area, camera, shield, MarksASite);
        }
        std::vector<Other> weighed;
        for (const auto& [name, town] :
             TownNames([&](Vec2 point) { return Vec2(camera.WorldToScreen(Vec3(point, 0))); }))
            if (reach.Overlaps(name))
            {
                weighed.push_back({name, kNameWeight, 0, weighTheArea});
                if (weighTheArea && area.Contains(town))
                    weighed.push_back(
                        {{name.x - shield.x, name.y, name.width + 2 * shield.x, name.height}, kNameWeight, 0, true});
            }
        for (const auto& [own, weight] : {std::pair(&worked, kNameWeight), {&sites, kNameWeight / 2}})
            for (const Rect& each : *own)
                weighed.push_back({.area = each, .weight = weight, .edge = true, .whole = true});
        const Rect shown =
            Between(Vec2(camera.WorldToScreen(Vec3(area.Min(), 0))), Vec2(camera.WorldToScreen(Vec3(area.Max(), 0))));
        std::vector<Near> signs;
        const auto add = [&](const Rect& sign, bool timer) {
            const Vec2 centre = sign.Center();
            signs.push_back({glm::distance(centre, glm::clamp(centre, shown.Min(), shown.Max())), sign, timer});
        };
        for (const Rect& each : ShieldsShown(camera, shield, isNear))
            if (!Contains(worked, each) && !Contains(sites, each))
                add(each, false);
        for (const bool timers : {false, true})
            for (const Bounds& each : timers ? TimersShown() : BalloonsShown())
                if (const Rect sign =
                        Between(Vec2(camera.WorldToScreen(each.min)), Vec2(camera.WorldToScreen(each.max)));
                    reach.Overlaps(sign))
                    add(sign, timers);
        std::ranges::move(NearestFirst(std::move(signs), weighTheArea), std::back_inserter(weighed));
        return weighed;
    };
    const std::vector<Vec2>& shifts = ShiftsInReach(kStepAsideReach, kStepAsideStep);
    // The view that leaves the least of them under the HUD, and of equals the one found first.
    std::optional<std::pair<float, StepAside>> best;
    for (const float zoom : zooms)
    {
        lookFrom(zoom);
        if (const std::optional<StepAside> step =
                BestStepAside(ShieldsOver(area, camera, shield), pieces, screen, others(false), shifts);
            step && (!best || step->covered < best->second.covered))
            best.emplace(zoom, *step);
        if (best && best->second.covered == 0)
            break;
    }
    // Where no view puts all the area's shields whole on the screen and off the HUD, as with the bigger interface on a
    // 4:3 screen, whose zoom range stops short of showing the area whole, the one that leaves the fewest of them and of
    // the towns' names under the HUD or cut off by the screen's edge.
    for (const float zoom : best ? std::vector<float>() : zooms)
    {
        lookFrom(zoom);
        if (const std::optional<StepAside> step = BestStepAside({}, pieces, screen, others(true), shifts);
            step && (!best || step->covered < best->second.covered))
            best.emplace(zoom, *step);
    }
    if (!best)
        return std::nullopt;
    return StartView{best->first, best->second.shift};
}
} // namespace HudStepAside
