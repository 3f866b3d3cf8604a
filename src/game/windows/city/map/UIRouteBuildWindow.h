#pragma once

#include "game/common/ITestScriptEntity.h"
#include "game/windows/city/map/UIConstructionWindow.h"

class RouteLogic;
class RouteView;

/// Offers a route for building, and marks it on the map meanwhile. The context is the RouteLogic.
class UIRouteBuildWindow final : public UIConstructionWindow, public ITestScriptEntity
{
public:
    static void Describe(Fields<UIRouteBuildWindow>& fields);

    [[nodiscard]] Ref<RouteLogic> Route() const { return m_Route; }
    void ShowBuildGuide(const std::vector<int>& routeIds);
    bool CallEvent(ComponentId id, UIEventId event, int itemId) override;

private:
    void OnOpened(const Any& context) override;
    void OnClosed() override;
    /// In the caption, whence and whither.
    void ShowEnds();
    void Build();
    void Decline();

    Ref<RouteView> m_View;
    Ref<RouteLogic> m_Route;
};
