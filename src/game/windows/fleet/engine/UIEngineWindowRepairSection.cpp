/*
 * Lets the player choose ingredients to repair an engine or wagon, previews the gain and runs the
 * paid heal. A tap raises a cell's count, the selector turns the counts into a Pay and its heal
 * points, and a change of points marks the content, which updates the durability preview and the
 * buttons in its next frame. Repairing remembers the chosen pictures, then heals through a
 * PaidAction; only success clears the choice and plays the animation. Changes of stock reach the
 * cells through their inventory slots and can lower the choice.
 */
#include "game/windows/fleet/engine/UIEngineWindowRepairSection.h"

#include "base/Format.h"
#include "base/Ranges.h"
#include "game/core/util/Extensions.h"
#include "game/economy/ItemManager.h"
#include "game/economy/inventory/InventoryManager.h"
#include "game/economy/items/RecipeItems.h"
#include "game/fleet/transport/TransportManager.h"
#include "game/fleet/units/TransportDamage.h"
#include "game/fleet/units/TransportEngine.h"
#include "game/fleet/units/TransportWagon.h"
#include "game/fleet/workshop/TransportHealController.h"
#include "game/gui/controls/buttons/UISpriteButton.h"
#include "game/gui/items/UIBaseImage.h"
#include "game/gui/windows/PaidAction.h"
#include "game/gui/windows/WindowKit.h"
#include "game/windows/fleet/engine/UIEngineWindowDurability.h"
#include "game/windows/fleet/engine/UIEngineWindowInstallAnimation.h"
#include "toolkit/tweens/UITweener.h"

using Cell = UIEngineWindowRepairSelectorItem;

void Cell::Describe(Fields<Cell>& fields)
{
    fields.Required("m_MainImage", &Cell::m_MainImage);
    fields.Required("m_CountLabel", &Cell::m_CountLabel);
    fields.Required("m_SelectedCountLabel", &Cell::m_SelectedCountLabel);
    fields.Required("m_MainButton", &Cell::m_MainButton);
}
REGISTER_CLASS(UIEngineWindowRepairSelectorItem);

void Cell::OnInitialize()
{
    OnTap(this, m_MainButton, [this] { ClickEvent(this); });
}

void Cell::OnDataChanging()
{
    // The handler must go before the slot pointer is dropped; otherwise the old slot would keep
    // calling a cell that shows another ingredient.
    if (m_InventorySlot)
        m_InventorySlot->OnAmountChange.RemoveAll(this);
    m_InventorySlot = nullptr;
    m_SelectedCount = m_MaxSelectedCount = 0;
}

void Cell::OnDataChanged()
{
    if (!Data())
        return;
    m_InventorySlot = InventoryManager::Instance()->GetSlot(Data()->m_itemId);
    m_SelectedCount = 0;
    // The whole stock may be chosen, so the maximum starts as the slot's amount and follows it
    // through OnAmountChanged().
    m_MaxSelectedCount = m_InventorySlot->Amount();
    m_InventorySlot->OnAmountChange.Add(this, &Cell::OnAmountChanged);
    Refresh();
}

void Cell::OnAmountChanged()
{
    const int amount = m_InventorySlot ? m_InventorySlot->Amount() : 0;
    if (amount == m_MaxSelectedCount)
        return;
    m_MaxSelectedCount = amount;
    // Drawn before the event; if the choice now exceeds the stock, the selector lowers it and
    // draws the cell once more.
    Refresh();
    MaxSelectedCountChangeEvent(this, amount);
}

void Cell::Refresh()
{
    if (!Data())
        return;
    // Shows the full stock, not what would remain: choosing 2 of 5 reads x5 and -2. A label at
    // zero is hidden, and an ingredient out of stock also has its picture at half opacity.
    ShowText(m_CountLabel, Format("x{0}", m_MaxSelectedCount));
    m_CountLabel->GetSceneObject().SetActive(m_MaxSelectedCount > 0);
    ShowText(m_SelectedCountLabel, Format("-{0}", m_SelectedCount));
    m_SelectedCountLabel->GetSceneObject().SetActive(m_SelectedCount > 0);
    m_MainImage->SetTextureId(Data()->m_itemId);
    m_MainImage->SetColor(Color{1, 1, 1, m_MaxSelectedCount > 0 ? 1.0f : 0.5f});
}

