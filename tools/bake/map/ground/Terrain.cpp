/*
 * Turns the `ground` entries of a source into regions and heights that can be sampled at a point.
 * The constructor sorts the shapes into regions, which read negative inside and positive outside.
 * Once the owner has marked what stands on the land, Finish derives mountains, swells, farmed
 * parcels and dabs from them. Scattered choices come from Noise, keyed by a cell and a fixed
 * number.
 */
#include "bake/map/ground/Terrain.h"

#include "bake/map/ground/Noise.h"

using glm::vec2;
using glm::vec3;

namespace
{
// The constructor pairs name i with m_Covers[i], so the order must be that of Cover. The assertion
// compares the counts alone and would not notice two swapped names.
constexpr const char* kCoverNames[] = {"downs", "heath",  "marsh",  "woodland", "fields", "pasture", "flowers",
                                       "sand",  "cliffs", "rapids", "scree",    "earth",  "snow"};
static_assert(std::size(kCoverNames) == size_t(Cover::Count));

constexpr float kFineCell = 4;
constexpr float kCoarseCell = 10;
constexpr float kHalfRoot2 = 0.70710678f;

/// The smaller of two positive numbers, without a crease where they meet.
float SoftMin(float a, float b)
{
    // If a is far below b, b cancels out and a is left. Equal inputs give less than either: 100
    // and 100 give about 79. The small term keeps two zeros from dividing 0 by 0.
    return a * b / std::cbrt(a * a * a + b * b * b + 1e-3f);
}

/// Rows of parcels are shifted against each other, like courses of bricks.
float RowShift(int row)
{
    return Noise::Chance({row, 0}, 5) * Parcel::kSize.x;
}
} // namespace

Parcel Parcel::At(vec2 ground)
{
    vec2 turned = vec2(ground.x + ground.y, ground.y - ground.x) * kHalfRoot2;
    // The shift depends on the row and moves x alone, so the row found here still holds when the
    // cell is worked out below.
    turned.x += RowShift(Noise::CellOf(turned / kSize).y);
    const glm::ivec2 cell = Noise::CellOf(turned / kSize);
    return {cell, turned - vec2(cell) * kSize};
}

vec2 Parcel::ToGround(vec2 point) const
{
    const vec2 turned = vec2(cell) * kSize + point - vec2(RowShift(cell.y), 0);
    return vec2(turned.x - turned.y, turned.x + turned.y) * kHalfRoot2;
}

Terrain::Terrain(const Record& record, const Projection& projection, Area area)
    : m_Projection(projection), m_Area(area), m_Water(area, kFineCell, 460), m_Roads(area, kFineCell, 80),
      m_Paving(area, kFineCell, 80), m_Ranges(area, kCoarseCell, 600), m_Taken(area, kCoarseCell, 400),
      m_Covers(size_t(Cover::Count), Region(area, kCoarseCell, 200)), m_Height(area, kFineCell, 0),
      m_Massif(area, kCoarseCell, 0), m_Swell(area, kCoarseCell, 0)
{
    std::map<std::string, Region*> regions = {{"water", &m_Water}, {"rivers", &m_Water},  {"islands", &m_Water},
                                              {"roads", &m_Roads}, {"paving", &m_Paving}, {"mountains", &m_Ranges}};
    for (size_t i = 0; i < m_Covers.size(); ++i)
        regions[kCoverNames[i]] = &m_Covers[i];
    for (const auto& [name, shapes] : Entries(record.Source("ground")))
    {
        // Tested first because regions[name] would insert a null pointer for an unknown name.
        if (!regions.contains(name))
            throw SourceError(shapes.Where(), fmt::format("unknown kind of ground '{}'", name));
        for (const Fragment& item : Items(shapes))
        {
            const Record source(item);
            source.Allow({"outline", "line", "width", "at", "radius", "rough"});
            const Shape shape = Shape::Read(source, projection);
            name == "islands" ? m_Water.Cut(shape) : regions[name]->Add(shape);
        }
    }
}

void Terrain::Finish()
{
    // Mountains and fields come before the dabs: ScatterAt asks SeenAt, which reads m_Height, and
    // skips the parcels in m_Farmed.
    RaiseMountains();
    RaiseHills();
    LayOutFields();
    ScatterDabs();
    std::ranges::stable_sort(m_Dabs, {}, [](const Dab& dab) { return dab.at.y; });
}

float Terrain::Room(vec2 point) const
{
    return std::min({m_Water(point), m_Roads(point), m_Paving(point), m_Taken(point)});
}

