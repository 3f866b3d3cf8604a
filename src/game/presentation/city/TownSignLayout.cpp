#include "game/presentation/city/TownSignLayout.h"

#include "engine/Frame.h"
#include "engine/picking/BoxCollider.h"
#include "engine/render/Camera.h"
#include "game/gui/controls/display/TimeLabel.h"
#include "game/gui/controls/display/UITexturePlus.h"
#include "game/hud/FreeSpot.h"
#include "game/hud/HudFrame.h"
#include "game/presentation/city/CityBorder.h"
#include "game/presentation/city/CityScreen.h"
#include "game/presentation/city/QuarterView.h"
#include "game/presentation/map/objects/MapShield.h"
#include "toolkit/sprites/Sprite.h"

namespace
{
/// How far, and in what steps, the name and the timer may rise up the quarter's front where the HUD, a pin or the sign
/// of another quarter would cover them; they may also rise to just over the quarter's own pin and timer.
constexpr float kFrontRise = 320, kRiseStep = 8;
/// How far, and in what steps, a name or a timer may move to a side; and how far where every move up the front leaves
/// it under the HUD.
constexpr float kSignAside = 48, kSignAsideStep = 16, kFarAside = 320;
/// Round a name or a timer, in pixels, so that two signs do not touch; and how much worse it is to lie under a pin than
/// under another name or timer.
constexpr float kSignMargin = 2, kUnderAPin = 4;
/// The pointed ends and the rim of a name's plate, in pixels, which may touch another sign.
constexpr float kPlateEnd = 8, kPlateRim = 4;
/// What a name or a timer keeps clear of the HUD, in parts of the screen's height, lest it read as tucked under the
/// running contracts or a side card.
constexpr float kHudGap = 0.008f;

/// How far, in units of its lot, a pin may move from where the lot hangs it to come out from under the cards at the
/// HUD's right edge, as from under a block of offers two cards high: down the lot's front, up over its roof and to
/// either side, as far as its point still stands on the lot's picture.
constexpr float kPinDrop = 320, kPinRise = 320, kPinAside = 448;

/// The moves that a name or a timer may make, in units of the quarter, the nearest first: from `lowest` up to
/// `highest`, and up to `aside` to either side.
std::vector<Vec2> SignShifts(float highest, float lowest = 0, float aside = kSignAside)
{
    std::vector<Vec2> shifts;
    for (float up = lowest; up <= highest; up += kRiseStep)
        for (float across = -aside; across <= aside; across += kSignAsideStep)
            shifts.emplace_back(across, up);
    // A move aside costs more than one up or down, which keeps the sign over its quarter.
    std::ranges::stable_sort(shifts, {}, [](Vec2 shift) { return std::abs(shift.y) + 2 * std::abs(shift.x); });
    return shifts;
}

/// The moves kept, worked out again only where a sign reaches higher than they do: those of a lower reach are those of
/// a higher one that it reaches, in the same order.
const std::vector<Vec2>& ShiftsUpTo(TownSignLayout::Shifts& kept, float highest, float lowest, float aside)
{
    if (!(highest <= kept.reach))
        kept = {SignShifts(highest, lowest, aside), highest};
    return kept.moves;
}

/// What the screen shows of a pin: its face above its foot.
Rect FaceOf(const MapShield& pin, const Camera& camera)
{
    const Affine& placement = pin.GetSceneObject().WorldTransform();
    const float half = MapShield::FACE_HALF_WIDTH;
    return camera.WorldToScreen({placement.Point({-half, 0, 0}), placement.Point({half, MapShield::FACE_TOP, 0})});
}

/// Pixels of the screen to one unit up the object.
float PixelsPerUnitUp(const SceneObject& object, const Camera& camera)
{
    const Affine& placement = object.WorldTransform();
    return camera.WorldToScreen(placement.Point({0, 1, 0})).y - camera.WorldToScreen(placement.Point({})).y;
}

/// A pin that is shown, where its lot's template hangs it: its face and the area that takes its taps, on the screen.
struct HungPin
{
    Ref<LotView> lot;
    Rect face, tap;
    float unit = 0; // Pixels of the screen to one unit up the lot.
    Vec2 point{};   // Where the pin's point stands.
    Rect picture;   // The lot's picture, which the point stays on.
};

/// The move, in units of its lot, of each pin that lies in part under the cards at the HUD's right edge, or nearer to
/// them than `gap`, where its lot hangs it: of `moves`, those that take its tap area whole within `screen` and that far
/// clear of the HUD, with its point still on its lot's picture, the one that costs least. Lying on a placed name or
/// timer, which the pin would hide, or near another pin's face, where a guide's arrow at that one would hide it, costs
/// four times the area, and each pixel of the move, one aside counting twice, as much as lying on a strip of a sign
/// half a pixel high across the face. A pin left where it hangs that then lies on another, moved there or hung there
/// by its lot, makes way by the least move that lies on no other pin, as the market's of Kestrel Ridge for its
/// manufactory's, which stood half behind it. None for a pin that is clear, or that no move takes clear.
std::vector<Vec2> PinMoves(const std::vector<HungPin>& pins, const std::vector<Rect>& cards,
                           const std::vector<Rect>& hud, const Rect& screen, float gap, const std::vector<Vec2>& moves,
                           const std::vector<Rect>& signs)
{
    std::vector<Rect> faces(pins.size());
    std::ranges::transform(pins, faces.begin(), &HungPin::face);
    std::vector<Vec2> chosen(pins.size());
    const auto liesOnAPin = [&](const Rect& face, std::size_t index) {
        for (std::size_t other = 0; other < faces.size(); ++other)
            if (other != index && Intersection(face, faces[other]).Area() > 0)
                return true;
        return false;
    };
    // The cheapest move of the pin; `apart` keeps it off every other pin's face.
    const auto moveOf = [&](std::size_t index, bool apart) {
        const HungPin& pin = pins[index];
        const Rect reach = Rect::FromCorners(pin.tap.Min() - Vec2(kPinAside, kPinDrop) * pin.unit,
                                             pin.tap.Max() + Vec2(kPinAside, kPinRise) * pin.unit);
        // Another pin keeps room beside it for a guide's arrow, which takes about a face's width.
        std::vector<Rect> others = FreeSpot::Within(signs, reach);
        for (std::size_t other = 0; other < faces.size(); ++other)
            if (const Rect room = Grown(faces[other], faces[other].width); other != index && room.Overlaps(reach))
                others.push_back(room);
        std::vector<Rect> hudNear = FreeSpot::Within(hud, Grown(reach, gap));
        std::ranges::copy(FreeSpot::Within(cards, Grown(reach, gap)), std::back_inserter(hudNear));
        const float perPixel = pin.face.width / 2;
        const auto cheapest = FreeSpot::Cheapest(moves, [&](Vec2 move, double bound) -> std::optional<double> {
            // The moves come the shortest first, so that a long one loses by its length alone.
            float cost = perPixel * (std::abs(move.y) + 2 * std::abs(move.x)) * pin.unit;
            const Rect tap = FreeSpot::Moved(pin.tap, move * pin.unit);
            const Rect face = FreeSpot::Moved(pin.face, move * pin.unit);
            if (static_cast<double>(cost) >= bound || !FreeSpot::LiesWholeIn(tap, screen) ||
                !pin.picture.Contains(pin.point + move * pin.unit) || FreeSpot::MeetsAny(Grown(tap, gap), hudNear) ||
                (apart && liesOnAPin(face, index)))
                return std::nullopt;
            for (const Rect& other : others)
                cost += kUnderAPin * Intersection(face, other).Area();
            return static_cast<double>(cost);
        });
        if (cheapest)
        {
            chosen[index] = cheapest->candidate;
            faces[index] = FreeSpot::Moved(pin.face, cheapest->candidate * pin.unit);
        }
    };
    for (std::size_t index = 0; index < pins.size(); ++index)
        if (screen.Overlaps(pins[index].tap) && FreeSpot::MeetsAny(Grown(pins[index].tap, gap), cards))
            moveOf(index, false);
    for (std::size_t index = 0; index < pins.size(); ++index)
        if (chosen[index] == Vec2(0) && screen.Overlaps(pins[index].tap) && liesOnAPin(faces[index], index))
            moveOf(index, true);
    return chosen;
}

/// The part of the screen between the clouds at the town's sides, which hide what they draw over of `drawn`: a sign
/// has to lie whole within it, as within the sides of the screen.
Rect BetweenTheClouds(const Camera& camera, const SceneObject& drawn)
{
    const Rect screen = camera.PixelRect();
    float left = screen.x, right = screen.XMax();
    for (const Rect& cloud : CityBorder::CloudsOver(drawn))
        if (const Rect shown = camera.WorldToScreen(Bounds{Vec3(cloud.Min(), 0), Vec3(cloud.Max(), 0)});
            shown.Overlaps(screen))
        {
            if (shown.Center().x < screen.Center().x)
                left = std::max(left, shown.XMax());
            else
                right = std::min(right, shown.x);
        }
    return right > left ? Rect{left, screen.y, right - left, screen.height} : screen;
}

/// Puts a town's names and timers one after the other, each at the nearest place, up the quarter's front and on over
/// its shield, or a little to a side, where it lies whole within the sides of the screen and a little clear of the
/// HUD, it stays off its own quarter's pin and timer, and it lies on no other sign; where every such place meets
/// another sign, at the one that covers least of them, and where the HUD covers every place, at the one that covers
/// least of the others. A sign that would run off a side of the screen first comes in far enough to lie whole on it
/// where that takes no more than half its width, so that it still hangs over its quarter. Once all are placed, a name
/// of the shown town that still runs off a side comes in further, where it then still lies over what the screen shows
/// of its quarter and finds a place whole on the screen, clear of the HUD and of every other sign.
class SignPlacer
{
public:
    /// `shifts` are the moves that a sign may make, the nearest first, near its place and further, as far as a sign
    /// has asked for them; they are worked out again, further, for a sign that needs more.
    SignPlacer(const Rect& screen, const std::vector<Rect>& hud, const std::vector<Rect>& pins,
               std::array<TownSignLayout::Shifts, 3>& shifts)
        : m_screen(screen), m_hud(hud), m_pins(pins), m_shifts(shifts), m_hudGap(kHudGap * screen.height)
    {}

