/*
 * Labels an item for log lines by name and id, or by id alone.
 */
#include "game/core/util/LogHelper.h"

#include "base/Format.h"
#include "game/economy/ItemManager.h"

std::string LogHelper::AsString(int itemId)
{
    const BaseItem* item = FindItem<BaseItem>(itemId);
    return item ? Format("{0} ({1})", item->Name(), itemId) : Format("*{0}*", itemId);
}
