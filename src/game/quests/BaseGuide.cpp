#include "game/quests/BaseGuide.h"

#include "engine/scene/Fields.h"

REGISTER_CLASS(BaseGuide);
