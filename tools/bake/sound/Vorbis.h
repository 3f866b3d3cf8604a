#pragma once

#include "bake/sound/Studio.h"

/// The bytes of an Ogg Vorbis file.
std::string EncodeVorbis(const Samples& samples);
