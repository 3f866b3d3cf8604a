/*
 * Sorts whatever the window was given into an engine, a wagon, the catalogue item of either or
 * nothing, then answers for its item, its unit and whether the fleet still has that very object.
 */
#include "game/windows/fleet/engine/EngineWindowSubject.h"

#include "game/fleet/transport/TransportManager.h"
#include "game/fleet/units/TransportEngine.h"
#include "game/fleet/units/TransportWagon.h"

EngineWindowSubject EngineWindowSubject::Of(const Any& data)
{
    // A unit counts only with its item data, so every engine or wagon kind carries a non-null
    // item.
    if (const Ref<TransportEngine> engine = data.As<TransportEngine>(); engine && engine->ItemData())
        return {.kind = Kind::Engine, .engine = engine, .engineItem = engine->ItemData()};
    if (const Ref<TransportWagon> wagon = data.As<TransportWagon>(); wagon && wagon->ItemData())
        return {.kind = Kind::Wagon, .wagon = wagon, .wagonItem = wagon->ItemData()};
    if (const Ref<TransportItem> item = data.As<TransportItem>())
        return {.kind = Kind::EngineItem, .engineItem = item.Get()};
    if (const Ref<WagonItem> item = data.As<WagonItem>())
        return {.kind = Kind::WagonItem, .wagonItem = item.Get()};
    return {};
}

const DeviceItem* EngineWindowSubject::Item() const
{
    // The cast gives both branches one common type; for None the result is null.
    return engineItem ? static_cast<const DeviceItem*>(engineItem) : wagonItem;
}

Ref<TransportUnit> EngineWindowSubject::Unit() const
{
    return engine ? Ref<TransportUnit>(engine) : Ref<TransportUnit>(wagon);
}

Ref<TransportEngine> EngineWindowSubject::EngineInFleet() const
{
    // Compares objects, not just ids: a different engine now held under the same id gives null.
    return engine && TransportManager::Instance()->GetEngine(engine->Id()) == engine ? engine : nullptr;
}

Ref<TransportWagon> EngineWindowSubject::WagonInFleet() const
{
    return wagon && TransportManager::Instance()->GetWagon(wagon->Id()) == wagon ? wagon : nullptr;
}
