/*
 * Shows a transport quarter's level, the slots its next level adds and the way to the upgrade,
 * with variants for stations and harbours and for airfields. The base OnOpened stores the quarter
 * and fills the common parts; each variant calls it first, then closes if the quarter's state does
 * not suit, and otherwise adds its own parts and the bonus. A tap on the upgrade runs through the
 * virtual CheckUpgrade, where the airfield adds a condition of its own.
 */
#include "game/windows/fleet/TransportQuarterWindows.h"

#include "game/city/quarters/BaseQuarterLogic.h"
#include "game/common/ids/TextureIds.h"
#include "game/economy/ToolsRules.h"
#include "game/gui/GUIManager.h"
#include "game/gui/UiUtility.h"
#include "game/gui/items/ResourceHolders.h"
#include "game/gui/items/UIBaseImage.h"
#include "game/gui/windows/WindowKit.h"
#include "game/hud/UIHighlightPointer.h"
#include "game/presentation/sound/SoundManager.h"
#include "game/quests/guide/GuideAnswers.h"
#include "game/windows/fleet/air/AirFleet.h"

void TransportQuarterWindowBase::Describe(Fields<TransportQuarterWindowBase>& fields)
{
    fields.Required("m_WindowTitleLabel", &TransportQuarterWindowBase::m_WindowTitleLabel);
    fields.Required("m_CloseButton", &TransportQuarterWindowBase::m_CloseButton);
    fields.Required("m_UpgradeButton", &TransportQuarterWindowBase::m_UpgradeButton);
    fields.Required("m_QuarterLevelCaption", &TransportQuarterWindowBase::m_QuarterLevelCaption);
    fields.Required("m_OnNextLevelLabel", &TransportQuarterWindowBase::m_OnNextLevelLabel);
    fields.Required("m_Picture", &TransportQuarterWindowBase::m_Picture);
    fields.Required("m_BonusView", &TransportQuarterWindowBase::m_BonusView);
    fields.Message("ShowUpgradeGuidePointerIDs", &TransportQuarterWindowBase::ShowUpgradeGuidePointerIDs);
    fields.Message("ShowUpgradeGuidePointer", &TransportQuarterWindowBase::ShowUpgradeGuidePointer);
}
REGISTER_CLASS(TransportQuarterWindowBase);

void TransportQuarterWindowBase::OnOpened(const Any& context)
{
    // The derived windows read m_Quarter right after calling this method, so it has to be set here
    // before anything else.
    m_Quarter = context.As<BaseQuarterLogic>();
    CloseOnTap(this, {m_CloseButton});
    OnTap(this, m_UpgradeButton, &TransportQuarterWindowBase::Upgrade);
    // At the top level the button disappears and the label below says that the maximum is reached.
    m_UpgradeButton->SetActive(m_Quarter->HasUpgrade());
    ShowTextKey(m_OnNextLevelLabel, m_Quarter->HasUpgrade() ? "on_next_level_caption" : "max_level_reached");
    ShowText(m_WindowTitleLabel, m_Quarter->Item()->Name());
    ShowTextKey(m_QuarterLevelCaption, "basic_level", m_Quarter->Level());
    m_Picture->SetTextureId(m_Quarter->ItemId());
}

void TransportQuarterWindowBase::ShowBonus(std::string_view nameKey, int textureId, std::string_view textAtTopLevel)
{
    ShowTextKey(m_BonusView->ResourceNameLabel(), nameKey);
    m_BonusView->ResourceIcon()->SetTextureId(textureId);
    // Shows the gain, not the total: 4 slots now and 6 at the next level give 2. Without a next
    // level there is nothing to subtract from, and the caller's text is used.
    if (const QuarterItem* next = m_Quarter->ItemNextUpgrade())
        ShowTextKey(m_BonusView->ResourceLabel(), "transport_quarter_bonus_amount",
                    next->m_TransportSlotAmount - m_Quarter->Item()->m_TransportSlotAmount);
    else
        ShowText(m_BonusView->ResourceLabel(), textAtTopLevel);
}

bool TransportQuarterWindowBase::CheckUpgrade()
{
    return Tools::CheckAdministrationLevelForQuarterUpgrade(*m_Quarter);
}

void TransportQuarterWindowBase::Upgrade()
{
    // The pointer goes away on the tap itself, even if the check below then refuses the upgrade.
    HideGuidePointer();
    // The call is virtual, so an airfield's extra condition applies here as well.
    if (CheckUpgrade())
        WindowsManager::Instance()->OpenWindow("UIQuarterUpgradeWindow", m_Quarter);
}

void TransportQuarterWindowBase::ShowUpgradeGuidePointerIDs(const std::vector<int>& quarterIds)
{
    // This message marks the button only if the guide's ids concern this quarter;
    // ShowUpgradeGuidePointer, sent directly, does so without a test.
    if (Guide::IsMeant(quarterIds, m_Quarter->Id()))
        ShowUpgradeGuidePointer();
}

void TransportQuarterWindowBase::ShowUpgradeGuidePointer()
{
    Guide::ShowPointer(*this, m_UpgradeButton);
}

