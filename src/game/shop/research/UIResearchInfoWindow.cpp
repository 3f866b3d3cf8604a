/*
 * Shows one research and lets the player start it, or go to what it requires or has unlocked.
 * OnOpened stores the research and draws the parts that stay the same; Refresh then asks
 * CheckUnlock and draws either the regular or the locked view, and does so again on later focus.
 * The redirect target is kept in the redirect button's UserData, where ShowRedirect writes it and
 * Redirect reads it. A start goes through PaidAction, which receives the price, the check and the
 * action as separate pieces.
 */
#include "game/shop/research/UIResearchInfoWindow.h"

#include "game/common/GameError.h"
#include "game/common/IWidgetLocator.h"
#include "game/economy/ItemManager.h"
#include "game/economy/items/FleetItems.h"
#include "game/fleet/research/Research.h"
#include "game/fleet/research/ResearchManager.h"
#include "game/gui/items/UIBaseImage.h"
#include "game/gui/windows/PaidAction.h"
#include "game/gui/windows/WindowKit.h"
#include "game/quests/guide/Guide.h"
#include "game/quests/guide/GuideAnswers.h"
#include "game/windows/fleet/UICraftWindowContext.h"

namespace
{
// These go to SetTextureId just as item ids do, so money and item prices can share one image.
constexpr int kGoldIcon = 900003, kSilverIcon = 900004;

// The dynamic type of the error picks the text, and an error without a case of its own gives its
// own message. A null error gives an empty reason.
std::string LockReason(const GameError* error)
{
    if (!error)
        return "";
    if (const auto* research = dynamic_cast<const RequireResearchError*>(error))
    {
        // The research may not be found; the sentence is then formatted with an empty name.
        const Ref<::Research> required = ResearchManager::Instance()->FindResearch(research->m_ResearchItemId);
        return LocMan::GetStrFormat("research_info_need_other_research", required ? required->Item()->Name() : "");
    }
    if (const auto* items = dynamic_cast<const RequireItemsError*>(error))
    {
        const BaseItem* item = FindItem(items->m_ResourceItemId);
        return LocMan::GetStrFormat("research_info_need_buy_transport", item ? item->Name() : "");
    }
    if (const auto* level = dynamic_cast<const RequireUserLevelError*>(error))
        return LocMan::GetStrFormat("player_req_level", level->m_RequiredLevel);
    return error->GetMessage();
}
} // namespace

void UIResearchInfoWindow::Describe(Fields<UIResearchInfoWindow>& fields)
{
    fields.Required("m_CloseButton", &UIResearchInfoWindow::m_CloseButton);
    fields.Required("m_ResearchButton", &UIResearchInfoWindow::m_ResearchButton);
    fields.Required("m_RedirectButton", &UIResearchInfoWindow::m_RedirectButton);
    fields.Required("m_ResearchButtonPriceImage", &UIResearchInfoWindow::m_ResearchButtonPriceImage);
    fields.Required("m_ItemNameLabel", &UIResearchInfoWindow::m_ItemNameLabel);
    fields.Required("m_ItemDescriptionLabel", &UIResearchInfoWindow::m_ItemDescriptionLabel);
    fields.Required("m_ItemImage", &UIResearchInfoWindow::m_ItemImage);
    fields.Required("m_LockObject", &UIResearchInfoWindow::m_LockObject);
    fields.Required("m_LockReasonLabel", &UIResearchInfoWindow::m_LockReasonLabel);
    // Registered under this string, which has to stay the same as the name that senders of the
    // message use.
    fields.Message("ShowGuide", &UIResearchInfoWindow::ShowGuide);
}
REGISTER_CLASS(UIResearchInfoWindow);

void UIResearchInfoWindow::OnOpened(const Any& context)
{
    m_Research = context.Is<ContextData>() ? context.Get<ContextData>().m_Research : nullptr;
    // Refresh and the methods it calls dereference m_Research without a test, so a context of
    // another type or without a research ends here, before any tap handler is set.
    if (!m_Research)
        return Close();
    const ResearchItem& item = *m_Research->Item();
    ShowText(m_ItemNameLabel, item.Name());
    ShowText(m_ItemDescriptionLabel, item.Description());
    m_ItemImage->SetTextureId(item.m_itemId);
    m_RedirectButton->SetCaption(LocMan::GetStr("show_btn"));
    CancelGuideAndCloseOnTap(this, m_CloseButton);
    OnTap(this, m_ResearchButton, &UIResearchInfoWindow::StartResearching);
    OnTap(this, m_RedirectButton, &UIResearchInfoWindow::Redirect);
    Refresh();
}

void UIResearchInfoWindow::OnFocused()
{
    // The first focus follows the opening, which has drawn it already.
    if (m_Research && !IsFirstFocusOfItsOpening())
        Refresh();
}

void UIResearchInfoWindow::Refresh()
{
    // Handed on only when the check fails, as the source of both the reason text and the redirect.
    Ptr<GameError> error;
    if (m_Research->Item()->CheckUnlock(&error))
        ShowRegular();
    else
        ShowLocked(error);
}

