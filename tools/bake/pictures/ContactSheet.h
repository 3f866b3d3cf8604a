#pragma once

#include "bake/pictures/Image.h"

class Pictures;

/// The pictures whose id or source file matches a regular expression, side by side on grass, each with its name and,
/// for a sprite, a dot on its anchor.
Image MakeContactSheet(Pictures& pictures, const std::string& pattern, float zoom);
