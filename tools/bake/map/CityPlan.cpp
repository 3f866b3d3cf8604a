/*
 * Lays out one city from its record and paints its ground. The constructor places the station,
 * lots and streets, then squares, greens and things, marking the terrain and noting in the survey
 * what stands where. Only then is the terrain finished and asked where scattered decorations fit.
 * Positions are reckoned on the ground, where y grows downwards, and go into the survey as screen
 * pixels with y up.
 */
#include "bake/map/CityPlan.h"

#include "bake/map/ground/Noise.h"
#include "bake/map/ground/Painter.h"

using glm::vec2;

namespace
{
/// Cities are seen from this much nearer than the map.
constexpr float kZoom = 2.6f;

/// From the middle of a block to its corners, on the ground. Blocks stand where column and row add up to an even
/// number.
constexpr float kBlock = 100;
constexpr float kStreetWidth = 30;

/// The line that the station's train runs along, and one piece of its track, in the screen's coordinates (y up).
constexpr vec2 kRailwayStart{2048, 1273};
constexpr vec2 kTrackPiece{307, 64.2f};

constexpr float kUsualSpacing = 30;
constexpr int kIdsPerPlot = 20;
constexpr int kVergeWidth = 48;

// The ground is seen at a slant, so its depth is halved on the screen. Screen (1300, 886) is
// ground (500, 500): 1300 / 2.6, and 2 * (1536 - 886) / 2.6. ToScreen is the inverse, but for its
// rounding.
vec2 ScreenToGround(vec2 screen)
{
    return vec2(screen.x, 2 * (CityPlan::kSize.y - screen.y)) / kZoom;
}

glm::vec3 ToScreen(vec2 ground)
{
    return glm::round(glm::vec3(ground.x * kZoom, CityPlan::kSize.y - ground.y * kZoom / 2, 0));
}

// Block (0, 0) lies in the middle, 250 pixels above the bottom edge. A column more is 260 pixels
// to the right, a row more 130 pixels up.
vec2 BlockToGround(vec2 block)
{
    return ScreenToGround({CityPlan::kSize.x / 2, 250}) + vec2(block.x, -block.y) * kBlock;
}

Projection CityProjection()
{
    return {BlockToGround, kBlock, kZoom};
}

Area CityArea()
{
    return {vec2(-kVergeWidth), ScreenToGround({CityPlan::kSize.x, 0}) + float(kVergeWidth)};
}

Record BareGround(const Record& like)
{
    return Record({ToNode({{"ground", Json::object()}}, like.Where()), like.GetScope()});
}

std::vector<vec2> Diamond(vec2 centre, float radius)
{
    // The first corner comes again at the end, so that a band along these points has all four
    // sides.
    return {centre + vec2(radius, 0), centre + vec2(0, radius), centre - vec2(radius, 0), centre - vec2(0, radius),
            centre + vec2(radius, 0)};
}
} // namespace

CityPlan::CityPlan(const Record& record)
    : m_Terrain(record, CityProjection(), CityArea()), m_Verge(BareGround(record), CityProjection(), CityArea())
{
    record.Allow({"city", "firstId", "ground", "fixed", "station", "plots", "offers", "limits", "squares", "greens",
                  "things", "scatter"});
    m_Survey = {{"item", record.Get<int>("city")}, {"limits", record.Value("limits")}};
    // Made even if they stay empty, since readers of the const survey index them without asking.
    for (const char* list : {"quarters", "plots", "decorations"})
        m_Survey[list] = Json::array();
    AddLots(record);
    for (const char* kind : {"squares", "greens"})
        for (const vec2 block : record.Get(kind, std::vector<vec2>()))
            AddBlock(BlockToGround(block), kind == std::string_view("squares"));
    for (const auto& [look, places] : record.Get("things", std::map<std::string, std::vector<vec2>>()))
        for (const vec2 place : places)
        {
            AddDecoration(look, BlockToGround(place), kUsualSpacing);
            m_Terrain.KeepClear(Shape::Disc(BlockToGround(place), kUsualSpacing / 2));
        }
    // Scatter asks the terrain for paving, water and room, so whatever paves or clears comes
    // before this and scattering after it.
    m_Terrain.Finish();
    // Each group has its own salt, 710 and 720 for city 700, so that groups don't try the same
    // places.
    int salt = record.Get<int>("city");
    for (const Record& group : record.Records("scatter"))
        Scatter(group, salt += 10);
}

void CityPlan::AddBlock(vec2 centre, bool isPaved)
{
    Shape street = Shape::Band(Diamond(centre, kBlock), kStreetWidth / 2);
    street.isClosed = isPaved;
    m_Terrain.Pave(street);
}

