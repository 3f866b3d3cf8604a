/*
 * Builds a map's forest from the shared table, one child object for each record, and finds or
 * removes it by tile. AddForestTile makes and places a tile, then Init notes it in m_ByTile.
 * ForestOn reads that index, while FindForest and DeleteForest search the children themselves.
 */
#include "game/presentation/map/containers/ForestContainer.h"

#include "base/Ranges.h"
#include "engine/scene/Fields.h"
#include "game/content/DynamicContentProvider.h"
#include "game/content/device/RunOptions.h"
#include "game/presentation/map/ForestMapSprite.h"
#include "game/world/grid/GameGrid.h"

REGISTER_CLASS(ForestDataPrefab);
REGISTER_CLASS(ForestContainer);

void ForestData::Describe(Fields<ForestData>& fields)
{
    fields.Required("m_TileId", &ForestData::m_TileId);
    fields.Optional("m_SpriteName", &ForestData::m_SpriteName);
    fields.Optional("m_SecondSpriteName", &ForestData::m_SecondSpriteName);
    fields.Required("m_InstanceItemId", &ForestData::m_InstanceItemId);
}

void ForestDataPrefab::Describe(Fields<ForestDataPrefab>& fields)
{
    fields.Optional("m_Data", &ForestDataPrefab::m_Data);
}

// Later records on the same tile stay, and an unknown tile changes nothing.
void ForestDataPrefab::Remove(int tileId)
{
    if (const auto found = std::ranges::find(m_Data, tileId, &ForestData::m_TileId); found != m_Data.end())
        m_Data.erase(found);
}

void ForestContainer::Describe(Fields<ForestContainer>& fields)
{
    fields.Optional("m_ForestTilePrefab", &ForestContainer::m_ForestTilePrefab);
}

// With the option off, forest already in the scene is removed as well. Otherwise the table is used
// only when the container has no children, so that tiles from the scene are not doubled.
void ForestContainer::CreateAllForest(int instanceItemId)
{
    if (!RunOptions::Container().ShowForest.GetValue())
        DestroyAllForest();
    else if (GetSceneObject().ChildCount() == 0)
        CreateForest(false, instanceItemId);
    else
    {
        Log::Warning("Using forest from scene. This is bad.");
        // Tiles from the scene have their place already and only need to be initialised and
        // indexed.
        for (const auto& forest : GetAllChildObjects<ForestMapSprite>())
            Init(*forest);
    }
}

void ForestContainer::CreateForest(bool fromEditor, int instanceItemId)
{
    if (const auto table = ForestDataPrefab::Instance())
        ForEachOfMap(table->m_Data, instanceItemId, [this](const ForestData& forest) {
            AddForestTile(forest.TileId(), forest.SpriteName(), forest.SecondSpriteName());
        });
}

void ForestContainer::AddForestTile(int tileId, std::string spriteName, std::string secondSpriteName)
{
    // Loaded for the first tile only, and not at all when the scene's data names a template.
    if (!m_ForestTilePrefab)
        m_ForestTilePrefab = DynamicContentProvider::Load<SceneObject>("Prefabs/BaseForest");
    const auto object = Instantiate(m_ForestTilePrefab, GetSceneObject());
    // Lower rows cover higher ones, and within a row the left covers the right. No tile gets as far as the buildings.
    const Vec2 foot = GameGrid::GetTileBottomCoord(tileId);
    // The smaller depth is in front. A foot 100 units lower gains 0.2, one 100 units further left
    // only 0.001, so one unit of height outweighs anything under 200 units across.
    object->SetPosition({foot, GameGrid::ForestLayer + foot.y * 0.002f - (GameGrid::WIDTH - foot.x) * 0.00001f});

    const auto forest = object->GetOrAddComponent<ForestMapSprite>();
    // Set before Init, which files the forest under this id.
    forest->m_tileId = tileId;
    forest->m_secondSpriteName = std::move(secondSpriteName);
    forest->m_baseSpriteName = std::move(spriteName);
    forest->EnableBaseForest();
    object->SetName(fmt::format("Forest (tileId={0})", tileId));
    Init(*forest);
}

void ForestContainer::Init(ForestMapSprite& forest)
{
    forest.Init();
    // An id that is already filed keeps its first forest; a second one on the tile still stands as
    // a child.
    m_ByTile.try_emplace(forest.m_tileId, forest);
}

Ref<ForestMapSprite> ForestContainer::ForestOn(int tileId) const
{
    const auto found = m_ByTile.find(tileId);
    return found == m_ByTile.end() ? nullptr : found->second;
}

// Goes through the children on each call, so it costs more than ForestOn but does not depend on
// the index.
Ref<ForestMapSprite> ForestContainer::FindForest(int tileId) const
{
    return FindBy(GetAllChildObjects<ForestMapSprite>(), &ForestMapSprite::m_tileId, tileId);
}

void ForestContainer::DeleteForest(int tileId, bool baseForest)
{
    const auto forest = FindForest(tileId);
    if (!forest)
        return;
    (baseForest ? forest->m_baseSpriteName : forest->m_secondSpriteName).clear();
    // A forest with a base and a second look survives the first call and goes with the second,
    // once both names are empty.
    if (forest->m_baseSpriteName.empty() && forest->m_secondSpriteName.empty())
        forest->DestroyObject();
}

void ForestContainer::DeleteForest(const Ref<MapSprite>& sprite)
{
    if (sprite)
        sprite->DestroyObject();
}
