/*
 * Places the children of a grid by turning each cell's line and place in the line into an offset,
 * shifted by pivot, alignment or centring as the class requires. The overrides choose the children
 * and give the positions, while the layout itself is left to CellGrid.
 */
#include "game/gui/controls/lists/UIGridPlus.h"

#include "engine/scene/Fields.h"
#include "toolkit/widgets/layout/NameOrder.h"

namespace
{
/// How far right and down the pivot lies: 0, a half or 1.
Vec2 Shares(GridPivot pivot)
{
    // Relies on the row by row order of GridPivot: BottomCenter is 7, so 7 % 3 = 1 and 7 / 3 = 2
    // give (0.5, 1).
    return Vec2(ToInt(pivot) % 3, ToInt(pivot) / 3) / 2.f;
}
} // namespace

void StartingGrid::WhenFirstRun()
{
    // Set first, or the call below would only be put off again.
    m_Started = true;
    Reposition();
}

void StartingGrid::Reposition()
{
    if (m_Started)
        CellGrid::Reposition();
    else
        repositionNow = true;
}

void UIGridPlus::Describe(Fields<UIGridPlus>& fields)
{
    fields.Optional("pivot", &UIGridPlus::pivot);
    fields.Optional("sorted", &UIGridPlus::sorted);
}
REGISTER_CLASS(UIGridPlus);

CellGrid::Children UIGridPlus::ChildrenToPlace() const
{
    Children children = CellGrid::ChildrenToPlace();
    if (sorted)
        SortByName(children);
    return children;
}

Vec2 UIGridPlus::CellPosition(Cell cell, int childCount) const
{
    const int columns = FullLineLength(childCount);
    // Counted in steps between cells: 7 children in rows of 3 give (2, 2), of which a centred
    // pivot takes (1, 1), so the middle cell lands on the origin.
    const Vec2 origin = Vec2(columns - 1, (childCount - 1) / columns) * Shares(pivot);
    return Offset({cell.line - origin.y, cell.inLine - origin.x}, Arrangement::Horizontal);
}

void UIAllignedGridPlus::Describe(Fields<UIAllignedGridPlus>& fields)
{
    fields.Optional("pivot", &UIAllignedGridPlus::pivot);
    fields.Optional("allign", &UIAllignedGridPlus::allign);
    fields.Optional("arrangement", &UIAllignedGridPlus::arrangement);
}
REGISTER_CLASS(UIAllignedGridPlus);

CellGrid::Children UIAllignedGridPlus::ChildrenToPlace() const
{
    Children children = ChildrenWhere(&SceneObject::IsActive);
    SortByName(children);
    return children;
}

Vec2 UIAllignedGridPlus::CellPosition(Cell cell, int childCount) const
{
    const auto fullLength = static_cast<float>(FullLineLength(childCount));
    const float length = std::min(fullLength, static_cast<float>(childCount) - cell.line * fullLength);
    const float alignment = (length - 1) * static_cast<float>(allign) / 2;
    const Vec2 toMiddle = 0.5f - Shares(pivot);
    return Offset(cell, arrangement) + Vec2(toMiddle.x - alignment, -toMiddle.y) * Vec2(cellWidth, cellHeight);
}

void UICenteredGrid::Describe(Fields<UICenteredGrid>& fields)
{
    fields.Optional("arrangement", &UICenteredGrid::arrangement);
}
REGISTER_CLASS(UICenteredGrid);

Vec2 UICenteredGrid::CellPosition(Cell cell, int childCount) const
{
    const bool isRow = arrangement == Arrangement::Horizontal;
    // A row of 4 starts 2 cells to the left; a short last row starts level with the full ones.
    cell.inLine += isRow ? -static_cast<float>(FullLineLength(childCount)) / 2 : 0.5f;
    return Offset(cell, arrangement);
}
