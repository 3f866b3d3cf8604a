/*
 * Shows the player's resources in the top HUD: a drop-down list with one line per resource slot,
 * and a main item that repeats the chosen slot. Initialize builds the lines once the game has
 * started. After that the slots drive the display: a changed amount redraws its line at once,
 * while an addition to a hidden line sets a flag that the next frame turns into a RefreshLines.
 * The ids of resources once held are kept in Preferences, so a line stays visible after its amount
 * falls to zero, and after a restart.
 */
#include "game/hud/top/UIHudResource.h"

#include "base/Convert.h"
#include "base/Json.h"
#include "base/Ranges.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/Fields.h"
#include "game/core/GameManager.h"
#include "game/core/TweenerExtentions.h"
#include "game/core/util/DelayedActionController.h"
#include "game/core/util/Extensions.h"
#include "game/economy/ItemManager.h"
#include "game/economy/inventory/InventoryManager.h"
#include "game/economy/inventory/InventorySlot.h"
#include "game/economy/items/ResourceItem.h"
#include "game/gui/controls/buttons/UIStyleButton.h"
#include "game/gui/items/UIBaseImage.h"
#include "game/gui/items/UIResourceInfo.h"
#include "game/gui/windows/WindowKit.h"
#include "game/gui/windows/WindowsManager.h"
#include "game/quests/guide/Guide.h"
#include "game/shop/UIShopWindowContext.h"
#include "toolkit/widgets/controls/UISlider.h"

REGISTER_CLASS(UIHudResourceItem);
REGISTER_CLASS(UIHudResourceDropDownPanel);
REGISTER_CLASS(UIHudResource);

namespace
{
// Gives either the whole stored list or an empty one. After an empty result RefreshLines fills the
// list again from the resources held at that time.
std::vector<int> LoadOnceVisibleIds()
{
    std::vector<int> ids;
    const std::string text = Preferences::GetString(UIHudResource::PLAYER_PREFS_KEY);
    if (text.empty())
        return ids;
    const Value stored = Json::Parse(text);
    if (stored.GetKind() != Value::Kind::List)
    {
        Log::Warning("Cannot read {0}: {1}", UIHudResource::PLAYER_PREFS_KEY, text);
        return ids;
    }
    try
    {
        for (const Value& id : stored.AsList())
            ids.push_back(Convert::ToInt(id));
    }
    catch (const std::exception& error)
    {
        Log::Warning("Cannot read {0}: {1}", UIHudResource::PLAYER_PREFS_KEY, error.what());
        // Drops what was read before the failure: if the third entry throws, the two good ones go
        // as well.
        ids.clear();
    }
    return ids;
}
} // namespace

void UIHudResourceItem::Describe(Fields<UIHudResourceItem>& fields)
{
    fields.Required("m_MainImage", &UIHudResourceItem::m_MainImage);
    fields.Required("m_CountLabel", &UIHudResourceItem::m_CountLabel);
    fields.Required("m_CountSlider", &UIHudResourceItem::m_CountSlider);
    fields.Optional("m_SelectButton", &UIHudResourceItem::m_SelectButton);
    fields.Optional("m_FindButton", &UIHudResourceItem::m_FindButton);
}

void UIHudResourceItem::OnInitialize()
{
    OnTap(this, m_SelectButton, [this] { SelectEvent(this); });
    OnTap(this, m_FindButton, &UIHudResourceItem::Find);
    OnDataChanged();
}

// The counterpart of the subscriptions in OnDataChanged. Without it a replaced slot would go on
// redrawing this line, and choosing that slot again would subscribe twice.
void UIHudResourceItem::OnDataChanging()
{
    if (!Data())
        return;
    Data()->OnAmountChange.RemoveAll(this);
    Data()->OnBonusChange.RemoveAll(this);
}

void UIHudResourceItem::OnDataChanged()
{
    m_MainImage->ShareAPage();
    m_MainImage->SetTextureId(Data() ? Data()->ItemId() : 0);
    RefreshCount();
    if (!Data())
        return;
    Data()->OnAmountChange.Add(this, &UIHudResourceItem::RefreshCount);
    Data()->OnBonusChange.Add(this, &UIHudResourceItem::RefreshCount);
}

