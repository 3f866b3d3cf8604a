#include "support/MapObjects.h"

#include "base/Ranges.h"
#include "game/world/mines/MineLogic.h"
#include "game/world/mines/MineManager.h"

MineLogic& MineOf(int group)
{
    return *FindBy(MineManager::Instance()->Mines(), &MineLogic::GroupId, group);
}
