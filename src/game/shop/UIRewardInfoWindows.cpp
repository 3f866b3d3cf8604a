/*
 * Lists what rewards hold, in three windows and one item view. The reward window takes a random
 * table or a fixed list and turns either into the same award records, which one method then draws.
 * The contract window draws its cells straight from the contract's table. Both leave out items
 * that the player cannot get now, put a dummy cell in an empty list, and size their frame by the
 * number of rows. The contract reward window instead sorts finished drops into silver and item
 * views, and each view holds its texture until it is replaced or destroyed.
 */
#include "game/shop/UIRewardInfoWindows.h"

#include "base/Ranges.h"
#include "engine/scene/Fields.h"
#include "game/content/DynamicContentProvider.h"
#include "game/content/LocMan.h"
#include "game/economy/ItemManager.h"
#include "game/economy/drops/Drop.h"
#include "game/economy/items/ContractItem.h"
#include "game/fleet/contracts/Contract.h"
#include "game/gui/controls/lists/UIGridPlus.h"
#include "game/gui/items/UIBaseImage.h"
#include "game/gui/windows/UIWindowCaption.h"
#include "game/gui/windows/WindowKit.h"
#include "game/presentation/pictures/ImageManager.h"
#include "game/shop/UIContractsInfoAwardItem.h"
#include "toolkit/widgets/UILabel.h"
#include "toolkit/widgets/UITexture.h"
#include "toolkit/widgets/scrolling/UIDraggablePanel.h"

namespace
{
/// What the random table may give the player as he is now, group by group; an item of two groups comes twice.
template <class Visit>
void ForEachPossible(const RewardContainer& table, Visit visit)
{
    // Groups that are not available are skipped whole. Within the rest, an entry is passed on only
    // if its id resolves to an item that is both unlocked and available. The chance handed to the
    // visitor is the group's times the entry's weight: a group at 0.5 with an entry at 0.2 gives
    // 0.1. The chances of skipped entries are not shared out among the others, so what is shown
    // need not add up to 1.
    for (const RewardContainerGroup& group : Filtered(table.m_Groups, &RewardContainerGroup::Available))
        for (const RewardContainerItem& entry : group.m_Items)
            if (const BaseItem* item = FindItem(entry.m_ItemId); item && item->CheckUnlock() && item->IsAvailable())
                visit(*item, group.Chance() * entry.ChanceWeight(), entry);
}

// The same test that ForEachPossible applies to a table's entries, here for fixed prices. An
// unknown id fails it, which lets ShowAwards look up the name later without a null check.
bool IsShown(const ItemPrice& price)
{
    const BaseItem* item = FindItem(price.m_ItemId);
    return item && item->CheckUnlock() && item->IsAvailable();
}

/// The grid lays its cells out by name: these keep the order of the table.
void NameInOrder(UIContractsInfoAwardItem& cell, int index)
{
    // Three digits with leading zeros make the order by name agree with the order by number: 002
    // comes before 010, while a plain 10 would sort before 2.
    cell.GetSceneObject().SetName(ToText(index, "D3"));
}
} // namespace

void UIRewardInfoWindow::Describe(Fields<UIRewardInfoWindow>& fields)
{
    fields.Required("m_windowFrameSprite", &UIRewardInfoWindow::m_windowFrameSprite);
    fields.Required("m_WindowCaption", &UIRewardInfoWindow::m_WindowCaption);
    fields.Required("m_RewardDescriptionLabel", &UIRewardInfoWindow::m_RewardDescriptionLabel);
    fields.Required("m_closeButton", &UIRewardInfoWindow::m_closeButton);
    fields.Required("m_screenPlane", &UIRewardInfoWindow::m_screenPlane);
    fields.Required("m_awardItemsGrid", &UIRewardInfoWindow::m_awardItemsGrid);
    fields.Required("m_draggablePanel", &UIRewardInfoWindow::m_draggablePanel);
    fields.Required("m_dragPanelTopLeft", &UIRewardInfoWindow::m_dragPanelTopLeft);
    fields.Required("m_dragPanelBottomRight", &UIRewardInfoWindow::m_dragPanelBottomRight);
    fields.Optional("m_ScrollBar", &UIRewardInfoWindow::m_ScrollBar);
}
REGISTER_CLASS(UIRewardInfoWindow);

