/*
 * Tells the content loader which fields a research tree has and finds researches in a loaded tree.
 * The asset holds layouts, a layout holds nodes and edges, and each of these types describes its
 * own fields. LoadLayouts is the entry point; the lookups then work on the layouts it returns.
 */
#include "game/shop/research/ResearchTreeLayout.h"

#include "base/Ranges.h"
#include "engine/scene/Fields.h"
#include "game/content/DynamicContentProvider.h"

REGISTER_CLASS(ResearchTreeLayoutObject);

void ResearchTreeLayoutNode::Describe(Fields<ResearchTreeLayoutNode>& fields)
{
    fields.Required("id", &ResearchTreeLayoutNode::id);
    fields.Optional("x", &ResearchTreeLayoutNode::x);
    fields.Optional("y", &ResearchTreeLayoutNode::y);
}

void ResearchTreeLayoutEdge::Describe(Fields<ResearchTreeLayoutEdge>& fields)
{
    fields.Optional("t", &ResearchTreeLayoutEdge::t);
    fields.Optional("x", &ResearchTreeLayoutEdge::x);
    fields.Optional("y", &ResearchTreeLayoutEdge::y);
    fields.Optional("w", &ResearchTreeLayoutEdge::w);
    fields.Optional("h", &ResearchTreeLayoutEdge::h);
}

void ResearchTreeLayout::Describe(Fields<ResearchTreeLayout>& fields)
{
    fields.Required("id", &ResearchTreeLayout::id);
    fields.Optional("nodes", &ResearchTreeLayout::nodes);
    fields.Optional("edges", &ResearchTreeLayout::edges);
}

bool ResearchTreeLayout::ContainsResearch(int researchItemId) const
{
    return FindNode(researchItemId) != nullptr;
}

const ResearchTreeLayoutNode* ResearchTreeLayout::FindNode(int researchItemId) const
{
    // The pointer leads into nodes, so it is valid only while the layout lives and that vector is
    // not changed.
    return FindBy(nodes, &ResearchTreeLayoutNode::id, researchItemId);
}

void ResearchTreeLayoutObject::Describe(Fields<ResearchTreeLayoutObject>& fields)
{
    fields.Optional("layouts", &ResearchTreeLayoutObject::layouts);
}

std::vector<ResearchTreeLayout> ResearchTreeLayoutObject::LoadLayouts()
{
    const Ptr<ResearchTreeLayoutObject> asset = DynamicContentProvider::Load<ResearchTreeLayoutObject>(kPath);
    // Copies the list, so the result does not depend on the asset's lifetime and a caller's
    // changes do not reach it.
    return asset ? asset->layouts : std::vector<ResearchTreeLayout>{};
}