    /// The move, in units of the quarter, of the sign that hangs at `below`, which the later signs then keep off.
    Vec2 Place(const Rect& below, float unit, const std::vector<Rect>& own)
    {
        const float across = IntoTheScreen(below);
        const Placing placing = PlacedFrom(below, std::abs(across) <= below.width / 2 ? across : 0, unit, own);
        m_placed.push_back(FreeSpot::Moved(below, placing.shift * unit));
        return placing.shift;
    }

    /// How many signs have been placed, which is the number of the next one.
    [[nodiscard]] std::size_t Placed() const { return m_placed.size(); }
    /// Where they were placed.
    [[nodiscard]] const std::vector<Rect>& PlacedSigns() const { return m_placed; }

    /// The further move of the sign placed `which`th from `below` where it runs off a side and comes in whole over
    /// `shown`, what the screen shows of its quarter.
    std::optional<Vec2> BroughtIn(std::size_t which, const Rect& below, float unit, const std::vector<Rect>& own,
                                  const Rect& shown)
    {
        const float across = IntoTheScreen(below);
        if (IsWithinTheSides(m_placed[which]) || below.x + across >= shown.XMax() || below.XMax() + across <= shown.x)
            return std::nullopt;
        const Rect was = std::exchange(m_placed[which], Rect{});
        const Placing placing = PlacedFrom(below, across, unit, own);
        if (placing.pass != Pass::WithinTheSides || placing.covered > 0)
        {
            m_placed[which] = was;
            return std::nullopt;
        }
        m_placed[which] = FreeSpot::Moved(below, placing.shift * unit);
        return placing.shift;
    }

private:
    /// The searches, in the order in which they are tried.
    enum class Pass
    {
        /// Within the sides of the screen and clear of the HUD.
        WithinTheSides,
        /// Clear of the HUD, as the sign of a quarter beyond a side may be only there.
        ClearOfTheHud,
        /// Within the sides and clear of the HUD, by a longer move.
        Further,
        Anywhere
    };
    /// A move, the search that found it, and how much it covers of the other signs.
    struct Placing
    {
        Vec2 shift{};
        Pass pass = Pass::Anywhere;
        float covered = 0;
    };