void UIRewardInfoWindow::OnOpened(const Any& context)
{
    OnTap(this, m_closeButton, &UIRewardInfoWindow::OnCloseButtonClicked);
    OnTap(this, m_screenPlane, &UIRewardInfoWindow::OnCloseButtonClicked);
    // Cells left in the grid are removed first, since ShowAwards only adds to it.
    m_awardItemsGrid->GetSceneObject().DestroyChildren();
    std::vector<Award> awards;
    // The type of the context picks the mode. A table gives computed chances and a fixed list
    // gives a chance of 1. A context that is neither closes the window before any award is drawn.
    if (const RewardContainer* table = context.As<RewardContainer>())
    {
        ShowText(m_WindowCaption, LocMan::GetStr("reward_window_random_caption"));
        ShowTextKey(m_RewardDescriptionLabel, "crate_item_possible_label");
        ForEachPossible(*table, [&](const BaseItem& item, float chance, const RewardContainerItem& entry) {
            // A negative amount in the table is shown as 0.
            awards.push_back({item.m_itemId, chance, std::max(entry.m_Amount, 0)});
        });
    }
    else if (const auto* items = context.As<std::vector<ItemPrice>>())
    {
        ShowText(m_WindowCaption, LocMan::GetStr("reward_window_assured_caption"));
        ShowTextKey(m_RewardDescriptionLabel, "reward_window_assured_label");
        for (const ItemPrice& price : Filtered(*items, IsShown))
            awards.push_back({price.m_ItemId, 1, price.m_Amount});
    }
    else
        return Close();
    ShowAwards(awards);
}

// Expects ids that FindItem resolves, because the name is read straight from the result. Both
// branches of OnOpened filter for that before they add an award.
void UIRewardInfoWindow::ShowAwards(const std::vector<Award>& awards)
{
    constexpr std::string_view kTemplate = "Prefabs/GUI/Windows/GridItems/RewardInfoWindowItem";
    for (int index = 0; const auto& [itemId, chance, count] : awards)
    {
        const Ref<UIContractsInfoAwardItem> cell = AwardList::AddCell(*m_awardItemsGrid, kTemplate);
        NameInOrder(*cell, index++);
        cell->SetTextureId(itemId);
        cell->SetAwardChance(chance);
        cell->SetItemCount(count);
        cell->SetItemName(FindItem(itemId)->Name());
    }
    // An empty list still gets one cell, marked as a dummy, and the count below is raised to 1 to
    // match, so the frame keeps the height of one row.
    if (awards.empty())
        AwardList::AddCell(*m_awardItemsGrid, kTemplate)->m_isDummie = true;
    m_awardItemsGrid->Reposition();

    // The height is set outright from the row count, and width and depth stay as they were. With
    // cells 100 high, two awards give 2 * 100 + 180 = 380, while five are held to 2.5 rows and
    // give 430.
    const int cells = std::max(CountOf(awards), 1);
    const Vec3 frame = m_windowFrameSprite->LocalScale();
    m_windowFrameSprite->SetLocalScale(
        {frame.x, std::min(static_cast<float>(cells), MOST_ROWS) * m_awardItemsGrid->cellHeight + FRAME_MARGIN,
         frame.z});
    // Two rows fit within the limit of 2.5, so the bar is first needed at three.
    ShowPart(m_ScrollBar, cells > 2);
    // Clipping waits for the end of the frame, when the grid has been repositioned and the frame
    // resized. The list then goes back to its start.
    After(EndOfFrame(), [this] {
        AwardList::Clip(*m_draggablePanel, *m_dragPanelTopLeft, *m_dragPanelBottomRight);
        m_draggablePanel->ResetPosition();
    });
}

void UIContractInfoWindow::Describe(Fields<UIContractInfoWindow>& fields)
{
    fields.Required("m_windowFrameSprite", &UIContractInfoWindow::m_windowFrameSprite);
    fields.Required("m_contractItemImage", &UIContractInfoWindow::m_contractItemImage);
    fields.Required("m_contractNameLabel", &UIContractInfoWindow::m_contractNameLabel);
    fields.Required("m_contractDescriptionLabel", &UIContractInfoWindow::m_contractDescriptionLabel);
    fields.Required("m_closeButton", &UIContractInfoWindow::m_closeButton);
    fields.Required("m_screenPlane", &UIContractInfoWindow::m_screenPlane);
    fields.Required("m_awardItemsGrid", &UIContractInfoWindow::m_awardItemsGrid);
    fields.Required("m_draggablePanel", &UIContractInfoWindow::m_draggablePanel);
    fields.Required("m_dragPanelTopLeft", &UIContractInfoWindow::m_dragPanelTopLeft);
    fields.Required("m_dragPanelBottomRight", &UIContractInfoWindow::m_dragPanelBottomRight);
}
REGISTER_CLASS(UIContractInfoWindow);

