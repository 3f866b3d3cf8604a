#pragma once

#include "base/Object.h"

#include <string>
#include <vector>

class Bridge;

/// What "UIBridgeRequireWindow" tells, and the bridges and tunnels that a route waits for.
struct UIBridgeRequireWindowContext
{
    std::string m_text;
    std::vector<Ref<Bridge>> m_requiredBridges;
};
