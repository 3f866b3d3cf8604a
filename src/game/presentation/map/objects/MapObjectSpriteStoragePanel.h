#pragma once

#include "engine/scene/Component.h"
#include "game/core/util/SceneObjectPool.h"

class MapObjectStorage;

/// The row of icons under a mine or map quarter that shows what its storage holds. The object's view places it.
class MapObjectSpriteStoragePanel final : public Component
{
public:
    void Bind(Ref<MapObjectStorage> storage);
    void Refresh();

private:
    void SetIconCount(std::size_t count);

    Ref<MapObjectStorage> m_Storage;
    SceneObjectPool m_ResourceItemPool;
    std::vector<Ref<SceneObject>> m_ResourceItemObjects;
};
