#pragma once

#include "game/common/Pay.h"
#include "game/gui/controls/UIDataWidget.h"
#include "game/windows/fleet/engine/EngineWindowSubject.h"
#include "game/windows/fleet/engine/UIEngineWindowInstallAnimation.h"

#include <memory>

class InventorySlot;
class RecipeIngredientItem;
class UIBaseButton;
class UIBaseImage;
class UIEngineWindowDurability;
class UILabel;
class UISpriteButton;

/// One ingredient that repairs: what the player holds of it and how many pieces he has put on the repair.
class UIEngineWindowRepairSelectorItem final : public UIDataWidget<RecipeIngredientItem, const RecipeIngredientItem*>
{
public:
    static void Describe(Fields<UIEngineWindowRepairSelectorItem>& fields);

    Event<Ref<UIEngineWindowRepairSelectorItem>> ClickEvent;
    /// With the pieces now held.
    Event<Ref<UIEngineWindowRepairSelectorItem>, int> MaxSelectedCountChangeEvent;

    [[nodiscard]] int SelectedCount() const { return m_SelectedCount; }
    void SetSelectedCount(int count) { m_SelectedCount = count; }
    [[nodiscard]] int MaxSelectedCount() const { return m_MaxSelectedCount; }
    void SetMaxSelectedCount(int count) { m_MaxSelectedCount = count; }
    [[nodiscard]] Ref<InventorySlot> GetInventorySlot() const { return m_InventorySlot; }
    [[nodiscard]] Ref<UIBaseImage> MainImage() const { return m_MainImage; }
    void Refresh();

private:
    void OnInitialize() override;
    void OnDataChanging() override;
    void OnDataChanged() override;
    void OnAmountChanged();

    Ref<UIBaseImage> m_MainImage;
    Ref<UILabel> m_CountLabel, m_SelectedCountLabel;
    Ref<UIBaseButton> m_MainButton;
    Ref<InventorySlot> m_InventorySlot;
    int m_SelectedCount = 0;
    int m_MaxSelectedCount = 0;
};

using RepairIngredients = std::shared_ptr<const std::vector<const RecipeIngredientItem*>>;

/// The grid of ingredients that repair, nine to a row, from which the player picks pieces up to the damage.
class UIEngineWindowRepairSelector final : public UIDataWidget<RecipeIngredientItem, RepairIngredients>
{
public:
    static void Describe(Fields<UIEngineWindowRepairSelector>& fields);

    Event<Ref<UIEngineWindowRepairSelector>, int> SelectedHealPointsChangeEvent;

    [[nodiscard]] const std::vector<Ref<UIEngineWindowRepairSelectorItem>>& ItemWidgets() const
    {
        return m_ItemWidgets;
    }
    [[nodiscard]] int SelectedHealPoints() const { return m_SelectedHealPoints; }
    /// Pieces are accepted while the points chosen before them are below this.
    [[nodiscard]] int MaxSelectedHealPoints() const { return m_MaxSelectedHealPoints; }
    void SetMaxSelectedHealPoints(int points) { m_MaxSelectedHealPoints = points; }
    /// The chosen pieces, in the order of the cells.
    [[nodiscard]] Pay GetHealPay() const;
    void Clear();

private:
    void OnDataChanging() override;
    void OnDataChanged() override;
    void OnCellClicked(UIEngineWindowRepairSelectorItem& cell);
    void OnCellStockChanged(UIEngineWindowRepairSelectorItem& cell);
    void RefreshSelectedHealPoints();

    Ref<SceneObject> m_ItemPrefab;
    Ref<SceneObject> m_ItemsContainer;
    std::vector<Ref<UIEngineWindowRepairSelectorItem>> m_ItemWidgets;
    int m_SelectedHealPoints = 0;
    int m_MaxSelectedHealPoints = 0;
};

/// Flies a copy of each chosen ingredient's picture into the repair picture, which is where it stands.
class UIEngineWindowRepairAnimation final : public UIEngineWindowFlyingIcons
{
public:
    struct AnimationItemInfo
    {
        int m_TextureId = 0;
        /// In the world, as it stood when taken.
        Vec3 m_Position{};
    };

    UIEngineWindowRepairAnimation() : UIEngineWindowFlyingIcons("Prefabs/GUI/Engine/Repair Animation Resource") {}
    static void Describe(Fields<UIEngineWindowRepairAnimation>& fields);

    void CacheAnimationInfo(const UIEngineWindowRepairSelector& repairItemsSelector);
    /// Once for what was taken last.
    void PlayAnimation();

    [[nodiscard]] const std::vector<Ref<SceneObject>>& TweenObjects() const { return m_TweenObjects; }

private:
    std::vector<Ref<SceneObject>> m_TweenObjects;
    std::vector<AnimationItemInfo> m_CachedAnimationInfo;
};

/// The engine window's Repair section: heals its engine or wagon with ingredients that the player picks, previewed on
/// the window's durability bar.
class UIEngineWindowRepairContent final : public UIDataWidget<EngineWindowSubject, EngineWindowSubject>
{
public:
    static void Describe(Fields<UIEngineWindowRepairContent>& fields);

    /// Every ingredient that repairs: those held first, each part by heal points, then sort index and id.
    [[nodiscard]] static std::vector<const RecipeIngredientItem*> GetSelectableItems();

    [[nodiscard]] Ref<UILabel> CaptionLabel() const { return m_CaptionLabel; }
    [[nodiscard]] Ref<UIEngineWindowRepairSelector> ItemsSelector() const { return m_ItemsSelector; }
    [[nodiscard]] Ref<UISpriteButton> OkButton() const { return m_OkButton; }
    [[nodiscard]] Ref<UISpriteButton> CancelButton() const { return m_CancelButton; }
    [[nodiscard]] Ref<UIEngineWindowRepairAnimation> RepairAnimation() const { return m_RepairAnimation; }
    [[nodiscard]] Ref<UIEngineWindowDurability> Durability() const { return m_Durability; }

private:
    void OnInitialize() override;
    void OnDataChanging() override;
    void OnDataChanged() override;
    void WhenHidden() override;
    void EachFrame() override;
    void RefreshDamageLimit();
    void Redraw();
    void Repair();
    void Heal(const Pay& pay);
    void OnHealed();
    void MarkForRedraw() { m_PendingRefreshFlag = true; }

    Ref<UILabel> m_CaptionLabel;
    Ref<UIEngineWindowRepairSelector> m_ItemsSelector;
    Ref<UISpriteButton> m_OkButton, m_CancelButton;
    Ref<UIEngineWindowRepairAnimation> m_RepairAnimation;
    Ref<UIEngineWindowDurability> m_Durability;
    bool m_PendingRefreshFlag = false;
};
