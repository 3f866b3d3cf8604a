/*
 * Lays an object's children out in lines of cells. Reposition asks virtual-style hooks for the
 * children, the line length and each cell's position, and Offset turns line and column into local
 * units. It runs on request, through repositionNow or a direct call, and ends by telling an
 * enclosing draggable panel.
 */
#include "toolkit/widgets/layout/UIGrid.h"

#include "engine/scene/Fields.h"
#include "toolkit/widgets/layout/NameOrder.h"
#include "toolkit/widgets/scrolling/UIDraggablePanel.h"

#include <cstdlib>

void CellGrid::Describe(Fields<CellGrid>& fields)
{
    fields.Optional("maxPerLine", &CellGrid::maxPerLine);
    fields.Optional("cellWidth", &CellGrid::cellWidth);
    fields.Optional("cellHeight", &CellGrid::cellHeight);
    fields.Optional("hideInactive", &CellGrid::hideInactive);
    fields.Optional("repositionNow", &CellGrid::repositionNow);
}
REGISTER_CLASS(CellGrid);

void CellGrid::EachFrame()
{
    // The flag is cleared before the work, so a request made during it holds for the next frame.
    if (std::exchange(repositionNow, false))
        Reposition();
}

void CellGrid::Reposition()
{
    const Children children = ChildrenToPlace();
    const int count = static_cast<int>(children.size());
    const int lineLength = FullLineLength(count);
    for (int index = 0; const Ref<SceneObject>& child : children)
    {
        const auto [line, inLine] = std::div(index++, lineLength);
        child->SetLocalXY(CellPosition({static_cast<float>(line), static_cast<float>(inLine)}, count));
    }
    if (const Ref<UIDraggablePanel> panel = GetComponentInParents<UIDraggablePanel>())
        panel->ContentChanged();
}

CellGrid::Children CellGrid::ChildrenToPlace() const
{
    return ChildrenWhere(&SceneObject::IsActiveInHierarchy);
}

// Dying children are left out even when hideInactive is off, so they leave no gap.
CellGrid::Children CellGrid::ChildrenWhere(bool (SceneObject::*isShown)() const) const
{
    Children children = GetSceneObject().Children();
    std::erase_if(children, [&](const Ref<SceneObject>& child) {
        return child->IsDying() || (hideInactive && !(*child.*isShown)());
    });
    return children;
}

Vec2 CellGrid::Offset(Cell cell, Arrangement arrangement) const
{
    const Vec2 steps =
        arrangement == Arrangement::Horizontal ? Vec2(cell.inLine, cell.line) : Vec2(cell.line, cell.inLine);
    return steps * Vec2(cellWidth, -cellHeight);
}

void UIGrid::Describe(Fields<UIGrid>& fields)
{
    fields.Optional("arrangement", &UIGrid::arrangement);
    fields.Optional("sorted", &UIGrid::sorted);
}
REGISTER_CLASS(UIGrid);

// Tests IsActive where the base class tests IsActiveInHierarchy. Unsorted children keep the order
// in which the object lists them.
CellGrid::Children UIGrid::ChildrenToPlace() const
{
    Children children = ChildrenWhere(&SceneObject::IsActive);
    if (sorted)
        SortByName(children);
    return children;
}