void TransportQuarterWindowBase::HideGuidePointer()
{
    // Runs on the upgrade tap and again from OnClosed. The GUI manager may hold no pointer at that
    // time, and then there is nothing to hide.
    if (const Ref<UIHighlightPointer> pointers = GUIManager::Instance()->m_Pointer)
        pointers->HidePointer(this);
}

bool TransportQuarterWindowBase::CallEvent(ComponentId id, UIEventId event, int)
{
    return TestHook::Send(id, event, {{ComponentId::ButtonUpgrade, m_UpgradeButton}});
}

void UITransportQuarterWindow::Describe(Fields<UITransportQuarterWindow>& fields)
{
    fields.Required("m_TrainstationGroup", &UITransportQuarterWindow::m_TrainstationGroup);
    fields.Required("m_SeaportGroup", &UITransportQuarterWindow::m_SeaportGroup);
    fields.Required("m_WindowCaption", &UITransportQuarterWindow::m_WindowCaption);
}
REGISTER_CLASS(UITransportQuarterWindow);

void UITransportQuarterWindow::OnOpened(const Any& context)
{
    TransportQuarterWindowBase::OnOpened(context);
    if (!IsUsable())
        return Close();
    // The state can change while the window is open, so the test above is repeated when an upgrade
    // starts and when the window gets the focus.
    CloseUnless(this, [this] { return IsUsable(); }, m_Quarter->OnStartUpgrading, OnFocus);

    // The two conditions are opposites, so exactly one group is active.
    m_TrainstationGroup->SetActive(!IsSeaport());
    m_SeaportGroup->SetActive(IsSeaport());
    ShowTextKey(m_WindowCaption, IsSeaport() ? "transport_quarter_ships_caption" : "transport_quarter_trains_caption");
    ShowBonus(IsSeaport() ? "ships_caption" : "trains_caption", IsSeaport() ? TextureIds::kShip : TextureIds::kTrain,
              LocMan::GetStr("ransport_quarter_bonus_max"));
}

void UITransportQuarterWindow::PlaySoundOnOpen()
{
    // IsSeaport() dereferences the quarter, so the reference has to be tested before the sound is
    // chosen.
    if (m_Quarter)
        SoundManager::Instance()->PlaySound(IsSeaport() ? "sfx_017" : "sfx_015");
}

bool UITransportQuarterWindow::IsSeaport() const
{
    // Any type other than TransportWater is treated as a station, in the texts, the icon and the
    // sound alike.
    return m_Quarter->Type() == QuarterType::TransportWater;
}

bool UITransportQuarterWindow::IsUsable() const
{
    // Wider than the airfield's condition: a quarter in the NeedClick state may be viewed too,
    // although it need not be working.
    return m_Quarter->IsWorking() || m_Quarter->State() == QuarterState::NeedClick;
}

void UIAirTransportQuarterWindow::Describe(Fields<UIAirTransportQuarterWindow>& fields)
{
    fields.Required("m_StartButton", &UIAirTransportQuarterWindow::m_StartButton);
    fields.Message("ShowContractGuide", &UIAirTransportQuarterWindow::ShowContractGuide);
}
REGISTER_CLASS(UIAirTransportQuarterWindow);

void UIAirTransportQuarterWindow::OnOpened(const Any& context)
{
    TransportQuarterWindowBase::OnOpened(context);
    // Only a working airfield keeps its window. The base part has already run by now, but the
    // listener, the start button and the bonus are not set up.
    if (!m_Quarter->IsWorking())
        return Close();
    // Closes as soon as an upgrade starts, with no second look at the state as in the station's
    // window.
    Listen(this, m_Quarter->OnStartUpgrading, &UIAirTransportQuarterWindow::Close);
    OnTap(this, m_StartButton, [this] {
        Close();
        WindowsManager::Instance()->OpenWindow("UIAirTransportWindow", m_Quarter, true);
    });
    ShowBonus("air_caption", TextureIds::kAircraft, "max");
}

void UIAirTransportQuarterWindow::PlaySoundOnOpen()
{
    SoundManager::Instance()->PlaySound("sfx_016");
}

bool UIAirTransportQuarterWindow::CheckUpgrade()
{
    // The common check goes first and ends the method on a refusal. Since a refusal has already
    // told the player why, one who fails both conditions gets one message, not two.
    if (!TransportQuarterWindowBase::CheckUpgrade())
        return false;
    // Even a single working air contract blocks the upgrade; the player is then told so and the
    // upgrade window does not open.
    if (AirFleet::CountWorkingContracts() == 0)
        return true;
    UiUtility::ShowMessageLocalized("cannot_upgrade_quarter_contract_started");
    return false;
}

void UIAirTransportQuarterWindow::ShowContractGuide(const Any&)
{
    Guide::ShowShield(m_StartButton);
}

bool UIAirTransportQuarterWindow::CallEvent(ComponentId id, UIEventId event, int itemId)
{
    // Only the start button is answered here. Other ids go on to the base, without which
    // ButtonUpgrade would no longer reach its button in this window.
    return id == ComponentId::ButtonExecuteContract ? TestHook::Send(m_StartButton, event)
                                                    : TransportQuarterWindowBase::CallEvent(id, event, itemId);
}
