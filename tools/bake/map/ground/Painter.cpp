/*
 * Paints the ground pixel by pixel and then sets the dabs on top. PaintColumn finds which point of
 * the ground a pixel shows, and a Brush made for that point mixes its colour: land in layers,
 * water, or the bank between them. Nearly all edges are signed distances put through Ramp, shifted
 * by noise that the Brush samples once and shares between its layers. The terrain is only read,
 * and each call writes to its own image.
 */
#include "bake/map/ground/Painter.h"

#include "bake/map/ground/Noise.h"
#include "bake/map/ground/Terrain.h"

using glm::mix;
using glm::vec2;
using glm::vec3;

namespace
{
/// Towards the sun of the models' stage, a little lower so that slopes show: right, towards the viewer, up.
const vec3 kSun = normalize(vec3(-0.62f, 0.26f, 0.66f));

/// 0 at `from`, 1 at `to`, smooth in between; `from` may be the greater.
float Ramp(float from, float to, float value)
{
    // With from above to, both differences change sign, so the ramp simply runs the other way:
    // Ramp(170, 0, 85) is 0.5. The two must differ, or this divides by zero.
    const float t = glm::clamp((value - from) / (to - from), 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

/// Warm where a surface faces the sun, blue where it does not; white on the level.
vec3 Daylight(vec3 normal)
{
    constexpr vec3 kSky(0.43f, 0.50f, 0.64f);
    // Level ground has a dot product of kSun.z, so the quotient is 1 and the sum white. A surface
    // square to the sun gets about 1.24 in red and 1.15 in blue, which is why colours can pass 255
    // until ToPixel clamps them.
    return kSky + (1.0f - kSky) * std::max(0.0f, dot(normal, kSun)) / kSun.z;
}

vec3 NormalOf(vec2 slope)
{
    return normalize(vec3(-slope, 1));
}

/// Works out the colour, from 0 to 255, of one point of the ground.
class Brush
{
public:
    // The initialisers build on each other: m_Grain needs m_Edge, and m_Shore needs m_Mottle. They
    // run in the order in which the members are declared, so that order must stay.
    Brush(const Terrain& terrain, vec2 point)
        : m_Terrain(terrain), m_Point(point), m_Edge(0.9f / terrain.GetProjection().pixelsPerUnit + 0.3f),
          m_Mottle(Noise::Rough(point, 46, 3, 100)),
          m_Grain(Noise::Smooth(point * vec2(1, 0.45f), 1.6f * m_Edge + 0.4f, 104)),
          m_Shore(terrain.Water()(point) + 3.5f * m_Mottle)
    {}

    vec3 Colour() const
    {
        const float dry = Ramp(-m_Edge, m_Edge, m_Shore);
        // Ramp returns exactly 0 or 1 outside its range, so these comparisons are sound, and only
        // points in the narrow band at the shore pay for both colours.
        return dry == 1 ? Land() : dry == 0 ? BelowTheShore() : mix(BelowTheShore(), Land(), dry);
    }

private:
    /// How much of a cover is here; its edge frays over about `fray` units.
    float Amount(Cover cover, float fray) const
    {
        // Before the mottle shifts it, a fray of 160 gives 1 from 160 units inside the cover, 0.5
        // on its outline and 0 from 160 units outside.
        return Ramp(fray, -fray, m_Terrain.Covered(cover)(m_Point) + m_Mottle * fray * 0.9f);
    }

    // Each layer paints over the ones before, so snow covers the crops, while roads and paving
    // stay visible on snow. Mountain takes the result as its meadow and applies the daylight
    // itself, swell included; lighting the colour before that call would light it twice.
    vec3 Land() const
    {
        vec3 colour = Grass();
        Farm(colour);
        Snow(colour);
        Wear(colour);
        const vec2 swell = m_Terrain.Swell().Slope(m_Point);
        if (const float height = m_Terrain.Height()(m_Point); height > 0.01f)
            return Mountain(colour, height, swell);
        return colour * Daylight(NormalOf(swell));
    }

    vec3 Grass() const
    {
        const float lushness = Noise::Rough(m_Point, 560, 3, 110) + 0.22f * m_Mottle + 0.5f * Ramp(170, 0, m_Shore);
        vec3 colour = mix(vec3(166, 186, 84), vec3(132, 172, 72), Ramp(-0.8f, 0, lushness));
        colour = mix(colour, vec3(102, 154, 66), Ramp(0, 0.9f, lushness));
        colour = mix(colour, vec3(186, 194, 104), 0.55f * Amount(Cover::Downs, 190));
        if (const float heath = Amount(Cover::Heath, 150); heath > 0)
        {
            const float bloom =
                Ramp(-0.1f, 0.5f, Noise::Rough(m_Point, 170, 2, 114) + 0.5f * m_Mottle + 0.2f * m_Grain);
            colour = mix(colour, mix(vec3(150, 152, 84), vec3(146, 116, 122), bloom), 0.85f * heath);
        }
        if (const float marsh = Amount(Cover::Marsh, 150); marsh > 0)
            colour = Marsh(colour, marsh);
        colour = mix(colour, vec3(74, 120, 56), 0.62f * Amount(Cover::Woodland, 55));
        return colour * (1 + 0.035f * m_Mottle + 0.05f * m_Grain) * Tussocks();
    }

    /// Patches of longer grass: blades that stand up the picture, dark at the root and light at the tip.
    vec3 Tussocks() const
    {
        const float patch = Ramp(0.05f, 0.55f, Noise::Smooth(m_Point, 150, 111) + 0.55f * m_Mottle);
        if (patch == 0)
            return vec3(1);
        const auto clump = [&](float back) {
            return Noise::Smooth((m_Point - vec2(0, back)) * vec2(1, 0.62f), 5.5f, 112) + 0.35f * m_Grain;
        };
        // The roots use the same clumps sampled 3.5 units farther up the picture, so their dark
        // pattern appears 3.5 units below the light blades.
        const float blades = Ramp(0.3f, 0.7f, clump(0)), roots = Ramp(0.3f, 0.7f, clump(3.5f));
        return 1.0f +
               patch * (vec3(0.09f, 0.06f, 0.02f) * blades - vec3(0.22f, 0.14f, 0.1f) * roots - vec3(0.04f, 0.015f, 0));
    }

    vec3 Marsh(vec3 colour, float amount) const
    {
        // Wetness drops by up to 1.2 towards the edge of the marsh and by up to 1 where Room falls
        // from 50 to 0, which holds back the pools there. They begin at 0.34, inside the dark rim
        // that starts at 0.22.
        const float wet =
            Noise::Rough(m_Point, 150, 3, 116) - 1.2f * (1 - amount) - Ramp(50, 0, m_Terrain.Room(m_Point));
        colour = mix(colour, mix(vec3(164, 138, 82), vec3(108, 136, 70), Ramp(-0.6f, 0.1f, wet + 0.3f * m_Mottle)),
                     0.8f * amount);
        colour = mix(colour, vec3(76, 92, 56), Ramp(0.22f, 0.36f, wet));
        return mix(colour, mix(vec3(84, 142, 138), vec3(104, 168, 182), Ramp(0.36f, 0.6f, wet)),
                   Ramp(0.34f, 0.37f, wet));
    }

    void Farm(vec3& colour) const
    {
        struct Crop
        {
            vec3 colour;
            vec3 furrow;
        };
        static constexpr Crop kCrops[] = {{{230, 198, 98}, {204, 166, 74}}, {{238, 214, 128}, {220, 190, 102}},
                                          {{160, 120, 78}, {126, 92, 60}},  {{124, 170, 62}, {138, 118, 70}},
                                          {{164, 196, 86}, {144, 182, 74}}, {{226, 190, 88}, {196, 158, 68}},
                                          {{104, 156, 66}, {84, 134, 58}}};

        // The distance test spares the parcel lookup far from any fields. Within its range the
        // parcel's cell decides for the whole parcel, so crops end at parcel borders and not along
        // the outline of the cover.
        if (m_Terrain.Covered(Cover::Fields)(m_Point) > 110)
            return;
        const Parcel parcel = Parcel::At(m_Point);
        if (!m_Terrain.IsFarmed(parcel.cell))
            return;
        // All points of a parcel share this hash, and so its crop and the direction of its
        // furrows, which bit 8 picks. The furrows repeat about every 9.5 units, 2 pi / 0.66.
        const uint32_t hash = Noise::Hash(parcel.cell, 120);
        const Crop& crop = kCrops[hash % std::size(kCrops)];
        const float furrow = 0.5f + 0.5f * std::sin(parcel.inside[hash >> 8 & 1] * 0.66f + 0.5f * m_Mottle);
        const vec2 margin = glm::min(parcel.inside, Parcel::kSize - parcel.inside);
        const vec3 sown = mix(crop.colour, crop.furrow, furrow) * (1 + 0.04f * m_Mottle + 0.05f * m_Grain);
        // Within about 3 units of the parcel's border the grass stays, which leaves a green strip
        // between neighbouring crops.
        colour = mix(colour, sown, Ramp(3, 6, std::min(margin.x, margin.y) + 1.5f * m_Mottle));
    }

    /// A blanket that the wind has drifted: bluish in its hollows, and thin where the ground shows through.
    void Snow(vec3& colour) const
    {
        const float snow = Amount(Cover::Snow, 160);
        if (snow == 0)
            return;
        const float drift = Noise::Rough(m_Point, 90, 3, 160) + 0.3f * m_Mottle;
        const vec3 white = mix(vec3(214, 224, 240), vec3(246, 248, 252), Ramp(-0.6f, 0.5f, drift));
        // In full snow the ground shows completely where drift is below -1.7 and is covered from
        // -1.1 up; thinner snow opens earlier.
        colour = mix(colour, white * (1 + 0.02f * m_Grain), snow * Ramp(-1.1f, -0.5f, drift + 0.6f * snow));
    }

    /// Sand, bare earth, roads and pavements.
    void Wear(vec3& colour) const
    {
        const float speckle = 1 + 0.03f * m_Mottle + 0.035f * m_Grain;
        colour = mix(colour, vec3(184, 160, 108) * speckle, 0.7f * Amount(Cover::Earth, 42));
        if (const float scree = Amount(Cover::Scree, 60); scree > 0)
            colour =
                mix(colour, vec3(156, 146, 132) * (speckle + 0.1f * m_Grain), Ramp(0.3f, 0.7f, scree + 0.2f * m_Grain));
        // With full Sand the beach is 77 wide and fades out at 102 before noise, so wider beaches
        // would need a greater bound than 130. Without Sand a strip remains that fades out at 8.
        if (m_Shore < 130)
        {
            const float beach = Amount(Cover::Sand, 130), width = 5 + 72 * beach;
            const vec3 sand = mix(vec3(196, 178, 128), vec3(238, 220, 164), beach * Ramp(3, 22, m_Shore));
            colour =
                mix(colour, sand * speckle,
                    Ramp(width + 3 + 22 * beach, width - 4, m_Shore + (m_Mottle + 0.5f * m_Grain) * width * 0.24f));
        }
        if (const float road = m_Terrain.Roads()(m_Point) + 2 * m_Mottle + 0.8f * m_Grain; road < 12)
        {
            colour = mix(colour, vec3(166, 164, 90), 0.6f * Ramp(12, 0, road));
            const vec3 dirt = mix(vec3(188, 162, 112), vec3(220, 198, 146), Ramp(0, -5, road));
            colour = mix(colour, dirt * speckle, Ramp(m_Edge, -m_Edge, road));
        }
        // The ground darkens over the last 5 units before the paving, which therefore has to come
        // after the roads.
        if (const float paving = m_Terrain.Paving()(m_Point); paving < 5)
            colour = mix(colour * (1 - 0.18f * Ramp(5, 0, paving)), Cobbles(paving) * speckle, Ramp(m_Edge, 0, paving));
    }

    vec3 Cobbles(float edge) const
    {
        vec2 stones = vec2(m_Point.x + m_Point.y, m_Point.y - m_Point.x) / vec2(6.4f, 4.6f);
        // Shifting each row by half a stone more than the last staggers the joints. It must happen
        // before the stone's cell is taken, and leaves the row number unchanged.
        stones.x += 0.5f * Noise::CellOf(stones).y;
        const glm::ivec2 stone = Noise::CellOf(stones);
        const vec2 inside = abs(stones - vec2(stone) - 0.5f);
        const vec3 face = mix(vec3(186, 174, 156), vec3(208, 196, 172), Noise::Chance(stone, 125));
        const vec3 street = face * (1 - 0.15f * Ramp(0.3f, 0.5f, std::max(inside.x, inside.y)));
        // The edge is negative inside the paving: the outer 3 units or so become a pale kerb, with
        // a darker band behind it that fades out at 5.
        return mix(street * (1 - 0.16f * Ramp(-5, -3, edge)), vec3(226, 218, 198), Ramp(-3.2f, -2.6f, edge));
    }

    vec3 Mountain(vec3 meadow, float height, vec2 swell) const
    {
        const vec2 slope = m_Terrain.Height().Slope(m_Point) * 1.3f;
        const float steepness = length(slope), crest = height - m_Terrain.Massif()(m_Point);
        // Steepness, height and standing above the massif all bare the rock. A steepness of 0.5 at
        // height 85, with no crest or noise, sums to 0.85 and gives a stony share of about 0.45.
        const float stony =
            Ramp(0.72f, 1.0f, steepness * 0.7f + height / 170 + crest / 40 + 0.2f * m_Mottle + 0.05f * m_Grain);
        // Level ground begins to whiten at 128 and is white at 137, before noise. A steepness of 1
        // raises both by 22, and crests raise them too, while hollows hold snow lower down.
        const float snowy = Ramp(
            0, 9, height - 128 + 26 * m_Mottle - 22 * steepness - 0.9f * crest + 24 * Noise::Smooth(m_Point, 400, 130));
        const float strata = Noise::Rough({m_Point.x * 0.12f, height + m_Point.x * 0.1f}, 9, 2, 131);

        // Under snow the slopes stay white where they are not too steep to hold it.
        const float snowed = Amount(Cover::Snow, 160) * (1 - stony);
        vec3 colour = mix(meadow, vec3(138, 152, 84) * (1 + 0.06f * m_Mottle + 0.05f * m_Grain),
                          Ramp(5, 60, height) * (1 - snowed));
        const vec3 rock = mix(vec3(140, 130, 122), vec3(176, 162, 142), 0.5f + 0.45f * strata + 0.3f * m_Mottle);
        colour = mix(mix(colour, rock * (1 + 0.04f * m_Grain), stony), vec3(232, 236, 244), std::max(snowy, snowed));
        // The cracks are added to the slope and not to the colour, so that the sun lights them;
        // scaling by stony keeps them off the meadow.
        const vec2 cracks = vec2(Facets(134), Facets(138)) * stony * (1 - 0.7f * snowy);
        const float gully = 1 + glm::clamp(crest / 90, -0.2f, 0.06f);
        return colour * Daylight(NormalOf(slope + swell + cracks)) * gully;
    }

    /// A slope that changes in steps, as broken rock does.
    float Facets(uint32_t salt) const
    {
        const float coarse = Noise::Rough(m_Point, 22, 3, salt) * 2.5f;
        // The ramp reaches 1 just as floor steps up, so the steps join without a jump: 1.2 gives
        // 1, 1.5 gives 1.5 and 1.8 gives 2.
        return 0.2f * (std::floor(coarse) + Ramp(0.35f, 0.65f, glm::fract(coarse))) + 0.1f * m_Grain;
    }

    /// The land stands above the water, so its bank shows wherever it faces the viewer.
    vec3 BelowTheShore() const
    {
        // Banks are about 80 units tall at most, so none reaches this far out and the costlier
        // part below can be skipped.
        if (m_Shore < -150)
            return Water(-m_Shore, 0);
        const float cliffs = Amount(Cover::Cliffs, 120);
        const float tall = (8 + cliffs * (50 + 22 * Noise::Smooth(m_Point, 130, 140))) * (1 - Amount(Cover::Sand, 130));
        // Looks up the picture by the height of the bank: land there hides the water here. With a
        // level shore and a bank 8 tall, a point 5 below the shore has a foot of 3 and shows bank,
        // 5/8 of the way down.
        const float foot = m_Terrain.Water()(m_Point - vec2(0, tall)) + 3.5f * m_Mottle;
        // Water is measured from the foot of the bank, not from the shore above it: 12 below that
        // same shore, the greater of -4 and -12 makes it 4 offshore.
        const float shore = std::max(foot, m_Shore), bank = Ramp(-m_Edge, m_Edge, foot) * Ramp(1, 4, tall);
        const vec3 water = Water(-shore, tall);
        if (bank == 0)
            return water;
        const float down = glm::clamp(-m_Shore / std::max(foot - m_Shore, 0.1f), 0.0f, 1.0f);
        const float fissures = Noise::Rough(m_Point * vec2(1, 0.14f), 11, 3, 141);
        const vec2 facing = -m_Terrain.Water().Slope(m_Point) + vec2(0.9f * fissures, 0);
        const vec3 face =
            mix(vec3(142, 112, 74), vec3(186, 170, 146), cliffs) * (1.05f - 0.34f * down * down + 0.12f * fissures);
        return mix(water, face * Daylight(normalize(vec3(facing, 0.75f))), bank);
    }

    vec3 Water(float offshore, float bankHeight) const
    {
        const float shoals = Noise::Rough(m_Point, 520, 3, 150);
        const float depth = offshore * (1 + 0.55f * shoals) + 0.5f * bankHeight;
        vec3 colour = mix(vec3(146, 206, 190), vec3(82, 176, 192), Ramp(0, 30, depth));
        colour = mix(colour, vec3(54, 144, 186), Ramp(15, 150, depth));
        colour = mix(colour, vec3(38, 108, 164), Ramp(90, 520, depth));

        const vec2 swaying = m_Point + vec2(0, 9 * m_Mottle);
        const float waves = Noise::Rough(swaying * vec2(0.42f, 1), 17, 2, 154);
        const float breeze = Ramp(-0.5f, 0.7f, Noise::Smooth(m_Point, 330, 156));
        colour *= 1 + (0.025f + 0.04f * breeze) * waves - 0.012f * std::min(bankHeight, 14.0f) * Ramp(16, 0, offshore);
        colour = mix(colour, vec3(206, 234, 242), 0.5f * Ramp(0.55f, 0.85f, waves) * breeze);

        const float open = std::max(Amount(Cover::Sand, 130), Amount(Cover::Cliffs, 120));
        // Only the tops of a sine over the distance offshore count, which gives lines along the
        // shore about 30 units apart. They are strongest within 10 units and gone by 95.
        const float breakers = Ramp(0.72f, 1, std::sin(offshore * 0.21f + 2.2f * Noise::Smooth(m_Point, 120, 157))) *
                               Ramp(95, 10, offshore) * Ramp(-0.4f, 0.4f, m_Mottle + 0.3f * m_Grain);
        const float foam =
            Ramp(2.5f + 6 * open, 0, offshore + 3 * m_Mottle) * (0.35f + 0.55f * open) + 0.6f * open * breakers +
            Amount(Cover::Rapids, 45) * Ramp(-0.6f, 0.6f, Noise::Rough(m_Point * vec2(1, 0.3f), 7, 2, 158));
        return mix(colour, vec3(244, 250, 250), std::min(foam, 0.92f));
    }

    const Terrain& m_Terrain;
    vec2 m_Point;
    float m_Edge; ///< Half the width over which a sharp edge is smoothed.
    float m_Mottle;
    // Its bumps widen with m_Edge, so that at low resolution the grain does not shrink far below a
    // pixel.
    float m_Grain;
    float m_Shore; ///< The distance from the water.
};

Pixel ToPixel(vec3 colour)
{
    // The clamp must come first, as lit colours can exceed 255; the added half then rounds when
    // the fraction is dropped.
    return Pixel(glm::clamp(colour, 0.0f, 255.0f) + 0.5f, 255);
}

/// Walks away from the viewer, so that each pixel shows the nearest ground that reaches it.
void PaintColumn(const Terrain& terrain, PixelRect rect, int x, Image& image)
{
    const Projection& projection = terrain.GetProjection();
    const auto flatAt = [&](int y) { return projection.ToGround(vec2(rect.corner + glm::ivec2(x, y)) + 0.5f); };
    vec2 point = terrain.SeenAt(flatAt(rect.size.y + 8));
    const float step = 0.7f / projection.pixelsPerUnit;
    for (int y = rect.size.y - 1; y >= 0; --y)
    {
        const vec2 flat = flatAt(y);
        // Height lifts ground up the picture by twice its amount: a point at 100 with height 20
        // appears at 60 and hides what lies behind it down to there. The point carries over from
        // row to row, so rows must run from the bottom up.
        while (point.y - 2 * terrain.Height()(point) > flat.y)
            point.y -= step;
        // Flat ground takes the exact point of the pixel, free of the unevenness of the walk's
        // steps.
        image.At(x, y) = ToPixel(Brush(terrain, terrain.Height()(point) > 0 ? point : flat).Colour());
    }
}

/// A lit ball and its shadow.
void PaintDab(vec2 foot, float radius, vec3 colour, Image& image)
{
    const vec2 centre = foot - vec2(0, 0.55f * radius);
    // The box must hold the shadow as well as the ball: it ends 0.7 + 1.1 * 1.4 = 2.24 radii to
    // the right of the foot, within the 2.4 allowed.
    for (int y = int(foot.y - 2 * radius) - 1; y <= foot.y + radius + 1; ++y)
        for (int x = int(foot.x - radius) - 2; x <= foot.x + 2.4f * radius + 1; ++x)
        {
            if (!image.Contains(x, y))
                continue;
            const vec2 pixel = vec2(x, y) + 0.5f, onBall = (pixel - centre) / vec2(radius, 0.85f * radius);
            const float shadow =
                Ramp(1.1f, 0.6f, length((pixel - foot - vec2(0.7f * radius, 0)) / vec2(1.4f, 0.7f)) / radius);
            const float light =
                0.95f - 0.2f * onBall.x - 0.26f * onBall.y +
                (radius > 3
                     ? 0.16f * (Noise::Chance(Noise::CellOf((pixel - foot) / 1.6f), uint32_t(radius * 99)) - 0.5f)
                     : 0);
            const vec3 ground = vec3(image.At(x, y)) * mix(vec3(1), vec3(0.72f, 0.76f, 0.84f), shadow);
            image.At(x, y) =
                ToPixel(mix(ground, colour * light, Ramp(1 + 0.7f / radius, 1 - 0.7f / radius, length(onBall))));
        }
}
} // namespace

Image PaintGround(const Terrain& terrain, PixelRect rect)
{
    Image image(rect.size);
    for (int x = 0; x < rect.size.x; ++x)
        PaintColumn(terrain, rect, x, image);

    const Projection& projection = terrain.GetProjection();
    // Dabs blend with the pixels beneath them, so the ground has to be finished first, and later
    // dabs cover earlier ones.
    for (const Dab& dab : terrain.Dabs())
    {
        const vec2 foot = projection.ToPixel(dab.at) - vec2(rect.corner);
        const float radius = dab.radius * projection.pixelsPerUnit;
        // The margin of three radii keeps dabs whose foot lies outside the picture but whose ball
        // or shadow reaches into it.
        if (all(greaterThan(foot, vec2(-3 * radius))) && all(lessThan(foot, vec2(rect.size) + 3 * radius)))
            PaintDab(foot, radius, dab.colour, image);
    }
    return image;
}
