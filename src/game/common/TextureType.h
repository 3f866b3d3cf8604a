#pragma once

/// The size class of an item's picture. Each name is the suffix of the asset's name.
enum class TextureType
{
    _32 = 0,
    _64 = 1,
    _128 = 2,
    _256 = 3,
    _512 = 4,
    _1024 = 5,
    _2048 = 6,
    _large = 7,
    _medium = 8,
    _small = 9,
    _large_0 = 10,
    _large_1 = 11,
    _large_2 = 12,
    _256_r = 13,
    _512_r = 14,
    _medium_sd = 15
};