void Terrain::RaiseMountains()
{
    // Sprites are drawn over the ground, so a mountain must not rise in front of one: twice its height must be free
    // behind it.
    Field headroom(m_Area, kCoarseCell, 0);
    for (int x = 0; x < headroom.Size().x; ++x)
    {
        // Each column is walked from the back to the front. A point that is kept clear sets `free`
        // to 0, and a row nearer the viewer gives back at most 10, so 200 units in front of it
        // `free` is at most 200.
        float free = 2 * kGreatestHeight;
        for (int y = 0; y < headroom.Size().y; ++y)
        {
            const vec2 point = headroom.PointOf(x, y);
            free = std::min(free + kCoarseCell, 2 * std::max(0.0f, m_Taken(point)));
            headroom.At(x, y) = SoftMin(free * 0.62f, std::max(0.0f, m_Water(point) - 10));
        }
    }
    // Blurring carries some headroom into blocked cells; the 6 taken off below removes small
    // remainders.
    headroom.Blur(14);

    m_Height.Fill([&](vec2 point) {
        if (m_Ranges(point) > 100)
            return 0.0f;
        const float depth = std::max(0.0f, 70 * Noise::Rough(point, 260, 2, 30) - m_Ranges(point));
        // Slopes start flat at the foot and steepen inwards: a depth of 70 gives about 37, and 280
        // gives 235, which SoftMin with 340 lowers to about 214.
        const float envelope = SoftMin(depth * depth / (depth + 70) * 1.05f, kGreatestHeight);
        const vec2 warped = point + 45.0f * vec2(Noise::Smooth(point, 230, 31), Noise::Smooth(point, 230, 32));
        return SoftMin(envelope, std::max(0.0f, headroom(point) - 6)) *
               (0.16f + 0.84f * Noise::Ridged(warped, 520, 6, 33));
    });
    m_Massif.Fill([&](vec2 point) { return m_Height(point); });
    m_Massif.Blur(26);
}

void Terrain::RaiseHills()
{
    m_Swell.Fill([&](vec2 point) {
        // The edges are reversed so that the result rises inwards: 0 from 200 outside, 0.5 on the
        // border, 1 from 200 inside.
        const float downs =
            glm::smoothstep(200.0f, -200.0f, std::min(Covered(Cover::Downs)(point), Covered(Cover::Heath)(point)));
        const float foothills = glm::smoothstep(600.0f, 0.0f, m_Ranges(point));
        const float flatness = glm::smoothstep(-100.0f, 200.0f, Covered(Cover::Marsh)(point));
        const float hills = (34 + 36 * downs + 16 * foothills) * Noise::Rough(point, 640, 3, 40);
        const float knolls = (2 + 5 * downs + 7 * foothills) * Noise::Rough(point, 130, 2, 44);
        return (hills + knolls) * flatness + 22 * glm::smoothstep(-20.0f, 190.0f, m_Water(point));
    });
    m_Swell.Blur(10);
}

vec2 Terrain::SeenAt(vec2 flat) const
{
    // Depth is drawn at half length, so ground at y 300 that rises 50 is seen where flat ground at
    // y 200 would be. The search starts at the nearest point that a height of 340 could lift this
    // far and goes back; the first hit hides what lies behind it.
    vec2 point(flat.x, flat.y + 2 * kGreatestHeight);
    while (point.y - 2 * m_Height(point) > flat.y)
        point.y -= kFineCell;
    return point;
}

void Terrain::LayOutFields()
{
    // Samples 50 apart hit a parcel of 150 by 112 several times; `seen` lets one visit count.
    std::set<std::pair<int, int>> seen;
    for (float y = m_Area.low.y; y < m_Area.high.y; y += 50)
        for (float x = m_Area.low.x; x < m_Area.high.x; x += 50)
        {
            const Parcel parcel = Parcel::At({x, y});
            const auto at = [&](float across, float down) {
                return parcel.ToGround(Parcel::kSize * vec2(across, down));
            };
            if (Covered(Cover::Fields)(at(0.5f, 0.5f)) > 0 || !seen.emplace(parcel.cell.x, parcel.cell.y).second)
                continue;
            bool isFree = true;
            // A 5 by 5 grid that includes the parcel's edges: i = 7 is column 2, row 1, so halfway
            // across and a quarter down. One bad point rejects the whole parcel.
            for (int i = 0; i < 25; ++i)
            {
                const int column = i % 5, row = i / 5;
                const vec2 point = at(static_cast<float>(column) / 4, static_cast<float>(row) / 4);
                // Small overlaps pass: under 2 with what Room measures, under 20 with woodland.
                // Less than 100 from sand the water must be more than 110 away, elsewhere more
                // than 24.
                isFree &= Room(point) > -2 && m_Water(point) > (Covered(Cover::Sand)(point) < 100 ? 110 : 24) &&
                          m_Ranges(point) > 0 && Covered(Cover::Woodland)(point) > -20;
            }
            if (!isFree)
                continue;
            m_Farmed.emplace(parcel.cell.x, parcel.cell.y);
            const vec2 corners[] = {at(0, 0), at(1, 0), at(1, 1), at(0, 1), at(0, 0)};
            for (int side = 0; side < 4; ++side)
                if (Noise::Chance(parcel.cell, 50 + side) < 0.5f)
                    PlantHedge(corners[side], corners[side + 1]);
        }
}

