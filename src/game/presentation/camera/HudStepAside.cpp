#include "game/presentation/camera/HudStepAside.h"

#include "base/Maths.h"
#include "engine/picking/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "game/core/GameManager.h"
#include "game/hud/ArrowBesideControl.h"
#include "game/hud/HudFrame.h"
#include "game/hud/UIWorldAnchor.h"
#include "game/presentation/camera/MapCameraController.h"
#include "game/presentation/city/CityMapSprite.h"
#include "game/presentation/map/MapLook.h"
#include "game/presentation/map/ZoneBaloon.h"
#include "game/presentation/map/containers/MapContainers.h"
#include "game/presentation/map/objects/MapShield.h"
#include "game/quests/guide/BaseGuide.h"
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

/// The shields over what stands in the area: a shield's anchor may stand a little beyond the object's tile, so up to
/// half a shield.
std::vector<Rect> ShieldsOver(const Rect& area, const Camera& camera, Vec2 size)
{
    const Vec2 margin = size / camera.PixelsPerUnit() / 2.0f;
    const Rect near{area.x - margin.x, area.y - margin.y, area.width + 2 * margin.x, area.height + 2 * margin.y};
    return ShieldsShown(
        camera, size, [&](const MapShield& shield) { return near.Contains(Vec2(shield.GetSceneObject().Position())); });
}

/// The shifts of the pixels within the reach on each axis, in the steps given, the shortest first. Kept for each reach
/// and step, of which there are as many as screen sizes.
const std::vector<Vec2>& ShiftsInReach(int reach, int step)
{
    static std::map<std::pair<int, int>, std::vector<Vec2>> made;
    const auto [found, isNew] = made.try_emplace({reach, step});
    if (isNew)
    {
        for (int x = -reach; x <= reach; x += step)
            for (int y = -reach; y <= reach; y += step)
                found->second.emplace_back(x, y);
        std::ranges::stable_sort(found->second, {}, [](Vec2 shift) { return glm::length(shift); });
    }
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
};

/// What a town's name costs under the HUD: more than all the signs together, and as much again under a piece that
/// does not make way for it.
constexpr double kNameWeight = 2;

