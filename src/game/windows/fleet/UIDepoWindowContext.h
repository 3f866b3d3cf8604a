#pragma once

#include "base/Object.h"
#include "game/common/TransportType.h"

class TransportEngine;

enum class DepoSection
{
    Water = 0,
    Train = 1,
    Wagon = 2,
    Air = 3,
    Administrator = 4,
    RecipeIngredients = 5
};

[[nodiscard]] constexpr DepoSection DepoSectionOf(TransportType type)
{
    return type == TransportType::Water ? DepoSection::Water
           : type == TransportType::Air ? DepoSection::Air
                                        : DepoSection::Train;
}

/// The sections that show engines in service and in reserve; the others are lists.
[[nodiscard]] constexpr bool IsEngineSection(DepoSection section)
{
    return section == DepoSection::Water || section == DepoSection::Train || section == DepoSection::Air;
}

/// Where "UIDepoWindow" opens.
struct UIDepoWindowContext
{
    DepoSection m_DepoSection = DepoSection::Water;
    /// Its card is scrolled to and pointed at.
    Ref<TransportEngine> m_HiglitedEngine;
    /// Points at that card's info button instead of its main one.
    bool m_HigliteInfoButton = false;
};
