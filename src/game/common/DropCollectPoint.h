#pragma once

#include "engine/scene/Component.h"

#include <string_view>

/// Marks the place of the HUD to which collected things of one kind fly: on starting, a point with a key registers
/// with the GUI manager, and a later one of the same key replaces it. Drops and flying rewards ask for these keys.
class DropCollectPoint final : public Component
{
public:
    static constexpr std::string_view AIR_COLLECT_POINT_KEY = "Air";
    static constexpr std::string_view WATER_COLLECT_POINT_KEY = "Water";
    static constexpr std::string_view TRAIN_COLLECT_POINT_KEY = "Train";
    static constexpr std::string_view RESOURCE_COLLECT_POINT_KEY = "Resource";
    static constexpr std::string_view SILVER_COLLECT_POINT_KEY = "GameMoney";
    static constexpr std::string_view GOLD_COLLECT_POINT_KEY = "RealMoney";
    static constexpr std::string_view EXP_COLLECT_POINT_KEY = "Experience";
    static constexpr std::string_view REPUTATION_COLLECT_POINT_KEY = "Reputation";

    static void Describe(Fields<DropCollectPoint>& fields);

    [[nodiscard]] const std::string& Key() const { return m_Key; }

private:
    void WhenCreated() override;

    std::string m_Key;
};
