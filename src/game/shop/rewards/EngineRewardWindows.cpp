/*
 * Fills and runs the windows that tell the player about an engine: that it is new, that it has its
 * top modification, and what that pays. The two news windows fill their widgets in OnOpened, then
 * call the base's ShowActions, which binds the buttons; a tap on the action returns to them
 * through the virtual ShareNews. The reward window draws itself once from the engine, and its main
 * button asks the modification controller for the claim. Each OnOpened closes the window on an
 * unusable context before it stores or draws anything.
 */
#include "game/shop/rewards/EngineRewardWindows.h"

#include "base/Format.h"
#include "game/common/ids/TextureIds.h"
#include "game/core/util/Extensions.h"
#include "game/economy/items/FleetItems.h"
#include "game/fleet/transport/TransportManager.h"
#include "game/fleet/units/TransportEngine.h"
#include "game/fleet/workshop/TransportModificationController.h"
#include "game/gui/controls/buttons/UISpriteButton.h"
#include "game/gui/controls/display/UITexturePlus.h"
#include "game/gui/items/UIBaseImage.h"
#include "game/gui/items/UIResourceWidget.h"
#include "game/gui/windows/WindowKit.h"
#include "game/social/FacebookManager.h"
#include "game/windows/fleet/UINewModificationWindowContext.h"
#include "game/windows/fleet/UINewTransportWindowContext.h"
#include "game/windows/fleet/UITransportUpgradeRewardWindowContext.h"
#include "game/windows/fleet/cards/UIEngineWindowRating.h"
#include "toolkit/tweens/UITweener.h"

namespace
{
constexpr float kRewardSpacing = 220;
constexpr std::string_view kMedalTexture = "Textures/Dynamic/max_upgrade_medal_256";
} // namespace

// The news of an engine

void UIEngineNewsWindow::Describe(Fields<UIEngineNewsWindow>& fields)
{
    // The two news windows below use these widgets without listing them again in their own
    // Describe.
    fields.Required("m_WindowCaption", &UIEngineNewsWindow::m_WindowCaption);
    fields.Required("m_ActionButton", &UIEngineNewsWindow::m_ActionButton);
    fields.Required("m_CloseButton", &UIEngineNewsWindow::m_CloseButton);
    fields.Required("m_ActionContent", &UIEngineNewsWindow::m_ActionContent);
}
REGISTER_CLASS(UIEngineNewsWindow);

// Call this last in OnOpened: once the buttons are bound, a tap can reach ShareNews, which reads
// the item pointers set there. The position is chosen once, from the app's switch, while the
// caption goes on following the player's switch through the event.
void UIEngineNewsWindow::ShowActions(Vec3 positionAlone, Vec3 positionBesideSharing)
{
    RefreshActionButton();
    m_ActionContent->SetLocalPosition(FacebookManager::Instance()->AppSharingEnabled() ? positionBesideSharing
                                                                                       : positionAlone);
    Listen(this, FacebookManager::Instance()->PlayerSharingEnabledChangeEvent, &UIEngineNewsWindow::OnSharingChange);
    OnTap(this, m_ActionButton, &UIEngineNewsWindow::OnActionButtonClicked);
    OnTap(this, m_CloseButton, &UIEngineNewsWindow::OnCloseButtonClicked);
}

void UIEngineNewsWindow::RefreshActionButton()
{
    const auto social = FacebookManager::Instance();
    m_ActionButton->SetCaption(
        LocMan::GetStr(social->AppSharingEnabled() && social->PlayerSharingEnabled() ? "share_label" : "button_close"));
}

// The event's value is ignored because the caption depends on two switches, and
// RefreshActionButton reads both again.
void UIEngineNewsWindow::OnSharingChange(bool)
{
    RefreshActionButton();
}

void UIEngineNewsWindow::OnActionButtonClicked()
{
    // A second tap while the window is closing stops here, so the same news is not shared twice.
    if (!IsOpen())
        return;
    // Shared or not, the news has been seen.
    if (FacebookManager::Instance()->PlayerSharingEnabled())
        ShareNews();
    Close();
}

void UIEngineNewsWindow::OnCloseButtonClicked()
{
    Close();
}

// A new engine

void UINewTransportWindow::Describe(Fields<UINewTransportWindow>& fields)
{
    fields.Required("m_MainImage", &UINewTransportWindow::m_MainImage);
    fields.Required("m_DescriptionLabel", &UINewTransportWindow::m_DescriptionLabel);
}
REGISTER_CLASS(UINewTransportWindow);

void UINewTransportWindow::OnOpened(const Any& context)
{
    const Ref<UINewTransportWindowContext> data = context.As<UINewTransportWindowContext>();
    if (!data || !data->IsValid())
        return Close();
    // The window does not own the item: it keeps a bare pointer for ShareNews, so the item must
    // outlive the window.
    m_EngineItem = data->m_TransportItem;
    ShowText(m_WindowCaption, m_EngineItem->Name());
    // An item's id serves as the id of its picture too.
    m_MainImage->SetTextureId(m_EngineItem->m_itemId);
    ShowText(m_DescriptionLabel, m_EngineItem->Description());
    ShowActions(ACTION_CONTENT_POSITON_1, ACTION_CONTENT_POSITON_2);
}

