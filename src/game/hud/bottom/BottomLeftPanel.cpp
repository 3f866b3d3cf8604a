/*
 * Wires the corner's buttons to their windows and keeps two signs up to date: the settings
 * button's sprite, which follows the settings panel, and the shop's exclamation point, which
 * follows crate offers and quests. The taps are attached at creation, the crate and quest events
 * when the game has started. The shop button asks the same crate controller as the mark but not
 * the quest, so it can lead to a crate while the mark is still held back.
 */
#include "game/hud/bottom/BottomLeftPanel.h"

#include "engine/scene/Fields.h"
#include "game/content/LocMan.h"
#include "game/core/GameManager.h"
#include "game/economy/inventory/LimitedPurchasesManager.h"
#include "game/gui/tooltips/UITooltipView.h"
#include "game/gui/windows/WindowKit.h"
#include "game/gui/windows/WindowsManager.h"
#include "game/hud/bottom/BottomRightPanel.h"
#include "game/hud/bottom/SettingsPanel.h"
#include "game/quests/Quest.h"
#include "game/quests/QuestManager.h"
#include "game/services/PlimsyManager.h"
#include "game/shop/UIShopWindowContext.h"
#include "game/windows/fleet/UICraftWindowContext.h"
#include "game/windows/fleet/UIResearchWindowContext.h"

REGISTER_CLASS(BottomLeftPanel);

namespace
{
constexpr int kCraftTutorialQuestId = 3680;

FreeDetailsCrateTrackingController& FreeCrates()
{
    return *LimitedPurchasesManager::Instance()->GetFreeDetailsCrateTrackingController();
}

void OpenShop()
{
    UIShopWindowContext context;
    // This check comes first because the crate returned below is dereferenced at once. Without a
    // crate on offer the shop opens with the context's defaults.
    if (FreeCrates().AnyLimitedDetailsCrateAvailableForPurchase())
    {
        context.m_ShopSection = ShopSection::Details;
        context.m_FocusOnHighlightedItem = true;
        context.m_HighlightedItemId = FreeCrates().FirstLimitedDetailsCrateAvailableForPurchase()->m_itemId;
    }
    WindowsManager::Instance()->OpenWindow("UIShopWindow", context, true);
}
} // namespace

void BottomLeftPanel::Describe(Fields<BottomLeftPanel>& fields)
{
    fields.Optional("m_SettingsButton", &BottomLeftPanel::m_SettingsButton);
    fields.Optional("m_ShopButton", &BottomLeftPanel::m_ShopButton);
    fields.Optional("m_QuillFarrowButton", &BottomLeftPanel::m_QuillFarrowButton);
    fields.Required("m_CraftButton", &BottomLeftPanel::m_CraftButton);
    fields.Required("m_ResearchButton", &BottomLeftPanel::m_ResearchButton);
    fields.Required("m_SettingsPanel", &BottomLeftPanel::m_SettingsPanel);
    fields.Required("m_SettingsButtonOpenSprite", &BottomLeftPanel::m_SettingsButtonOpenSprite);
    fields.Required("m_SettingsButtonCloseSprite", &BottomLeftPanel::m_SettingsButtonCloseSprite);
    fields.Required("m_ShopExclamationPoint", &BottomLeftPanel::m_ShopExclamationPoint);
    fields.Message("OnBuildRoadButtonClick", &BottomLeftPanel::OnBuildRoadButtonClick);
    fields.Message("OnInventoryButtonClick", &BottomLeftPanel::OnInventoryButtonClick);
}

void BottomLeftPanel::OnBuildRoadButtonClick()
{
    // Forwards to the right panel's static method, so the button does the same in either corner.
    BottomRightPanel::OnBuildRoadButtonClick();
}

void BottomLeftPanel::OnInventoryButtonClick()
{
    BottomRightPanel::OnInstanceButtonClick();
}

void BottomLeftPanel::WhenCreated()
{
    OnTap(this, m_CraftButton,
          [] { WindowsManager::Instance()->OpenWindow("UICraftWindow", UICraftWindowContext{}, true); });
    OnTap(this, m_ResearchButton,
          [] { WindowsManager::Instance()->OpenWindow("UIResearchWindow", UIResearchWindowContext{}, true); });
    OnTap(this, m_ShopButton, &OpenShop);
    OnTap(this, m_QuillFarrowButton, &BottomLeftPanel::ShowHelpAndNews);
    OnTap(this, m_SettingsButton, [this] { m_SettingsPanel->ToggleOpen(); });
    // The event covers later changes; the direct call after it sets the sprites for the state in
    // which the settings panel starts.
    m_SettingsPanel->OpenedChanged.Add(this, &BottomLeftPanel::RefreshSettingsButton);
    RefreshSettingsButton();
    GameManager::Instance()->Started.Add(this, &BottomLeftPanel::OnGameStarted);
}

void BottomLeftPanel::ShowHelpAndNews()
{
    PlimsyManager& platform = *PlimsyManager::Instance();
    // The window is asked for in either case. The hint follows when the platform reports itself
    // unavailable, so that the tap still gets an answer.
    platform.ShowWindow();
    if (platform.Available())
        return;
    ShowHintUntilLeft(*this, m_QuillFarrowButton->GetSceneObject(), LocMan::GetStr("hud_help_not_available"));
}

void BottomLeftPanel::OnGameStarted()
{
    // The mark depends on two sources, so both events lead to the same refresh, and the direct
    // call at the end picks up an offer that was there before the subscription.
    FreeCrates().AvailabilityChanged.Add(this, &BottomLeftPanel::RefreshShopMark);
    // Also once the workshop's lesson has been collected.
    QuestManager::Instance()->ActualQuestsChanged.Add(this, &BottomLeftPanel::RefreshShopMark);
    RefreshShopMark();
}

void BottomLeftPanel::RefreshSettingsButton()
{
    // The two sprites get opposite states, so one of them is active after each call.
    m_SettingsButtonOpenSprite->SetActive(!m_SettingsPanel->IsOpened());
    m_SettingsButtonCloseSprite->SetActive(m_SettingsPanel->IsOpened());
}

void BottomLeftPanel::RefreshShopMark()
{
    // The mark calls the player to the free crate once the workshop's lesson is behind him.
    const Ref<Quest> lesson = QuestManager::Instance()->GetQuest(kCraftTutorialQuestId);
    // A quest that isn't found counts as finished. With a crate on offer the mark shows for a
    // missing or closed lesson and stays off for an open one; without a crate it is off in either
    // case.
    m_ShopExclamationPoint->SetActive((!lesson || lesson->IsClosed()) &&
                                      FreeCrates().AnyLimitedDetailsCrateAvailableForPurchase());
}

bool BottomLeftPanel::CallEvent(ComponentId componentIdentifier, UIEventId eventIdentifier, int itemId)
{
    // Pairs the test script's component ids with buttons. The screenshot button belongs to the
    // settings panel and is reached through it.
    return TestHook::Send(componentIdentifier, eventIdentifier,
                          {{ComponentId::HudShop, m_ShopButton},
                           {ComponentId::HudSettings, m_SettingsButton},
                           {ComponentId::HudSettingsPanelScreenshot, m_SettingsPanel->m_scrshotButton},
                           {ComponentId::HudCraft, m_CraftButton},
                           {ComponentId::HudResearch, m_ResearchButton}});
}
