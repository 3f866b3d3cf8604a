#pragma once

#include "game/gui/controls/buttons/UIBaseButton.h"

#include <span>

// Small, self-contained ways for a layout to show engines and wagons.

class BaseItem;
class CellGrid;
class IInventoryItem;
class TransportItem;
class UIBaseImage;
class UIRating;
class UISprite;
class WagonItem;

/// An entry of a UITransportList.
class UITransportListItem final : public UIBaseButton
{
public:
    static void Describe(Fields<UITransportListItem>& fields);

    [[nodiscard]] const BaseItem* Item() const { return m_item; }
    void SetItem(const BaseItem* item);

private:
    Ref<UILabel> m_labelName;
    Ref<UISprite> m_iconSprite;
    const BaseItem* m_item = nullptr;
};

/// Beside a grid: offers engines, then the wagons of the one that was tapped, and copies each choice into another grid.
class UITransportList final : public UIBaseControl
{
public:
    enum class ListType
    {
        Train = 0,
        Wagon = 1
    };

    static void Describe(Fields<UITransportList>& fields);

    Event<Ref<UIBaseControl>> OnListChanged;

    /// Leaves out the locomotives that pull no wagon of the filter.
    void CreateTrainList(std::span<const int> transportIds);
    void CreateWagonList(const TransportItem& item);
    void SelectItem(const SceneObject& entry);

private:
    void Show(ListType type, const std::vector<const BaseItem*>& items);
    [[nodiscard]] std::vector<const WagonItem*> WagonsOf(const TransportItem& item) const;

    ListType m_listType = ListType::Train;
    Ref<UITransportListItem> m_EntryTemplate;
    Ref<CellGrid> m_readyList;
    /// Item ids.
    std::vector<int> m_wagonsFilter;
};

/// Base of two plain cards with a picture, a name, stars and two buttons. Hiding one drops the subscribers of OnSelect.
class TransportItemCard : public Component
{
public:
    static void Describe(Fields<TransportItemCard>& fields);

    Event<Ref<TransportItemCard>> OnSelect;

    [[nodiscard]] const BaseItem* Item() const { return m_Item; }

protected:
    void ShowItem(const BaseItem& item);

    Ref<UIBaseButton> m_SelectButton;

private:
    void WhenCreated() override;
    void WhenHidden() override { OnSelect.Clear(); }

    Ref<UIBaseImage> m_ItemImage;
    Ref<UIBaseButton> m_InfoButton;
    Ref<UILabel> m_NameLabel;
    Ref<UIRating> m_RatingObject;
    const BaseItem* m_Item = nullptr;
};

/// Something in stock that can be chosen.
class UITransportItem final : public TransportItemCard
{
public:
    static void Describe(Fields<UITransportItem>& fields);

    [[nodiscard]] const Ptr<IInventoryItem>& InventoryItem() const { return m_InventoryItem; }
    void SetInventoryItem(Ptr<IInventoryItem> item);

private:
    Ref<UILabel> m_AmountLabel;
    Ptr<IInventoryItem> m_InventoryItem;
};

/// An engine or wagon that has been chosen.
class UITransportInUseItem final : public TransportItemCard
{
public:
    static void Describe(Fields<UITransportInUseItem>& fields);

    using TransportItemCard::ShowItem;
};

/// The player's locomotives and ships against their service slots.
class UITransportAmount final : public Component
{
public:
    static void Describe(Fields<UITransportAmount>& fields);

private:
    void WhenFirstRun() override;
    void Refresh();

    Ref<UILabel> m_TrainAmountLabel, m_WaterAmountLabel;
};

/// A picture and a name that their window fills itself.
class UITrainsInfoVagonItem final : public Component
{
public:
    static void Describe(Fields<UITrainsInfoVagonItem>& fields);

    Ref<UIBaseImage> ResourceIcon;
    Ref<UILabel> ResourceNameLabel;
};