void UIEngineWindowRepairSelector::Describe(Fields<UIEngineWindowRepairSelector>& fields)
{
    fields.Required("m_ItemPrefab", &UIEngineWindowRepairSelector::m_ItemPrefab);
    fields.Required("m_ItemsContainer", &UIEngineWindowRepairSelector::m_ItemsContainer);
}
REGISTER_CLASS(UIEngineWindowRepairSelector);

void UIEngineWindowRepairSelector::OnDataChanging()
{
    m_ItemsContainer->DestroyChildren();
    m_ItemWidgets.clear();
    // Reset without an event, since the content marks itself for redraw after handing over new
    // data.
    m_SelectedHealPoints = 0;
}

void UIEngineWindowRepairSelector::OnDataChanged()
{
    if (!Data())
        return;
    for (int index = 0; const RecipeIngredientItem* ingredient : *Data())
    {
        const Ref<SceneObject> object = Extensions::InstantiateChild(*m_ItemsContainer, m_ItemPrefab);
        const Ref<Cell> cell = object ? object->GetComponent<Cell>() : nullptr;
        if (!cell)
            continue;
        // The index advances only for cells that were created, so the names run without gaps: 000,
        // 001, 002.
        object->SetName(Format("{0:D3}", index++));
        object->SetActive(true);
        cell->SetData(ingredient);
        cell->ClickEvent.Add(this, [this](const Ref<Cell>& sender) { OnCellClicked(*sender); });
        cell->MaxSelectedCountChangeEvent.Add(this,
                                              [this](const Ref<Cell>& sender, int) { OnCellStockChanged(*sender); });
        m_ItemWidgets.push_back(cell);
    }
    Extensions::ArrangeChildren(*m_ItemsContainer, 9, {134, 0, 0}, {0, -134, 0}, false);
}

void UIEngineWindowRepairSelector::OnCellClicked(Cell& cell)
{
    // The last piece may carry the total past the damage.
    if (m_SelectedHealPoints >= m_MaxSelectedHealPoints || cell.SelectedCount() >= cell.MaxSelectedCount())
        return;
    // With 100 damage and pieces worth 40 points, taps at 0, 40 and 80 points are accepted and the
    // total ends at 120; a fourth tap is refused.
    cell.SetSelectedCount(cell.SelectedCount() + 1);
    cell.Refresh();
    RefreshSelectedHealPoints();
}

void UIEngineWindowRepairSelector::OnCellStockChanged(Cell& cell)
{
    // With 3 chosen, a drop in stock from 5 to 4 changes nothing, while a drop to 2 lowers the
    // choice to 2. Growing stock leaves the choice alone.
    if (cell.MaxSelectedCount() >= cell.SelectedCount())
        return;
    cell.SetSelectedCount(cell.MaxSelectedCount());
    cell.Refresh();
    RefreshSelectedHealPoints();
}

void UIEngineWindowRepairSelector::RefreshSelectedHealPoints()
{
    // Counted from the same Pay that Repair() spends, so the preview and the heal rest on one
    // list.
    const int points = TransportDamageUtility::CalculateHealPoints(GetHealPay());
    // The new value is stored before the event, so a listener reads the current points, and it
    // hears only of real changes.
    if (std::exchange(m_SelectedHealPoints, points) != points)
        SelectedHealPointsChangeEvent(this, points);
}

Pay UIEngineWindowRepairSelector::GetHealPay() const
{
    Pay pay;
    // Only chosen ingredients enter, so an untouched selector gives an empty Pay.
    for (const Ref<Cell>& cell : m_ItemWidgets)
        if (cell && cell->SelectedCount() > 0)
            pay.m_Items.push_back({cell->Data()->m_itemId, cell->SelectedCount()});
    return pay;
}

void UIEngineWindowRepairSelector::Clear()
{
    for (const Ref<Cell>& cell : m_ItemWidgets)
        if (cell)
        {
            cell->SetSelectedCount(0);
            cell->Refresh();
        }
    // Called once after the loop, so clearing several cells raises at most one event.
    RefreshSelectedHealPoints();
}

void UIEngineWindowRepairAnimation::Describe(Fields<UIEngineWindowRepairAnimation>& fields)
{
    fields.Optional("m_TweenObjects", &UIEngineWindowRepairAnimation::m_TweenObjects);
}
REGISTER_CLASS(UIEngineWindowRepairAnimation);

