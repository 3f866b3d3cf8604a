/*
 * Shows the picture, name and description of a crate with a scrolling list of the items it may
 * give. OnOpened takes the crate from the context, has CandidatesOf work out the items and their
 * chances, and passes them to ListAwards, which builds the cells and stretches the window frame.
 * ClipList follows at the end of the frame, once the list has been filled.
 */
#include "game/shop/UICrateInfoWindow.h"

#include "base/Ranges.h"
#include "game/economy/ItemManager.h"
#include "game/economy/items/CrateItem.h"
#include "game/gui/controls/lists/UIGridPlus.h"
#include "game/gui/items/UIBaseImage.h"
#include "game/gui/windows/WindowKit.h"
#include "game/shop/UIContractsInfoAwardItem.h"
#include "toolkit/widgets/scrolling/UIDraggablePanel.h"

namespace
{
/// The half row shows that the list goes on.
constexpr float kMostExtraRows = 1.5f;
} // namespace

void UICrateInfoWindow::Describe(Fields<UICrateInfoWindow>& fields)
{
    fields.Required("m_windowFrameSprite", &UICrateInfoWindow::m_windowFrameSprite);
    fields.Required("m_contractItemImage", &UICrateInfoWindow::m_contractItemImage);
    fields.Required("m_WindowCaption", &UICrateInfoWindow::m_WindowCaption);
    fields.Required("m_contractDescriptionLabel", &UICrateInfoWindow::m_contractDescriptionLabel);
    fields.Required("m_closeButton", &UICrateInfoWindow::m_closeButton);
    fields.Required("m_screenPlane", &UICrateInfoWindow::m_screenPlane);
    fields.Required("m_awardItemsGrid", &UICrateInfoWindow::m_awardItemsGrid);
    fields.Required("m_draggablePanel", &UICrateInfoWindow::m_draggablePanel);
    fields.Required("m_dragPanelTopLeft", &UICrateInfoWindow::m_dragPanelTopLeft);
    fields.Required("m_dragPanelBottomRight", &UICrateInfoWindow::m_dragPanelBottomRight);
}
REGISTER_CLASS(UICrateInfoWindow);

// Walks the available groups and gathers their items in the order in which they first appear.
// Items that are unknown, still locked or not available are left out, so the result may be empty.
std::vector<UICrateInfoWindow::CrateRewardInfo> UICrateInfoWindow::CandidatesOf(const CrateItem& crate)
{
    std::vector<CrateRewardInfo> candidates;
    for (const RewardContainerGroup& group :
         Filtered(crate.m_completeRewards.m_Groups, &RewardContainerGroup::Available))
        for (const RewardContainerItem& entry : group.m_Items)
        {
            const BaseItem* item = FindItem(entry.m_ItemId);
            // The chance of the group times the entry's weight within it: 0.5 and 0.4 give 0.2.
            const float chance = group.Chance() * entry.ChanceWeight();
            // An item met again keeps the higher chance; the chances are not added, so 0.2 and
            // then 0.3 leave 0.3. An unknown item is null and matches nothing here, because the
            // next branch never lets a null into the list.
            if (CrateRewardInfo* listed = FindBy(candidates, &CrateRewardInfo::m_Item, item))
                listed->m_Chance = std::max(listed->m_Chance, chance);
            else if (item && item->CheckUnlock() && item->IsAvailable())
                candidates.push_back({item, chance});
        }
    return candidates;
}

void UICrateInfoWindow::OnOpened(const Any& context)
{
    const Ref<CrateItem> crate = context.As<CrateItem>();
    // Without a crate the window closes before any button is wired or text is set.
    if (!crate)
        return Close();
    CloseOnTap(this, {m_closeButton, m_screenPlane});
    m_contractItemImage->SetTextureId(crate->m_itemId);
    ShowText(m_WindowCaption, crate->Name());
    ShowText(m_contractDescriptionLabel, crate->Description());
    ListAwards(CandidatesOf(*crate));
    // The clipping waits until the end of the frame, after ListAwards has filled the grid and
    // resized the frame.
    After(EndOfFrame(), [this] { ClipList(); });
}

void UICrateInfoWindow::ListAwards(const std::vector<CrateRewardInfo>& candidates)
{
    // Removes the cells that the grid already holds, so that only the new ones are laid out.
    m_awardItemsGrid->GetSceneObject().DestroyChildren();
    for (const auto& [item, chance] : candidates)
    {
        const Ref<UIContractsInfoAwardItem> cell = AddPanelToAwardItemsGrid();
        // Padding to six digits makes the names sort as text in the order of the numbers: 42
        // becomes "000042" and comes before "000100", while a plain "100" would come before "42".
        cell->GetSceneObject().SetName(ToText(item->m_sortIndex, "D6"));
        cell->SetTextureId(item->m_itemId);
        cell->SetItemName(item->Name());
        cell->SetAwardChance(chance);
    }
    // With no candidates the list gets a single placeholder cell. The flag is set right after the
    // cell is made because the cell reads it when it first runs.
    if (candidates.empty())
        AddPanelToAwardItemsGrid()->m_isDummie = true;
    m_awardItemsGrid->Reposition();

    // The frame already has room for one row, so only further rows count. None or one candidate
    // adds nothing, two add 1 row, and three or more stop at 1.5. With cells 100 high, three
    // candidates make the frame 150 taller. The lower bound keeps an empty list from shrinking it.
    const float extraRows = std::clamp(static_cast<float>(CountOf(candidates) - 1), 0.f, kMostExtraRows);
    m_windowFrameSprite->SetLocalScale(m_windowFrameSprite->LocalScale() +
                                       Vec3(0, extraRows * m_awardItemsGrid->cellHeight, 0));
}

Ref<UIContractsInfoAwardItem> UICrateInfoWindow::AddPanelToAwardItemsGrid()
{
    return AwardList::AddCell(*m_awardItemsGrid, "Prefabs/GUI/Windows/GridItems/ContractsInfoAwardItem");
}

void UICrateInfoWindow::ClipList()
{
    AwardList::Clip(*m_draggablePanel, *m_dragPanelTopLeft, *m_dragPanelBottomRight);
    // Comes after the clipping, so that the scroll position is reset against the new clip range
    // and not the old one.
    m_draggablePanel->ResetPosition();
}
