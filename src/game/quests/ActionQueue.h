#pragma once

// TODO(guide): include the header from its folder, then remove this file.
#include "game/quests/guide/ActionQueue.h"
