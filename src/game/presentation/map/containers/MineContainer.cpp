#include "game/presentation/map/containers/MineContainer.h"

#include "engine/scene/Fields.h"
#include "game/content/DynamicContentProvider.h"
#include "game/content/profiles/MapObjectProfiles.h"
#include "game/content/profiles/MinePresets.h"
#include "game/presentation/map/MapLook.h"
#include "game/presentation/map/objects/MineMapSprite.h"
#include "game/world/grid/GameGrid.h"
#include "game/world/mines/MineLogic.h"

REGISTER_CLASS(MineContainer);

void MineGroup::AddMine(const MineProfile& profile)
{
    const auto object = MapLook::Create("Prefabs/BaseMine", GetSceneObject());
    object->SetName(fmt::format("Mine ({0})", profile.m_Id));
    object->SetPosition(GameGrid::GetBuildingPosition(profile.m_TileId));
    object->GetOrAddComponent<MineMapSprite>()->Setup(profile);
    InitializeOrDestroy(*object->GetOrAddComponent<MineLogic>(), profile);
}

std::vector<Ref<MineMapSprite>> MineGroup::GetMines() const
{
    return GetComponentsInChildren<MineMapSprite>(Inactive::Include);
}

void MineContainer::CreateObjects(int instanceItemId)
{
    const auto table = DynamicContentProvider::Load<MineProfileData>(MineProfileData::kPath);
    if (!table)
        return Log::Error("Cannot load MineProfileData");
    ForEachOfMap(table->m_MineGroups, instanceItemId, [this](const MineGroupProfile& profile) {
        const auto group = AddMineGroup(profile);
        for (const MineProfile& mine : profile.m_MineProfiles)
            Guarded(*this, [&] { group->AddMine(mine); });
    });
}

Ref<MineGroup> MineContainer::AddMineGroup(const MineGroupProfile& profile)
{
    return SceneObject::Create("Group " + std::to_string(profile.m_Id), GetSceneObject())
        ->AddComponent<MineGroup>(profile);
}

const MineBuildPreset* MineContainer::FindPreset(std::string_view name)
{
    if (!m_minePresets)
        m_minePresets = MinePresets::LoadPresets();
    return m_minePresets ? FindBy(m_minePresets->m_mineBuildPresets, &MineBuildPreset::m_Name, name) : nullptr;
}

Ref<MineGroup> MineContainer::GetMineGroup(int groupId) const
{
    return FindFirst(GetMineGroups(), [&](const auto& group) { return group->Profile().m_Id == groupId; });
}

std::vector<Ref<MineLogic>> MineContainer::GetMinesLogic() const
{
    return GetComponentsInChildren<MineLogic>(Inactive::Include);
}

std::vector<Ref<MineMapSprite>> MineContainer::GetMines() const
{
    return GetComponentsInChildren<MineMapSprite>();
}

Ref<MineMapSprite> MineContainer::FindMine(int tileId) const
{
    return FindBy(GetComponentsInChildren<MineMapSprite>(Inactive::Include), &MineMapSprite::m_tileId, tileId);
}

Ref<MineMapSprite> MineContainer::GetMineById(int id) const
{
    return FindBy(GetComponentsInChildren<MineMapSprite>(Inactive::Include), &MineMapSprite::m_id, id);
}

void MineContainer::RefreshAllMines()
{
    for (const auto& mine : GetComponentsInChildren<MineMapSprite>(Inactive::Include))
        mine->Refresh(true);
}