/// The signs, each weighed by its rank among them, from the nearest to the place: the nearest outweighs all that lie
/// farther, so that where not all can be cleared the farthest are let go first. Past the precision of the weights the
/// farthest count alike.
std::vector<Other> NearestFirst(std::vector<std::pair<float, Rect>> signs, bool edge = false, bool kept = false)
{
    std::ranges::stable_sort(signs, {}, &std::pair<float, Rect>::first);
    std::vector<Other> others;
    others.reserve(signs.size());
    for (const auto& [distance, area] : signs)
        others.push_back({area, std::ldexp(1.0, -std::min<int>(static_cast<int>(others.size()), 48)), 0, edge, kept});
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

/// Of the shifts that put every shield on the screen and off every piece, and hide none of the `others` that the player
/// has in sight, the one that leaves the least weight of `others` under a piece, the shortest of equals; none when no
/// shift clears the shields.
std::optional<StepAside> BestStepAside(const std::vector<Rect>& shields, const std::vector<Rect>& pieces, Vec2 screen,
                                       std::vector<Other> others, const std::vector<Vec2>& shifts,
                                       const std::vector<Rect>& solid = {})
{
    // A sign is drawn where its pixels fall, which may be a pixel or two off the place reckoned here.
    const auto isUnderOf = [&](const std::vector<Rect>& of, const Rect& sign, Vec2 shift) {
        const Rect moved{sign.x + shift.x - kSlack, sign.y + shift.y - kSlack, sign.width + 2 * kSlack,
                         sign.height + 2 * kSlack};
        return std::ranges::any_of(of, [&](const Rect& piece) { return piece.Overlaps(moved); });
    };
    const auto isUnder = [&](const Rect& sign, Vec2 shift) { return isUnderOf(pieces, sign, shift); };
    const auto isOnScreen = [&](const Rect& sign, Vec2 shift) {
        return sign.XMax() + shift.x > 0 && sign.YMax() + shift.y > 0 && sign.x + shift.x < screen.x &&
               sign.y + shift.y < screen.y;
    };
    const auto isWhole = [&](const Rect& sign, Vec2 shift) {
        return sign.x + shift.x >= 0 && sign.y + shift.y >= 0 && sign.XMax() + shift.x <= screen.x &&
               sign.YMax() + shift.y <= screen.y;
    };
    const auto cost = [&](const Other& other, Vec2 shift) {
        if (other.kept || other.whole ? isWhole(other.area, shift) && !isUnder(other.area, shift)
                                      : !isOnScreen(other.area, shift) || (!isUnder(other.area, shift) &&
                                                                           (!other.edge || isWhole(other.area, shift))))
            return 0.0;
        return other.weight + (other.solidWeight > 0 && isUnderOf(solid, other.area, shift) ? other.solidWeight : 0);
    };
    const auto clearsShields = [&](Vec2 shift) {
        return std::ranges::all_of(
            shields, [&](const Rect& shield) { return isWhole(shield, shift) && !isUnder(shield, shift); });
    };
    // A sign that no shift brings near a piece, or to the edge, does not count.
    Vec2 reach{};
    for (const Vec2 shift : shifts)
        reach = glm::max(reach, glm::abs(shift));
    std::erase_if(others, [&](const Other& other) {
        const Rect near{other.area.x - reach.x - kSlack, other.area.y - reach.y - kSlack,
                        other.area.width + 2 * (reach.x + kSlack), other.area.height + 2 * (reach.y + kSlack)};
        return std::ranges::none_of(pieces, [&](const Rect& piece) { return piece.Overlaps(near); }) &&
               !((other.edge || other.kept || other.whole) && !isWhole(near, {}));
    });
    // What the player has in sight stays there: a sign that lies whole and clear of the HUD stays so, and one that
    // shows in part stays on the screen. The step aside only brings the others out.
    std::vector<Rect> clear, seen;
    for (const Other& other : others)
        if (other.kept && isOnScreen(other.area, {}))
            (isWhole(other.area, {}) && !isUnder(other.area, {}) ? clear : seen).push_back(other.area);
    const auto keepsInSight = [&](Vec2 shift) {
        return std::ranges::all_of(clear,
                                   [&](const Rect& sign) { return isWhole(sign, shift) && !isUnder(sign, shift); }) &&
               std::ranges::all_of(seen, [&](const Rect& sign) { return isOnScreen(sign, shift); });
    };
    std::ranges::stable_sort(others, std::greater{}, &Other::weight);
    std::optional<StepAside> best;
    for (const Vec2 shift : shifts)
    {
        if (!clearsShields(shift) || !keepsInSight(shift))
            continue;
        // Counted only as far as it could still beat the best; one off the screen is not seen.
        double covered = 0;
        for (const Other& other : others)
        {
            covered += cost(other, shift);
            if (covered >= (best ? best->covered : std::numeric_limits<double>::infinity()))
                break;
        }
        if (!best || covered < best->covered)
            best = StepAside{shift, covered};
        if (best->covered == 0)
            break;
    }
    return best;
}
} // namespace

