#pragma once

#include "engine/scene/Component.h"

#include <array>

class AreaItem;

/// A rectangle of the map, hanging right and down from its object, that lies under clouds until the player opens it.
/// Its area item says what it costs and what it holds. Its ZoneView, on the same object, shows it.
class GlobalMapZone final : public Component
{
public:
    static void Describe(Fields<GlobalMapZone>& fields);

    /// Once its state is read, whether the map has just loaded or the profile has been restored.
    Event<Ref<GlobalMapZone>> OnRestored;
    /// Not for a zone that is open when the map loads. Nothing ever closes one.
    Event<Ref<GlobalMapZone>> OpenedStateChange;

    /// A zone that is free and unlocked opens by itself.
    void Initialize(bool restoredOpenedState);

    [[nodiscard]] int ItemId() const { return m_itemId; }
    /// Null when the catalogue lacks it; such a zone stays closed.
    [[nodiscard]] const AreaItem* Item() const;
    [[nodiscard]] bool Opened() const { return m_Opened; }
    [[nodiscard]] bool HasOpenNeighbour() const;
    [[nodiscard]] std::array<Ref<GlobalMapZone>, 4> Neighbours() const
    {
        return {m_topZone, m_bottomZone, m_leftZone, m_rightZone};
    }
    /// Its top left corner and its size, in the space that it shares with the clouds.
    [[nodiscard]] Rect Area() const;
    [[nodiscard]] Vec3 Center() const;

    /// The price is the window's business. `verbose` tells the player what is missing.
    [[nodiscard]] bool CanOpen(bool verbose) const;
    void Open();
    [[nodiscard]] bool CanOpenInstant() const { return !m_Opened; }
    /// Whatever its locks say. False when it was open.
    bool OpenInstant();
    /// The tap on its balloon: the window that opens it, or what it still lacks.
    void OnBaloonClicked();

    int m_id = 0;

private:
    int m_itemId = 0;
    Ref<GlobalMapZone> m_topZone, m_bottomZone, m_leftZone, m_rightZone;
    Vec2 m_size{};
    bool m_Opened = false;
};
