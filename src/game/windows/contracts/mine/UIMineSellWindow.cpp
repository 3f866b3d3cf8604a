/*
 * Shows what the sale of a mine brings in and which administrator may drop with it, then carries
 * out the sale or passes the mine on to the recovery window. OnOpened stores the mine from the
 * context in m_Mine, and both button handlers depend on it. Each handler closes this window before
 * it goes on, but only the sale has a condition to pass first.
 */
#include "game/windows/contracts/mine/UIMineSellWindow.h"

#include "game/common/ids/TextureIds.h"
#include "game/content/GlobalParameters.h"
#include "game/core/RandomManager.h"
#include "game/economy/drops/DropManager.h"
#include "game/economy/inventory/InventoryManager.h"
#include "game/economy/items/MapItems.h"
#include "game/gui/items/UIBaseImage.h"
#include "game/gui/windows/WindowKit.h"
#include "game/windows/city/map/ZoneRows.h"
#include "game/world/mines/MineLogic.h"
#include "toolkit/widgets/UILabel.h"

REGISTER_CLASS(UIMineSellWindow);

void UIMineSellWindow::Describe(Fields<UIMineSellWindow>& fields)
{
    fields.Required("m_PriceLabel", &UIMineSellWindow::m_PriceLabel);
    fields.Required("m_PriceImage", &UIMineSellWindow::m_PriceImage);
    fields.Required("m_DropImage", &UIMineSellWindow::m_DropImage);
    fields.Required("m_CloseButton", &UIMineSellWindow::m_CloseButton);
    fields.Required("m_SellButton", &UIMineSellWindow::m_SellButton);
    fields.Required("m_RestoreButton", &UIMineSellWindow::m_RestoreButton);
    fields.Required("m_MineItem", &UIMineSellWindow::m_MineItem);
    fields.Optional("m_MinePicture", &UIMineSellWindow::m_MinePicture);
    fields.Required("m_AdministratorPanel", &UIMineSellWindow::m_AdministratorPanel);
}

void UIMineSellWindow::OnOpened(const Any& context)
{
    m_Mine = &context.Get<MineLogic>();
    m_MineItem->Bind(m_Mine->ItemData());
    // Describe lists the picture as optional, so a layout may do without it.
    if (m_MinePicture)
        m_MinePicture->SetTextureId(m_Mine->ItemData()->m_itemId);
    // An id of 0 means that no administrator can be had, and the panel stays hidden.
    const int administratorId = m_Mine->GetAcceptableAdministratorItemId();
    m_AdministratorPanel->SetActive(administratorId != 0);
    m_DropImage->SetTextureId(administratorId);
    m_PriceImage->SetTextureId(TextureIds::kSilverCoin);
    ShowText(m_PriceLabel, std::to_string(m_Mine->GetSellPrice().m_GameMoney));

    CloseOnTap(this, {m_CloseButton});
    OnTap(this, m_SellButton, &UIMineSellWindow::OnSellButtonClick);
    OnTap(this, m_RestoreButton, &UIMineSellWindow::OnRestoreButtonClick);
}

void UIMineSellWindow::OnSellButtonClick()
{
    // Tested at the tap, because the window may have been open for a while. A refusal leaves it
    // open.
    if (!m_Mine->CanSell())
        return;
    // Both ids are read before Sell, so the drop does not depend on what the sale leaves in the
    // mine.
    const int mineItemId = m_Mine->ItemData()->m_itemId;
    const int administratorId = m_Mine->GetAcceptableAdministratorItemId();
    Close();
    m_Mine->Sell();
    const float chance = GlobalParameters::Current().GetFloat(GlobalParameters::Type::AdministratorDropProbability);
    // The roll stands first, so each sale makes one, even without an administrator. A failed
    // condition costs only the drop, as the sale is already done.
    if (RandomManager::Roll(chance) && administratorId > 0 &&
        !InventoryManager::PossibleInventoryOverload(administratorId))
        DropManager::Instance()->EmitDrop(
            m_Mine->GetSceneObject().Position(),
            Make<ItemDrop>(1, administratorId, true, GameTransactionContextType::mine, mineItemId));
}

void UIMineSellWindow::OnRestoreButtonClick()
{
    Close();
    WindowsManager::Instance()->OpenWindow("UIMineRecoverWindow", m_Mine);
}

bool UIMineSellWindow::CallEvent(ComponentId componentIdentifier, UIEventId eventIdentifier, int itemId)
{
    return TestHook::Send(componentIdentifier, eventIdentifier, {{ComponentId::ButtonRestore, m_RestoreButton}});
}