    /// How far, in pixels, a sign moves across to come whole onto the screen, a little clear of its side.
    [[nodiscard]] float IntoTheScreen(const Rect& sign) const
    {
        const float in = std::max(0.0f, m_screen.x + kSignMargin - sign.x),
                    out = std::max(0.0f, sign.XMax() + kSignMargin - m_screen.XMax());
        return in > 0 ? in : -out;
    }

    /// The nearest place of the sign that hangs at `below` once it has moved `across` pixels.
    Placing PlacedFrom(const Rect& below, float across, float unit, const std::vector<Rect>& own)
    {
        const Vec2 inward(across, 0);
        Placing placing = NearestShift(FreeSpot::Moved(below, inward), unit, own);
        placing.shift += inward / unit;
        return placing;
    }

    [[nodiscard]] bool IsWithinTheSides(const Rect& area) const
    {
        return area.x >= m_screen.x && area.XMax() <= m_screen.XMax();
    }

    Placing NearestShift(const Rect& below, float unit, const std::vector<Rect>& own)
    {
        // Up the front, or to just over its own pin and timer, so that it still marks its quarter.
        float top = below.YMax() + kFrontRise * unit;
        for (const Rect& each : own)
            top = std::max(top, each.YMax() + below.height);
        const float highest = (top - below.YMax()) / unit + kRiseStep;
        const std::vector<Vec2>& shifts = ShiftsUpTo(m_shifts[0], highest, 0, kSignAside);
        const Rect reach = Rect::FromCorners(below.Min() - Vec2(kSignAside * unit + kSignMargin, kSignMargin),
                                             below.Max() + Vec2(kSignAside * unit, highest * unit) + kSignMargin);
        std::optional<Placing> near = Search(below, unit, own, shifts, highest, reach, Pass::WithinTheSides);
        if (!near)
            near = Search(below, unit, own, shifts, highest, reach, Pass::ClearOfTheHud);
        if (near && !LiesOnAPlacedSign(FreeSpot::Moved(below, near->shift * unit)))
            return *near;
        // The list of running contracts hangs over the top of a town and would draw its words across the sign: there
        // the sign goes down or further aside, as little as takes it clear. Where each place up the front lies on
        // more than the rim of another name or timer, as beside the quest column, so does a sign that goes there, and
        // twice as far, where that leaves it on none.
        std::optional<Placing> further;
        for (const int farther : {1, 2})
        {
            const auto times = static_cast<float>(farther);
            const Rect area =
                Rect::FromCorners(below.Min() - Vec2(kFarAside, kFrontRise) * times * unit - kSignMargin,
                                  below.Max() + Vec2(kFarAside * times * unit, highest * unit) + kSignMargin);
            // Down, or further to a side, `times` as far.
            const std::vector<Vec2>& moves =
                ShiftsUpTo(m_shifts[farther], highest, -kFrontRise * times, kFarAside * times);
            const std::optional<Placing> placing = Search(below, unit, own, moves, highest, area, Pass::Further);
            if (placing && placing->covered == 0)
                return *placing;
            further = further ? further : placing;
        }
        if (near || further)
            return near ? *near : *further;
        return Search(below, unit, own, shifts, highest, reach, Pass::Anywhere).value_or(Placing{});
    }

