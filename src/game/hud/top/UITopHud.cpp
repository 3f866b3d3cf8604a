/*
 * Shows the player's level, experience, money and glory along the top of the screen.
 * PlayerProfileManager holds the values: its events call the Refresh methods, which read the
 * current state anew each time and so don't depend on their order. Money goes through UIHudAmount,
 * which animates a change. SetShown moves the whole bar out and in, and ShownFoot works out how
 * low the bar reaches in its shown place, even while it is away.
 */
#include "game/hud/top/UITopHud.h"

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"

#include "engine/scene/Fields.h"
#include "game/common/ToolsFormat.h"
#include "game/core/GameManager.h"
#include "game/core/TweenerExtentions.h"
#include "game/core/player/PlayerProfileManager.h"
#include "game/core/player/PlayerStartupData.h"
#include "game/economy/Shortage.h"
#include "game/gui/items/UIResourceInfo.h"
#include "game/gui/tooltips/UITooltipView.h"
#include "game/gui/windows/WindowKit.h"
#include "game/gui/windows/WindowsManager.h"
#include "game/hud/HudFrame.h"
#include "game/hud/top/UIHudResource.h"
#include "game/social/profiles/LocalPlayerProfile.h"
#include "toolkit/widgets/UIPanel.h"
#include "toolkit/widgets/UIWidget.h"
#include "toolkit/widgets/controls/UISlider.h"

REGISTER_CLASS(UIHudAmount);
REGISTER_CLASS(UITopHud);

namespace
{
constexpr Vec3 kHiddenPosition{0, 270, 0};
constexpr int kExperienceDigits = 6;

// Without level data the scale starts at 0.
int CurrentThreshold()
{
    const PlayerLevelData* level = PlayerProfileManager::Instance()->CurrentPlayerLevelData();
    return level ? level->m_experience : 0;
}

// On the last level it equals CurrentThreshold, which makes RefreshExperience draw a full bar.
int NextThreshold()
{
    const PlayerLevelData* next = PlayerProfileManager::Instance()->NextPlayerLevelData();
    return next ? next->m_experience : CurrentThreshold();
}

std::string RemainingExperienceText()
{
    // Experience past the threshold reads as 0: 1000 - 1100 would otherwise show -100.
    return LocMan::GetStrFormat("experience_info",
                                std::max(NextThreshold() - PlayerProfileManager::Instance()->Experience(), 0));
}
} // namespace

void UIHudAmount::Describe(Fields<UIHudAmount>& fields)
{
    fields.Optional("m_Content", &UIHudAmount::m_Content);
    fields.Required("m_Label", &UIHudAmount::m_Label);
}

void UIHudAmount::WhenCreated()
{
    // SetAmount(0) returns early on a new counter, as m_Amount starts at 0, so the label gets its
    // first text here.
    m_Label->SetText(std::to_string(m_Amount));
}

void UIHudAmount::SetAmount(int amount)
{
    // RefreshMoney passes both amounts whichever of them changed; the unchanged one stops here and
    // doesn't pop.
    if (std::exchange(m_Amount, amount) == amount)
        return;
    m_Label->SetText(std::to_string(amount));
    if (!m_Content)
        return;
    // The old tween must end before the scale is set, or two would drive it when amounts change
    // quickly. Each pop starts at 1.5 and falls to 1 within 0.15 seconds.
    m_Tweener.Kill();
    m_Content->SetLocalScale(Vec3(1.5f));
    m_Tweener = TweenerExtentions::SavedDOScale(m_Content, Vec3(1), 0.15f).SetEase(Ease::InSine);
}