void UIHudResourceItem::RefreshCount()
{
    const Ref<InventorySlot> slot = Data();
    if (slot && slot->AmountLimitEnabled())
    {
        m_CountLabel->SetText(Format("{0} / {1}", slot->Amount(), slot->AmountLimit()));
        // 30 of 120 gives 0.25. The casts keep the fraction, which integer division would cut to
        // 0.
        m_CountSlider->SetSliderValue(static_cast<float>(slot->Amount()) / static_cast<float>(slot->AmountLimit()));
        return;
    }
    m_CountLabel->SetText(slot ? std::to_string(slot->Amount()) : "");
    m_CountSlider->SetSliderValue(0);
}

void UIHudResourceItem::Find()
{
    if (Data())
    {
        WindowsManager::Instance()->CloseAllWindows();
        // The lambda copies the item id, since the line may hold another slot by the time the
        // action runs.
        DelayedActionController::Instance()->SetDelayedAction(
            [itemId = Data()->ItemId()] { Guide::FindResource(itemId, false); });
    }
    FindEvent(this);
}

void UIHudResourceDropDownPanel::Describe(Fields<UIHudResourceDropDownPanel>& fields)
{
    fields.Required("m_ItemsContainer", &UIHudResourceDropDownPanel::m_ItemsContainer);
    fields.Required("m_DropDownContainer", &UIHudResourceDropDownPanel::m_DropDownContainer);
    fields.Required("m_ToggleButton", &UIHudResourceDropDownPanel::m_ToggleButton);
    fields.Optional("m_ClosedPosition", &UIHudResourceDropDownPanel::m_ClosedPosition);
    fields.Optional("m_OpenedPosition", &UIHudResourceDropDownPanel::m_OpenedPosition);
    fields.Optional("m_OpenedPositionOffsetPerItem", &UIHudResourceDropDownPanel::m_OpenedPositionOffsetPerItem);
}

void UIHudResourceDropDownPanel::WhenCreated()
{
    OnTap(this, m_ToggleButton, [this] { SetOpened(!m_Opened); });
    Refresh();
}

void UIHudResourceDropDownPanel::SetItemsCount(int count)
{
    m_ItemsCount = count;
    Refresh();
}

void UIHudResourceDropDownPanel::SetOpened(bool opened)
{
    // Setting the state it already has neither restarts the slide nor raises OpenedChange.
    if (std::exchange(m_Opened, opened) == opened)
        return;
    Refresh();
    OpenedChange(opened);
}

void UIHudResourceDropDownPanel::Refresh()
{
    m_ToggleButton->ApplyStyle(m_Opened ? "OPENED" : "CLOSED");
    // With the default values and three lines: -20 + -70 * 3 = -230.
    const float openY = m_OpenedPosition + m_OpenedPositionOffsetPerItem * static_cast<float>(m_ItemsCount);
    const Vec3 target{0, m_Opened ? openY : m_ClosedPosition, 0};
    // Stops a running slide before the positions are compared. It could otherwise carry the
    // container away from a target that it happens to be passing.
    Tweens::Kill(m_DropDownContainer);
    if (m_DropDownContainer->LocalPosition() != target)
        TweenerExtentions::SavedDOLocalMove(m_DropDownContainer, target, ANIMATION_DURATION);
}

void UIHudResource::Describe(Fields<UIHudResource>& fields)
{
    fields.Required("m_ItemPrefab", &UIHudResource::m_ItemPrefab);
    fields.Required("m_DropDownPanel", &UIHudResource::m_DropDownPanel);
    fields.Required("m_MainItem", &UIHudResource::m_MainItem);
    fields.Required("m_ShopButton", &UIHudResource::m_ShopButton);
    fields.Required("m_InfoTooltip", &UIHudResource::m_InfoTooltip);
    fields.Optional("m_ItemHeight", &UIHudResource::m_ItemHeight);
}

