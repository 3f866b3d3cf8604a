/*
 * Drives two badges for a TransportEngine, one for its automatic repair and one for the reward of
 * its last modification. Both take the same path: OnDataChanging drops the handlers from the
 * engine being left, OnDataChanged adds them to the new one, and the engine's events then lead
 * back to Redraw. Redraw works from the engine's present state alone, and hides the badge when
 * there is no engine or the badge does not apply to it. A tap opens a window for the engine, or
 * fills a tooltip once the reward has been received.
 */
#include "game/windows/fleet/engine/UIEngineWindowBadges.h"

#include "game/fleet/transport/TransportManager.h"
#include "game/fleet/units/TransportEngine.h"
#include "game/fleet/workshop/TransportModificationController.h"
#include "game/gui/controls/display/UITexturePlus.h"
#include "game/gui/items/UIResourceInfo.h"
#include "game/gui/windows/WindowKit.h"
#include "game/tutorial/engine/TutorialManager.h"
#include "game/windows/fleet/UIAutohealWindowContext.h"
#include "game/windows/fleet/UITransportUpgradeRewardWindowContext.h"
#include "toolkit/tweens/UITweener.h"

namespace
{
constexpr Color SolidColor{1, 1, 1, 1}, SemitransparentColor{1, 1, 1, 0.5f};
} // namespace

void UIEngineWindowAutoheal::Describe(Fields<UIEngineWindowAutoheal>& fields)
{
    fields.Required("m_MainButton", &UIEngineWindowAutoheal::m_MainButton);
    fields.Required("m_MainTexture", &UIEngineWindowAutoheal::m_MainTexture);
}
REGISTER_CLASS(UIEngineWindowAutoheal);

void UIEngineWindowAutoheal::OnInitialize()
{
    Redraw();
    OnTap(this, m_MainButton, &UIEngineWindowAutoheal::OpenAutohealWindow);
}

// Data() is still the old engine here. Handlers left on it would go on redrawing the badge for an
// engine it no longer shows.
void UIEngineWindowAutoheal::OnDataChanging()
{
    if (const Ref<TransportEngine>& engine = Data())
    {
        engine->AutohealInstalledChangeEvent.RemoveAll(this);
        engine->AutohealEnabledChangeEvent.RemoveAll(this);
        engine->Modification().UpgradeEvent.RemoveAll(this);
    }
}

void UIEngineWindowAutoheal::OnDataChanged()
{
    // A null engine is allowed: nothing is subscribed, and Redraw hides the badge.
    if (const Ref<TransportEngine>& engine = Data())
    {
        engine->AutohealInstalledChangeEvent.Add(this, &UIEngineWindowAutoheal::Redraw);
        engine->AutohealEnabledChangeEvent.Add(this, &UIEngineWindowAutoheal::Redraw);
        engine->Modification().UpgradeEvent.Add(this, &UIEngineWindowAutoheal::Redraw);
    }
    Redraw();
}

void UIEngineWindowAutoheal::Redraw()
{
    const Ref<TransportEngine>& engine = Data();
    const bool shown = engine && engine->Damageable();
    GetSceneObject().SetActive(shown);
    // This also covers a null engine, so the lines below can use it without another check.
    if (!shown)
        return m_MainTexture->SetTextureName("");
    m_MainTexture->SetTextureName(engine->AutohealInstalled() ? "Textures/Dynamic/healer_color_128"
                                                              : "Textures/Dynamic/healer_gray_128");
    // Installed and enabled gives the coloured icon at full alpha, installed but disabled the same
    // icon at half alpha. When it is not installed, the grey icon keeps full alpha whatever
    // AutohealEnabled() returns.
    m_MainTexture->SetTextureColor(engine->AutohealInstalled() && !engine->AutohealEnabled() ? SemitransparentColor
                                                                                             : SolidColor);
}

void UIEngineWindowAutoheal::OpenAutohealWindow()
{
    if (const Ref<TransportEngine>& engine = Data())
        WindowsManager::Instance()->OpenWindow("UIAutohealWindow", UIAutohealWindowContext{engine}, false, false);
}

void UIEngineWindowUpgradeReward::Describe(Fields<UIEngineWindowUpgradeReward>& fields)
{
    fields.Required("m_MainButton", &UIEngineWindowUpgradeReward::m_MainButton);
    fields.Required("m_MedalTexture", &UIEngineWindowUpgradeReward::m_MedalTexture);
    fields.Required("m_Tooltip", &UIEngineWindowUpgradeReward::m_Tooltip);
}
REGISTER_CLASS(UIEngineWindowUpgradeReward);

void UIEngineWindowUpgradeReward::OnInitialize()
{
    // Set once, because Redraw changes only the tint of the medal.
    m_MedalTexture->SetTextureName("Textures/Dynamic/max_upgrade_medal_128");
    Redraw();
    OnTap(this, m_MainButton, &UIEngineWindowUpgradeReward::OnClick);
}

void UIEngineWindowUpgradeReward::OnDataChanging()
{
    if (const Ref<TransportEngine>& engine = Data())
        engine->Modification().UpgradeEvent.RemoveAll(this);
}

void UIEngineWindowUpgradeReward::OnDataChanged()
{
    Redraw();
    if (const Ref<TransportEngine>& engine = Data())
        engine->Modification().UpgradeEvent.Add(this, &UIEngineWindowUpgradeReward::OnUpgraded);
}

// Redraw goes first because it settles whether the object is active and how the medal is tinted,
// and the tweens then run on that same object. New data only redraws, so there the animation needs
// a separate call of RefreshAnimation.
void UIEngineWindowUpgradeReward::OnUpgraded()
{
    Redraw();
    RefreshAnimation();
}

void UIEngineWindowUpgradeReward::Redraw()
{
    const Ref<TransportEngine>& engine = Data();
    GetSceneObject().SetActive(engine && engine->IsMaxUpgradeRewardExists());
    // At level 4 of 5 the medal is half transparent, at 5 of 5 it is solid.
    if (engine)
        m_MedalTexture->SetTextureColor(
            engine->Modification().Level() < engine->Modification().MaxLevel() ? SemitransparentColor : SolidColor);
}

void UIEngineWindowUpgradeReward::RefreshAnimation()
{
    const Ref<TransportEngine>& engine = Data();
    if (engine && TransportManager::Instance()->ModificationController().CheckClaimMaxUpgradeReward(engine) &&
        !TutorialManager::Instance()->ActiveTutorial())
        RestartTweens(GetSceneObject());
}

void UIEngineWindowUpgradeReward::OnClick()
{
    const Ref<TransportEngine>& engine = Data();
    if (!engine)
        return;
    // Until the reward is received the window opens at any level, even while the medal is still
    // faded.
    if (engine->IsMaxUpgradeRewardReceived())
        m_Tooltip->Init(LocMan::GetStr("top_upgrade_hint_recieved"));
    else
        WindowsManager::Instance()->OpenWindow("UITransportUpgradeRewardWindow",
                                               Make<UITransportUpgradeRewardWindowContext>(engine), false, false);
}
