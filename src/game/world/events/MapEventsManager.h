#pragma once

#include "game/common/ITickable.h"
#include "game/core/BaseManager.h"

class MapEvent;
class MapEventItem;
class RouteLogic;

/// Now and then holds up a transport with a MapEvent. Each of its slots waits a random time and then tries to start
/// one. Nothing of this is saved.
class MapEventsManager final : public Manager<MapEventsManager>, public ITickable
{
public:
    Event<Ref<MapEvent>> MapEventProcessed, MapEventFinished;

    [[nodiscard]] const std::vector<Ref<MapEvent>>& ActiveEvents() const { return m_ActiveEvents; }
    /// Null when there is no route or no item for one just now.
    Ref<MapEvent> CreateMapEvent();
    void RestartSlots();

    void Init() override;
    void Tick(float deltaTime) override;

private:
    struct MapEventSlot
    {
        /// Null while it waits.
        Ref<MapEvent> ActiveEvent;
        float ElapsedTime = 0;
        float Duration = 0;
    };

    static void RestartSlot(MapEventSlot& slot);
    [[nodiscard]] Ref<RouteLogic> DrawRoute() const;
    [[nodiscard]] std::vector<const MapEventItem*> ItemsFor(const RouteLogic& route) const;
    void OnEventFinished(Ref<MapEvent> event);

    std::vector<MapEventSlot> m_EventSlots;
    std::vector<Ref<MapEvent>> m_ActiveEvents;
    Ptr<MapEvent> m_Template;
};
