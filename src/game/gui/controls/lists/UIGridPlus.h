#pragma once

#include "toolkit/widgets/layout/UIGrid.h"

enum class GridPivot
{
    TopLeft,
    TopCenter,
    TopRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    BottomLeft,
    BottomCenter,
    BottomRight,
};

/// A grid that lays out when it first runs, and puts off an earlier Reposition() until then.
class StartingGrid : public CellGrid
{
public:
    void Reposition() override;

private:
    void WhenFirstRun() override;

    bool m_Started = false;
};

/// Rows of cells; its pivot is the point of the whole block that lies at its origin. A short last row keeps the
/// columns of the full ones.
class UIGridPlus : public StartingGrid
{
public:
    using Pivot = GridPivot;

    static void Describe(Fields<UIGridPlus>& fields);

    Pivot pivot = Pivot::TopLeft;
    bool sorted = false;

private:
    [[nodiscard]] Children ChildrenToPlace() const override;
    [[nodiscard]] Vec2 CellPosition(Cell cell, int childCount) const override;
};

/// Lines of cells, by name, each aligned to the origin by its own length. Its pivot is the corner of a cell that the
/// grid counts from. It lays out only when asked, but then also while it is inactive.
class UIAllignedGridPlus final : public CellGrid
{
public:
    using Pivot = GridPivot;

    enum class Allign
    {
        Left,
        Center,
        Right,
    };

    static void Describe(Fields<UIAllignedGridPlus>& fields);

    Pivot pivot = Pivot::TopLeft;
    Allign allign = Allign::Left;
    Arrangement arrangement = Arrangement::Horizontal;

private:
    [[nodiscard]] Children ChildrenToPlace() const override;
    [[nodiscard]] Vec2 CellPosition(Cell cell, int childCount) const override;
};

/// Centres a row of cells whose items hang from their left edge; items with a centred origin sit half a cell to the
/// left. A column is only moved down by half a cell.
class UICenteredGrid final : public StartingGrid
{
public:
    static void Describe(Fields<UICenteredGrid>& fields);

    Arrangement arrangement = Arrangement::Horizontal;

private:
    [[nodiscard]] Vec2 CellPosition(Cell cell, int childCount) const override;
};
