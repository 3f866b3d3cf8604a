/*
 * Builds the mine groups and mines of one map as child objects and answers searches over them.
 * Each group object sits under the container, and each mine object under its group carries both a
 * sprite component and a logic component. Searches walk the scene tree anew on each call, so there
 * is no list to keep in step; only the build presets are kept once loaded. A group reads its id,
 * zone and level through its profile, so it has to be given one before it is searched for.
 */
#include "game/presentation/map/containers/MineContainer.h"

#include "engine/scene/Fields.h"
#include "game/content/DynamicContentProvider.h"
#include "game/content/profiles/MapObjectProfiles.h"
#include "game/content/profiles/MinePresets.h"
#include "game/presentation/map/MapLook.h"
#include "game/presentation/map/objects/MineMapSprite.h"
#include "game/world/grid/GameGrid.h"
#include "game/world/mines/MineLogic.h"
#include "game/world/mines/MineManager.h"

REGISTER_CLASS(MineGroup);
REGISTER_CLASS(MineContainer);

void MineGroup::Describe(Fields<MineGroup>& fields)
{
    fields.Optional("m_name", &MineGroup::m_name);
}

const MineGroupProfile& MineGroup::Profile() const
{
    // Being static, it can be returned by reference; the readers below then answer the defaults of
    // an empty profile instead of failing.
    static const MineGroupProfile kNone;
    if (m_Profile)
        return *m_Profile;
    Log::Error("MineGroupProfile is null");
    return kNone;
}

int MineGroup::m_id() const
{
    return Profile().m_Id;
}

bool MineGroup::IsPrebuilded() const
{
    return Profile().m_IsPrebuilded;
}

int MineGroup::m_UpgradeLevel() const
{
    // This is the level the profile starts with; nothing in this class raises it later.
    return Profile().m_StartUpgradeLevel;
}

int MineGroup::GlobalMapZoneId() const
{
    return Profile().m_GlobalMapZoneId;
}

Ref<MineMapSprite> MineGroup::AddMine(const MineProfile* profile)
{
    if (!profile)
    {
        Log::Error("Cannot add Mine. MineProfile is null");
        return nullptr;
    }
    const auto object = MapLook::Create("Prefabs/BaseMine", GetSceneObject());
    object->SetPosition(GameGrid::GetBuildingPosition(profile->m_TileId));
    const auto view = object->GetOrAddComponent<MineMapSprite>();
    // FindMine and GetMineById compare these copies, not the profile, so a mine that moves or is
    // renumbered needs them updated too.
    view->m_tileId = profile->m_TileId;
    view->m_mineGroupId = profile->m_GroupId;
    view->m_id = profile->m_Id;
    view->m_mineItemId = profile->m_BaseItemId;
    view->SetBuildPresetName(profile->m_PresetName);
    object->SetName(fmt::format("Mine ({0})", profile->m_Id));
    const auto mine = object->GetOrAddComponent<MineLogic>();
    InitializeOrDestroy(*mine, *profile);
    // What it shows depends on the mine's record.
    mine->OnRestored.Add(view.Get(),
                         [view = view.Get()](const Ref<MineLogic>& restored) { view->BindLogic(*restored); });
    return view;
}

std::vector<Ref<MineMapSprite>> MineGroup::GetMines() const
{
    std::vector<Ref<MineMapSprite>> mines;
    // Looks at direct children only, which is where AddMine puts its objects; children without a
    // mine sprite are skipped.
    for (const auto& child : GetSceneObject().Children())
        if (const auto mine = child->GetComponent<MineMapSprite>())
            mines.push_back(mine);
    return mines;
}

void MineContainer::Describe(Fields<MineContainer>& fields)
{
    fields.Optional("m_newMineGroupIndex", &MineContainer::m_newMineGroupIndex);
}

void MineContainer::CreateMines(int instanceItemId)
{
    const auto table = DynamicContentProvider::Load<MineProfileData>(MineProfileData::kPath);
    if (!table)
        return Log::Error("Cannot load MineProfileData");
    ForEachOfMap(table->m_MineGroups, instanceItemId, [this](const MineGroupProfile& profile) {
        const auto group = AddMineGroup(&profile);
        if (!group)
            return;
        // Each mine gets its own Guarded call rather than one around the whole loop, so the unit
        // being guarded is a single mine.
        for (const MineProfile& mine : profile.m_MineProfiles)
            Guarded(*this, [&] { group->AddMine(&mine); });
    });
}

Ref<MineGroup> MineContainer::AddMineGroup(const MineGroupProfile* profile)
{
    if (!profile)
    {
        Log::Error("Cannot create Mine Group. MineGroupProfile is null");
        return nullptr;
    }
    const auto group =
        SceneObject::Create("Group " + std::to_string(profile->m_Id), GetSceneObject())->AddComponent<MineGroup>();
    // The group stores the address and makes no copy, so the profile must stay in place for as
    // long as the group uses it.
    group->SetProfile(profile);
    MineManager::Instance()->RegisterGroup(*profile);
    return group;
}

const std::vector<MineBuildPreset>& MineContainer::Presets()
{
    static const std::vector<MineBuildPreset> kNone;
    // A failed load leaves the pointer null, so the next call tries again and an empty list is
    // answered meanwhile.
    if (!m_minePresets)
        m_minePresets = MinePresets::LoadPresets();
    return m_minePresets ? m_minePresets->m_mineBuildPresets : kNone;
}

Ref<MineGroup> MineContainer::GetMineGroup(int groupId) const
{
    // The id is read through Profile(), so a group without one logs an error during the search and
    // is compared by the default id.
    return FindBy(GetMineGroups(), &MineGroup::m_id, groupId);
}

std::vector<Ref<MineLogic>> MineContainer::GetMinesLogic() const
{
    // Mines on switched-off objects are counted here, unlike in GetMines below.
    return GetComponentsInChildren<MineLogic>(Inactive::Include);
}

std::vector<Ref<MineMapSprite>> MineContainer::GetMines() const
{
    return GetComponentsInChildren<MineMapSprite>();
}

Ref<MineMapSprite> MineContainer::FindMine(int tileId) const
{
    // Asks each group for its children instead of using the container's GetMines, which leaves out
    // hidden mines. The search stops at the first group with a match.
    for (const auto& group : GetMineGroups())
        if (const auto mine = FindBy(group->GetMines(), &MineMapSprite::m_tileId, tileId))
            return mine;
    return nullptr;
}

Ref<MineMapSprite> MineContainer::GetMineById(int id) const
{
    for (const auto& group : GetMineGroups())
        if (const auto mine = FindBy(group->GetMines(), &MineMapSprite::m_id, id))
            return mine;
    return nullptr;
}

void MineContainer::RefreshAllMines()
{
    // Both loops run over lists returned by value, so a Refresh that changes the scene tree does
    // not disturb them.
    for (const auto& group : GetMineGroups())
        for (const auto& mine : group->GetMines())
            mine->Refresh(true);
}
