#pragma once

#include "engine/scene/Component.h"
#include "game/world/MapObjectStorage.h"

class BaseItem;
struct MapObjectProfile;

/// The rules of something that a container has placed on the map from a profile. It shares its scene object with its
/// view and lives as long as the map. Each subclass has an Initialize() for its own kind of profile.
class MapObjectLogic : public Component
{
public:
    [[nodiscard]] virtual int Id() const { return m_Id; }
    [[nodiscard]] const MapObjectProfile& Profile() const { return *m_Profile; }

protected:
    /// The profile must outlive the object.
    void Initialize(const MapObjectProfile& profile);

private:
    const MapObjectProfile* m_Profile = nullptr;
    int m_Id = 0;
};

/// A map object with items of its own, from which the contracts started there are paid first.
class MapStorageObjectLogic : public MapObjectLogic, public IStorable
{
public:
    [[nodiscard]] MapObjectStorage& Storage() const { return *m_Storage; }
    /// Whether the storage takes part in contracts.
    [[nodiscard]] bool UseStorage() const { return m_UseStorage; }

    void Store(Dictionary& data) override;
    bool Restore(const Dictionary& data) override;

protected:
    void InitializeStorage(const BaseItem* item);
    /// Replaces the content by what the item starts with.
    void SetupInitialStorage(const BaseItem* item);

private:
    Ptr<MapObjectStorage> m_Storage = Make<MapObjectStorage>();
    bool m_UseStorage = true;
};
