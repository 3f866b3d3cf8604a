#pragma once

#include "bake/map/ground/Terrain.h"
#include "bake/pictures/Image.h"

/// The screen of a city, worked out from its source: lots between streets, the railway, decorations and the ground.
class CityPlan
{
public:
    static constexpr glm::ivec2 kSize{2048, 1536};

    explicit CityPlan(const Record& record);

    /// Everything that the city's profile is made from; docs/maps.md lists it.
    const Json& Survey() const { return m_Survey; }

    /// Its left and right edges are those of every other city.
    Image PaintGround() const;

private:
    struct Decoration
    {
        glm::vec2 at;
        float spacing;
    };

    void AddBlock(glm::vec2 centre, bool isPaved);
    void AddLots(const Record& record);
    void AddQuarter(int id, int item, int plot, glm::vec2 at);
    void AddStation(const Record& record, int id);
    void AddDecoration(const std::string& look, glm::vec2 at, float spacing);
    void Scatter(const Record& record, int salt);

    Terrain m_Terrain;
    Terrain m_Verge;
    Json m_Survey;
    std::vector<Decoration> m_Decorations;
};
