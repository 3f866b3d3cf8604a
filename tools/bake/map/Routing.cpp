/*
 * Finds ways over the hexagons for rails and ships and turns them into sprite frames and lines to
 * travel along. FindWay searches from the cheapest candidate up and leaves it to the caller what a
 * step costs and where none is possible. The other functions take its result, tile by tile in the
 * order of travel.
 */
#include "bake/map/Routing.h"

#include <queue>

namespace
{
constexpr float kTurnCost = 0.45f;

/// Being on a tile, having left the last one through `heading`, on the way to a stop.
struct State
{
    size_t nextStop;
    Tile tile;
    int heading;

    auto operator<=>(const State&) const = default;
};
} // namespace

std::vector<Tile> FindWay(const std::vector<Tile>& stops, const StepCost& cost)
{
    using Candidate = std::tuple<float, State, std::optional<State>>;
    // Cheapest first, which is right only while no step costs less than 0. Equal costs are ordered
    // by state, which keeps the result repeatable.
    std::priority_queue<Candidate, std::vector<Candidate>, std::greater<>> open;
    std::map<State, std::optional<State>> cameFrom;
    // All headings are open at the start, so the first step costs no turn.
    for (int heading = 0; heading < Tile::kEdges; ++heading)
        open.push({0, {1, stops[0], heading}, {}});

    while (!open.empty())
    {
        const auto [spent, state, previous] = open.top();
        open.pop();
        // The first arrival at a state is the cheapest; later ones are dropped, and the chain back
        // stays as it was.
        if (!cameFrom.emplace(state, previous).second)
            continue;
        if (state.nextStop == stops.size())
        {
            std::vector<Tile> way;
            for (std::optional<State> at = state; at; at = cameFrom.at(*at))
                way.push_back(at->tile);
            return {way.rbegin(), way.rend()};
        }
        for (const int turn : {0, -1, 1})
        {
            const int heading = (state.heading + turn + Tile::kEdges) % Tile::kEdges;
            const Tile next = state.tile.Neighbour(heading);
            if (const auto step = next.IsOnMap() ? cost(state.tile, heading) : std::nullopt)
                open.push({spent + *step + (turn ? kTurnCost : 0),
                           {state.nextStop + (next == stops[state.nextStop]), next, heading},
                           state});
        }
    }
    return {};
}

int TrackFrame(const std::vector<Tile>& way, size_t index)
{
    constexpr int kFirstCurve = 3, kFirstStub = 15;
    const Tile tile = way[index];
    // An end has one neighbour, so a way needs at least two tiles.
    if (index == 0 || index + 1 == way.size())
        return kFirstStub + tile.EdgeTo(way[index == 0 ? 1 : index - 1]);
    const int in = tile.EdgeTo(way[index - 1]), out = tile.EdgeTo(way[index + 1]);
    if (out == Tile::Opposite(in))
        return std::min(in, out);
    // A curve is named by the edge from which the other lies two further clockwise: 5 and 1 give 3
    // + 5 = 8, in either direction of travel.
    return kFirstCurve + (out == (in + 2) % Tile::kEdges ? in : out);
}

std::vector<glm::vec2> TrackLine(const std::vector<Tile>& way)
{
    // An arc between the middles of two edges passes this far from the tile's centre towards its chord.
    constexpr float kBulge = 0.536f;
    std::vector<glm::vec2> line = {way[0].Centre()};
    for (size_t i = 1; i < way.size(); ++i)
    {
        const glm::vec2 centre = way[i].Centre(), in = (centre + way[i - 1].Centre()) / 2.0f;
        line.push_back(in);
        if (i + 1 < way.size())
            line.push_back(glm::mix(centre, (in + (centre + way[i + 1].Centre()) / 2.0f) / 2.0f, kBulge));
    }
    line.push_back(way.back().Centre());
    return line;
}

std::vector<glm::vec2> SailingLine(const std::vector<Tile>& way)
{
    std::vector<glm::vec2> line;
    line.reserve(way.size());
    for (const Tile tile : way)
        line.push_back(tile.Centre());
    // The ends stay put. The other points drift towards their neighbours, so the line may come
    // nearer to land than the tiles did.
    for (int pass = 0; pass < 4; ++pass)
        for (size_t i = 1; i + 1 < line.size(); ++i)
            line[i] = (line[i - 1] + 2.0f * line[i] + line[i + 1]) / 4.0f;
    return line;
}
