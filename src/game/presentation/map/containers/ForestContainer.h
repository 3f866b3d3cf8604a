#pragma once

#include "game/content/PrefabData.h"
#include "game/presentation/map/containers/BaseContainer.h"

#include <unordered_map>

class ForestMapSprite;
class MapSprite;

struct ForestData
{
    static void Describe(Fields<ForestData>& fields);

    [[nodiscard]] int TileId() const { return m_TileId; }
    [[nodiscard]] const std::string& SpriteName() const { return m_SpriteName; }
    /// Empty for a forest that goes once something is built by it.
    [[nodiscard]] const std::string& SecondSpriteName() const { return m_SecondSpriteName; }
    [[nodiscard]] int InstanceItemId() const { return m_InstanceItemId; }

    int m_TileId = 0;
    std::string m_SpriteName;
    std::string m_SecondSpriteName;
    int m_InstanceItemId = 0;
};

/// The forest of all maps.
class ForestDataPrefab final : public PrefabData<ForestDataPrefab>
{
public:
    static void Describe(Fields<ForestDataPrefab>& fields);

    [[nodiscard]] const std::vector<ForestData>& Data() const { return m_Data; }
    /// The first record on that tile.
    void Remove(int tileId);

    std::vector<ForestData> m_Data;
};

class ForestContainer final : public BaseContainer
{
public:
    static void Describe(Fields<ForestContainer>& fields);

    /// Once, while the level starts.
    void CreateAllForest(int instanceItemId);
    /// One tile for each record of the map. Whether an editor asks makes no difference.
    void CreateForest(bool fromEditor, int instanceItemId);
    void AddForestTile(int tileId, std::string spriteName, std::string secondSpriteName);
    void AddForest(int tileId, std::string spriteName, std::string secondSpriteName)
    {
        AddForestTile(tileId, std::move(spriteName), std::move(secondSpriteName));
    }
    [[nodiscard]] Ref<ForestMapSprite> FindForest(int tileId) const;
    /// The first forest made on the tile, while it stands; null for none.
    [[nodiscard]] Ref<ForestMapSprite> ForestOn(int tileId) const;
    /// Forgets one of its two looks, and removes a forest that is left with none.
    void DeleteForest(int tileId, bool baseForest);
    void DeleteForest(const Ref<MapSprite>& sprite);
    void SetForestActive(bool active) { SetActive(active); }
    void DestroyAllForest() { DeleteAllChildObjects(); }

private:
    /// Shows the base look and notes the forest as its tile's.
    void Init(ForestMapSprite& forest);

    Ref<SceneObject> m_ForestTilePrefab;
    std::unordered_map<int, Ref<ForestMapSprite>> m_ByTile;
};
