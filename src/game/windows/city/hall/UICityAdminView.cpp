/*
 * Shows the town hall with the city's level, its tax and, when an upgrade is possible, what the
 * next level brings. Opening it subscribes to the hall's events: progress redraws the content, tax
 * time updates one label, and the start of an upgrade closes the window. The upgrade itself is not
 * started here but in a second window, opened after the reputation check. Guides can call in by
 * message to point at the upgrade button.
 */
#include "game/windows/city/hall/UICityAdminView.h"

#include "base/Ranges.h"
#include "game/city/CityScreenLogic.h"
#include "game/city/quarters/AdministrationQuarterLogic.h"
#include "game/common/ToolsFormat.h"
#include "game/gui/GUIManager.h"
#include "game/gui/UiUtility.h"
#include "game/gui/items/UIBaseImage.h"
#include "game/gui/windows/WindowKit.h"
#include "game/hud/UIHighlightPointer.h"
#include "game/presentation/sound/SoundManager.h"
#include "game/quests/guide/GuideAnswers.h"

void UICityAdminView::Describe(Fields<UICityAdminView>& fields)
{
    fields.Required("m_cityLevelLabel", &UICityAdminView::m_cityLevelLabel);
    fields.Required("m_NextLevelLabel", &UICityAdminView::m_NextLevelLabel);
    fields.Required("m_cityRepAwardLabel", &UICityAdminView::m_cityRepAwardLabel);
    fields.Required("m_cityTaxAmount", &UICityAdminView::m_cityTaxAmount);
    fields.Required("m_cityTaxTimeLeft", &UICityAdminView::m_cityTaxTimeLeft);
    fields.Optional("m_QuarterImage", &UICityAdminView::m_QuarterImage);
    fields.Required("m_cityTaxTimeBlock", &UICityAdminView::m_cityTaxTimeBlock);
    fields.Required("m_UpgradeContent", &UICityAdminView::m_UpgradeContent);
    fields.Required("m_BaseWidget", &UICityAdminView::m_BaseWidget);
    fields.Required("m_closeButton", &UICityAdminView::m_closeButton);
    fields.Required("m_upgradeButton", &UICityAdminView::m_upgradeButton);
    fields.Optional("m_WindowBaseHeight", &UICityAdminView::m_WindowBaseHeight);
    fields.Optional("m_WindowUpgradeContentHeight", &UICityAdminView::m_WindowUpgradeContentHeight);
    fields.Message("ShowUpgradeGuidePointerIDs", &UICityAdminView::ShowUpgradeGuidePointerIDs);
    fields.Message("ShowUpgradeGuidePointer", &UICityAdminView::ShowUpgradeGuidePointer);
}
REGISTER_CLASS(UICityAdminView);

void UICityAdminView::OnOpened(const Any& context)
{
    m_adminLogic = context.As<AdministrationQuarterLogic>();
    if (!m_adminLogic)
        return;
    // A hall that is already upgrading has nothing to offer here, so the window closes before it
    // subscribes to anything.
    if (m_adminLogic->State() == QuarterState::Upgrading)
        return Close();
    // The upgrade is started from another window while this one may still be open, so this event
    // is what closes it.
    Listen(this, m_adminLogic->OnStartUpgrading, [this] { Close(); });
    Listen(this, m_adminLogic->OnUpdateUpgradingProgress, [this] { Refresh(); });
    Listen(this, m_adminLogic->OnUpdateTaxRemainingTime, &UICityAdminView::ShowTaxTime);
    CloseOnTap(this, {m_closeButton});
    OnTap(this, m_upgradeButton, &UICityAdminView::OfferUpgrade);
    if (m_QuarterImage)
        m_QuarterImage->SetTextureId(m_adminLogic->ItemId());
    // Sets the time once by hand, as the label would otherwise stay unfilled until the next tax
    // event. Refresh does not touch it.
    ShowTaxTime(m_adminLogic->RemainingTaxTime());
    Refresh();
}

// Takes down the guide pointer. OfferUpgrade calls this too, while the window is still open, so it
// must do nothing that requires the window to be closing.
void UICityAdminView::OnClosed()
{
    if (const auto pointers = GUIManager::Instance()->m_Pointer)
        pointers->HidePointer(Ref<UIBaseWindow>(this));
}

void UICityAdminView::PlaySoundOnOpen()
{
    SoundManager::Instance()->PlaySound("sfx_014");
}

void UICityAdminView::Refresh()
{
    const AdministrationQuarterLogic& hall = *m_adminLogic;
    const CityScreenLogic& city = *hall.GetCityScreenLogic();
    // Levels count from zero in the logic and from one on screen: Level() 3 is shown as 4, and the
    // next level below as 5.
    ShowTextKey(m_cityLevelLabel, "city_level", city.Level() + 1);
    const int tax = hall.GetTaxSilverAmount();
    ShowText(m_cityTaxAmount, ToText(tax));
    m_cityTaxTimeBlock->SetActive(tax > 0);

    // Both are needed: a hall that is not working hides the upgrade part even if a higher level
    // exists.
    const bool upgradable = hall.IsWorking() && hall.HasUpgrade();
    m_UpgradeContent->SetActive(upgradable);
    // The widget's vertical scale serves as the window's height. With the default values it is 620
    // without the upgrade part and 620 + 434 = 1054 with it. Setting it from the base each time
    // keeps repeated refreshes from adding up.
    const Vec3 scale = m_BaseWidget->LocalScale();
    m_BaseWidget->SetLocalScale(
        {scale.x, m_WindowBaseHeight + (upgradable ? m_WindowUpgradeContentHeight : 0.0f), scale.z});
    if (!upgradable)
        return;
    ShowTextKey(m_NextLevelLabel, "upgrading_label", city.Level() + 2);
    // Counts the building zones whose level is exactly one above the hall's, that is, those the
    // next level opens. A hall at level 3 counts zones of level 4 but not of level 5.
    const auto opened = std::ranges::count_if(city.BuildingZones(),
                                              [&](const auto& zone) { return zone->Level() == hall.Level() + 1; });
    ShowTextKey(m_cityRepAwardLabel, "admin_quarter_next_level_award", static_cast<int>(opened));
}

void UICityAdminView::ShowTaxTime(float remainingTime)
{
    ShowText(m_cityTaxTimeLeft, Tools::GetHHMMSStime(remainingTime));
}

// Hides the pointer first, since the tap has answered it, whatever the outcome. A hall at its top
// level gets a message; otherwise the upgrade window opens only if CheckReputation passes.
void UICityAdminView::OfferUpgrade()
{
    OnClosed();
    if (!m_adminLogic)
        return;
    if (!m_adminLogic->HasUpgrade())
        return UiUtility::ShowMessageLocalized("max_level_reached");
    if (m_adminLogic->CheckReputation())
        WindowsManager::Instance()->OpenWindow("UIQuarterUpgradeWindow", m_adminLogic);
}

// The guide names the quarters it means, and the pointer appears only if this hall is among them.
void UICityAdminView::ShowUpgradeGuidePointerIDs(const std::vector<int>& quarterIds)
{
    if (!Guide::IsMeant(quarterIds, m_adminLogic->ID()))
        return;
    ShowUpgradeGuidePointer();
}

void UICityAdminView::ShowUpgradeGuidePointer()
{
    Guide::ShowPointer(*this, m_upgradeButton);
}

bool UICityAdminView::CallEvent(ComponentId id, UIEventId event, int)
{
    return TestHook::Send(id, event, {{ComponentId::ButtonUpgrade, m_upgradeButton}});
}
