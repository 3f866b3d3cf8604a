/*
 * Switches a tile's forest between two looks, each made of a top and a bottom sprite found by
 * name. SetCleared reaches the forest through the game's container and leaves it alone if it
 * already has the wanted look; Show records the look and updates both parts.
 */
#include "game/presentation/map/ForestMapSprite.h"

#include "engine/scene/Fields.h"
#include "game/core/GameManager.h"
#include "game/presentation/map/containers/ForestContainer.h"
#include "game/world/grid/GameGrid.h"
#include "toolkit/sprites/Sprite.h"

REGISTER_CLASS(ForestMapSprite);

void ForestMapSprite::Describe(Fields<ForestMapSprite>& fields)
{
    fields.Optional("m_TopSprite", &ForestMapSprite::m_TopSprite);
    fields.Optional("m_BottomSprite", &ForestMapSprite::m_BottomSprite);
    fields.Optional("m_baseSpriteName", &ForestMapSprite::m_baseSpriteName);
    fields.Optional("m_secondSpriteName", &ForestMapSprite::m_secondSpriteName);
}

void ForestMapSprite::SetCleared(Ref<GameTile> tile, std::initializer_list<NeighborTile> neighbours, bool cleared)
{
    if (!tile)
        return;
    const Ref<GameManager> game = GameManager::Instance();
    const Ref<ForestContainer> forests = game ? game->m_forestContainer : nullptr;
    // Equal values mean that a change is due: a base forest (true) that is to be cleared (true)
    // gets its second look.
    if (const auto forest = forests ? forests->ForestOn(tile->m_id) : nullptr;
        forest && forest->m_isBaseForest == cleared)
        forest->Show(!cleared);
    // Runs even if the tile itself has no forest. The empty list ends the recursion after one
    // step, and a null neighbour returns at once.
    for (const NeighborTile side : neighbours)
        SetCleared(tile->GetNeighbor(side), {}, cleared);
}

void ForestMapSprite::Init()
{
    EnableBaseForest();
    if (m_TopSprite)
        m_TopSprite->GetSceneObject().SetLocalZ(GameGrid::ForestTopLayer);
}

void ForestMapSprite::Show(bool baseLook)
{
    m_isBaseForest = baseLook;
    const std::string& name = baseLook ? m_baseSpriteName : m_secondSpriteName;
    // A part is hidden when the name is empty or SetSprite finds nothing, so a look may have just
    // one of them.
    for (const auto& [sprite, part] : {std::pair{m_TopSprite, "_top"}, {m_BottomSprite, "_bottom"}})
        if (sprite)
            sprite->SetEnabled(!name.empty() && sprite->SetSprite(name + part));
}
