/*
 * Shows a map quarter's contracts together with its storage, and closes instead when the quarter
 * is not working. Opening draws at once through Refresh, then turns to the page of the quarter's
 * level and fills the storage grid; later focus runs Refresh alone. The quarter's storage may pay
 * first for a contract, as PayingStorage decides. A guide request runs as a routine that waits
 * some frames before it marks a card.
 */
#include "game/windows/contracts/quarters/UIMapQuarterWindow.h"

#include "base/Ranges.h"
#include "game/common/ids/TextureIds.h"
#include "game/core/GameManager.h"
#include "game/economy/ItemManager.h"
#include "game/economy/items/MapItems.h"
#include "game/gui/controls/lists/UIGridPlus.h"
#include "game/gui/items/UIBaseImage.h"
#include "game/gui/items/UIResourceItem.h"
#include "game/gui/windows/WindowKit.h"
#include "game/presentation/sound/SoundManager.h"
#include "game/quests/guide/ActionQueue.h"
#include "game/quests/guide/HighlightContractInWindowData.h"
#include "game/windows/contracts/cards/UIContractPanel.h"
#include "game/world/buildings/MapQuarterLogic.h"
#include "toolkit/widgets/scrolling/DraggablePanel.h"

namespace
{
constexpr int kFramesBeforeGuide = 5;

/// What it holds, and then what it always shows.
std::vector<ItemPrice> ShownItemsOf(const MapObjectStorage& storage)
{
    std::vector<ItemPrice> items;
    if (storage.IsEmpty() && storage.FixedItemIds().empty())
        return items;
    for (const auto& [itemId, amount] : storage.Items())
        items.push_back({itemId, amount});
    // Fixed items that are not held are added with amount 0. Holding 3 of item 7, with 7 and 9
    // fixed, gives 7 with 3 and 9 with 0, and no second entry for 7.
    for (const int itemId : storage.FixedItemIds())
        if (!FindBy(items, &ItemPrice::m_ItemId, itemId))
            items.push_back({itemId, 0});
    return items;
}
} // namespace

void UIMapQuarterWindow::Describe(Fields<UIMapQuarterWindow>& fields)
{
    fields.Required("m_StorageLabel", &UIMapQuarterWindow::m_StorageLabel);
    fields.Required("m_StorageGrid", &UIMapQuarterWindow::m_StorageGrid);
    fields.Required("m_ResourceItemPrefab", &UIMapQuarterWindow::m_ResourceItemPrefab);
    fields.Message("ShowContractGuide", &UIMapQuarterWindow::ShowContractGuide);
}
REGISTER_CLASS(UIMapQuarterWindow);

void UIMapQuarterWindow::OnOpened(const Any& context)
{
    m_QuarterLogic = context.As<MapQuarterLogic>();
    CloseOnTap(this, {m_CloseButton});
    WireControls();
    Refresh();
    // Refresh closes the window when the quarter is not working, and then there is nothing left to
    // scroll or fill.
    if (!IsOpen())
        return;
    // Pages count from 0 and levels from 1, so level 3 opens on page 2 and level 1 stays where it
    // is.
    if (const int level = m_QuarterLogic->ItemData()->m_itemLevel; level > 1)
        ScrollToPage(level - 1);
    ShowStorage();
}

void UIMapQuarterWindow::PlaySoundOnOpen()
{
    SoundManager::Instance()->PlaySound("sfx_014");
}

void UIMapQuarterWindow::Refresh()
{
    const MapQuarterLogic& quarter = *m_QuarterLogic;
    if (quarter.State() != MapQuarterState::Working)
        return Close();
    ShowHeading(*quarter.ItemData());
    ShowPicture();
    const auto cards = MakeCards(quarter.ItemData()->m_contracts, quarter.ItemData()->m_itemLevel,
                                 [&](const ContractItem& item) { return ContractData(quarter, item); });
    ShowCards(cards, quarter.Storage(), false);
}

void UIMapQuarterWindow::ShowPicture()
{
    const std::vector<int>& offered = m_QuarterLogic->ItemData()->m_contracts;
    const ContractItem* first = offered.empty() ? nullptr : FindItem<ContractItem>(offered.front());
    // The festive picture takes precedence over the reward. When neither case applies, the image
    // keeps its present texture.
    if (GameManager::LocationItemId() == LocationIds::kChristmas)
        m_ResourceImage->SetTextureId(TextureIds::kFestiveCity);
    else if (first && !first->m_rewardItems.empty())
        m_ResourceImage->SetTextureId(first->m_rewardItems.front().m_ItemId);
}

void UIMapQuarterWindow::ShowStorage()
{
    const std::vector<ItemPrice> items = ShownItemsOf(m_QuarterLogic->Storage());
    // With nothing held and nothing fixed, the label goes together with the grid, so no caption
    // stands over an empty space.
    m_StorageLabel->SetActive(!items.empty());
    m_StorageGrid->SetActive(!items.empty());
    RebuildChildren(m_StorageGrid->GetSceneObject(), m_ResourceItemPrefab, items,
                    [](UIResourceItem& cell, const ItemPrice& item) {
                        // These amounts are stock and not a price, so a fixed item at 0 is not to
                        // be marked as lacking.
                        cell.SetEnableLack(false);
                        cell.Init(item);
                    });
}

void UIMapQuarterWindow::ShowContractGuide(const Any& argument)
{
    StartRoutine(GuideToContract(argument));
}

// The argument is taken by value because the routine outlives the call that starts it; a reference
// could dangle after the first wait.
Routine UIMapQuarterWindow::GuideToContract(Any argument)
{
    for (int frame = 0; frame < kFramesBeforeGuide; ++frame)
        co_await EndOfFrame();
    const auto* wanted = argument.As<HighlightContractInWindowData>();
    // The quarter is read only after the wait, so the choice goes by its contracts and level at
    // that time.
    const MapQuarterItem& quarter = *m_QuarterLogic->ItemData();
    const BaseItem* chosen = wanted ? ChooseGuidedContract(*wanted, quarter.m_contracts, quarter.m_itemLevel) : nullptr;
    if (!chosen)
        co_return ActionQueue::CancelActionQueue();
    // The card is marked wherever the strip stands. The scroll that follows needs a strip still at
    // its start, less than 1 from zero: an offset of -0.4 passes, one of -250 does not. A level 3
    // contract then leads to page 2.
    m_ContractPanel->ShowContractGuide(chosen->m_itemId);
    // Pages that have been turned stay as they are.
    if (m_DraggablePanel && std::abs(m_DraggablePanel->GetSceneObject().LocalPosition().x) < 1)
        ScrollToPage(chosen->m_itemLevel - 1);
}

int UIMapQuarterWindow::GuideId() const
{
    return m_QuarterLogic->ID();
}

Ref<MapObjectStorage> UIMapQuarterWindow::PayingStorage() const
{
    // This is the quarter's own storage and not a copy, so what a contract takes comes out of it.
    // Null leaves the whole price to the player.
    return m_QuarterLogic->UseStorage() ? &m_QuarterLogic->Storage() : nullptr;
}

void UIMapQuarterWindow::OfferUpgrade()
{
    if (CheckUpgradeOffered(m_QuarterLogic->HasUpgrade(), m_QuarterLogic->Id()))
        WindowsManager::Instance()->OpenWindow("UIMapQuarterUpgradeWindow", m_QuarterLogic);
}
