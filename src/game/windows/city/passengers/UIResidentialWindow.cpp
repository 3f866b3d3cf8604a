/*
 * Shows a residential quarter with its level, and leads on to starting a contract or upgrading it.
 * Opening checks the quarter first and wires the buttons only for one that works. The start button
 * needs a usable route between two cities before it hands over to the extended window, while the
 * upgrade button passes through the checks of OfferUpgrade. Guides and test scripts reach the same
 * two buttons, through the messages named in Describe and through CallEvent.
 */
#include "game/windows/city/passengers/UIResidentialWindow.h"

#include "base/Ranges.h"
#include "game/city/CityLogic.h"
#include "game/city/CityScreenLogic.h"
#include "game/city/quarters/ContractQuarters.h"
#include "game/core/GameManager.h"
#include "game/economy/ToolsRules.h"
#include "game/gui/GUIManager.h"
#include "game/gui/UiUtility.h"
#include "game/gui/items/UIBaseImage.h"
#include "game/gui/windows/WindowKit.h"
#include "game/hud/UIHighlightPointer.h"
#include "game/presentation/sound/SoundManager.h"
#include "game/quests/guide/ActionQueue.h"
#include "game/quests/guide/GuideAnswers.h"
#include "game/quests/guide/HighlightContractInWindowData.h"
#include "game/world/routes/RouteLogic.h"

void UIResidentialWindow::Describe(Fields<UIResidentialWindow>& fields)
{
    fields.Required("m_CloseButton", &UIResidentialWindow::m_CloseButton);
    fields.Required("m_UpgradeButton", &UIResidentialWindow::m_UpgradeButton);
    fields.Required("m_StartButton", &UIResidentialWindow::m_StartButton);
    fields.Required("m_WindowLabel", &UIResidentialWindow::m_WindowLabel);
    fields.Required("m_LevelLabel", &UIResidentialWindow::m_LevelLabel);
    fields.Optional("m_QuarterImage", &UIResidentialWindow::m_QuarterImage);
    fields.Required("m_UpgradeSection", &UIResidentialWindow::m_UpgradeSection);
    fields.Required("m_RootWidget", &UIResidentialWindow::m_RootWidget);
    // The two heights are added up in OnOpened to size the root widget.
    fields.Required("m_BaseSectionHeight", &UIResidentialWindow::m_BaseSectionHeight);
    fields.Required("m_UpgradeSectionHeight", &UIResidentialWindow::m_UpgradeSectionHeight);
    fields.Message("ShowContractGuide", &UIResidentialWindow::ShowContractGuide);
    fields.Message("ShowUpgradeGuidePointerIDs", &UIResidentialWindow::ShowUpgradeGuidePointerIDs);
    fields.Message("ShowUpgradeGuidePointer", &UIResidentialWindow::ShowUpgradeGuidePointer);
}
REGISTER_CLASS(UIResidentialWindow);

void UIResidentialWindow::OnOpened(const Any& context)
{
    m_Quarter = context.As<ResidentialQuarterLogic>();
    // Both early returns come before any tap or event is wired, so a refused window leaves no
    // handlers behind. The null test has to be first, as the next one calls the quarter.
    if (!m_Quarter)
        return Close();
    // It is about houses that work; subscribing to one that is being rebuilt would only leave it open.
    if (!m_Quarter->IsWorking())
        return Close();
    CloseOnTap(this, {m_CloseButton});
    OnTap(this, m_UpgradeButton, &UIResidentialWindow::OnUpgradeButton);
    OnTap(this, m_StartButton, &UIResidentialWindow::OnStartButtonClick);
    // Closes the window as soon as this quarter starts upgrading, whichever window began it.
    Listen(this, m_Quarter->OnStartUpgrading, [this] { Close(); });

    ShowTextKey(m_LevelLabel, "basic_level", m_Quarter->Level());
    ShowText(m_WindowLabel, m_Quarter->Item()->Name());
    if (m_QuarterImage)
        m_QuarterImage->SetTextureId(m_Quarter->ItemId());
    // One flag decides both the section and the height. With a base of 300 and a section of 120,
    // the root is 420 high while there is an upgrade and 300 at the top level.
    const bool upgradable = m_Quarter->HasUpgrade();
    m_UpgradeSection->SetActive(upgradable);
    m_RootWidget->SetLocalScale(
        {m_RootWidget->LocalScale().x, m_BaseSectionHeight + (upgradable ? m_UpgradeSectionHeight : 0.0f), 0});
}

