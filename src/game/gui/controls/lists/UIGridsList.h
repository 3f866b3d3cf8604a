#pragma once

#include "engine/scene/Component.h"

#include <map>
#include <optional>

class UIGrid;
class UIPanel;

/// The data of a UIGridsList.
class IGridListData
{
public:
    virtual ~IGridListData() = default;

    [[nodiscard]] virtual int ItemsCount() const = 0;
};

/// Beside a draggable panel: a long list that is built in blocks of items, of which only those near the view exist.
/// This is the part of UIGridsList that does not depend on the kind of data.
class GridBlocks : public Component
{
public:
    static void Describe(Fields<GridBlocks>& fields);

    /// Destroys every block and scrolls back to the start.
    virtual void Clear();
    /// Nothing happens for a block that exists or would be empty. Blocks far from the new one are destroyed.
    void CreateGrid(int index);
    void DestroyGrid(int index);

protected:
    void WhenCreated() override;
    void EachLateFrame() override;

    [[nodiscard]] virtual int ItemsCount() const = 0;
    virtual void InitItem(SceneObject& item, int index) {}

    void CreateGridAround(int itemIndex) { CreateGrid(itemIndex / m_iGridItemsCount); }
    /// From one block to the next.
    [[nodiscard]] Vec2 GridOffset() const { return Direction() * m_GridLength; }

private:
    [[nodiscard]] Vec2 Direction() const { return m_IsHorizontal ? Vec2(1, 0) : Vec2(0, -1); }
    /// Null when it would be empty.
    Ref<UIGrid> BuildGrid(int index);

    Ref<SceneObject> m_ItemTemplate;
    Ref<UIGrid> m_GridTemplate;
    int m_iGridItemsCount = 12;
    /// A block is made once the view comes this near to it.
    int m_iGridCreateTreshold = 100;
    int m_iGridDestroyRange = 2;

    std::map<int, Ref<UIGrid>> m_Grids;
    /// The block that was made first, and stands at the template's place.
    std::optional<int> m_FirstGridIndex;
    Ref<UIPanel> m_Panel;
    bool m_IsHorizontal = true;
    float m_GridLength = 0;
    Vec3 m_StartingLocalPosition{0};
    Vec4 m_StartingClipRange{0};
};

/// A list in blocks over data of one kind. A subclass fills each item in InitItem().
template <std::derived_from<IGridListData> T>
class UIGridsList : public GridBlocks
{
public:
    void Show(T itemsData, int indexToFocusOn = 0)
    {
        m_ItemsData = std::move(itemsData);
        CreateGridAround(indexToFocusOn);
    }

protected:
    [[nodiscard]] int ItemsCount() const final { return m_ItemsData.ItemsCount(); }

    T m_ItemsData;
};
