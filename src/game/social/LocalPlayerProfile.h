#pragma once

#include "base/Object.h"

/// The player's own public profile, read from the running game. TODO(social)
class LocalPlayerProfile final : public Object
{};
