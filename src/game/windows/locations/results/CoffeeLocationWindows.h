#pragma once

#include "game/common/IWidgetLocator.h"
#include "game/windows/locations/results/LocationResultWindows.h"
#include "game/windows/locations/results/UICoffeeLocationInfoWindowContext.h"

class UICoffeeLocationGraph;
class UIResourceWidget;
class UIWindowCaption;

/// How the coffee event pays, while it runs: the rival, the beans gathered and the level's rewards on their graph,
/// which fills up to the beans once the window is there. The context is a UICoffeeLocationInfoWindowContext.
class UICoffeeLocationInfoWindow final : public UIBaseWindow
{
public:
    using ContextData = UICoffeeLocationInfoWindowContext;

    static void Describe(Fields<UICoffeeLocationInfoWindow>& fields);

    /// "CLOSE", and "LAST_REWARD" for the coffee tutorial.
    [[nodiscard]] Ref<SceneObject> LocateWidget(std::string_view tag) override;

private:
    void OnOpened(const Any& context) override;
    void OnAppear() override;

    Ref<UIWindowCaption> m_WindowCaption;
    Ref<UIBaseButton> m_CloseButton, m_ContinueButton;
    Ref<UILabel> m_MessageLabel, m_CollectedResourceLabel;
    Ref<UIResourceWidget> m_CollectedResource;
    Ref<SceneObject> m_CharacterContainer;
    Ref<UICoffeeLocationGraph> m_RewardGraph;
    int m_PlayerValue = 0;
};

/// The victory on the coffee event: the beans gathered and the graph of the level's rewards filling up to them.
class UICoffeeLocationVictoryWindow final : public UILocationResultWindow
{
public:
    static void Describe(Fields<UICoffeeLocationVictoryWindow>& fields);

private:
    void DisplayContent() override;
    void OnAppear() override;

    Ref<UIWindowCaption> m_WindowCaption;
    Ref<UILabel> m_CollectedResourceLabel;
    Ref<UIResourceWidget> m_CollectedResource;
    Ref<SceneObject> m_CharacterContainer;
    Ref<UICoffeeLocationGraph> m_RewardGraph;
};
