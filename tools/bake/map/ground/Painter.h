#pragma once

#include "bake/pictures/Image.h"

class Terrain;

/// The picture of a part of a finished terrain, in the pixels of its projection. Any thread may paint.
Image PaintGround(const Terrain& terrain, PixelRect rect);