Vec2 ClearOfHud(const Camera& camera, float zoom, const Rect& bounds, Vec2 place, Keep keep)
{
    const bool inSight = keep != Keep::Nearest, target = keep != Keep::InSight;
    const Vec2 screen = camera.PixelRect().Size();
    if (screen.y <= 0)
        return place;
    const float pixelsPerUnit = screen.y / (2 * MapCameraController::BASE_CAMERA_ORTHO_SIZE * zoom);
    // By the map's edge the camera stops short of the place, and can step aside only inwards.
    const Vec2 half = Vec2(camera.Aspect(), 1) * zoom * MapCameraController::BASE_CAMERA_ORTHO_SIZE;
    const auto standing = [&](Vec2 goal) {
        return Vec2{Clamp(goal.x, bounds.x + half.x, bounds.XMax() - half.x),
                    Clamp(goal.y, bounds.y + half.y, bounds.YMax() - half.y)};
    };
    const Vec2 centre = standing(place);
    const Vec2 size = MapLook::ShieldSizeOnScreen(screen.y), middle = screen / 2.0f;
    const auto onScreen = [&](Vec2 point) { return middle + (point - centre) * pixelsPerUnit; };
    const auto signAt = [&](Vec2 foot) { return Rect{foot.x - size.x / 2, foot.y, size.x, size.y}; };
    const Rect view{0, 0, screen.x, screen.y};
    // The mark that shows the place and the shields of what stands there, as they will be with the place in the
    // middle, or as near it as the camera goes; the balloon over it goes in `balloons`.
    std::vector<Rect> signs;
    if (target)
        signs.push_back(signAt(onScreen(place)));
    // The others round it, which a step aside keeps off the HUD and whole on the screen too where it can: the towns'
    // names first, then the other shields and zones' balloons, the nearest to the place first. For a look the few
    // nearest count in full, within a screen's height, lest the place be taken far from the middle for those farther
    // off, and the others that it shows for less; for a view that the player has watched, all that it shows.
    const float nearby = screen.y;
    // What a look's step may bring onto the screen.
    const float reach = std::max(static_cast<float>(kStepAsideReach), screen.y * kLookReach);
    const Rect reachable{-reach, -reach, screen.x + 2 * reach, screen.y + 2 * reach};
    const auto isRound = [&](float away, const Rect& sign) {
        return inSight ? view.Overlaps(sign) : away * pixelsPerUnit <= nearby || reachable.Overlaps(sign);
    };
    std::vector<std::pair<float, Rect>> round;
    for (const Ref<MapShield>& shield : Scenes::FindAll<MapShield>())
        if (const Vec2 anchor(shield->GetSceneObject().Position());
            target && glm::distance(anchor, place) * pixelsPerUnit <= size.y)
            signs.push_back(signAt(onScreen(anchor)));
        else if (const Rect sign = signAt(onScreen(anchor)); isRound(glm::distance(anchor, place), sign))
            round.emplace_back(glm::distance(anchor, place), sign);
    std::vector<Rect> balloons;
    for (const Bounds& balloon : BalloonsShown())
    {
        const Rect sign = Between(onScreen(Vec2(balloon.min)), onScreen(Vec2(balloon.max)));
        const float away = glm::distance(glm::clamp(place, Vec2(balloon.min), Vec2(balloon.max)), place);
        if (target && away * pixelsPerUnit <= size.y)
            balloons.push_back(sign);
        else if (isRound(away, sign))
            round.emplace_back(glm::distance(Vec2(balloon.Center()), place), sign);
    }
    // The arrows that a guide has pinned by the place, such as the one under a zone's balloon, which the player
    // follows: with them under the HUD nothing on the screen would lead him on.
    std::vector<Rect> arrows;
    for (const Ref<GuidePointer>& pointer : Scenes::FindAll<GuidePointer>())
        if (const Ref<UIWorldAnchor> pin = pointer->GetComponent<UIWorldAnchor>(); target && pin && !pin->WorldAnchor)
            if (const Vec2 tip(pin->WorldOffset); glm::distance(tip, place) * pixelsPerUnit <= nearby)
            {
                const SceneObject& arrow = pointer->GetSceneObject();
                const std::array<Vec2, 4> outline = ArrowOutline(onScreen(tip) + pin->ScreenOffset, arrow.Rotation(),
                                                                 kArrowSize * CameraViews().PixelsPerLocalUnit(arrow));
                Rect drawn = Between(outline[0], outline[2]);
                for (const Vec2 corner : outline)
                    drawn = Between(glm::min(drawn.Min(), corner), glm::max(drawn.Max(), corner));
                arrows.push_back(drawn);
            }
    // The names that the view shows with the place in the middle, and those that a step may bring in.
    std::vector<Other> names, others;
    if (const Ref<GameManager> game = GameManager::Instance(); game && game->m_cityMapContainer)
        for (const Ref<CityMapSprite>& city : game->m_cityMapContainer->GetComponentsInChildren<CityMapSprite>())
            if (const std::optional<Bounds> plate = city->NamePlateBounds())
            {
                const Rect name = Rect::FromCorners(onScreen(Vec2(plate->min)), onScreen(Vec2(plate->max)));
                const bool seen = view.Overlaps(name);
                others.push_back({name, kNameWeight, kNameWeight, false, inSight && seen});
                if (seen)
                    names.push_back({name, 1, 0, false, inSight});
            }
    std::vector<Other> nearest = NearestFirst(std::move(round), true, inSight);
    if (!inSight)
    {
        // Past the few nearest, those that the look shows or a step may bring in count for less than any of them: a
        // step keeps them clear of the HUD where that costs the nearer ones nothing, and hides none that the look
        // shows whole, unless nothing else clears what the place shows. Of the nearest, one that it shows whole costs
        // as much off the screen as under the HUD.
        if (nearest.size() > kLookSigns)
            nearest.erase(std::remove_if(nearest.begin() + kLookSigns, nearest.end(),
                                         [&](const Other& sign) { return !reachable.Overlaps(sign.area); }),
                          nearest.end());
        for (std::size_t rank = 0; rank < nearest.size(); ++rank)
        {
            Other& sign = nearest[rank];
            sign.whole = view.Contains(sign.area.Min()) && view.Contains(sign.area.Max());
            if (rank >= kLookSigns)
            {
                sign.edge = false;
                sign.kept = sign.whole;
            }
        }
    }
    std::ranges::copy(nearest, std::back_inserter(others));
    // For a look where no step keeps in sight all that it shows whole, the step that may hide some of them.
    std::vector<Other> hiding;
    if (!inSight)
        for (Other sign : others)
        {
            sign.kept = false;
            hiding.push_back(sign);
        }
    std::vector<Vec2> shifts;
    std::ranges::copy_if(LookShifts(screen.y), std::back_inserter(shifts), [&](Vec2 shift) {
        const Vec2 goal = centre - shift / pixelsPerUnit;
        return glm::all(glm::lessThan(glm::abs(standing(goal) - goal), Vec2(0.5f)));
    });
    const std::vector<Rect> pieces = HudPieces();
    // Whole and clear of the HUD: what the place shows, with the arrows and the balloon; where no step clears them
    // all, as on a small screen, the arrows before the balloon.
    const std::vector<Rect> faded = HudPieces(FadedList::AsDrawn);
    std::vector<Rect> shown;
    std::optional<StepAside> step;
    std::optional<std::size_t> tried;
    for (const auto& [withArrows, withBalloons] : {std::pair(true, true), {true, false}, {false, false}})
    {
        shown = signs;
        if (withArrows)
            std::ranges::copy(arrows, std::back_inserter(shown));
        if (withBalloons)
            std::ranges::copy(balloons, std::back_inserter(shown));
        if (std::exchange(tried, shown.size()) == shown.size())
            continue;
        step = BestStepAside(shown, pieces, screen, others, shifts, faded);
        if (!step && !hiding.empty())
            step = BestStepAside(shown, pieces, screen, hiding, shifts, faded);
        if (step)
            break;
    }
    // Where every step leaves a name under a piece that does not make way for it, the fewest of the names that the
    // view shows at first, as the running contracts' lines make way for those that come in. The other signs that the
    // player has in sight stay in it all the same.
    if (step && step->covered >= 2 * kNameWeight)
    {
        if (inSight)
            for (Other sign : nearest)
            {
                sign.weight = 0;
                names.push_back(sign);
            }
        step = BestStepAside(shown, pieces, screen, std::move(names), shifts);
    }
    return step ? centre - step->shift / pixelsPerUnit : centre;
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
    // The shields and balloons round the area, the nearest to it first.
    const auto others = [&] {
        const Rect shown =
            Between(Vec2(camera.WorldToScreen(Vec3(area.Min(), 0))), Vec2(camera.WorldToScreen(Vec3(area.Max(), 0))));
        std::vector<std::pair<float, Rect>> signs;
        const auto add = [&](const Rect& sign) {
            const Vec2 centre = sign.Center();
            signs.emplace_back(glm::distance(centre, glm::clamp(centre, shown.Min(), shown.Max())), sign);
        };
        for (const Rect& each : ShieldsShown(camera, shield, isNear))
            add(each);
        for (const Bounds& balloon : BalloonsShown())
            if (const Rect sign =
                    Between(Vec2(camera.WorldToScreen(balloon.min)), Vec2(camera.WorldToScreen(balloon.max)));
                reach.Overlaps(sign))
                add(sign);
        return NearestFirst(std::move(signs));
    };
    // The view that leaves the least of them under the HUD, and of equals the one found first.
    std::optional<std::pair<float, StepAside>> best;
    for (const float zoom : zooms)
    {
        lookFrom(zoom);
        if (const std::optional<StepAside> step =
                BestStepAside(ShieldsOver(area, camera, shield), pieces, screen, others(),
                              ShiftsInReach(kStepAsideReach, kStepAsideStep));
            step && (!best || step->covered < best->second.covered))
            best.emplace(zoom, *step);
        if (best && best->second.covered == 0)
            break;
    }
    if (!best)
        return std::nullopt;
    return StartView{best->first, best->second.shift};
}
} // namespace HudStepAside
