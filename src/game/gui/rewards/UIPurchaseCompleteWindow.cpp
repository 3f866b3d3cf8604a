/*
 * Turns a reward into a row of icons, one for each part, and lets the row scroll only when it has
 * more parts than fit in view. OnOpened wires the buttons, writes the texts and hands the
 * context's reward to ShowReward, which decides on scrolling once for the grid's position, the
 * arrows and the drag panel alike.
 */
#include "game/gui/rewards/UIPurchaseCompleteWindow.h"

#include "game/gui/controls/lists/UIGridPlus.h"
#include "game/gui/items/UIResourceInfo.h"
#include "game/gui/items/UIResourceItem.h"
#include "game/gui/rewards/RewardParts.h"
#include "game/gui/windows/WindowKit.h"
#include "game/presentation/sound/SoundManager.h"
#include "toolkit/widgets/scrolling/UIDraggablePanel.h"

namespace
{
constexpr std::size_t kPartsInView = 3;
// The left arrow passes this negated, so both arrows move the row equally far.
constexpr float kScrollStep = 1.5f;

/// Orders the row: gold, silver, then experience and the items as they come.
std::string_view PartName(int id)
{
    switch (id)
    {
    case UIResourceItem::GOLD: return "00_Gold";
    case UIResourceItem::SILVER: return "01_Silver";
    case UIResourceItem::EXPERIENCE: return "02_Exp";
    default: return "02_Item";
    }
}
} // namespace

void UIPurchaseCompleteWindow::Describe(Fields<UIPurchaseCompleteWindow>& fields)
{
    using Self = UIPurchaseCompleteWindow;
    fields.Required("m_ResourceItemPrefab", &Self::m_ResourceItemPrefab);
    fields.Required("m_ResourceGrid", &Self::m_ResourceGrid);
    fields.Optional("m_CloseButton", &Self::m_CloseButton);
    fields.Optional("m_OkButton", &Self::m_OkButton);
    fields.Required("m_GridLeftButton", &Self::m_GridLeftButton);
    fields.Required("m_GridRightButton", &Self::m_GridRightButton);
    fields.Optional("m_WindowCaption", &Self::m_WindowCaption);
    fields.Optional("m_MessageLabel", &Self::m_MessageLabel);
    fields.Required("m_DraggablePanel", &Self::m_DraggablePanel);
}
REGISTER_CLASS(UIPurchaseCompleteWindow);

void UIPurchaseCompleteWindow::OnOpened(const Any& context)
{
    CloseOnTap(this, {m_CloseButton, m_OkButton});
    OnTap(this, m_GridLeftButton, [this] { Scroll(-kScrollStep); });
    OnTap(this, m_GridRightButton, [this] { Scroll(kScrollStep); });
    const ContextData& data = context.Get<ContextData>();
    ShowText(m_WindowCaption, data.m_WindowCaptionText);
    ShowText(m_MessageLabel, data.m_MessageText);
    ShowReward(data.Reward());
    SoundManager::Instance()->PlaySound("sfx_014");
}

void UIPurchaseCompleteWindow::ShowReward(const Pay& reward)
{
    const std::vector<ItemPrice> parts = RewardParts(reward);
    // Three parts still fit and stay put; the fourth makes the row scroll.
    const bool scrolls = parts.size() > kPartsInView;
    // A long row starts with its first part in view; a short one is centred.
    if (scrolls)
    {
        m_ResourceGrid->pivot = GridPivot::MiddleLeft;
        // With the pivot on the left, the first cell sits at the grid's own position. For cells
        // 100 wide that is -100 * (3 - 1) / 2 = -100, so the first three parts stand at -100, 0
        // and 100, centred in the view.
        m_ResourceGrid->GetSceneObject().SetLocalX(-m_ResourceGrid->cellWidth * (kPartsInView - 1) / 2);
    }
    RebuildChildren(m_ResourceGrid->GetSceneObject(), m_ResourceItemPrefab, parts,
                    [](UIResourceItem& icon, const ItemPrice& part) {
                        icon.GetSceneObject().SetName(std::string(PartName(part.m_ItemId)));
                        ShowRewardPart(icon, part);
                    });
    // A short row has nothing to scroll to, so the arrows go away and dragging is switched off
    // with them.
    m_GridLeftButton->SetActive(scrolls);
    m_GridRightButton->SetActive(scrolls);
    m_DraggablePanel->SetEnabled(scrolls);
}

void UIPurchaseCompleteWindow::Scroll(float delta)
{
    m_DraggablePanel->Scroll(delta);
    // The row has moved, so information brought up for an icon would no longer stand beside it.
    UIResourceInfo::HideCurrent();
}
