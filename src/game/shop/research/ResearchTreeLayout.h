#pragma once

#include "engine/assets/Asset.h"

#include <vector>

template <class T>
class Fields;

/// A research's place in a tree, in the units of the tree's content.
struct ResearchTreeLayoutNode
{
    static void Describe(Fields<ResearchTreeLayoutNode>& fields);

    /// The research item's.
    int id = 0;
    int x = 0;
    int y = 0;
};

/// A line between researches. Its extent is signed: a sign mirrors the line along its axis.
struct ResearchTreeLayoutEdge
{
    static void Describe(Fields<ResearchTreeLayoutEdge>& fields);

    /// The line's style, 1 to 3.
    int t = 1;
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
};

/// One tree of the research window: its id is the window's section (0 Train, 1 Water, 2 Air).
struct ResearchTreeLayout
{
    static void Describe(Fields<ResearchTreeLayout>& fields);

    [[nodiscard]] bool ContainsResearch(int researchItemId) const;
    /// The first node of that research, or null.
    [[nodiscard]] const ResearchTreeLayoutNode* FindNode(int researchItemId) const;

    int id = 0;
    std::vector<ResearchTreeLayoutNode> nodes;
    std::vector<ResearchTreeLayoutEdge> edges;
};

/// The asset that holds the research trees, authored with the content.
class ResearchTreeLayoutObject final : public Asset
{
public:
    static constexpr const char* kPath = "Prefabs/Data/ResearchTreeLayout";
    static void Describe(Fields<ResearchTreeLayoutObject>& fields);

    /// Empty when the asset is missing. Read again on each call.
    [[nodiscard]] static std::vector<ResearchTreeLayout> LoadLayouts();

    std::vector<ResearchTreeLayout> layouts;
};
