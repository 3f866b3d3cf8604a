#pragma once

#include "engine/assets/Asset.h"

#include <vector>

template <class T>
class Fields;

struct MineLevelPreset
{
    static void Describe(Fields<MineLevelPreset>& fields);

    int UpgradeLevel = 0;
    std::string PrefabName;
};

/// The looks of one kind of mine. Each name is that of a template under "Prefabs/Mines/".
struct MineBuildPreset
{
    static void Describe(Fields<MineBuildPreset>& fields);

    std::string m_Name;
    std::string m_unbuildedSpriteName;
    std::string m_buildingSpriteName;
    std::string m_buildedSpriteName;
    std::string m_decayingSpriteName;
    /// These replace the built look at their levels.
    std::vector<MineLevelPreset> BuildedLevelPresets;
};

class MinePresets final : public Asset
{
public:
    static constexpr const char* kPath = "GameData/MapObjectProfiles/MinePresets";
    static void Describe(Fields<MinePresets>& fields);
    [[nodiscard]] static Ptr<MinePresets> LoadPresets();

    std::vector<MineBuildPreset> m_mineBuildPresets;
};