void Terrain::PlantHedge(vec2 from, vec2 to)
{
    // If both ends coincide the loop does not run, so normalize is not given a zero vector.
    for (float along = 0; along < distance(from, to); along += 5)
    {
        const vec2 point = from + normalize(to - from) * along;
        const glm::ivec2 cell(point);
        const vec3 colour = glm::mix(vec3(52, 104, 46), vec3(92, 140, 52), Noise::Chance(cell, 1));
        if (Noise::Smooth(point, 70, 55) > -0.5f)
            m_Dabs.push_back({point + 3.0f * Noise::Chance(cell, 2), 3 + 2.4f * Noise::Chance(cell, 3), colour});
    }
}

void Terrain::ScatterDabs()
{
    constexpr float kSpacing = 18;
    const glm::ivec2 first(m_Area.low / kSpacing), last(m_Area.high / kSpacing);
    // One try per cell, at a point shifted within it so that the grid does not show.
    for (glm::ivec2 cell = first; cell.y < last.y; ++cell.y)
        for (cell.x = first.x; cell.x < last.x; ++cell.x)
            ScatterAt((vec2(cell) + vec2(Noise::Chance(cell, 60), Noise::Chance(cell, 61))) * kSpacing, cell);
}

void Terrain::ScatterAt(vec2 point, glm::ivec2 cell)
{
    // The same `chance` is tested by the branches below, and the first that matches wins, so a
    // point gets one kind of thing at most.
    const float water = m_Water(point), chance = Noise::Chance(cell, 62), size = Noise::Chance(cell, 63);
    const auto within = [&](Cover cover) { return Covered(cover)(point) < 0; };
    // What stands in the snow carries some of it.
    const float snowed = within(Cover::Snow) ? 0.55f : 0;
    const auto cluster = [&](int count, float radius, vec3 colour) {
        colour = glm::mix(colour, vec3(238, 242, 248), snowed);
        // Later dabs shrink by 14% of the radius each, so the fourth has 58% of it.
        for (int i = 0; i < count; ++i)
        {
            const vec2 offset = vec2(Noise::Chance(cell, 70 + i), Noise::Chance(cell, 80 + i)) - 0.5f;
            m_Dabs.push_back(
                {point + offset * (8 + radius), radius * (1 - 0.14f * i), colour * (0.9f + 0.3f * offset.x)});
        }
    };
    const vec3 stone(158, 154, 146);
    if (water < 0)
    {
        if (water > -70 && (within(Cover::Cliffs) || within(Cover::Rapids)) && chance < 0.07f)
            cluster(2, 2.5f + 4 * size * size, stone * 0.85f);
        return;
    }
    // SeenAt lands nearer the viewer where raised ground takes the point's place in the picture;
    // 12 units of that are tolerated.
    if (std::min({m_Roads(point), m_Paving(point), m_Taken(point)}) < 6 || IsFarmed(Parcel::At(point).cell) ||
        SeenAt(point).y > point.y + 12 || within(Cover::Sand))
        return;

    const float thicket = Noise::Smooth(point, 240, 64);
    if (water < 22 && chance < 0.25f + 0.5f * thicket)
        size < 0.3f ? cluster(3, 3, stone) : cluster(3, 2.5f + 3 * size, {70, 122, 52});
    else if (within(Cover::Scree) ? chance < 0.3f : m_Ranges(point) < 110 && chance < 0.035f + 0.06f * thicket)
        cluster(3, 2 + 5 * size * size, stone);
    else if (within(Cover::Pasture) && chance < 0.07f + 0.1f * Noise::Smooth(point, 110, 65))
    {
        m_Dabs.push_back({point, 3.6f, {250, 246, 232}});
        m_Dabs.push_back({point + vec2(size < 0.5f ? -3.8f : 3.8f, 0.5f), 1.7f, {58, 50, 48}});
    }
    else if (within(Cover::Heath) && chance < 0.08f + 0.25f * thicket)
        cluster(3, 2 + 2 * size, size < 0.75f ? vec3(150, 104, 140) : vec3(206, 182, 60));
    else if (within(Cover::Marsh) && chance < 0.1f + 0.3f * Noise::Smooth(point, 90, 66))
        cluster(4, 2 + size, size < 0.6f ? vec3(160, 104, 62) : vec3(110, 128, 58));
    else if (within(Cover::Flowers) ? chance < 0.45f + thicket : chance < thicket - 0.55f)
    {
        constexpr vec3 kPetals[] = {{255, 252, 236}, {252, 220, 80}, {230, 84, 60}, {170, 160, 236}};
        cluster(4, 1.2f, kPetals[Noise::Hash(Noise::CellOf(point / 150.0f), 67) % std::size(kPetals)]);
    }
    else if (chance > 0.992f + 0.03f * thicket)
        cluster(4, 3 + 3.5f * size, glm::mix(vec3(62, 116, 50), vec3(108, 148, 54), size));
}