// Has to run while the choice still stands, because OnHealed() clears it before the animation
// plays. Each chosen cell gives one entry, whatever its count, and entries left by a heal that did
// not go through are discarded.
void UIEngineWindowRepairAnimation::CacheAnimationInfo(const UIEngineWindowRepairSelector& repairItemsSelector)
{
    m_CachedAnimationInfo.clear();
    for (const Ref<Cell>& cell : repairItemsSelector.ItemWidgets())
        if (cell && cell->SelectedCount() > 0)
            m_CachedAnimationInfo.push_back(
                {cell->MainImage()->TextureId(), cell->MainImage()->GetSceneObject().Position()});
}

void UIEngineWindowRepairAnimation::PlayAnimation()
{
    // Converted now, so that the icons start where the pictures stand after any move of the window.
    Launch(Mapped(m_CachedAnimationInfo, [this](const AnimationItemInfo& info) {
        return std::pair{info.m_TextureId, FlightStart(GetSceneObject(), info.m_Position)};
    }));
    // Emptied after use, so one choice does not launch its icons twice.
    m_CachedAnimationInfo.clear();
    for (const Ref<SceneObject>& object : m_TweenObjects)
        if (object && object->IsActiveInHierarchy())
            RestartTweens(*object);
}

void UIEngineWindowRepairContent::Describe(Fields<UIEngineWindowRepairContent>& fields)
{
    fields.Required("m_CaptionLabel", &UIEngineWindowRepairContent::m_CaptionLabel);
    fields.Required("m_ItemsSelector", &UIEngineWindowRepairContent::m_ItemsSelector);
    fields.Required("m_OkButton", &UIEngineWindowRepairContent::m_OkButton);
    fields.Required("m_CancelButton", &UIEngineWindowRepairContent::m_CancelButton);
    fields.Required("m_RepairAnimation", &UIEngineWindowRepairContent::m_RepairAnimation);
    fields.Required("m_Durability", &UIEngineWindowRepairContent::m_Durability);
}
REGISTER_CLASS(UIEngineWindowRepairContent);

std::vector<const RecipeIngredientItem*> UIEngineWindowRepairContent::GetSelectableItems()
{
    std::vector<const RecipeIngredientItem*> owned, missing;
    for (const RecipeIngredientItem* item : ItemManager::Instance()->GetItems<RecipeIngredientItem>())
        if (item->m_HealPoints > 0)
            (InventoryManager::Instance()->GetSlot(item->m_itemId)->Amount() > 0 ? owned : missing).push_back(item);
    // Puts the weakest first and breaks ties with CompareTo().
    const auto byHealing = [](const RecipeIngredientItem* a, const RecipeIngredientItem* b) {
        return a->m_HealPoints != b->m_HealPoints ? a->m_HealPoints < b->m_HealPoints : a->CompareTo(b) < 0;
    };
    std::ranges::stable_sort(owned, byHealing);
    std::ranges::stable_sort(missing, byHealing);
    // Appended after sorting, so owned ingredients stay in front whatever their strength: owned
    // ones with 5 and 10 points and one out of stock with 1 come out as 5, 10, 1. A cell whose
    // stock runs out later keeps its place until the list is built again.
    std::ranges::copy(missing, std::back_inserter(owned));
    return owned;
}

void UIEngineWindowRepairContent::OnInitialize()
{
    ShowTextKey(m_CaptionLabel, "transinfo_win_reliability_header");
    m_OkButton->SetCaption(LocMan::GetStr("restore_button_label"));
    m_CancelButton->SetCaption(LocMan::GetStr("select_none"));
    OnTap(this, Ref<UIBaseButton>(m_OkButton), &UIEngineWindowRepairContent::Repair);
    OnTap(this, Ref<UIBaseButton>(m_CancelButton), [this] { m_ItemsSelector->Clear(); });
    m_ItemsSelector->SelectedHealPointsChangeEvent.Add(this, &UIEngineWindowRepairContent::MarkForRedraw);
    Redraw();
}

void UIEngineWindowRepairContent::OnDataChanging()
{
    // Relies on Data() still giving the old subject, so that the handler is taken off the unit it
    // was added to.
    if (const Ref<TransportUnit> unit = Data().Unit())
        unit->CurrentDamageChangeEvent.RemoveAll(this);
}