void UITopHud::Describe(Fields<UITopHud>& fields)
{
    fields.Required("m_playerLevel", &UITopHud::m_playerLevel);
    fields.Required("m_ExperienceAmount", &UITopHud::m_ExperienceAmount);
    fields.Required("m_experienceProgressBar", &UITopHud::m_experienceProgressBar);
    fields.Required("m_GameMoneyAmount", &UITopHud::m_GameMoneyAmount);
    fields.Required("m_RealMoneyAmount", &UITopHud::m_RealMoneyAmount);
    fields.Required("m_GloryAmount", &UITopHud::m_GloryAmount);
    fields.Optional("m_infoMoneyGame", &UITopHud::m_infoMoneyGame);
    fields.Optional("m_infoMoneyReal", &UITopHud::m_infoMoneyReal);
    fields.Optional("m_infoExp", &UITopHud::m_infoExp);
    fields.Optional("m_infoGlory", &UITopHud::m_infoGlory);
    fields.Optional("m_ResourceInfoMoneyGame", &UITopHud::m_ResourceInfoMoneyGame);
    fields.Optional("m_ResourceInfoMoneyReal", &UITopHud::m_ResourceInfoMoneyReal);
    fields.Optional("m_ResourceInfoExp", &UITopHud::m_ResourceInfoExp);
    fields.Optional("m_addMoneyGame", &UITopHud::m_addMoneyGame);
    fields.Optional("m_addMoneyReal", &UITopHud::m_addMoneyReal);
    fields.Optional("m_PlayerProfileButton", &UITopHud::m_PlayerProfileButton);
}

void UITopHud::WhenCreated()
{
    WireButtons();
    PlayerProfileManager& player = *PlayerProfileManager::Instance();
    player.OnUpdateMoney.Add(this, &UITopHud::RefreshMoney);
    player.OnUpdatePlayerExperience.Add(this, &UITopHud::RefreshExperience);
    player.OnLevelChange.Add(this, &UITopHud::RefreshExperience);
    player.OnGloryChange.Add(this, &UITopHud::RefreshGlory);
    // The bar may be created before the game has started, so it is drawn now and once more on
    // Started.
    GameManager::Instance()->Started.Add(this, &UITopHud::RefreshAll);
    RefreshAll();
    m_ResourcesPanel = GetComponentInChildren<UIHudResource>();
}

void UITopHud::WireButtons()
{
    OnTap(this, m_PlayerProfileButton,
          [] { WindowsManager::Instance()->OpenWindow("UIPlayerProfileWindow", Make<LocalPlayerProfile>(), true); });
    OnTap(this, m_addMoneyGame, &Shortage::ShowHowToEarnSilver);
    OnTap(this, m_addMoneyReal, &Shortage::ShowHowToEarnGold);

    // The text is looked up at the tap, not here. The lambda keeps the key as a bare pointer, so a
    // key must outlive the bar, as string literals do.
    const auto explain = [this](Ref<UIBaseButton> button, Ref<UIResourceInfo> bubble, const char* key) {
        if (bubble)
            OnTap(this, button, [=] { bubble->Init(LocMan::GetStr(key)); });
    };
    explain(m_infoMoneyGame, m_ResourceInfoMoneyGame, "money_game_label");
    explain(m_infoMoneyReal, m_ResourceInfoMoneyReal, "money_real_label");
    // Glory has no bubble of its own and uses the one of the experience.
    explain(m_infoGlory, m_ResourceInfoExp, "hud_stars_tooltip");

    // Both fields are optional, and OnTooltipShow below is reached through m_infoExp directly.
    if (!m_infoExp || !m_ResourceInfoExp)
        return;
    OnTap(this, m_infoExp, [this] {
        // On the last level the remaining experience would read 0, so another text takes its
        // place.
        const bool isLastLevel = !PlayerProfileManager::Instance()->NextPlayerLevelData();
        m_ResourceInfoExp->Init(isLastLevel ? LocMan::GetStr("experience_info_max") : RemainingExperienceText());
    });
    m_infoExp->OnTooltipShow.Add(this,
                                 [](Ref<UIBaseControl>, bool show) { SwitchTooltip(show, RemainingExperienceText()); });
}

