#pragma once

#include "base/Vectors.h"

#include <string>
#include <vector>

/// A widget of the HUD that is drawn, and the rectangle of the screen that it takes, in pixels from the bottom left.
struct HudWidget
{
    std::string path;
    Rect area;
};

/// The widgets of the top, bottom and left HUD that are drawn: enabled, not faded out, and with a size.
[[nodiscard]] std::vector<HudWidget> HudWidgets();
