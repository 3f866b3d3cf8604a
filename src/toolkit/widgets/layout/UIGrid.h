#pragma once

#include "engine/scene/Component.h"

/// What all grids share: equal cells for the children of their object, laid out now or in the next frame.
class CellGrid : public Component
{
public:
    enum class Arrangement
    {
        /// Lines are rows.
        Horizontal,
        Vertical,
    };

    static void Describe(Fields<CellGrid>& fields);

    /// Lays the children out now. Each keeps its z.
    virtual void Reposition();

    /// 0 or less is one line without end.
    int maxPerLine = 0;
    float cellWidth = 200;
    float cellHeight = 200;
    /// Leaves children that are switched off out.
    bool hideInactive = true;
    /// Set it to have the children laid out in the next frame.
    bool repositionNow = false;

protected:
    using Children = std::vector<Ref<SceneObject>>;

    struct Cell
    {
        /// Counted from 0, as floats for the arithmetic that follows.
        float line;
        float inLine;
    };

    /// The children that get a cell, in order.
    [[nodiscard]] virtual Children ChildrenToPlace() const;
    [[nodiscard]] virtual Vec2 CellPosition(Cell cell, int childCount) const = 0;

    [[nodiscard]] Children ChildrenWhere(bool (SceneObject::*isShown)() const) const;
    /// From the first cell to this one.
    [[nodiscard]] Vec2 Offset(Cell cell, Arrangement arrangement) const;
    /// The number of cells in the first line.
    [[nodiscard]] int FullLineLength(int childCount) const
    {
        return maxPerLine > 0 ? std::min(childCount, maxPerLine) : childCount;
    }

private:
    void EachFrame() override;
};

/// Lays its children out rightwards and downwards from its origin, for the first time when it first runs.
class UIGrid : public CellGrid
{
public:
    static void Describe(Fields<UIGrid>& fields);

    Arrangement arrangement = Arrangement::Horizontal;
    bool sorted = false;

protected:
    void WhenFirstRun() override { Reposition(); }
    [[nodiscard]] Children ChildrenToPlace() const override;
    [[nodiscard]] Vec2 CellPosition(Cell cell, int) const override { return Offset(cell, arrangement); }
};
