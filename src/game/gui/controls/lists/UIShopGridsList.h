/*
 * Lets a plain vector of item pointers serve as the data of a block list, counted by its size.
 */
#pragma once

#include "game/gui/controls/lists/UIGridsList.h"

class BaseItem;

// The items are not owned: destroying the data leaves them alone.
struct UIShopListData final : std::vector<const BaseItem*>, IGridListData
{
    using vector::vector;

    [[nodiscard]] int ItemsCount() const override { return static_cast<int>(size()); }
};

/// A list in blocks of the shop's items.
class UIShopGridsList final : public UIGridsList<UIShopListData>
{
public:
    [[nodiscard]] Vec2 GetCellOffset() const { return GridOffset(); }

private:
    void InitItem(SceneObject& item, int index) override;
};