void UIHudResource::WhenCreated()
{
    if (GameManager::Instance()->IsInitialized())
        Initialize();
    else
        GameManager::Instance()->Started.Add(this, &UIHudResource::Initialize);
}

void UIHudResource::Initialize()
{
    // Filtered once: the set of lines is fixed here, and later only their visibility changes.
    auto resources = Filtered(ItemManager::Instance()->GetItems<ResourceItem>(), [](const ResourceItem* item) {
        return !item->m_ShopHide && item->CheckUnlockLocation() && item->IsAvailable();
    });
    std::ranges::stable_sort(resources, {}, &ResourceItem::m_sortIndex);
    for (const ResourceItem* item : resources)
        AddLine(*InventoryManager::Instance()->GetSlot(item->m_itemId));
    // Must come before RefreshLines, which saves the list when it grows: starting from an empty
    // list, it would overwrite the stored ids with those held now.
    m_OnceVisibleItemIds = LoadOnceVisibleIds();
    RefreshLines();

    m_MainItem->SelectEvent.Add(this, &UIHudResource::Select);
    OnTap(this, m_ShopButton, [] {
        WindowsManager::Instance()->OpenWindow("UIShopWindow", UIShopWindowContext{ShopSection::Resources}, true);
    });
}

void UIHudResource::AddLine(InventorySlot& slot)
{
    const Ref<UIHudResourceItem> line = Instantiate(m_ItemPrefab, m_DropDownPanel->ItemsContainer());
    // 000, 001, 002: padded with zeros so that the names sort in the order of creation.
    line->GetSceneObject().SetName(Format("{0:D3}", CountOf(m_ItemWidgets)));
    line->SetData(slot);
    line->SelectEvent.Add(this, &UIHudResource::Select);
    line->FindEvent.Add(this, [this] { m_DropDownPanel->SetOpened(false); });
    // Only a hidden line needs the refresh, as a visible one follows OnAmountChange itself. The
    // flag is or-ed, so that an addition to a visible line can't clear the request of a hidden
    // one.
    slot.OnItemAdd.Add(this, [this, line] { m_PendingRefreshFlag |= !line->GetSceneObject().IsActive(); });
    m_ItemWidgets.push_back(line);
}

void UIHudResource::EachFrame()
{
    if (std::exchange(m_PendingRefreshFlag, false))
        RefreshLines();
}

void UIHudResource::RefreshLines()
{
    const std::size_t knownBefore = m_OnceVisibleItemIds.size();
    int visibleCount = 0;
    for (const Ref<UIHudResourceItem>& line : m_ItemWidgets)
    {
        const InventorySlot& slot = *line->Data();
        // An id joins the list at the first amount above zero and is not taken off again: 5 pieces
        // spent down to 0 leave the line visible.
        if (slot.Amount() > 0 && !Contains(m_OnceVisibleItemIds, slot.ItemId()))
            m_OnceVisibleItemIds.push_back(slot.ItemId());
        const bool isVisible = Contains(m_OnceVisibleItemIds, slot.ItemId());
        line->SetActive(isVisible);
        visibleCount += isVisible;
        // While the bar has no resource, the first visible line in sort order fills it. A choice
        // made by the player is left alone.
        if (isVisible && !m_MainItem->Data())
            m_MainItem->SetData(line->Data());
    }
    Extensions::ArrangeChildren(m_DropDownPanel->ItemsContainer(), {0, m_ItemHeight, 0}, false, false);
    m_DropDownPanel->SetItemsCount(visibleCount);
    // Ids are only appended, so a larger size is enough to tell that there is something to save.
    if (m_OnceVisibleItemIds.size() > knownBefore)
        Preferences::SetString(PLAYER_PREFS_KEY,
                               Json::Write(List(m_OnceVisibleItemIds.begin(), m_OnceVisibleItemIds.end())));
}

// Taps on the main item arrive here too. It then gets its own slot back, and the tap comes down to
// showing the tooltip.
void UIHudResource::Select(Ref<UIHudResourceItem> item)
{
    m_MainItem->SetData(item->Data());
    if (item->Data())
        m_InfoTooltip->Init(item->Data()->ItemId());
}
