#pragma once

#include "engine/scene/Component.h"
#include "game/common/ITestScriptEntity.h"

class UIBaseButton;
class UITextTooltip;

/// The buttons in the lower right corner: contracts, depot, building or demolishing, events, and back to the map.
class BottomRightPanel final : public Component, public ITestScriptEntity
{
public:
    /// The control centre.
    static constexpr int CONTRACT_ICON_UNLOCK_QUARTER_ID = 2576;

    static void Describe(Fields<BottomRightPanel>& fields);

    /// The warning of broken engines and wagons.
    void Refresh();
    bool CallEvent(ComponentId componentIdentifier, UIEventId eventIdentifier, int itemId) override;

    /// Route selection on the map, quarter selection on a city screen: on when off, off when on; in a town with nothing
    /// to pull down it says so at the button and stays off.
    static void OnBuildRoadButtonClick();
    /// On the main map, the running multi-player event or the list of events; on an event map, back to the main map.
    static void OnInstanceButtonClick();

    Ref<UIBaseButton> m_ContractsButton, m_GlobalMapButton, m_BuildRoadButton, m_InstanceButton, m_DepoButton;

private:
    void WhenCreated() override;
    void EachFrame() override;
    void WireTravelButtons();
    void ShowSelectionMode(bool active);
    void ShowCityMode(bool inCity);
    void OnContractsButtonClick();

    Ref<SceneObject> m_WarningIcon, m_RoadButtonSprite, m_TntButtonSprite;
    Ref<SceneObject> m_RouteButtonActiveSprite, m_RouteButtonInactiveSprite;
    Ref<UITextTooltip> m_RoadTooltip;
    bool m_RefreshFlag = false;
};