    /// Whether the area lies on the names and timers placed before with more than its rim: a pointed end or a rim that
    /// touches another reads well enough, a sign on more of another does not.
    [[nodiscard]] bool LiesOnAPlacedSign(const Rect& area) const
    {
        const Rect body{area.x + kPlateEnd, area.y + kPlateRim, area.width - 2 * kPlateEnd,
                        area.height - 2 * kPlateRim};
        return std::ranges::any_of(m_placed, [&](const Rect& other) { return Intersection(body, other).Area() > 0; });
    }

    /// Of the shifts, in their order, the nearest place that `pass` allows and that covers least of the other signs;
    /// only what lies within `reach` can be in the sign's way.
    [[nodiscard]] std::optional<Placing> Search(const Rect& below, float unit, const std::vector<Rect>& own,
                                                const std::vector<Vec2>& shifts, float highest, const Rect& reach,
                                                Pass pass) const
    {
        const std::vector<Rect> hudNear = FreeSpot::Within(m_hud, Grown(reach, m_hudGap)),
                                ownNear = FreeSpot::Within(own, reach), placedNear = FreeSpot::Within(m_placed, reach),
                                pinsNear = FreeSpot::Within(m_pins, reach);
        const bool withinTheSides = pass == Pass::WithinTheSides || pass == Pass::Further;
        const auto nearest = FreeSpot::Cheapest(shifts, [&](Vec2 shift, double) -> std::optional<double> {
            const Rect area = FreeSpot::Moved(below, shift * unit);
            if (shift.y > highest || (withinTheSides && !IsWithinTheSides(area)) ||
                (pass != Pass::Anywhere && FreeSpot::MeetsAny(Grown(area, m_hudGap), hudNear)) ||
                FreeSpot::MeetsAny(area, ownNear))
                return std::nullopt;
            float covered = 0;
            for (const Rect& other : placedNear)
                covered += Intersection(Grown(area, kSignMargin), other).Area();
            // A pin is drawn over a sign, which it would hide.
            for (const Rect& pin : pinsNear)
                covered += kUnderAPin * Intersection(area, pin).Area();
            return covered;
        });
        if (!nearest)
            return std::nullopt;
        return Placing{nearest->candidate, pass, static_cast<float>(nearest->cost)};
    }