void UIResidentialWindow::PlaySoundOnOpen()
{
    SoundManager::Instance()->PlaySound("sfx_016");
}

void UIResidentialWindow::OnStartButtonClick()
{
    // Looks for a route whose two ends are both cities and available. A route from this city to
    // anything else does not count, and a city without routes gives false.
    const auto& routes = m_Quarter->GetCityScreenLogic()->GetCityLogic()->Routes();
    const bool connected = std::ranges::any_of(routes, [](const Ref<RouteLogic>& route) {
        return route->HeadNode().As<CityLogic>() && route->TailNode().As<CityLogic>() && route->AreEndsAvailable();
    });
    // The window stays open behind the message, so the player can still upgrade.
    if (!connected)
        return UiUtility::ShowMessageLocalized("no_available_routes");
    // The quarter is read again after Close, to be the context of the next window, so closing must
    // not clear `m_Quarter`.
    Close();
    GameManager::Instance()->HideCityScreen();
    WindowsManager::Instance()->OpenWindow("UIResidentialWindowEx", m_Quarter, true);
}

// Reads no member of the window, just the houses it is given. At most one message or window comes
// of it here, and the order decides which: the top level is reported before a running contract,
// and the administration check is reached only when neither applies.
void UIResidentialWindow::OfferUpgrade(ResidentialQuarterLogic& houses)
{
    if (!houses.HasUpgrade())
        UiUtility::ShowMessageLocalized("max_level_reached");
    else if (houses.ActiveContract())
        UiUtility::ShowMessageLocalized("cannot_upgrade_quarter_contract_started");
    else if (Tools::CheckAdministrationLevelForQuarterUpgrade(houses))
        WindowsManager::Instance()->OpenWindow("UIQuarterUpgradeWindow", Ref<ResidentialQuarterLogic>(&houses));
}

void UIResidentialWindow::OnUpgradeButton()
{
    // Clears the pointer that belongs to this window, such as the one from
    // ShowUpgradeGuidePointer. It goes before the offer, so it is gone even when the upgrade is
    // refused.
    if (const auto pointers = GUIManager::Instance()->m_Pointer)
        pointers->HidePointer(Ref<UIBaseWindow>(this));
    OfferUpgrade(*m_Quarter);
}

void UIResidentialWindow::ShowContractGuide(const Any& highlightData)
{
    // An empty list in the data means no restriction. With cities 3 and 7 and contract 12, a
    // quarter in city 7 that offers 10 and 12 gets the shield. With no contract named, the quarter
    // must still offer at least one. Null data makes `here` false, and `offers` then reads nothing
    // from it.
    const auto* data = highlightData.As<HighlightContractInWindowData>();
    const auto& offered = m_Quarter->Item()->m_contracts;
    const bool here = data && (data->m_CityIds.empty() || Contains(data->m_CityIds, m_Quarter->CityItemId()));
    const bool offers =
        here && (data->m_ContractItemIds.empty()
                     ? !offered.empty()
                     : std::ranges::any_of(data->m_ContractItemIds, [&](int id) { return Contains(offered, id); }));
    // When the quarter does not fit the guide, the whole action queue is cancelled, not just this
    // step.
    if (offers)
        Guide::ShowShield(m_StartButton);
    else
        ActionQueue::CancelActionQueue();
}

void UIResidentialWindow::ShowUpgradeGuidePointerIDs(const std::vector<int>& quarterIds)
{
    // Matched against the quarter's own ID(), not the item id that ShowContractGuide's city and
    // contract lists are about.
    if (!Guide::IsMeant(quarterIds, m_Quarter->ID()))
        return;
    ShowUpgradeGuidePointer();
}

void UIResidentialWindow::ShowUpgradeGuidePointer()
{
    Guide::ShowPointer(*this, m_UpgradeButton);
}

bool UIResidentialWindow::CallEvent(ComponentId id, UIEventId event, int)
{
    // Maps the upgrade and start buttons for test scripts; the close button is not among them.
    return TestHook::Send(
        id, event,
        {{ComponentId::ButtonUpgrade, m_UpgradeButton}, {ComponentId::ButtonExecuteContract, m_StartButton}});
}
