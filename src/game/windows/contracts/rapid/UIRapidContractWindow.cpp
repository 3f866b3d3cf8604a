/*
 * Drives three windows that finish a running contract early: one contract, two side by side, and a
 * vehicle contract that can only be paid for. The first two leave display and the tap's effect to
 * UIRapidContractCard and keep just the choice of Offer, which is made again at every refresh and
 * every tap. The third has no card and works on its Contract directly. Each window attaches to its
 * contracts in OnOpened and detaches in OnClosed, since a contract lives longer than the window.
 */
#include "game/windows/contracts/rapid/UIRapidContractWindow.h"

#include "base/Ranges.h"
#include "game/economy/ItemManager.h"
#include "game/fleet/contracts/Contract.h"
#include "game/gui/controls/display/UITexturePlus.h"
#include "game/gui/controls/display/UITimer.h"
#include "game/gui/windows/WindowKit.h"
#include "game/quests/guide/GuideAnswers.h"
#include "game/services/RIDuzVideoAdsManager.h"
#include "game/tutorial/engine/TutorialManager.h"
#include "game/windows/contracts/rapid/UIRapidContractCard.h"

using RapidParts::Offer;

namespace
{
RIDuzVideoAdsManager& Videos()
{
    return *RIDuzVideoAdsManager::GetInstance();
}

// Judges a card by its own contract's timer, so one side can already offer a close while the other
// still asks a price. Time is tested first: at 0 seconds the answer is Close even if a video is
// ready.
Offer OfferOfSide(const UIRapidContractCard& card)
{
    if (card.GetContract().Timer() <= 0)
        return Offer::Close;
    // Both sides ask about the same slot, so a ready video replaces the price on each side that
    // still has time left.
    return Videos().canShowVideo(RIDuzVideoAdsManager::SLOT_NAME_SPEEDUP_MULTI) ? Offer::Video : Offer::Pay;
}

/// `pays` tells whether the button takes the price, or offers a video or a close instead.
void AnswerGuide(const std::vector<int>& ids, const Contract& contract, Ref<UIBaseButton> button, bool pays)
{
    // Either kind of id is enough. For contract 7 of item 120, the list {120} passes on the item
    // alone; a list that names neither leaves the button unmarked.
    if (!Contains(ids, contract.ItemData()->m_itemId) && !Guide::IsMeant(ids, contract.Id()))
        return;
    // The player's means matter only when the button takes the price. A video or a close costs
    // nothing, so the shield then goes up without that condition.
    if (pays)
        Guide::ShowShieldIfAffordable(button, contract.RapidPrice());
    else
        Guide::ShowShield(button);
}
} // namespace

void UIRapidContractWindow::Describe(Fields<UIRapidContractWindow>& fields)
{
    fields.Required("m_closeButton", &UIRapidContractWindow::m_closeButton);
    fields.Required("m_WindowCaption", &UIRapidContractWindow::m_WindowCaption);
    fields.Required("m_Card", &UIRapidContractWindow::m_Card);
    fields.Message("ShowRapidGuide", &UIRapidContractWindow::ShowRapidGuide);
    fields.Message("CloseWindow", &UIRapidContractWindow::Close);
    fields.Message("OnPress", &UIRapidContractWindow::Close);
}
REGISTER_CLASS(UIRapidContractWindow);

void UIRapidContractWindow::OnOpened(const Any& context)
{
    Contract& contract = context.Get<Contract>();
    CancelGuideAndCloseOnTap(this, m_closeButton);
    // The offer is worked out at the tap, not captured here, so the button follows a video that
    // has since become available or a run-out that EachFrame has noticed.
    OnTap(this, m_Card->Button(), [this] { m_Card->Accept(CurrentOffer(), RIDuzVideoAdsManager::SLOT_NAME_SPEEDUP); });
    ShowText(m_WindowCaption, contract.TitleLabel());
    // CurrentOffer() reads m_CanRapid and not the contract, so it can be asked before the card is
    // bound.
    if (CurrentOffer() == Offer::Video)
        Videos().VideoAdSlotShown(RIDuzVideoAdsManager::SLOT_NAME_SPEEDUP);
    // From here on the window reaches the contract through the card: EachFrame and ShowRapidGuide
    // both go through GetContract(), which dereferences its pointer without a test.
    m_Card->Bind(*this, &contract, LocMan::GetStr("city_reputation"));
    m_Card->Refresh(CurrentOffer());
}

void UIRapidContractWindow::OnClosed()
{
    m_Card->Unbind();
}

