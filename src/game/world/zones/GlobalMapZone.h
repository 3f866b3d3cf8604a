#pragma once

#include "engine/scene/Component.h"
#include "game/common/ITestScriptEntity.h"
#include "game/world/GuideHighlight.h"

#include <array>

class AreaItem;
class CloudGrid;
class ZoneBaloon;

/// A rectangle of the map, hanging right and down from its object, that lies under clouds until the player opens it.
/// Its area item says what it costs and what it holds.
class GlobalMapZone final : public Component, public ITestScriptEntity
{
public:
    static void Describe(Fields<GlobalMapZone>& fields);

    /// Not for a zone that is open when the map loads. Nothing ever closes one.
    Event<Ref<GlobalMapZone>> OpenedStateChange;

    /// A zone that is free and unlocked opens by itself.
    void Initialize(bool restoredOpenedState);

    [[nodiscard]] int ItemId() const { return m_itemId; }
    /// Null when the catalogue lacks it; such a zone stays closed.
    [[nodiscard]] const AreaItem* Item() const;
    [[nodiscard]] bool Opened() const { return m_Opened; }
    [[nodiscard]] bool HasOpenNeighbour() const;
    /// Its top left corner and its size, in the space that it shares with the clouds.
    [[nodiscard]] Rect Area() const;
    [[nodiscard]] Vec3 Center() const;
    /// Null for a zone that was open when the map loaded.
    [[nodiscard]] Ref<ZoneBaloon> Baloon() const { return m_ballon; }

    /// The price is the window's business. `verbose` tells the player what is missing.
    [[nodiscard]] bool CanOpen(bool verbose) const;
    void Open();
    [[nodiscard]] bool CanOpenInstant() const { return !m_Opened; }
    /// Whatever its locks say. False when it was open.
    bool OpenInstant();
    void RefreshBaloon();

    void ShowGuide();
    void HideGuide() { m_Guide.Hide(); }

    bool CallEvent(ComponentId componentIdentifier, UIEventId eventIdentifier, int itemId) override;

    int m_id = 0;

private:
    void EachFrame() override { m_Guide.HideWhenDue(); }

    [[nodiscard]] std::array<Ref<GlobalMapZone>, 4> Neighbours() const
    {
        return {m_topZone, m_bottomZone, m_leftZone, m_rightZone};
    }
    void CreateBaloon();
    void OnBaloonClicked();
    void ClearClouds(bool atOnce);

    int m_itemId = 0;
    Ref<GlobalMapZone> m_topZone, m_bottomZone, m_leftZone, m_rightZone;
    Vec2 m_size{};
    Ref<CloudGrid> m_clouds;
    Ref<SceneObject> m_balloonPosition;

    Ref<ZoneBaloon> m_ballon;
    GuideHighlight m_Guide;
    bool m_Opened = false;
};
