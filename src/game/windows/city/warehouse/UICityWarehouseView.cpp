/*
 * Lists the resources kept in the warehouse with their stock, and offers the quarter's upgrade.
 * OnOpened remembers the frame's height, takes the quarter from the context, subscribes to
 * inventory and upgrade events, and then fills labels, grid and button. Later inventory changes go
 * straight to FillResources, which rebuilds the whole grid and frame. The guide and test entry
 * points act on the same upgrade button that the player taps.
 */
#include "game/windows/city/warehouse/UICityWarehouseView.h"

#include "base/Ranges.h"
#include "game/city/quarters/BonusQuarters.h"
#include "game/economy/ItemManager.h"
#include "game/economy/ToolsRules.h"
#include "game/economy/inventory/InventoryManager.h"
#include "game/economy/items/ResourceItem.h"
#include "game/gui/UiUtility.h"
#include "game/gui/controls/display/UIResizer.h"
#include "game/gui/controls/lists/UIGridPlus.h"
#include "game/gui/items/UIBaseImage.h"
#include "game/gui/items/UIResourceItem.h"
#include "game/gui/windows/WindowKit.h"
#include "game/presentation/sound/SoundManager.h"
#include "game/quests/guide/GuideAnswers.h"

namespace
{
bool IsStoredHere(const ResourceItem* item)
{
    // Money and glory are ruled out by type first; the unlock check then decides for the rest.
    return item->m_ResourceType != ResourceType::Money && item->m_ResourceType != ResourceType::Glory &&
           item->CheckUnlockLocation();
}

std::string StockText(const InventorySlot& slot)
{
    // With a limit, 30 held of 100 reads "30/100"; without one it reads "30".
    return slot.AmountLimitEnabled() ? Format("{0}/{1}", slot.Amount(), slot.AmountLimit()) : ToText(slot.Amount());
}
} // namespace

void UICityWarehouseView::Describe(Fields<UICityWarehouseView>& fields)
{
    fields.Required("m_quarterLevel", &UICityWarehouseView::m_quarterLevel);
    fields.Required("m_quarterOnNextLevel", &UICityWarehouseView::m_quarterOnNextLevel);
    fields.Optional("m_WindowLabel", &UICityWarehouseView::m_WindowLabel);
    fields.Optional("m_QuarterImage", &UICityWarehouseView::m_QuarterImage);
    fields.Required("m_ResourceGrid", &UICityWarehouseView::m_ResourceGrid);
    fields.Optional("m_closeButton", &UICityWarehouseView::m_closeButton);
    fields.Required("m_upgradeButton", &UICityWarehouseView::m_upgradeButton);
    fields.Required("m_ResizableObject", &UICityWarehouseView::m_ResizableObject);
    fields.Optional("m_Resizers", &UICityWarehouseView::m_Resizers);
    fields.Message("ShowUpgradeGuidePointerIDs", &UICityWarehouseView::ShowUpgradeGuidePointerIDs);
    fields.Message("ShowUpgradeGuidePointer", &UICityWarehouseView::ShowUpgradeGuidePointer);
}
REGISTER_CLASS(UICityWarehouseView);

void UICityWarehouseView::OnOpened(const Any& context)
{
    // Has to be read before the first FillResources, which changes this scale. Later fills add to
    // this stored height, so the frame does not grow with each inventory change.
    m_OldHeight = m_ResizableObject->LocalScale().y;
    CloseOnTap(this, {m_closeButton});
    m_logic = context.As<WarehouseQuarterLogic>();
    if (!m_logic)
        return;
    // One test serves both the check at opening and the condition given to CloseUnless, so the two
    // cannot come to differ.
    const auto isNotUpgrading = [this] { return m_logic->State() != QuarterState::Upgrading; };
    if (!isNotUpgrading())
        return Close();
    CloseUnless(this, isNotUpgrading, OnFocus);
    Listen(this, m_logic->OnStartUpgrading, &UICityWarehouseView::Close);
    Listen(this, InventoryManager::Instance()->OnItemAdd, &UICityWarehouseView::FillResources);
    Listen(this, InventoryManager::Instance()->OnItemRemove, &UICityWarehouseView::FillResources);
    OnTap(this, m_upgradeButton, &UICityWarehouseView::OnButtonUpgradeClick);

    RefreshQuarterLabels();
    FillResources();
    RefreshUpgradeButton();
}

