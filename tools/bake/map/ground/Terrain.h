#pragma once

#include "bake/map/ground/Field.h"

/// What grows or lies on the ground. The sources name these in lower case.
enum class Cover
{
    Downs,
    Heath,
    Marsh,
    Woodland,
    Fields,
    Pasture,
    Flowers,
    Sand,
    Cliffs,
    Rapids,
    Scree,
    Earth,
    Snow,
    Count
};

/// Something small and round that is painted onto the ground: a bush, a stone, a sheep.
struct Dab
{
    glm::vec2 at;
    float radius;
    glm::vec3 colour;
};

/// One field of the farmland, and a point within it.
struct Parcel
{
    static constexpr glm::vec2 kSize{150, 112};

    glm::ivec2 cell;
    glm::vec2 inside;

    static Parcel At(glm::vec2 ground);
    glm::vec2 ToGround(glm::vec2 point) const;
};

/// The lie of the land of a map or a city, as its `ground` describes it. Its owner first marks what stands on it, then
/// calls `Finish`, which fits mountains, fields and bushes into the room that is left.
class Terrain
{
public:
    Terrain(const Record& record, const Projection& projection, Area area);

    void KeepClear(const Shape& shape) { m_Taken.Add(shape); }
    void Spread(Cover cover, const Shape& shape) { m_Covers[size_t(cover)].Add(shape); }
    void Pave(const Shape& shape) { m_Paving.Add(shape); }
    void Finish();

    const Projection& GetProjection() const { return m_Projection; }
    const Region& Water() const { return m_Water; }
    const Region& Roads() const { return m_Roads; }
    const Region& Paving() const { return m_Paving; }
    const Region& Ranges() const { return m_Ranges; }
    const Region& Covered(Cover cover) const { return m_Covers[size_t(cover)]; }

    /// The distance to the nearest water, road, pavement or thing that is kept clear.
    float Room(glm::vec2 point) const;

    /// How far a mountain lifts a point up the picture, in ground units across.
    const Field& Height() const { return m_Height; }
    static constexpr float kGreatestHeight = 340;

    /// The height with its crests and gullies smoothed away.
    const Field& Massif() const { return m_Massif; }

    /// Hills too gentle to lift anything: they only catch the light.
    const Field& Swell() const { return m_Swell; }

    /// The point of the ground that is seen where `flat` would be seen if there were no mountains.
    glm::vec2 SeenAt(glm::vec2 flat) const;

    bool IsFarmed(glm::ivec2 parcel) const { return m_Farmed.contains({parcel.x, parcel.y}); }

    /// From the back to the front.
    const std::vector<Dab>& Dabs() const { return m_Dabs; }

private:
    void RaiseMountains();
    void RaiseHills();
    void LayOutFields();
    void PlantHedge(glm::vec2 from, glm::vec2 to);
    void ScatterDabs();
    void ScatterAt(glm::vec2 point, glm::ivec2 cell);

    Projection m_Projection;
    Area m_Area;
    Region m_Water;
    Region m_Roads;
    Region m_Paving;
    Region m_Ranges;
    Region m_Taken;
    std::vector<Region> m_Covers;
    Field m_Height;
    Field m_Massif;
    Field m_Swell;
    std::set<std::pair<int, int>> m_Farmed;
    std::vector<Dab> m_Dabs;
};
