#pragma once

#include "base/Object.h"

/// The steps of the guide that is under way. TODO(guide)
class ActionQueue final : public Object
{
public:
    static void CancelActionQueue() {}
};