void UIRapidContractWindow::EachFrame()
{
    // IsRefreshDue comes last, so the cooldown is not consulted for a closed window or after the
    // time has run out.
    if (!IsOpen() || !m_CanRapid || !RapidParts::IsRefreshDue(m_Cooldown))
        return;
    // Once this turns false the test above ends all later refreshes, so the Refresh below must
    // still run in this pass to turn the button into a close. With readings of 0.4 and then 0, the
    // first pass keeps the offer, the second shows Close, and no third follows.
    m_CanRapid = m_Card->GetContract().Timer() > 0;
    m_Card->Refresh(CurrentOffer());
}

// Run-out time outranks a video, and a video outranks the price.
Offer UIRapidContractWindow::CurrentOffer() const
{
    if (!m_CanRapid)
        return Offer::Close;
    // Until the first tutorial is completed the ads manager is not even asked, and the player sees
    // the price.
    const bool video = TutorialManager::Instance()->IsFirstTutorialCompleted() &&
                       Videos().canShowVideo(RIDuzVideoAdsManager::SLOT_NAME_SPEEDUP);
    return video ? Offer::Video : Offer::Pay;
}

Ref<UIBaseButton> UIRapidContractWindow::DefaultButton() const
{
    return m_Card->Button();
}

void UIRapidContractWindow::ShowRapidGuide(const std::vector<int>& ids)
{
    AnswerGuide(ids, m_Card->GetContract(), DefaultButton(), CurrentOffer() == Offer::Pay);
}

// Answers a test script that names ButtonSpeedUp. The item id is ignored because the window has a
// single main button.
bool UIRapidContractWindow::CallEvent(ComponentId id, UIEventId event, int)
{
    return TestHook::Send(id, event, {{ComponentId::ButtonSpeedUp, DefaultButton()}});
}

void UIRapidMultiContractWindow::Describe(Fields<UIRapidMultiContractWindow>& fields)
{
    // Optional, unlike its right-hand twin, so it may be empty when OnOpened hands both to
    // CloseOnTap.
    fields.Optional("m_LeftCloseButton", &UIRapidMultiContractWindow::m_LeftCloseButton);
    fields.Required("m_RightCloseButton", &UIRapidMultiContractWindow::m_RightCloseButton);
    fields.Required("m_LeftWindowCaptionLabel", &UIRapidMultiContractWindow::m_LeftWindowCaptionLabel);
    fields.Required("m_RightWindowCaptionLabel", &UIRapidMultiContractWindow::m_RightWindowCaptionLabel);
    fields.Required("m_LeftCard", &UIRapidMultiContractWindow::m_LeftCard);
    fields.Required("m_RightCard", &UIRapidMultiContractWindow::m_RightCard);
    fields.Message("CloseWindow", &UIRapidMultiContractWindow::Close);
    fields.Message("OnPress", &UIRapidMultiContractWindow::Close);
}
REGISTER_CLASS(UIRapidMultiContractWindow);

void UIRapidMultiContractWindow::OnOpened(const Any& context)
{
    const auto& contracts = context.Get<std::vector<Ref<Contract>>>();
    // One may have been collected while the request waited.
    if (contracts.size() < 2 || !contracts[0] || !contracts[1])
        return Close();
    CloseOnTap(this, {m_LeftCloseButton, m_RightCloseButton});
    // Reported once for the window, not once per card, because the two sides share the slot.
    if (Videos().canShowVideo(RIDuzVideoAdsManager::SLOT_NAME_SPEEDUP_MULTI))
        Videos().VideoAdSlotShown(RIDuzVideoAdsManager::SLOT_NAME_SPEEDUP_MULTI);
    OpenSide(*m_LeftCard, m_LeftWindowCaptionLabel, contracts[0]);
    OpenSide(*m_RightCard, m_RightWindowCaptionLabel, contracts[1]);
}

void UIRapidMultiContractWindow::OpenSide(UIRapidContractCard& card, Ref<UILabel> caption, Ref<Contract> contract)
{
    // The handler holds its own card, so each button acts on the contract of its side and by that
    // side's timer at the moment of the tap.
    OnTap(this, card.Button(), [side = Ref<UIRapidContractCard>(card)] {
        side->Accept(OfferOfSide(*side), RIDuzVideoAdsManager::SLOT_NAME_SPEEDUP_MULTI);
    });
    ShowText(caption, contract->TitleLabel());
    card.Bind(*this, contract, "");
    card.Refresh(OfferOfSide(card));
}

