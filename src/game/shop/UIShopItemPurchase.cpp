/*
 * Turns a tap on a shop card into a purchase. The tap may open a preview window, assemble an
 * engine or wagon, buy, offer a video to get past a cooldown, or end in an error. Buying checks
 * availability and unlock, then may ask the player, then runs the transaction. Success updates the
 * card and raises OnItemBuy; failure goes to GameErrorHandler, and the failed step runs again if
 * the error is recovered.
 */
#include "game/shop/UIShopItem.h"

#include "game/common/GameError.h"
#include "game/economy/GameErrorHandler.h"
#include "game/economy/Tools.h"
#include "game/economy/inventory/LimitedPurchasesManager.h"
#include "game/economy/items/CrateItem.h"
#include "game/economy/items/FleetItems.h"
#include "game/fleet/transport/TransportManager.h"
#include "game/fleet/workshop/TransportCraftController.h"
#include "game/gui/GUIManager.h"
#include "game/gui/UiUtility.h"
#include "game/gui/windows/WindowsManager.h"
#include "game/presentation/sound/SoundManager.h"
#include "game/services/RIDuzVideoAdsManager.h"
#include "game/services/statistics/BankClose.h"
#include "game/services/statistics/StatisticsManager.h"

namespace
{
/// Such a crate is shown and sold in a window of its own.
bool OpenPreviewOf(const BaseItem& item)
{
    const auto* crate = dynamic_cast<const CrateItem*>(&item);
    // False means nothing was opened and the caller carries on. Both buttons ask this first, so
    // such a crate gets no further on the card.
    if (!crate || !crate->m_ShowPurchasePreviewWindow)
        return false;
    WindowsManager::Instance()->OpenWindow("UIBuyGoldTrainWindow", crate, true);
    return true;
}

void ReportAnswer(bool bought)
{
    // Only the path that asks the player comes here. Canceled covers a declined question as well
    // as a confirmed purchase that failed.
    StatisticsManager::Instance()->ReportBankClose(BankType::Small, BankCurrencyType::Soft,
                                                   bought ? BankCloseReason::Purchase : BankCloseReason::Canceled, 1);
}
} // namespace

float UIShopItem::CooldownOf(const BaseItem& item)
{
    return LimitedPurchasesManager::Instance()->GetCurrentPurchasingCooldownInSeconds(item);
}

bool UIShopItem::CanWatchVideoFor(const BaseItem& item)
{
    return Tools::IsItemBasicPartCrate(&item) &&
           RIDuzVideoAdsManager::GetInstance()->canShowVideo(RIDuzVideoAdsManager::SLOT_NAME_FREE_CRATE);
}

void UIShopItem::OnInfoButtonClicked()
{
    if (ItemData && !OpenPreviewOf(*ItemData))
        UiUtility::ShowObjectInformationWindow(ItemData);
}

// A pooled card may show another item by the time a question is answered, so every step names its item.
void UIShopItem::OnBuyButtonClicked()
{
    const BaseItem* item = ItemData;
    if (!item || OpenPreviewOf(*item))
        return;
    // An assemblable device leaves before any cooldown is read. For the rest, 0 seconds or less
    // buys at once; with 30 seconds left, a basic parts crate with a video ready plays it and then
    // buys with dueToVideo set.
    if (const auto* device = dynamic_cast<const DeviceItem*>(item); device && device->IsAssemblable())
        Assemble(*device);
    else if (CooldownOf(*item) <= 0)
        ConfirmAndPurchase(*item, false);
    else if (CanWatchVideoFor(*item))
        RIDuzVideoAdsManager::GetInstance()->ShowVideoAd(RIDuzVideoAdsManager::SLOT_NAME_FREE_CRATE, {}, {},
                                                         Bind(this, [this, item] { ConfirmAndPurchase(*item, true); }),
                                                         {}, {});
    else
        Refuse(Make<ItemIsOnCooldownError>(item), {});
}

void UIShopItem::Assemble(const DeviceItem& item)
{
    TransportCraftController& workshop = TransportManager::Instance()->CraftController();
    // A null engine selects the wagon branch below.
    const auto* engine = dynamic_cast<const TransportItem*>(&item);
    Ptr<GameError> error;
    if (engine ? workshop.AssembleEngine(engine, 1, &error)
               : workshop.AssembleWagon(dynamic_cast<const WagonItem*>(&item), 1, &error))
        AnnouncePurchase();
    else
        Refuse(error, [this, &item] { Assemble(item); });
}

void UIShopItem::ConfirmAndPurchase(const BaseItem& item, bool dueToVideo)
{
    // What money cannot open is said at once: no question about gold that would not be taken.
    if (Ptr<GameError> error; !item.CheckAvailability(&error) || !item.CheckUnlock(&error))
        return Refuse(error, [this, &item, dueToVideo] { ConfirmAndPurchase(item, dueToVideo); });
    // All four conditions must hold; an item whose m_priceReal is 0 is bought without a question
    // even if the card wants one.
    const bool asksFirst = UsePurchaseAlert && item.m_priceReal > 0 && !GUIManager::Instance()->PurchaseConfirmLocked &&
                           GUIManager::PurchaseConfirmEnabled();
    if (asksFirst)
        UiUtility::ShowPurchaseConfirmWindow(
            Bind(this, [this, &item, dueToVideo] { ReportAnswer(Purchase(item, dueToVideo)); }),
            [] { ReportAnswer(false); });
    else
        Purchase(item, dueToVideo);
}

bool UIShopItem::Purchase(const BaseItem& item, bool dueToVideo)
{
    Ptr<GameError> error;
    if (!Tools::PurchaseItem(&item, GameTransactionContextType::shop, "shop", &error, dueToVideo))
    {
        // The retry enters here and not at ConfirmAndPurchase, so the player is not asked a second
        // time.
        Refuse(error, [this, &item, dueToVideo] { Purchase(item, dueToVideo); });
        return false;
    }
    // Only a purchase refreshes the cooldown; Assemble goes straight to AnnouncePurchase.
    RefreshCooldown();
    AnnouncePurchase();
    return true;
}

void UIShopItem::Refuse(const Ptr<GameError>& error, Action retry)
{
    // The retry actions refer to the item and do not copy it, so it must stay alive until the
    // error is handled.
    GameErrorHandler::Handle(error, Bind(this, [retry](GameErrorHandleResult result) {
                                 if (result == GameErrorHandleResult::Recovered)
                                     retry();
                             }));
}

void UIShopItem::AnnouncePurchase()
{
    // The card shows its new amount before the subscribers of OnItemBuy run.
    RefreshOwnedAmount();
    SoundManager::Instance()->PlaySound("sfx_022");
    OnItemBuy(this, std::nullopt);
}
