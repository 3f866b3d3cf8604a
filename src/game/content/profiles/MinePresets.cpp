/*
 * Maps the keys of the mine look asset to the members they fill, from the asset down to its level
 * presets, and loads that asset by its fixed path.
 */
#include "game/content/profiles/MinePresets.h"

#include "engine/scene/Fields.h"
#include "game/content/DynamicContentProvider.h"

REGISTER_CLASS(MinePresets);

void MineLevelPreset::Describe(Fields<MineLevelPreset>& fields)
{
    fields.Required("UpgradeLevel", &MineLevelPreset::UpgradeLevel);
    fields.Required("PrefabName", &MineLevelPreset::PrefabName);
}

void MineBuildPreset::Describe(Fields<MineBuildPreset>& fields)
{
    fields.Required("m_Name", &MineBuildPreset::m_Name);
    // Only the name is demanded of a preset; each look, and the list of looks by level, may be
    // left out of the data.
    fields.Optional("m_unbuildedSpriteName", &MineBuildPreset::m_unbuildedSpriteName);
    fields.Optional("m_buildingSpriteName", &MineBuildPreset::m_buildingSpriteName);
    fields.Optional("m_buildedSpriteName", &MineBuildPreset::m_buildedSpriteName);
    fields.Optional("m_decayingSpriteName", &MineBuildPreset::m_decayingSpriteName);
    fields.Optional("BuildedLevelPresets", &MineBuildPreset::BuildedLevelPresets);
}

void MinePresets::Describe(Fields<MinePresets>& fields)
{
    fields.Optional("m_mineBuildPresets", &MinePresets::m_mineBuildPresets);
}

Ptr<MinePresets> MinePresets::LoadPresets()
{
    return DynamicContentProvider::Load<MinePresets>(kPath);
}
