#pragma once

#include "engine/scene/Component.h"
#include "game/common/ITestScriptEntity.h"
#include "game/presentation/map/GuideHighlight.h"

class CloudGrid;
class GlobalMapZone;
class ZoneBaloon;

/// Shows the zone on whose object it sits: the clouds over it until it opens, the balloon that offers it once it lies
/// beside open land, and the guide's mark. It finds its zone there, and follows it and its neighbours by their events.
class ZoneView final : public Component, public ITestScriptEntity
{
public:
    static void Describe(Fields<ZoneView>& fields);
    /// Null for a zone without a view.
    [[nodiscard]] static Ref<ZoneView> Of(const GlobalMapZone& zone);

    /// Null for a zone that was open when the map loaded.
    [[nodiscard]] Ref<ZoneBaloon> Baloon() const { return m_ballon; }
    void ShowGuide();
    void HideGuide() { m_Guide.Hide(); }

    bool CallEvent(ComponentId componentIdentifier, UIEventId eventIdentifier, int itemId) override;

private:
    void WhenCreated() override;
    void EachFrame() override { m_Guide.HideWhenDue(); }

    void OnRestored();
    void OnOpened();
    void CreateBaloon();
    void RefreshBaloon();
    void ClearClouds(bool atOnce);

    Ref<CloudGrid> m_clouds;
    Ref<SceneObject> m_balloonPosition;

    Ref<GlobalMapZone> m_Zone;
    Ref<ZoneBaloon> m_ballon;
    GuideHighlight m_Guide;
};