// Unlike the reward window, this one checks its context before hooking up any button, and it shows
// chances without amounts. The cells are made inside the visitor, so the counter both names them
// in order and tells afterwards whether any were added.
void UIContractInfoWindow::OnOpened(const Any& context)
{
    const Ref<ContractItem> contract = context.As<ContractItem>();
    if (!contract)
        return Close();
    OnTap(this, m_closeButton, &UIContractInfoWindow::OnCloseButtonClicked);
    OnTap(this, m_screenPlane, &UIContractInfoWindow::OnCloseButtonClicked);
    m_contractItemImage->SetTextureId(contract->m_itemId);
    ShowText(m_contractNameLabel, contract->Name());
    ShowText(m_contractDescriptionLabel, contract->Description());
    m_awardItemsGrid->GetSceneObject().DestroyChildren();

    constexpr std::string_view kTemplate = "Prefabs/GUI/Windows/GridItems/ContractsInfoAwardItem";
    int cells = 0;
    ForEachPossible(contract->m_completeRewards, [&](const BaseItem& item, float chance, const RewardContainerItem&) {
        const Ref<UIContractsInfoAwardItem> cell = AwardList::AddCell(*m_awardItemsGrid, kTemplate);
        NameInOrder(*cell, cells++);
        cell->SetTextureId(item.m_itemId);
        cell->SetAwardChance(chance);
        cell->SetItemName(item.Name());
    });
    if (cells == 0)
        AwardList::AddCell(*m_awardItemsGrid, kTemplate)->m_isDummie = true;
    m_awardItemsGrid->Reposition();

    // The frame's own scale already covers the first row, so only the rows beyond it are added. No
    // cells or one cell add 0, three add 2, and five are held to 2.5. With cells 100 high, that
    // last case adds 250.
    const float extraRows = std::clamp(static_cast<float>(cells - 1), 0.f, MOST_EXTRA_ROWS);
    m_windowFrameSprite->SetLocalScale(m_windowFrameSprite->LocalScale() +
                                       Vec3(0, extraRows * m_awardItemsGrid->cellHeight, 0));
    // The list keeps where it was scrolled to.
    After(EndOfFrame(), [this] { AwardList::Clip(*m_draggablePanel, *m_dragPanelTopLeft, *m_dragPanelBottomRight); });
}

void UIRewardItem::Describe(Fields<UIRewardItem>& fields)
{
    fields.Optional("m_texture", &UIRewardItem::m_texture);
    fields.Optional("m_labelCount", &UIRewardItem::m_labelCount);
    fields.Optional("m_labelName", &UIRewardItem::m_labelName);
}
REGISTER_CLASS(UIRewardItem);

// An id that resolves to no item still fills the view: the name reads #ERROR, the picture is
// cleared and the count is shown as given.
void UIRewardItem::SetItem(int itemId, int count)
{
    const BaseItem* item = FindItem(itemId);
    if (m_labelName)
        m_labelName->SetText(item ? item->Name() : "#ERROR");
    if (m_labelCount)
        m_labelCount->SetText(ToText(count));
    // The new texture is fetched before SetTexture releases the old one, so showing the same item
    // again takes its picture a second time before giving up the first.
    SetTexture(item ? ImageManager::Instance().GetTexture(itemId) : nullptr);
}

void UIRewardItem::SetTexture(Ptr<Texture> texture)
{
    // Each texture stored in m_Shown is released once, when the next call replaces it. Passing
    // null only releases and clears, which is how WhenDestroyed gives back the last picture.
    if (m_Shown)
        ImageManager::Instance().ReleaseTexture(m_Shown);
    m_Shown = std::move(texture);
    if (m_texture)
        m_texture->SetMainTexture(m_Shown);
}

void UIContractRewardWindow::Describe(Fields<UIContractRewardWindow>& fields)
{
    fields.Required("m_contractName", &UIContractRewardWindow::m_contractName);
    fields.Required("m_rewardMoney", &UIContractRewardWindow::m_rewardMoney);
    fields.Required("m_rewardItems", &UIContractRewardWindow::m_rewardItems);
    fields.Required("m_rewardItemsGrid", &UIContractRewardWindow::m_rewardItemsGrid);
}
REGISTER_CLASS(UIContractRewardWindow);

void UIContractRewardWindow::OnOpened(const Any& context)
{
    // The contract is checked here because Show takes it by reference. Without one, the window's
    // contents are left untouched.
    if (const auto* data = context.As<ContractRewardWindowData>(); data && data->m_contract)
        Show(*data->m_contract, data->m_drop);
}

// The silver label starts at 0, so a contract that paid none still shows an amount. Item drops
// each become a view in the grid, and drops of any other kind are passed over.
void UIContractRewardWindow::Show(const Contract& contract, const std::vector<Ptr<Drop>>& drops)
{
    ShowText(m_contractName, contract.ItemData() ? contract.ItemData()->Name() : "");
    ShowText(m_rewardMoney, "0");
    ShowText(m_rewardItems, "");
    for (const Ptr<Drop>& drop : drops)
        if (const auto silver = drop.As<GameMoneyDrop>())
            // As it always has, the last silver drop's amount stands, not their sum.
            ShowText(m_rewardMoney, ToText(silver->Amount()));
        else if (const auto item = drop.As<ItemDrop>())
            AddRewardItem(item->ItemId(), item->Amount());
    // Raised after the loop, when the last item view is already in the grid.
    m_rewardItemsGrid->repositionNow = true;
    GetSceneObject().SetActive(true);
}

// The view is created as a child of the grid and filled at once. The grid is not asked to lay
// itself out here: Show does that once for the whole list.
void UIContractRewardWindow::AddRewardItem(int itemId, int count)
{
    Instantiate(DynamicContentProvider::Load<UIRewardItem>("Prefabs/GUI/RewardItemView"),
                m_rewardItemsGrid->GetSceneObject())
        ->SetItem(itemId, count);
}
