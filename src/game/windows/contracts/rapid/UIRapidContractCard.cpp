/*
 * Shows a running contract's reward, remaining time and price for finishing early, and carries out
 * the offer the player accepts. Bind ties the card to a window and a contract and draws what stays
 * fixed; Refresh redraws the time, the price and the button, and Accept acts on the offer it is
 * given. Bind has to come before both, since they use m_Contract unchecked, and Unbind takes the
 * window's listener off the contract again.
 */
#include "game/windows/contracts/rapid/UIRapidContractCard.h"

#include "game/common/ids/TextureIds.h"
#include "game/economy/ItemManager.h"
#include "game/economy/Tools.h"
#include "game/fleet/contracts/Contract.h"
#include "game/gui/controls/lists/UIGridPlus.h"
#include "game/gui/items/PriceRow.h"
#include "game/gui/windows/WindowKit.h"
#include "game/services/RIDuzVideoAdsManager.h"

using RapidParts::Offer;

void UIRapidContractCard::Describe(Fields<UIRapidContractCard>& fields)
{
    fields.Required("m_priceList", &UIRapidContractCard::m_priceList);
    fields.Required("m_rewardList", &UIRapidContractCard::m_rewardList);
    fields.Required("m_priceLabel", &UIRapidContractCard::m_priceLabel);
    fields.Required("m_timeLabel", &UIRapidContractCard::m_timeLabel);
    fields.Required("m_remainTime", &UIRapidContractCard::m_remainTime);
    fields.Required("m_ButtonLabel", &UIRapidContractCard::m_ButtonLabel);
    fields.Required("m_buildButton", &UIRapidContractCard::m_buildButton);
    fields.Required("m_PriceObject", &UIRapidContractCard::m_PriceObject);
    fields.Required("m_FreePriceObject", &UIRapidContractCard::m_FreePriceObject);
    fields.Optional("m_NoCharge", &UIRapidContractCard::m_NoCharge);
    fields.Optional("m_RewardTemplate", &UIRapidContractCard::m_RewardTemplate);
}
REGISTER_CLASS(UIRapidContractCard);

void UIRapidContractCard::Bind(UIBaseWindow& window, Ptr<Contract> contract, std::string reputationName)
{
    m_Window = window;
    m_Contract = std::move(contract);
    // The listener hangs on the contract under the window's name. Unbind therefore has to run
    // before another contract is bound, or the former one could still close this window.
    Listen(&window, m_Contract->OnCloseRapidWindow, &UIBaseWindow::Close);
    ShowText(m_priceLabel, m_Contract->PriceLabel());
    ShowText(m_timeLabel, m_Contract->TimerLabel());
    ShowReward(std::move(reputationName));
}

void UIRapidContractCard::Unbind()
{
    // The check lets a card that was never bound be unbound as well.
    if (m_Contract)
        m_Contract->OnCloseRapidWindow.RemoveAll(m_Window.Get());
}

void UIRapidContractCard::ShowReward(std::string reputationName)
{
    const Pay reward = m_Contract->GetFixedReward();
    std::vector<ItemPrice> entries{{UIResourceItem::SILVER, reward.m_GameMoney},
                                   {UIResourceItem::EXPERIENCE, reward.m_Experience}};
    // Reward items that the catalogue does not know are left out of the row, though the reputation
    // below is still worked out from the full list.
    std::ranges::copy_if(reward.m_Items, std::back_inserter(entries),
                         [](const ItemPrice& item) { return FindItem(item.m_ItemId) != nullptr; });
    const int cityItemId = m_Contract->GetContractData().m_CityItemId;
    const float factor = m_Contract->Factors().GetResultReputationFactor();
    const int reputation = cityItemId != 0 ? Tools::GetReputationAmount(cityItemId, reward.m_Items, factor) : 0;
    // Reputation has to be the last entry, because its cell is found again as the last one.
    entries.push_back({UIResourceItem::REPUTATION, reputation});

    const auto cells = FillResourceRow(*m_rewardList, entries,
                                       {.skipZeroAmounts = true, .markLack = false, .itemTemplate = m_RewardTemplate});
    // Zero amounts get no cell, so at reputation 0 the last cell would belong to something else.
    // Silver 500, experience 0 and reputation 3 with no items make two cells, and the second is
    // renamed.
    if (reputation > 0)
        cells.back()->Init(std::move(reputationName), TextureIds::kReputation, reputation);
    // The grid goes by names, by which the catalogue's items would come first.
    for (int index = 0; const Ref<UIResourceItem>& cell : cells)
        cell->GetSceneObject().SetName(Format("{0:D3}", index++));
    m_rewardList->Reposition();
}

void UIRapidContractCard::Refresh(Offer offer)
{
    // A timer that has run past its end, at -0.4 for instance, is shown as zero.
    ShowText(m_remainTime, Tools::GetHHMMSStime(std::max(m_Contract->Timer(), 0.f)));
    const Pay price = m_Contract->RapidPrice();
    m_PriceObject->SetActive(offer != Offer::Video);
    m_FreePriceObject->SetActive(offer == Offer::Video);
    const auto cells =
        FillPriceRow(*m_priceList, price, {.skipZeroAmounts = true, .itemTemplate = "SmallResourceItem"});
    // No cells means that nothing in the price is above zero, and the note for that case takes the
    // row's place.
    ShowPart(m_NoCharge, cells.empty());
    RapidParts::ShowOffer(*m_buildButton, m_ButtonLabel, offer, price);
}

void UIRapidContractCard::Accept(Offer offer, std::string_view videoPlacement)
{
    if (offer == Offer::Video)
    {
        // Whoever has watched to the end gets his reward, even if the window has gone meanwhile.
        const auto onFinished = [contract = m_Contract, window = m_Window] {
            // FreeSpeedUp stands first so that it runs without a window too. The callback holds
            // the contract and the window instead of the card, which may be gone by then.
            if (contract->FreeSpeedUp() && window)
                window->Close();
        };
        RIDuzVideoAdsManager::GetInstance()->ShowVideoAd(videoPlacement, {}, {}, onFinished, {}, {});
    }
    else if (offer == Offer::Close || m_Contract->Rapid())
        m_Window->Close();
}