    const Rect m_screen;
    const std::vector<Rect>& m_hud;
    const std::vector<Rect>& m_pins;
    std::array<TownSignLayout::Shifts, 3>& m_shifts;
    const float m_hudGap;
    std::vector<Rect> m_placed;
};
} // namespace

void TownSignLayout::LayOut(CityScreen& town, const Camera& camera)
{
    // Worked out once a frame for all the quarters of a town, and again only when the HUD or a sign has moved.
    if (std::exchange(m_frame, Time::FrameCount()) == Time::FrameCount())
        return;
    // Looking through the whole town is dear, and what it finds changes only as a view joins or leaves the town or a
    // neighbour's, or a neighbour comes or goes; the hidden views and pins are kept too, for when they show.
    std::vector<std::pair<const CityScreen*, unsigned>> screens{{&town, m_changes}};
    const SceneObject& held = town.GetSceneObject();
    for (int child = 0; child < held.ChildCount(); ++child)
        if (const Ref<CityScreen> neighbour = held.Child(child).GetComponent<CityScreen>())
            screens.emplace_back(neighbour.Get(), neighbour->Signs().m_changes);
    if (m_listedIn != screens)
    {
        m_listedIn = std::move(screens);
        m_views = town.GetComponentsInChildren<QuarterView>(Inactive::Include);
        m_lots = town.GetComponentsInChildren<LotView>(Inactive::Include);
    }
    const auto shown = [](const auto& each) {
        return each && each->GetSceneObject().IsActiveInHierarchy() && !each->GetSceneObject().IsDying();
    };

    // Each quarter's name and timer where the template hangs them, and the pins of the town's quarters and plots.
    struct Sign
    {
        Ref<QuarterView> view;
        std::optional<Rect> name, timer;
        std::optional<Rect> shown; // What the screen shows of the picture of a quarter of this town.
        float unit = 0;            // Pixels of the screen to one unit up the quarter.
        std::vector<Rect> own;     // Its pin and placed timer, which its name keeps off.
        std::size_t nameAt = 0;    // Its name's number among the placed signs.
    };
    std::vector<Sign> signs;
    std::vector<Rect> key;
    const auto at = [&](const QuarterView& view, const Bounds& now, const SceneObject& part, Vec3 place) {
        const Vec3 shift = view.GetSceneObject().WorldTransform().Vector(place - part.LocalPosition());
        return camera.WorldToScreen({now.min + shift, now.max + shift});
    };
    for (const Ref<QuarterView>& view : m_views)
    {
        if (!shown(view) || !view->m_quarterData)
            continue;
        Sign& sign = signs.emplace_back(Sign{.view = view});
        sign.unit = PixelsPerUnitUp(view->GetSceneObject(), camera);
        if (const Rect picture = camera.WorldToScreen(view->m_Picture->WorldBounds());
            view->m_cityScreen == &town && picture.Overlaps(camera.PixelRect()))
            sign.shown = Intersection(picture, camera.PixelRect());
        if (const std::optional<Bounds> plate = view->NamePlateBounds())
            sign.name = at(*view, *plate, *view->m_CityName, view->m_NameBelow);
        const SceneObject& timer = view->m_TimeLabel->GetSceneObject();
        if (const Ref<Sprite> dial = timer.GetComponentInChildren<Sprite>(); dial && timer.IsActiveInHierarchy())
            sign.timer = at(*view, dial->WorldBounds(), timer, view->m_TimerBelow);
        for (const std::optional<Rect>& part : {sign.name, sign.timer})
            key.push_back(part.value_or(Rect{}));
    }
    std::vector<HungPin> hung;
    for (const Ref<LotView>& lot : m_lots)
        if (const Ref<MapShield> pin = lot ? lot->Shield() : nullptr; shown(pin))
        {
            // From where it stands, on whole pixels, back to its lot's place for it.
            const Vec3 home = lot->ShieldPosition()->Position() -
                              lot->GetSceneObject().WorldTransform().Vector(Vec3(lot->ShieldShift(), 0));
            const Vec2 back = camera.WorldToScreen(home) - camera.WorldToScreen(pin->GetSceneObject().Position());
            const float unit = PixelsPerUnitUp(lot->GetSceneObject(), camera);
            hung.push_back(
                {lot, FreeSpot::Moved(FaceOf(*pin, camera), back),
                 FreeSpot::Moved(camera.WorldToScreen(pin->GetComponent<BoxCollider>()->WorldBounds()), back), unit,
                 Vec2(camera.WorldToScreen(home)), camera.WorldToScreen(lot->Picture().WorldBounds())});
            key.push_back(hung.back().face);
        }
    // From the front of the town, where the HUD lies, to the back: the signs that have to rise choose first, and those
    // behind them, which have more room, keep off them.
    std::ranges::stable_sort(signs, {}, [](const Sign& sign) { return sign.view->GetSceneObject().Position().y; });
    const auto places = [&] {
        std::vector<Vec3> at;
        for (const Sign& sign : signs)
            at.insert(at.end(), {sign.view->m_CityName->LocalPosition(),
                                 sign.view->m_TimeLabel->GetSceneObject().LocalPosition()});
        for (const HungPin& pin : hung)
            at.emplace_back(pin.lot->ShieldShift(), 0);
        return at;
    };
    const std::vector<Rect>& hud = HudPiecesOfThisFrame();
    if (m_hud == hud && m_signs == key && m_places == places())
        return;
    if (m_hud != hud)
        m_cards = SideCardPieces();
    m_hud = hud;
    m_signs = std::move(key);

    // The names and timers keep off the pins where their lots hang them; a pin that the cards at the right cover there
    // then moves where it covers the fewest of them, and they keep off it there.
    const Rect screen = signs.empty() ? camera.PixelRect() : BetweenTheClouds(camera, *signs.front().view->m_CityName);
    const auto placeSigns = [&](const std::vector<Rect>& pins) {
        SignPlacer placer(screen, hud, pins, m_shifts);
        for (Sign& sign : signs)
        {
            QuarterView& view = *sign.view;
            sign.own.clear();
            if (const auto pin = std::ranges::find(hung, static_cast<LotView*>(&view),
                                                   [](const HungPin& each) { return each.lot.Get(); });
                pin != hung.end())
                sign.own.push_back(pins[static_cast<std::size_t>(pin - hung.begin())]);
            Vec2 timerShift{};
            if (sign.timer)
            {
                timerShift = placer.Place(*sign.timer, sign.unit, sign.own);
                sign.own.push_back(FreeSpot::Moved(*sign.timer, timerShift * sign.unit));
            }
            view.m_TimeLabel->GetSceneObject().SetLocalPosition(view.m_TimerBelow + Vec3(timerShift, 0));
            sign.nameAt = placer.Placed();
            const Vec2 nameShift = sign.name ? placer.Place(*sign.name, sign.unit, sign.own) : Vec2{};
            view.m_CityName->SetLocalPosition(view.m_NameBelow + Vec3(nameShift, 0));
        }
        for (const Sign& sign : signs)
            if (sign.name && sign.shown)
                if (const std::optional<Vec2> shift =
                        placer.BroughtIn(sign.nameAt, *sign.name, sign.unit, sign.own, *sign.shown))
                    sign.view->m_CityName->SetLocalPosition(sign.view->m_NameBelow + Vec3(*shift, 0));
        return placer.PlacedSigns();
    };
    std::vector<Rect> pins(hung.size());
    std::ranges::transform(hung, pins.begin(), &HungPin::face);
    const std::vector<Rect> placed = placeSigns(pins);

    if (m_pinMoves.empty())
        m_pinMoves = SignShifts(kPinRise, -kPinDrop, kPinAside);
    std::vector<Vec2> moves = PinMoves(hung, m_cards, HudPiecesOfThisFrame(FadedList::LeftOut), screen,
                                       kHudGap * screen.height, m_pinMoves, placed);
    const auto movedPins = [&] {
        for (std::size_t index = 0; index < hung.size(); ++index)
            pins[index] = FreeSpot::Moved(hung[index].face, moves[index] * hung[index].unit);
    };
    movedPins();
    if (std::ranges::any_of(moves, [](Vec2 move) { return move != Vec2(0); }))
    {
        // A pin that the names cannot make way for, as between two others, stays where it hangs after all.
        const std::vector<Rect> around = placeSigns(pins);
        bool stays = false;
        for (std::size_t index = 0; index < hung.size(); ++index)
            if (moves[index] != Vec2(0) && std::ranges::any_of(around, [&](const Rect& sign) {
                    return Intersection(pins[index], sign).Area() > sign.Area() / 4;
                }))
            {
                moves[index] = {};
                stays = true;
            }
        if (stays)
        {
            movedPins();
            placeSigns(pins);
        }
    }
    // A hidden pin waits where its lot hangs it, as does the guide's place that goes with it.
    for (const Ref<LotView>& lot : m_lots)
        if (lot)
            lot->SetShieldShift({});
    for (std::size_t index = 0; index < hung.size(); ++index)
        hung[index].lot->SetShieldShift(moves[index]);
    m_places = places();
}