void UIRapidMultiContractWindow::OnClosed()
{
    m_LeftCard->Unbind();
    m_RightCard->Unbind();
}

void UIRapidMultiContractWindow::EachFrame()
{
    // One cooldown serves both cards, so they change in the same frame. No flag stops the
    // refreshes here: a side that has run out keeps getting Offer::Close while the other counts
    // down.
    if (IsOpen() && RapidParts::IsRefreshDue(m_Cooldown))
        for (const Ref<UIRapidContractCard>& card : {m_LeftCard, m_RightCard})
            card->Refresh(OfferOfSide(*card));
}

Ref<UIBaseButton> UIRapidMultiContractWindow::DefaultButton() const
{
    // The left button is the default even when that side only offers a close and the right one
    // still has a price.
    return m_LeftCard->Button();
}

void UIRapidCollectionTransportWindow::Describe(Fields<UIRapidCollectionTransportWindow>& fields)
{
    fields.Required("m_CloseButton", &UIRapidCollectionTransportWindow::m_CloseButton);
    fields.Required("m_StartButton", &UIRapidCollectionTransportWindow::m_StartButton);
    fields.Required("m_Timer", &UIRapidCollectionTransportWindow::m_Timer);
    fields.Required("m_Texture", &UIRapidCollectionTransportWindow::m_Texture);
    fields.Required("m_WindowCaption", &UIRapidCollectionTransportWindow::m_WindowCaption);
    fields.Required("m_WindowLabel", &UIRapidCollectionTransportWindow::m_WindowLabel);
    fields.Required("m_ButtonText", &UIRapidCollectionTransportWindow::m_ButtonText);
    fields.Message("ShowRapidGuide", &UIRapidCollectionTransportWindow::ShowRapidGuide);
}
REGISTER_CLASS(UIRapidCollectionTransportWindow);

void UIRapidCollectionTransportWindow::OnOpened(const Any& context)
{
    m_Contract = context.As<Contract>();
    CancelGuideAndCloseOnTap(this, m_CloseButton);
    // The window closes only if Rapid() reports success; otherwise it stays open with the contract
    // still running.
    OnTap(this, m_StartButton, [this] {
        if (m_Contract->Rapid())
            Close();
    });
    // Also closes the window when the contract raises this event without a tap on the start
    // button. OnClosed removes the listener.
    Listen(this, m_Contract->OnCloseRapidWindow, &UIRapidCollectionTransportWindow::Close);

    ShowTextKey(m_WindowLabel, "airship_hangar_window_time_needed");
    // Only the real-money part of the price is written on the button.
    ShowTextKey(m_ButtonText, "speedup_button", m_Contract->RapidPrice().m_RealMoney);
    // The first reward stands for the vehicle. With an empty list the picture and caption are left
    // as they are, and front() is not reached.
    if (const auto& rewards = m_Contract->ItemData()->m_rewardItems; !rewards.empty())
        ShowVehicle(rewards.front().m_ItemId);
    ShowTime();
}

void UIRapidCollectionTransportWindow::OnClosed()
{
    // The contract outlives the window and may be finished long after.
    if (m_Contract)
        m_Contract->OnCloseRapidWindow.RemoveAll(this);
}

void UIRapidCollectionTransportWindow::ShowVehicle(int itemId)
{
    // The id is padded with zeros to six digits: item 4210 gives "Textures/Dynamic/004210".
    m_Texture->SetTextureName(Format("Textures/Dynamic/{0:D6}", itemId));
    // An id without a catalogue item still sets the picture; only the caption is skipped.
    if (const BaseItem* item = FindItem(itemId))
        ShowText(m_WindowCaption, item->Name());
}

void UIRapidCollectionTransportWindow::EachFrame()
{
    if (IsOpen())
        ShowTime();
}

void UIRapidCollectionTransportWindow::ShowTime()
{
    // A timer that has passed its end is shown as zero: -0.3 becomes 0.
    m_Timer->UpdateTime(std::max(m_Contract->Timer(), 0.f));
}

void UIRapidCollectionTransportWindow::ShowRapidGuide(const std::vector<int>& ids)
{
    // This window has neither a video nor a close to offer on the button, so the price counts
    // whenever the ids match.
    AnswerGuide(ids, *m_Contract, m_StartButton, true);
}

bool UIRapidCollectionTransportWindow::CallEvent(ComponentId id, UIEventId event, int)
{
    return TestHook::Send(id, event, {{ComponentId::ButtonSpeedUp, m_StartButton}});
}
