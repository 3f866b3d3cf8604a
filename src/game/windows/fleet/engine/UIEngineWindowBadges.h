#pragma once

#include "game/gui/controls/UIDataWidget.h"

class TransportEngine;
class UIBaseButton;
class UIResourceInfo;
class UITexturePlus;

/// The engine window's badge of an engine's automatic repair: grey until it is installed, faded while it is off. It
/// leads to the automatic-repair window.
class UIEngineWindowAutoheal final : public UIDataWidget<TransportEngine>
{
public:
    static void Describe(Fields<UIEngineWindowAutoheal>& fields);

    [[nodiscard]] Ref<UIBaseButton> MainButton() const { return m_MainButton; }
    [[nodiscard]] Ref<UITexturePlus> MainTexture() const { return m_MainTexture; }

private:
    void OnInitialize() override;
    void OnDataChanging() override;
    void OnDataChanged() override;
    void Redraw();
    void OpenAutohealWindow();

    Ref<UIBaseButton> m_MainButton;
    Ref<UITexturePlus> m_MainTexture;
};

/// The medal of an engine whose last modification pays a reward: faded until that level is installed. It leads to the
/// reward window, or once the reward is taken says so.
class UIEngineWindowUpgradeReward final : public UIDataWidget<TransportEngine>
{
public:
    static void Describe(Fields<UIEngineWindowUpgradeReward>& fields);

    /// Draws the eye to a reward that waits, unless a tutorial runs.
    void RefreshAnimation();

    [[nodiscard]] Ref<UIBaseButton> MainButton() const { return m_MainButton; }
    [[nodiscard]] Ref<UITexturePlus> MedalTexture() const { return m_MedalTexture; }
    [[nodiscard]] Ref<UIResourceInfo> Tooltip() const { return m_Tooltip; }

private:
    void OnInitialize() override;
    void OnDataChanging() override;
    void OnDataChanged() override;
    void OnUpgraded();
    void Redraw();
    void OnClick();

    Ref<UIBaseButton> m_MainButton;
    Ref<UITexturePlus> m_MedalTexture;
    Ref<UIResourceInfo> m_Tooltip;
};
