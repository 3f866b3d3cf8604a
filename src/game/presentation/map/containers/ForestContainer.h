#pragma once

#include "game/content/PrefabData.h"
#include "game/presentation/map/containers/BaseContainer.h"

class ForestMapSprite;

struct ForestData
{
    static void Describe(Fields<ForestData>& fields);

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

    std::vector<ForestData> m_Data;
};

class ForestContainer final : public BaseContainer
{
public:
    static void Describe(Fields<ForestContainer>& fields);

    void CreateObjects(int instanceItemId) override;
    void AddForest(int tileId, std::string spriteName, std::string secondSpriteName);
    [[nodiscard]] Ref<ForestMapSprite> FindForest(int tileId) const;
    /// Forgets one of its two looks, and removes a forest that is left with none.
    void DeleteForest(int tileId, bool baseForest);
    void SetForestActive(bool active) { SetActive(active); }
    void DestroyAllForest() { DeleteAllChildObjects(); }

private:
    Ref<SceneObject> m_ForestTilePrefab;
};
