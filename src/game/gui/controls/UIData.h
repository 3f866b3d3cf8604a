#pragma once

#include "base/Any.h"
#include "game/content/ResourceAsset.h"
#include "toolkit/widgets/UIAtlas.h"

/// A command with its argument.
struct UIData
{
    std::string m_command;
    Any m_data;
};

using UIAtlasResourceAsset = ResourceAsset<UIAtlas>;