void UINewTransportWindow::ShareNews() const
{
    // The pointer is still null if OnOpened turned the context down.
    if (m_EngineItem)
        FacebookManager::Instance()->ShareGraphStory(FacebookGraphStoryBuilder::BuildTransportPurchase(*m_EngineItem),
                                                     true);
}

bool UINewTransportWindow::CallEvent(ComponentId id, UIEventId event, int)
{
    return TestHook::Send(id, event, {{ComponentId::ButtonClose, CloseButton()}});
}

Ref<SceneObject> UINewTransportWindow::LocateWidget(std::string_view tag)
{
    // The window's own tags are tried first, and a tag that finds nothing here goes on to the base
    // window.
    if (const Ref<SceneObject> widget = WidgetByTag(tag, {{"CLOSE", CloseButton()}, {"ACTION", ActionButton()}}))
        return widget;
    return UIBaseWindow::LocateWidget(tag);
}

// The top modification

void UINewModificationWindow::Describe(Fields<UINewModificationWindow>& fields)
{
    fields.Required("m_MessageLabel", &UINewModificationWindow::m_MessageLabel);
    fields.Required("m_Rating", &UINewModificationWindow::m_Rating);
    fields.Required("m_ModificationImage", &UINewModificationWindow::m_ModificationImage);
    fields.Required("m_EngineImage", &UINewModificationWindow::m_EngineImage);
}
REGISTER_CLASS(UINewModificationWindow);

void UINewModificationWindow::OnOpened(const Any& context)
{
    const Ref<UINewModificationWindowContext> data = context.As<UINewModificationWindowContext>();
    // The message below takes the modification's name, so a context without that item closes the
    // window before anything is drawn.
    if (!data || !data->IsValid() || !data->m_ModificationItem)
        return Close();
    m_EngineItem = data->m_EngineItem;
    m_ModificationItem = data->m_ModificationItem;
    ShowTextKey(m_WindowCaption, "congratulation_title");
    ShowTextKey(m_MessageLabel, "top_upraded_congrats_desc", m_ModificationItem->Name(), m_EngineItem->Name());
    // The engine item has one star for each modification id. The same number goes in as value and
    // as maximum, so all of them are lit: 5 ids give 5 of 5. No engine's actual level is read
    // here.
    const int stars = static_cast<int>(m_EngineItem->m_ModificationItemIds.size());
    m_Rating->SetValue(stars, stars, m_EngineItem->m_InventoryBack == ItemInventoryBack::Gold);
    m_ModificationImage->SetTextureId(m_ModificationItem->m_itemId);
    m_EngineImage->SetTextureId(m_EngineItem->m_itemId);
    ShowActions(ACTION_CONTENT_POSITON_1, ACTION_CONTENT_POSITON_2);
}

void UINewModificationWindow::ShareNews() const
{
    if (m_EngineItem && m_ModificationItem)
        FacebookManager::Instance()->ShareGraphStory(
            FacebookGraphStoryBuilder::BuildInstallEngineModification(*m_EngineItem), true);
}

// The reward for the top modification

void UITransportUpgradeRewardWindow::Describe(Fields<UITransportUpgradeRewardWindow>& fields)
{
    fields.Required("m_WindowCaption", &UITransportUpgradeRewardWindow::m_WindowCaption);
    fields.Required("m_MessageLabel", &UITransportUpgradeRewardWindow::m_MessageLabel);
    fields.Required("m_CloseButton", &UITransportUpgradeRewardWindow::m_CloseButton);
    fields.Required("m_MainButton", &UITransportUpgradeRewardWindow::m_MainButton);
    fields.Required("m_MedalTexture", &UITransportUpgradeRewardWindow::m_MedalTexture);
    fields.Required("m_MedalObject", &UITransportUpgradeRewardWindow::m_MedalObject);
    fields.Required("m_Rating", &UITransportUpgradeRewardWindow::m_Rating);
    fields.Required("m_RewardContainer", &UITransportUpgradeRewardWindow::m_RewardContainer);
    fields.Required("m_RewardWidgetTemplate", &UITransportUpgradeRewardWindow::m_RewardWidgetTemplate);
}
REGISTER_CLASS(UITransportUpgradeRewardWindow);

void UITransportUpgradeRewardWindow::OnOpened(const Any& context)
{
    const Ref<UITransportUpgradeRewardWindowContext> data = context.As<UITransportUpgradeRewardWindowContext>();
    if (!data || !data->IsValid())
        return Close();
    // Must be set before Refresh, which dereferences it without a check.
    m_Engine = data->m_Engine;
    Refresh();
    OnTap(this, m_CloseButton, &UITransportUpgradeRewardWindow::CloseButton_ClickEvent);
    OnTap(this, m_MainButton, &UITransportUpgradeRewardWindow::MainButton_ClickEvent);
}