// The start button and the redirect exclude each other: a research not yet done can offer the
// start, a finished one the redirect, and one in any other state neither.
void UIResearchInfoWindow::ShowRegular()
{
    m_LockObject->SetActive(false);
    const bool startable = m_Research->State() == ResearchState::NotResearched;
    m_ResearchButton->SetActive(startable);
    if (startable)
        ShowPrice();
    // The empty Redirect is passed on as well, because that clears a target left by an earlier
    // drawing.
    ShowRedirect(m_Research->State() == ResearchState::Researched
                     ? ResearchUtility::GetRedirectFromResearchTarget(*m_Research)
                     : ResearchUtility::Redirect{});
}

void UIResearchInfoWindow::ShowPrice()
{
    const Pay price = m_Research->GetStartResearchingPay();
    // Shows one part of the price only: gold before silver before the first item. Gold 5 with
    // silver 200 shows the gold icon and 5; no money and 30 of an item shows that item's picture
    // and 30. An empty price gives 0 and 0.
    const auto [icon, amount] = price.m_RealMoney >= 1   ? std::pair(kGoldIcon, price.m_RealMoney)
                                : price.m_GameMoney >= 1 ? std::pair(kSilverIcon, price.m_GameMoney)
                                : !price.m_Items.empty()
                                    ? std::pair(price.m_Items.front().m_ItemId, price.m_Items.front().m_Amount)
                                    : std::pair(0, 0);
    m_ResearchButtonPriceImage->SetTextureId(icon);
    // Icon 0 marks the case without a price, which leaves the caption empty instead of showing an
    // amount of 0.
    m_ResearchButton->SetCaption(
        icon == 0 ? "" : Format("{0} {1}", LocMan::GetStr("research_info_window_start_label"), amount));
}

void UIResearchInfoWindow::ShowLocked(const Ptr<GameError>& error)
{
    m_LockObject->SetActive(true);
    ShowText(m_LockReasonLabel, LockReason(error.Get()));
    m_ResearchButton->SetActive(false);
    const auto* items = dynamic_cast<const RequireItemsError*>(error.Get());
    // Only an error about missing items can lead to a purchase, and only for a transport item that
    // the shop does not hide. In the other cases the target is null and the redirect button
    // disappears.
    const auto* transport = items ? FindItem<TransportItem>(items->m_ResourceItemId) : nullptr;
    ShowRedirect({.itemToBuy = transport && !transport->m_ShopHide ? transport : nullptr});
}

void UIResearchInfoWindow::ShowRedirect(ResearchUtility::Redirect redirect)
{
    // Without a target an empty Any is stored, so the type test in Redirect fails and a tap does
    // nothing.
    m_RedirectButton->UserData = redirect ? Any(redirect) : Any();
    m_RedirectButton->SetActive(static_cast<bool>(redirect));
}

void UIResearchInfoWindow::StartResearching()
{
    // The check and the action capture this reference by value, so they keep the research alive
    // and do not read the window's member.
    const Ref<::Research> research = m_Research;
    // The price is read on each call, so a retry asks for the price of that moment. The retry
    // captures the window itself, unlike the check and the action. Designated initializers must
    // keep the order in which PaidAction declares its members.
    PaidAction{.price = research->GetStartResearchingPay(),
               .shopPurpose = {"shop_purpose_research", research->Item()->m_itemNameKey},
               .retry = [this] { StartResearching(); },
               .confirmGold = true,
               .check =
                   [research](OptionalOut<GameError> error) {
                       return ResearchManager::Instance()->CheckStartResearching(research, error);
                   },
               .act = [research] { ResearchManager::Instance()->StartResearching(research); }}
        .Run(*this);
}

void UIResearchInfoWindow::Redirect()
{
    if (!m_RedirectButton->UserData.Is<ResearchUtility::Redirect>())
        return;
    // Closing all windows takes this one too: what follows must not need it.
    const ResearchUtility::Redirect target = m_RedirectButton->UserData.Get<ResearchUtility::Redirect>();
    const Ref<::Research> research = m_Research;
    WindowsManager& windows = *WindowsManager::Instance();
    windows.CloseAllWindows();
    // The purchase is looked at first: a target with both members set opens the craft window,
    // focused on that item.
    if (target.itemToBuy)
        windows.OpenWindow("UICraftWindow", UICraftWindowContext{.m_FocusItemId = target.itemToBuy->m_itemId}, true,
                           false);
    else if (target.engineToModify)
        Guide::InstallEngineModificationByReserch(research);
}

// Only these two buttons can be found by tag; the redirect button has none.
Ref<SceneObject> UIResearchInfoWindow::LocateWidget(std::string_view tag)
{
    return WidgetByTag(tag, {{"CLOSE", m_CloseButton}, {"RESEARCH", m_ResearchButton}});
}

// The item id is ignored, since both targets are fixed buttons and not entries of a list.
bool UIResearchInfoWindow::CallEvent(ComponentId id, UIEventId event, int)
{
    return TestHook::Send(id, event,
                          {{ComponentId::ButtonClose, m_CloseButton}, {ComponentId::ButtonResearch, m_ResearchButton}});
}

void UIResearchInfoWindow::ShowGuide(const std::vector<int>& sendedIds)
{
    // Also when the points are lacking: the start then tells the player how to find them.
    if (m_Research && Guide::IsMeant(sendedIds, m_Research->Item()->m_itemId))
        Guide::ShowShield(m_ResearchButton);
}
