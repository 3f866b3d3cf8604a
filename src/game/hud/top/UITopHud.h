#pragma once

#include <optional>

#include "game/hud/HudRoot.h"
#include "toolkit/tweens/Tween.h"

class UIBaseButton;
class UIHudResource;
class UILabel;
class UIResourceInfo;
class UISlider;

/// A number that pops when it changes.
class UIHudAmount final : public Component
{
public:
    static void Describe(Fields<UIHudAmount>& fields);

    [[nodiscard]] int Amount() const { return m_Amount; }
    void SetAmount(int amount);

private:
    void WhenCreated() override;

    Ref<SceneObject> m_Content;
    Ref<UILabel> m_Label;
    int m_Amount = 0;
    Tween m_Tweener;
};

/// The bar along the top of the screen: level, experience, glory, money and the resource bar.
class UITopHud final : public HudRoot
{
public:
    static void Describe(Fields<UITopHud>& fields);

    [[nodiscard]] Ref<UIHudResource> ResourcesPanel() const { return m_ResourcesPanel; }
    /// Whether the list of resources was open.
    bool FoldResourceList();
    /// The lowest edge of what it draws in its shown place, in screen pixels from the bottom: the bar, the badge of
    /// the level and, where the top row stands in two lines, the resources under the bar. None without a camera.
    [[nodiscard]] std::optional<float> ShownFoot() const;

    Ref<UIBaseButton> m_infoMoneyGame, m_infoMoneyReal, m_infoExp, m_infoGlory;
    Ref<UIBaseButton> m_addMoneyGame, m_addMoneyReal, m_PlayerProfileButton;

private:
    void WhenCreated() override;
    void SetShown(bool shown, bool immediate) override;
    void WireButtons();
    void RefreshExperience();
    void RefreshMoney();
    void RefreshGlory();
    void RefreshAll();

    Ref<UILabel> m_playerLevel, m_ExperienceAmount, m_GloryAmount;
    Ref<UISlider> m_experienceProgressBar;
    Ref<UIHudAmount> m_GameMoneyAmount, m_RealMoneyAmount;
    Ref<UIResourceInfo> m_ResourceInfoMoneyGame, m_ResourceInfoMoneyReal, m_ResourceInfoExp;
    Ref<UIHudResource> m_ResourcesPanel;
};
