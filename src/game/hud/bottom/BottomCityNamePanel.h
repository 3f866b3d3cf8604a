#pragma once

#include "engine/scene/Component.h"
#include "game/common/ITestScriptEntity.h"

class CityScreenLogic;
class UIAsyncImage;
class UIBaseButton;
class UIBaseImage;
class UILabel;
class UISlider;

/// Slides in while a city is open, with its name, its reputation and the leader of its contest.
class BottomCityNamePanel final : public Component, public ITestScriptEntity
{
public:
    static void Describe(Fields<BottomCityNamePanel>& fields);

    void ShowPanel(Ref<CityScreenLogic> city);
    void HidePanel();
    bool CallEvent(ComponentId componentIdentifier, UIEventId eventIdentifier, int itemId) override;

    Ref<UIBaseButton> m_ReputationButton, m_ReputationEventButton;
    /// Shows while the town's reputation is full and its town hall can rise a level, and leads there.
    Ref<UIBaseButton> m_GrowButton;

private:
    void WhenCreated() override;
    void Unbind();
    void OpenCityWindow(const std::string& name);
    void RefreshReputation();
    void RefreshLeader();

    Ref<UILabel> m_CityNameLabel, m_CityReputationLabel;
    Ref<UISlider> m_CityReputationProgressBar;
    Ref<UIBaseImage> m_ResourceImage;
    Ref<UIAsyncImage> m_LeaderUserImage;
    Vec3 m_ShowPosition{}, m_HidePosition{};
    Ref<CityScreenLogic> m_CityScreenLogic;
};