void CityPlan::AddLots(const Record& record)
{
    const auto addLot = [&](const Record& lot) {
        const vec2 at = BlockToGround(lot.Get<vec2>("at"));
        m_Terrain.KeepClear({Diamond(at, kBlock - kStreetWidth / 2), true});
        if (!lot.Get("shore", false))
            AddBlock(at, false);
        return at;
    };

    // Saved games know quarters by their ids, so these follow from the order of the source's lists alone.
    const int firstId = record.Get<int>("firstId");
    // With a firstId of 1000 the station has 1000, fixed lots start at 1001 and the plots' offers
    // at 1020, 1040 and so on. Up to 19 fixed lots and 20 offers a plot keep these ids apart. A
    // lot put in the middle of a list shifts the later ids of that list.
    int id = firstId;
    if (record.Has("station"))
        AddStation(Record(record.Source("station")), id);
    for (const Record& lot : record.Records("fixed"))
    {
        lot.Allow({"item", "at", "shore"});
        AddQuarter(++id, lot.Get<int>("item"), 0, addLot(lot));
    }
    for (const Record& lot : record.Records("plots"))
    {
        lot.Allow({"item", "at", "shore", "offers", "unique"});
        const vec2 at = addLot(lot);
        const int plot = lot.Get<int>("item");
        m_Survey["plots"].push_back({{"item", plot}, {"at", ToScreen(at)}});
        id = firstId + kIdsPerPlot * m_Survey["plots"].size();
        for (const int item : (lot.Has("offers") ? lot : record).Get<std::vector<int>>("offers"))
            AddQuarter(id++, item, plot, at);
        if (lot.Has("unique"))
            AddQuarter(lot.Get<int>("unique"), lot.Get<int>("unique"), plot, at);
    }
}

// Plot 0 marks a quarter that belongs to no plot.
void CityPlan::AddQuarter(int id, int item, int plot, vec2 at)
{
    m_Survey["quarters"].push_back({{"id", id}, {"item", item}, {"plot", plot}, {"at", ToScreen(at)}});
}

void CityPlan::AddStation(const Record& record, int id)
{
    record.Allow({"item", "column", "track"});
    // The station slides along the railway to its column. Column -1 gives x = 1024 - 260 = 764,
    // and the track then needs four pieces, at 1071, 1378, 1685 and 1992, before the right edge at
    // 2048.
    const float x = BlockToGround({record.Get<float>("column"), 0}).x * kZoom;
    const vec2 station = kRailwayStart + kTrackPiece * (x - kRailwayStart.x) / kTrackPiece.x;
    AddQuarter(id, record.Get<int>("item"), 0, ScreenToGround(station));
    for (vec2 piece = station + kTrackPiece; piece.x < kSize.x; piece += kTrackPiece)
        AddDecoration(record.Text("track"), ScreenToGround(piece), 0);
    const Shape line = Shape::Band({ScreenToGround(station), ScreenToGround(kRailwayStart)}, 26);
    m_Terrain.KeepClear(line);
    m_Terrain.Spread(Cover::Earth, line);
    m_Terrain.KeepClear(
        Shape::Band({ScreenToGround(station - kTrackPiece / 2.0f), ScreenToGround(station + kTrackPiece / 2.0f)}, 62));
    // A forecourt leads down to the block in front.
    m_Terrain.Pave(
        Shape::Band({ScreenToGround(station), ScreenToGround(station) + vec2(-0.2f, 1) * kBlock}, kStreetWidth));
}

void CityPlan::AddDecoration(const std::string& look, vec2 at, float spacing)
{
    m_Decorations.push_back({at, spacing});
    m_Survey["decorations"].push_back({{"look", look}, {"at", ToScreen(at)}});
}

void CityPlan::Scatter(const Record& record, int salt)
{
    record.Allow({"looks", "count", "spacing", "on", "outline", "line", "width", "at", "radius", "rough"});
    Region region(CityArea(), 8, 50);
    region.Add(Shape::Read(record, CityProjection()));
    const std::vector<std::string> looks = record.Texts("looks");
    const float spacing = record.Get<float>("spacing");
    const bool onStreets = record.Value("on") == "streets";

    // Tries up to 6000 places drawn from a hash, so the same source gives the same city. No looks
    // means none wanted, which also keeps the modulo below from dividing by zero.
    int wanted = looks.empty() ? 0 : record.Get("count", 1000);
    for (int attempt = 0; attempt < 6000 && wanted > 0; ++attempt)
    {
        const glm::ivec2 seed(attempt, salt);
        const vec2 at = vec2(Noise::Chance(seed, 1), Noise::Chance(seed, 2)) * ScreenToGround({kSize.x, -40});
        // Spacings of 30 and 50 ask for 40 between the two, half their sum.
        const auto isNear = [&](const Decoration& other) {
            return 2 * distance(at, other.at) < spacing + other.spacing;
        };
        const bool fits =
            onStreets ? m_Terrain.Paving()(at) < -7 && m_Terrain.Water()(at) > 8 : m_Terrain.Room(at) > spacing * 0.36f;
        if (region(at) > 0 || !fits || m_Terrain.Ranges()(at) < -30 || m_Terrain.IsFarmed(Parcel::At(at).cell) ||
            m_Terrain.IsFarmed(Parcel::At(at - vec2(0, spacing / 3)).cell) ||
            std::ranges::any_of(m_Decorations, isNear))
            continue;
        AddDecoration(looks[Noise::Hash(seed, 3) % looks.size()], at, spacing);
        --wanted;
    }
}

Image CityPlan::PaintGround() const
{
    Image image = ::PaintGround(m_Terrain, {{}, kSize});
    const Image verge = ::PaintGround(m_Verge, {{-kVergeWidth, 0}, {2 * kVergeWidth, kSize.y}});
    // Columns -1 and 0 of the strip land on 2047 and 0, so its middle meets at the image's two
    // edges. It covers them almost fully and fades out over 48 pixels inwards, which gives every
    // city the same edges.
    for (int x = -kVergeWidth; x < kVergeWidth; ++x)
        image.Draw(verge.Cropped({{x + kVergeWidth, 0}, {1, kSize.y}}), {(x + kSize.x) % kSize.x, 0},
                   glm::smoothstep(0.0f, 1.0f, 1 - std::abs(x + 0.5f) / kVergeWidth));
    return image;
}