void UIEngineWindowRepairContent::OnDataChanged()
{
    const Ref<TransportUnit> unit = Data().Unit();
    if (unit)
    {
        RefreshDamageLimit();
        m_ItemsSelector->SetData(
            std::make_shared<const std::vector<const RecipeIngredientItem*>>(GetSelectableItems()));
        // The choice is not trimmed when the damage changes.
        unit->CurrentDamageChangeEvent.Add(this, &UIEngineWindowRepairContent::RefreshDamageLimit);
    }
    else
        m_ItemsSelector->SetData(nullptr);
    MarkForRedraw();
}

void UIEngineWindowRepairContent::RefreshDamageLimit()
{
    const Ref<TransportUnit> unit = Data().Unit();
    // Without a damageable unit the limit is 0, and OnCellClicked() then refuses every tap, since
    // 0 points already reach it.
    m_ItemsSelector->SetMaxSelectedHealPoints(unit && unit->Damageable() ? unit->CurrentDamage() : 0);
}

void UIEngineWindowRepairContent::WhenHidden()
{
    m_ItemsSelector->Clear();
    // Clear() does not touch the durability preview itself, so the preview is taken back here
    // instead of waiting for a redraw.
    m_Durability->SetHealPoints(0);
}

void UIEngineWindowRepairContent::EachFrame()
{
    if (m_PendingRefreshFlag)
        Redraw();
}

void UIEngineWindowRepairContent::Redraw()
{
    m_PendingRefreshFlag = false;
    const int points = m_ItemsSelector->SelectedHealPoints();
    if (points != m_Durability->HealPoints())
        m_Durability->SetHealPoints(points);
    // A choice worth less than 1 point counts as none, and both buttons stay gray and locked.
    const bool chosen = points >= 1;
    m_OkButton->SetStyle(chosen ? UISpriteButton::GREEN_STYLE_NAME : UISpriteButton::GRAY_STYLE_NAME);
    m_CancelButton->SetStyle(chosen ? UISpriteButton::RED_STYLE_NAME : UISpriteButton::GRAY_STYLE_NAME);
    m_OkButton->SetLocked(!chosen);
    m_CancelButton->SetLocked(!chosen);
}

void UIEngineWindowRepairContent::Repair()
{
    if (Data().kind == EngineWindowSubject::Kind::None)
        return;
    // Done before Heal(), since a successful heal clears the choice that these pictures come from.
    m_RepairAnimation->CacheAnimationInfo(*m_ItemsSelector);
    Heal(m_ItemsSelector->GetHealPay());
}

void UIEngineWindowRepairContent::Heal(const Pay& pay)
{
    const Ref<UIBaseWindow> window = GetSceneObject().GetComponentInParents<UIBaseWindow>();
    const EngineWindowSubject& subject = Data();
    if (!window || subject.kind == EngineWindowSubject::Kind::None)
        return;
    // Null once the unit has left the fleet, which the rules refuse.
    const Ref<TransportEngine> engine = subject.EngineInFleet();
    const Ref<TransportWagon> wagon = subject.WagonInFleet();
    // Sends every kind other than Engine down the wagon branch, in check and act alike.
    const bool isEngine = subject.kind == EngineWindowSubject::Kind::Engine;
    // A retry repeats Heal() with the captured pay instead of going through Repair(), so a choice
    // that was lowered or cleared meanwhile does not alter the price, and the pictures are not
    // gathered again.
    PaidAction{.price = pay,
               .shopPurpose = {"shop_purpose_repair", subject.Item()->m_itemNameKey},
               .retry = [this, pay] { Heal(pay); },
               .check =
                   [engine, wagon, isEngine, pay](OptionalOut<GameError> error) {
                       const TransportHealController& healer = TransportManager::Instance()->HealController();
                       return isEngine ? healer.CheckHealEngine(engine, pay, error)
                                       : healer.CheckHealWagon(wagon, pay, error);
                   },
               .act =
                   [this, engine, wagon, isEngine, pay] {
                       TransportHealController& healer = TransportManager::Instance()->HealController();
                       // A heal that returns false leaves the choice as it was, so the player can
                       // try again.
                       if (isEngine ? healer.HealEngine(engine, pay) : healer.HealWagon(wagon, pay))
                           OnHealed();
                   },
               .keepOpen = true}
        .Run(*window);
}

void UIEngineWindowRepairContent::OnHealed()
{
    // Clearing the choice does not disturb the animation, which uses the pictures remembered by
    // Repair().
    m_ItemsSelector->Clear();
    m_Durability->SetHealPoints(0);
    m_RepairAnimation->PlayAnimation();
}
