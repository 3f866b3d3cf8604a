#pragma once

#include "game/gui/controls/UIDataWidget.h"

class InventorySlot;
class Texture;
class UIBaseImage;
class UILabel;
class UITexture;

/// The picture, name and live amount of one inventory slot. A layout may leave any of them out.
class UIInventorySlotWidget : public UIDataWidget<InventorySlot>
{
public:
    static void Describe(Fields<UIInventorySlotWidget>& fields);

    [[nodiscard]] Ref<UIBaseImage> ItemImage() const { return m_ItemImage; }
    [[nodiscard]] Ref<UILabel> AmountLabel() const { return m_AmountLabel; }
    [[nodiscard]] Ref<UILabel> NameLabel() const { return m_NameLabel; }

private:
    void OnDataChanging() override;
    void OnDataChanged() override;
    void Redraw();

    Ref<UIBaseImage> m_ItemImage;
    Ref<UILabel> m_AmountLabel, m_NameLabel;
};

/// One line of a UIInventoryList.
class UIInventoryListItem final : public Component
{
public:
    static void Describe(Fields<UIInventoryListItem>& fields);

    void DisplayItem(int itemId);
    /// Takes over one use of the picture at the ImageManager.
    void SetItemTexture(const Ptr<Texture>& texture);

private:
    void WhenDestroyed() override { SetItemTexture(nullptr); }

    Ref<UILabel> m_ItemId, m_ItemName, m_ItemDescription, m_ItemCount;
    Ref<UITexture> m_TextureItem;
};

/// Beside a UIGrid: a plain listing of items, for developers.
class UIInventoryList final : public Component
{
public:
    static void Describe(Fields<UIInventoryList>& fields);

    void ClearList() { GetSceneObject().DestroyChildren(); }
    void AddItem(int itemId);

private:
    Ref<UIInventoryListItem> m_inventoryListItemPrefab;
};
