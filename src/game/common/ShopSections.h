#pragma once

/// The tabs of the shop window.
enum class ShopSection
{
    Resources = 0,
    Details = 5,
    Administrator = 6,
    Special = 7
};

/// The tabs of the craft window.
enum class CraftWindowSection
{
    Recipe = 1,
    Train = 2,
    Wagon = 3,
    Water = 4,
    Air = 5
};
