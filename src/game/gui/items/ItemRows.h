#pragma once

#include "engine/scene/Component.h"

struct ItemPrice;
class UIBaseImage;
class UILabel;

/// A small row of an item with its name and the amount held ("x12"). Nothing in the shipped layouts fills it yet.
class UICollectionItem final : public Component
{
public:
    static void Describe(Fields<UICollectionItem>& fields);

    void Init(int itemId);

private:
    Ref<UILabel> m_itemNameLabel, m_itemAmountLabel;
    Ref<UIBaseImage> m_itemImage;
};

/// A small row of an item that something needs, with the amount held against the amount needed ("3/10").
class UIPrerequisiteItem final : public Component
{
public:
    static void Describe(Fields<UIPrerequisiteItem>& fields);

    void Init(const ItemPrice& itemPrice);

private:
    Ref<UIBaseImage> m_itemTexture;
    Ref<UILabel> m_itemAmountLabel;
};
