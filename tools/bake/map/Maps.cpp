/*
 * Turns each `map` and `city` document into a plan that is built late and at most once, feeds the
 * plans' surveys back into the sources, and offers the ground pictures as products. A plan's key
 * covers the map and picture code as well as the document, so a cached survey serves until one of
 * them changes. A cache miss or a picture to paint calls Get, which builds the plan.
 */
#include "bake/map/Maps.h"

#include "bake/CodeDigests.h"
#include "bake/map/ground/Painter.h"
#include "bake/package/Cache.h"
#include "bake/package/Files.h"
#include "bake/package/Jobs.h"
#include "bake/package/Package.h"

namespace
{
std::vector<PackageFile> GroundTiles(const WorldMap& map)
{
    constexpr std::pair<const char*, int> kQualities[] = {{"HD", 512}, {"SD", 256}, {"LD", 64}};
    constexpr glm::ivec2 kTiles = WorldMap::kGroundTiles;
    // Sized up front, so that each job fills its own three slots without a lock: index 2 writes
    // files 6 to 8.
    std::vector<PackageFile> files(static_cast<size_t>(kTiles.x) * kTiles.y * std::size(kQualities));
    Jobs::ForEach(static_cast<size_t>(kTiles.x) * kTiles.y, [&](size_t index) {
        // The game counts rows from the bottom.
        const glm::ivec2 tile(index % kTiles.x, index / kTiles.x);
        const glm::ivec2 corner =
            WorldMap::kGroundCorner + glm::ivec2(tile.x, kTiles.y - 1 - tile.y) * WorldMap::kGroundTileStep;
        const Image image = PaintGround(map.GetTerrain(), {corner, glm::ivec2(WorldMap::kGroundTileSize)});
        PackageFile* file = &files[index * std::size(kQualities)];
        for (const auto& [quality, size] : kQualities)
            *file++ = {fmt::format("Textures/Background/Location_{}/{}/{:02}_{:02}.jpg",
                                   map.Survey()["location"].get<int>(), quality, tile.x, tile.y),
                       image.Resized(glm::ivec2(size)).EncodeJpeg()};
    });
    return files;
}

std::vector<PackageFile> CityGround(const CityPlan& city)
{
    const Image image = city.PaintGround();
    const std::string path = fmt::format("Textures/Cities/{:06}", city.Survey()["item"].get<int>());
    return {{path + "_2048.jpg", image.EncodeJpeg()}, {path + "_1024.jpg", image.Halved().EncodeJpeg()}};
}

template <typename Plan>
void Derive(Sources& sources, const std::string& kind, const std::string& recipeKind, std::deque<Planned<Plan>>& plans)
{
    for (const Fragment& document : sources.OfKind(kind))
        plans.emplace_back(document);
    // Surveys are worked out in parallel, but the documents are added in the order of the plans,
    // so the outcome does not hang on which job ends first.
    std::vector<Json> surveys(plans.size());
    Jobs::ForEach(plans.size(), [&](size_t i) { surveys[i] = plans[i].Survey(); });
    for (const Json& survey : surveys)
        for (const Fragment& recipe : sources.OfKind(recipeKind))
            for (const Fragment& document :
                 Items({recipe.node->Find(recipeKind), With(recipe.scope, {{kind, survey}})}))
                sources.Add(document);
}
} // namespace

template <typename Plan>
Planned<Plan>::Planned(const Fragment& document)
    : m_Record(document),
      m_Key(Digest(fmt::format("{} {} {}", kMapCodeDigest, kPicturesCodeDigest, m_Record.ToJson().dump())))
{}

template <typename Plan>
const Plan& Planned<Plan>::Get() const
{
    // The lock covers the building too: the first caller builds the plan and others wait for it.
    const std::scoped_lock lock(m_Mutex);
    return m_Plan ? *m_Plan : m_Plan.emplace(m_Record);
}

template <typename Plan>
Json Planned<Plan>::Survey() const
{
    return Json::parse(ReadFile(Cache::Get(m_Key, [&] { return Get().Survey().dump(); })));
}

template class Planned<WorldMap>;
template class Planned<CityPlan>;

Maps::Maps(Sources& sources)
{
    // Maps go first, so a `city` document made by an `eachMap` recipe is in the sources when the
    // cities are gathered.
    Derive(sources, "map", "eachMap", m_Worlds);
    Derive(sources, "city", "eachCity", m_Cities);
}

void Maps::AddTo(Package& package) const
{
    // The functions refer to elements of the deques, so this object must outlive them.
    for (const auto& map : m_Worlds)
        package.Add(Product{"ground " + map.Key(), map.GetRecord().Where(), [&map] { return GroundTiles(map.Get()); }});
    for (const auto& city : m_Cities)
        package.Add(
            Product{"ground " + city.Key(), city.GetRecord().Where(), [&city] { return CityGround(city.Get()); }});
}
