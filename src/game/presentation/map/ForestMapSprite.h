#pragma once

#include "game/presentation/map/MapSprite.h"
#include "game/world/grid/GameTile.h"

/// The trees or rocks of one tile: a top that is drawn over what passes, and a bottom on the ground. Its second look,
/// often nothing at all, shows once something has been built there.
class ForestMapSprite final : public MapSprite
{
public:
    static void Describe(Fields<ForestMapSprite>& fields);
    /// Switches whatever forest there is on a tile and on those of its neighbours.
    static void SetCleared(Ref<GameTile> tile, std::initializer_list<NeighborTile> neighbours, bool cleared = true);

    /// Shows the base look; its container notes it as its tile's.
    void Init();
    void EnableBaseForest() { Show(true); }
    void EnableSecondForest() { Show(false); }
    [[nodiscard]] bool IsBaseForest() const { return m_isBaseForest; }

    // Without "_top" or "_bottom"; empty for nothing.
    std::string m_baseSpriteName;
    std::string m_secondSpriteName;

private:
    void Show(bool baseLook);

    Ref<Sprite> m_TopSprite, m_BottomSprite;
    bool m_isBaseForest = true;
};