void UITransportUpgradeRewardWindow::Refresh()
{
    const TransportEngine& engine = *m_Engine;
    const EngineModification& modification = engine.Modification();
    ShowTextKey(m_WindowCaption, "top_upgrade_win_header");
    m_MainButton->SetCaption(LocMan::GetStr("collect_button_label"));
    m_MedalTexture->SetTextureName(kMedalTexture);
    m_Rating->SetValueWithAnimationSequence(modification.Level(), modification.MaxLevel(),
                                            engine.ItemData()->m_InventoryBack == ItemInventoryBack::Gold,
                                            AnimationDelay, AnimationInterval);
    // This check decides only how the window looks: message, button style and medal colour. The
    // main button's handler is bound in either case, and ClaimMaxUpgradeReward asks the controller
    // again at the tap.
    if (TransportManager::Instance()->ModificationController().CheckClaimMaxUpgradeReward(m_Engine))
    {
        ShowTextKey(m_MessageLabel, "top_upgrade_win_text_get");
        m_MainButton->SetStyle(UISpriteButton::GREEN_STYLE_NAME);
        m_MedalTexture->SetTextureColor(SolidColor);
        // The medal moves once the last star has lit.
        PlayMedalAnimation(static_cast<float>(modification.Level()) * AnimationInterval + AnimationDelay);
    }
    else
    {
        ShowTextKey(m_MessageLabel, "top_upgrade_win_text_upgrade");
        m_MainButton->SetStyle(UISpriteButton::GRAY_STYLE_NAME);
        m_MedalTexture->SetTextureColor(SemitransparentColor);
    }
    // The pay is shown in both cases, so the player can see what the missing modifications will
    // bring.
    DisplayReward(engine.GetMaxUpgradeRewardPay());
}

void UITransportUpgradeRewardWindow::DisplayReward(const Pay& pay)
{
    SceneObject& container = *m_RewardContainer;
    // Empties the container before it is filled, so a repeated call would not double the widgets.
    // The template must therefore not be kept inside the container.
    container.DestroyChildren();
    const auto add = [&](std::string name, int textureId, int amount) {
        const Ref<UIResourceWidget> widget = Instantiate(m_RewardWidgetTemplate, container);
        widget->GetSceneObject().SetName(std::move(name));
        // Each copy is switched on by itself, so the template can stay inactive.
        widget->SetActive(true);
        widget->Display(textureId, amount);
    };
    // Named so that silver, gold and experience come first, then the items in the text order of their ids.
    if (pay.m_GameMoney >= 1)
        add("0", TextureIds::kSilver, pay.m_GameMoney);
    if (pay.m_RealMoney >= 1)
        add("1", TextureIds::kGold, pay.m_RealMoney);
    if (pay.m_Experience >= 1)
        add("2", TextureIds::kExperience, pay.m_Experience);
    // Ids 9 and 10 give the names "3_9" and "3_10", and as text the second comes first. Unlike the
    // money and experience above, an item is added whatever its amount.
    for (const ItemPrice& item : pay.m_Items)
        add(Format("3_{0}", item.m_ItemId), item.m_ItemId, item.m_Amount);
    // Runs after the last add, because it places the children that exist by now, with a step of
    // 220 along x.
    Extensions::ArrangeChildren(container, {kRewardSpacing, 0, 0}, true);
}

// Refresh passes a delay counted from the stars. At level 5 the first star lights at 0.5 s and the
// fifth at 0.5 + 4 * 0.2 = 1.3 s; the medal starts at 5 * 0.2 + 0.5 = 1.5 s, one interval later.
void UITransportUpgradeRewardWindow::PlayMedalAnimation(float delay)
{
    RestartTweens(*m_MedalObject, delay);
}

void UITransportUpgradeRewardWindow::MainButton_ClickEvent()
{
    ClaimMaxUpgradeReward(m_Engine);
}

// The order of the tests matters: the claim is made only while the window is open and there is an
// engine, so a second tap during closing claims nothing. Only a claim that succeeds closes the
// window.
void UITransportUpgradeRewardWindow::ClaimMaxUpgradeReward(Ref<TransportEngine> engine)
{
    // A refused claim leaves the window as it is, without a word.
    if (IsOpen() && engine && TransportManager::Instance()->ModificationController().ClaimMaxUpgradeReward(engine))
        Close();
}

void UITransportUpgradeRewardWindow::CloseButton_ClickEvent()
{
    Close();
}

bool UITransportUpgradeRewardWindow::CallEvent(ComponentId id, UIEventId event, int)
{
    return TestHook::Send(id, event,
                          {{ComponentId::ButtonClose, m_CloseButton}, {ComponentId::ButtonCollect, m_MainButton}});
}

Ref<SceneObject> UITransportUpgradeRewardWindow::LocateWidget(std::string_view tag)
{
    return WidgetByTag(tag, {{"CLOSE", m_CloseButton}, {"COLLECT", m_MainButton}});
}