void UICityWarehouseView::PlaySoundOnOpen()
{
    SoundManager::Instance()->PlaySound("sfx_019");
}

void UICityWarehouseView::RefreshQuarterLabels()
{
    ShowText(m_WindowLabel, m_logic->Item()->Name());
    // The picture is an optional field, so a layout may lack it.
    if (m_QuarterImage)
        m_QuarterImage->SetTextureId(m_logic->ItemId());
    ShowTextKey(m_quarterLevel, "basic_level", m_logic->Level());
    ShowTextKey(m_quarterOnNextLevel, m_logic->HasUpgrade() ? "warehouse_on_next_level_caption" : "max_level_reached");
}

void UICityWarehouseView::RefreshUpgradeButton()
{
    // A disabled button still takes taps, so the player learns what he lacks.
    m_upgradeButton->SetEnabled(m_logic->IsCanUpgrade());
    m_upgradeButton->SetActive(m_logic->HasUpgrade());
}

void UICityWarehouseView::FillResources()
{
    const auto resources = Filtered(ItemManager::Instance()->GetItems<ResourceItem>(), IsStoredHere);
    // Rows are not updated in place: the old ones go and new ones are made, so a resource unlocked
    // since the last fill appears at the next.
    m_ResourceGrid->GetSceneObject().DestroyChildren();
    for (const ResourceItem* resource : resources)
    {
        const Ref<UIResourceItem> row = Tools::CreateBigResourceItem(m_ResourceGrid->GetSceneObject());
        row->Init(resource->Name(), resource->m_itemId,
                  StockText(*InventoryManager::Instance()->GetSlot(resource->m_itemId)));
        // A sort index of 7 gives the name "7 ResourceItem". The name is set before Reposition
        // lays out the grid.
        row->GetSceneObject().SetName(Format("{0} ResourceItem", resource->m_sortIndex));
    }
    // Adds one cell height as soon as the first line overflows. If maxPerLine were 5, five
    // resources would add nothing and six would add one cellHeight.
    const float secondLine = CountOf(resources) > m_ResourceGrid->maxPerLine ? m_ResourceGrid->cellHeight : 0;
    m_ResizableObject->SetLocalScaleXY({m_ResizableObject->LocalScale().x, m_OldHeight + secondLine});
    // Runs after the frame has its new scale, so that the resizers work from the final size.
    std::ranges::for_each(m_Resizers, &UIResizer::UpdateSize);
    m_ResourceGrid->Reposition();
}

void UICityWarehouseView::OnButtonUpgradeClick()
{
    // A failed administration check ends the tap here, before any window or message of this
    // method.
    if (!Tools::CheckAdministrationLevelForQuarterUpgrade(*m_logic))
        return;
    if (m_logic->HasUpgrade())
        WindowsManager::Instance()->OpenWindow("UIQuarterUpgradeWindow", m_logic);
    else
        UiUtility::ShowMessageLocalized("max_level_reached");
}

void UICityWarehouseView::ShowUpgradeGuidePointerIDs(const std::vector<int>& ids)
{
    // Points at the button only if the guide's ids concern this very warehouse, matched by the
    // quarter's own ID, not its item id.
    if (Guide::IsMeant(ids, m_logic->ID()))
        ShowUpgradeGuidePointer();
}

void UICityWarehouseView::ShowUpgradeGuidePointer()
{
    Guide::ShowPointer(*this, m_upgradeButton);
}

bool UICityWarehouseView::CallEvent(ComponentId id, UIEventId event, int)
{
    // The upgrade button is the one component offered to test scripts here, and the item id plays
    // no part.
    return TestHook::Send(id, event, {{ComponentId::ButtonUpgrade, m_upgradeButton}});
}