void UITopHud::RefreshExperience()
{
    const PlayerProfileManager& player = *PlayerProfileManager::Instance();
    const int current = CurrentThreshold();
    const int next = NextThreshold();
    m_ExperienceAmount->SetText(Format("{0} / {1}",
                                       Tools::NumberToShortSymbolString(player.Experience(), kExperienceDigits),
                                       Tools::NumberToShortSymbolString(next, kExperienceDigits)));
    // The share of the current level only: with thresholds 1000 and 1500, an experience of 1200
    // gives 200 / 500 = 0.4. Equal thresholds, as on the last level, give 1 and avoid a division
    // by zero.
    m_experienceProgressBar->SetSliderValue(
        next > current ? static_cast<float>(player.Experience() - current) / static_cast<float>(next - current) : 1);
    m_playerLevel->SetText(std::to_string(player.PlayerLevel()));
}

void UITopHud::RefreshMoney()
{
    m_GameMoneyAmount->SetAmount(PlayerProfileManager::Instance()->MoneyGame());
    m_RealMoneyAmount->SetAmount(PlayerProfileManager::Instance()->MoneyReal());
}

void UITopHud::RefreshGlory()
{
    m_GloryAmount->SetText(std::to_string(PlayerProfileManager::Instance()->Glory()));
}

void UITopHud::RefreshAll()
{
    RefreshExperience();
    RefreshMoney();
    RefreshGlory();
}

std::optional<float> UITopHud::ShownFoot() const
{
    const Ref<Camera> camera = HudCameraFor(GetSceneObject());
    const Ref<SceneObject> layer = GetSceneObject().Parent();
    if (!camera || !layer)
        return std::nullopt;
    // While it is hidden, its parts stand this far from their places.
    const Vec3 away = layer->WorldTransform().Vector(GetSceneObject().LocalPosition());
    const float height = static_cast<float>(Screen::Height());
    // Screen y grows upwards here, so the foot is the smallest low edge: edges at 980 and 940 give
    // 940.
    std::optional<float> foot;
    for (const Ref<UIWidget>& widget : GetComponentsInChildren<UIWidget>())
    {
        // The folded list of resources hides under the bar, and a window folds an open one.
        const Ref<UIPanel> panel = widget->GetComponentInParents<UIPanel>();
        if (!widget->IsActiveAndEnabled() || widget->Alpha() == 0 || (panel && panel->Clips()))
            continue;
        const Bounds bounds = AbsoluteWidgetBounds(widget->GetSceneObject());
        // Which corner lies lower after the projection is not assumed, so both are projected and
        // compared. Subtracting the offset measures a bar that waits 270 units up as if it were
        // back in its place.
        const float low =
            std::min(camera->WorldToScreen(bounds.min - away).y, camera->WorldToScreen(bounds.max - away).y);
        const float high =
            std::max(camera->WorldToScreen(bounds.min - away).y, camera->WorldToScreen(bounds.max - away).y);
        // What waits above the screen, as the skip button of a tutorial, draws nothing there.
        if (high > 0 && low < height && bounds.Size().x > 0 && bounds.Size().y > 0)
            foot = std::min(foot.value_or(height), low);
    }
    // Still empty if no widget passed the tests.
    return foot;
}

void UITopHud::SetShown(bool shown, bool immediate)
{
    MovePart(GetSceneObject(), shown ? Vec3(0) : kHiddenPosition, immediate);
    if (shown)
        return;
    // Hiding also closes the current info bubble and folds the list, so the bar comes back folded.
    UIResourceInfo::HideCurrent();
    FoldResourceList();
}

bool UITopHud::FoldResourceList()
{
    // The panel is null until WhenCreated has looked for it, and stays so if the bar has none.
    if (!m_ResourcesPanel || !m_ResourcesPanel->DropDownPanel()->Opened())
        return false;
    m_ResourcesPanel->DropDownPanel()->SetOpened(false);
    return true;
}
