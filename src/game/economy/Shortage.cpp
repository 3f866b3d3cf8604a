/*
 * Builds and opens the windows that answer a lack computed by the caller. ShowMissingMoney() and
 * OfferMissingItems() return whether they opened anything, so a caller can try them in turn and
 * end with ListMissingItems(), which opens its window in any case. Money texts go through
 * ShowAdvice(); items lead either to a mini shop or to a plain list.
 */
#include "game/economy/Shortage.h"

#include "game/content/LocMan.h"
#include "game/economy/ItemManager.h"
#include "game/economy/items/SimpleItems.h"
#include "game/gui/dialogs/UIInfoWindowContext.h"
#include "game/gui/windows/WindowsManager.h"
#include "game/shop/UITinyShopWindowContext.h"

namespace
{
void ShowAdvice(std::string_view headerKey, std::string message)
{
    WindowsManager::Instance()->OpenWindow(
        "UIInfoWindow", UIInfoWindowContext{.m_Message = std::move(message), .m_Header = LocMan::GetStr(headerKey)});
}
} // namespace

bool Shortage::ShowMissingMoney(const Pay& lack, std::string_view purposeKey, std::string_view detailKey)
{
    const int silver = lack.m_GameMoney;
    const int gold = lack.m_RealMoney;
    // Lacking items do not count here; the false lets the caller move on to them.
    if (silver <= 0 && gold <= 0)
        return false;
    std::string message;
    // Without a purpose key this line is left out, even if a detail key was given.
    if (!purposeKey.empty())
        message = detailKey.empty() ? LocMan::GetStr(purposeKey) + "\n"
                                    : LocMan::GetStrFormat("lack_money_purpose", LocMan::GetStr(purposeKey),
                                                           LocMan::GetStr(detailKey)) +
                                          "\n";
    const char* key = gold <= 0 ? "lack_silver" : silver <= 0 ? "lack_gold" : "lack_silver_and_gold";
    // Gold is the harder to come by, so that is the advice when both are missing.
    const std::string advice = LocMan::GetStr(gold > 0 ? "earn_gold_advice" : "earn_silver_advice");
    // Silver is the first argument and gold the second whichever text was picked, so the texts
    // must keep to that order.
    ShowAdvice("lack_money_caption", message + LocMan::GetStrFormat(key, silver, gold) + "\n" + advice);
    return true;
}

void Shortage::ShowHowToEarnSilver()
{
    ShowAdvice("money_game_label", LocMan::GetStr("earn_silver_advice"));
}

void Shortage::ShowHowToEarnGold()
{
    ShowAdvice("money_real_label", LocMan::GetStr("earn_gold_advice"));
}

bool Shortage::OfferMissingItems(const Pay& required, const Pay& lack, Action continueAction, Action failAction,
                                 Any searchObject)
{
    for (const ItemPrice& missing : lack.m_Items)
    {
        const BaseItem* item = FindItem(missing.m_ItemId);
        // An item that is not in the catalogue, or has no mini shop entry, is passed over and the
        // next one is tried.
        if (const auto* offer = item ? FindItem<MinishopItem>(item->m_MinishopItemId) : nullptr)
        {
            // The window gets the whole price as well, not just the lack. The actions are moved
            // into it, so the loop must end here.
            WindowsManager::Instance()->OpenWindow(
                "UITinyShopWindow",
                UITinyShopWindowContext{offer->GetCharacterItemId(), required, std::move(continueAction),
                                        std::move(failAction), std::move(searchObject)});
            return true;
        }
    }
    return false;
}

void Shortage::ListMissingItems(const Pay& lack)
{
    std::string message = LocMan::GetStr("tinyshop_window_caption") + " ";
    // Ids that the catalogue lacks get no line.
    for (const auto [itemId, amount] : lack.m_Items)
        if (const BaseItem* item = FindItem(itemId))
            message += Format("\n{0} {1} ", item->Name(), amount);
    WindowsManager::Instance()->OpenWindow("UIInfoWindowEx", UIInfoWindowExContext{.m_Message = std::move(message)});
}
