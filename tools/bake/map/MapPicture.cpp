/*
 * Composes a picture of a map or a city from its survey: the painted ground first, then the
 * sprites on top. Both functions gather sprites in a Collage, which requests each picture as it is
 * added and renders them all together before it draws. Positions from the survey are first turned
 * into image pixels, with y down.
 */
#include "bake/map/MapPicture.h"

#include "bake/map/CityPlan.h"
#include "bake/map/WorldMap.h"
#include "bake/map/ground/Painter.h"
#include "bake/package/Jobs.h"
#include "bake/pictures/Pictures.h"

namespace
{
/// Sprites waiting to be drawn, by layer and then from the top down.
class Collage
{
public:
    explicit Collage(Pictures& pictures) : m_Pictures(pictures) {}

    // A missing picture is only reported, so the rest can still be seen.
    void Add(int layer, const std::string& id, glm::vec2 at)
    {
        const Picture* picture = m_Pictures.Find(id);
        if (!picture)
            return fmt::print(stderr, "there is no picture '{}'\n", id);
        m_Pictures.Request(*picture);
        m_Items.push_back({layer, at, picture});
    }

    void DrawOn(Image& image)
    {
        m_Pictures.RenderRequested();
        // Within a layer, what stands lower on the image is drawn later and covers what is behind
        // it; equal heights keep the order in which they were added.
        std::ranges::stable_sort(m_Items, {}, [](const Item& item) { return std::pair(item.layer, item.at.y); });
        for (const Item& item : m_Items)
            image.Draw(item.picture->Get().image, glm::round(item.at - item.picture->Get().anchor));
    }

private:
    struct Item
    {
        int layer;
        glm::vec2 at;
        const Picture* picture;
    };

    Pictures& m_Pictures;
    std::vector<Item> m_Items;
};

enum Layer
{
    // The order here is the drawing order: rails run over a bridge's bottom half and under its
    // top.
    Bridges,
    Rails,
    Standing,
    Tops
};

glm::vec2 FootOf(const Json& object)
{
    const glm::vec2 centre = Tile::FromId(object["tile"]).Centre();
    return {centre.x, centre.y / 2 + 37};
}

// Fills `cleared` with the tiles that the routes use or clear, which ComposeMap needs before it
// picks the look of each wood. The dots of water routes go straight onto the image, so they lie
// under all sprites.
void AddRoutes(const Json& survey, Collage& collage, Image& image, std::set<int>& cleared)
{
    for (const Json& route : survey["routes"])
    {
        for (const Json& segment : route["segments"])
        {
            collage.Add(Rails, fmt::format("Sprites/Track/summer_normal_{:02}", segment["frame"].get<int>()),
                        FootOf(segment));
            cleared.insert(segment["tile"].get<int>());
            for (const int tile : segment["clears"])
                cleared.insert(tile);
        }
        if (route["type"] == "Water")
            for (const glm::vec3 point : route["points"].get<std::vector<glm::vec3>>())
                image.Draw(Image({8, 5}, {255, 255, 255, 170}), {point.x - 4, -point.y - 2});
    }
}
} // namespace

Image ComposeMap(const WorldMap& map, Pictures& pictures)
{
    // Two rows of 56 pixels. The number of rows has to be even, or the division below leaves the
    // last one unpainted. Strips don't overlap, so the jobs paste into separate lines.
    constexpr int kStrip = 112;
    Image image({(Tile::kColumns + 0.5f) * Tile::kWidth, Tile::kRows * 56});
    Jobs::ForEach(image.Size().y / kStrip, [&](size_t i) {
        image.Paste(PaintGround(map.GetTerrain(), {{0, i * kStrip}, {image.Size().x, kStrip}}), {0, i * kStrip});
    });

    const Json& survey = map.Survey();
    Collage collage(pictures);
    const auto addBoth = [&](int layer, const std::string& id, const Json& object) {
        collage.Add(layer, id + "_bottom", FootOf(object));
        collage.Add(Tops, id + "_top", FootOf(object));
    };
    std::set<int> cleared;
    AddRoutes(survey, collage, image, cleared);
    for (const Json& bridge : survey["bridges"])
        addBoth(Bridges, fmt::format("Sprites/Bridges/{}_{}", ToText(bridge["look"]), ToText(bridge["edge"])), bridge);
    for (const Json& city : survey["cities"])
        addBoth(Standing, fmt::format("Sprites/Cities/{:06}", city["item"].get<int>()), city);
    // Woods on cleared tiles show their second look; an empty name draws nothing.
    for (const Json& wood : survey["forest"])
        if (const std::string look = wood[cleared.contains(wood["tile"]) ? "second" : "look"]; !look.empty())
            addBoth(Standing, "Sprites/Forest/" + look, wood);
    for (const Json& group : survey["groups"])
        for (const Json& site : group["sites"])
            collage.Add(Standing, fmt::format("Sprites/Mines/{}_2", ToText(group["preset"])), FootOf(site));
    for (const char* kind : {"buildings", "quarters"})
        for (const Json& building : survey[kind])
            collage.Add(Standing, fmt::format("Sprites/MapBuildings/{:06}_built", building["item"].get<int>()),
                        FootOf(building));
    collage.DrawOn(image);
    return image;
}

Image ComposeCity(const CityPlan& city, Pictures& pictures)
{
    const auto footOf = [](const Json& object) {
        return glm::vec2(object["at"][0].get<float>(), CityPlan::kSize.y - object["at"][1].get<float>());
    };
    // A quarter on no plot gets the negative of its id as a key, so it stands alone and can't fall
    // in with a plot.
    std::map<int, std::vector<Json>> byPlot;
    for (const Json& quarter : city.Survey()["quarters"])
        byPlot[quarter["plot"] != 0 ? quarter["plot"].get<int>() : -quarter["id"].get<int>()].push_back(quarter);

    Collage collage(pictures);
    for (const auto& [plot, offers] : byPlot)
    {
        // Shows one offer for each plot: plot 7 with 3 offers takes the one at index 1. Plots
        // whose number divides by 4 are shown as bare building ground instead.
        const Json& quarter = offers[std::abs(plot) % offers.size()];
        const std::string id = fmt::format("Textures/Quarters/2x/{:06}_512", quarter["item"].get<int>());
        collage.Add(Standing, plot > 0 && plot % 4 == 0 ? "Textures/Quarters/2x/building_zone_groundlv1" : id,
                    footOf(quarter));
    }
    for (const Json& decoration : city.Survey()["decorations"])
        collage.Add(Standing, "Sprites/CityDecorations/" + ToText(decoration["look"]), footOf(decoration));
    Image image = city.PaintGround();
    collage.DrawOn(image);
    return image;
}
