#pragma once

#include "game/presentation/map/containers/BaseContainer.h"

class MineLogic;
class MineMapSprite;
class MinePresets;
struct MineBuildPreset;
struct MineGroupProfile;
struct MineProfile;

/// The parent of the sites of one mine group.
class MineGroup final : public Component
{
public:
    explicit MineGroup(const MineGroupProfile& profile) : m_Profile(profile) {}

    [[nodiscard]] const MineGroupProfile& Profile() const { return m_Profile; }
    void AddMine(const MineProfile& profile);
    [[nodiscard]] std::vector<Ref<MineMapSprite>> GetMines() const;

private:
    const MineGroupProfile& m_Profile;
};

class MineContainer final : public BaseContainer
{
public:
    void CreateObjects(int instanceItemId) override;
    Ref<MineGroup> AddMineGroup(const MineGroupProfile& profile);

    /// Null when there is none of that name.
    [[nodiscard]] const MineBuildPreset* FindPreset(std::string_view name);
    [[nodiscard]] std::vector<Ref<MineGroup>> GetMineGroups() const { return GetAllChildObjects<MineGroup>(); }
    [[nodiscard]] Ref<MineGroup> GetMineGroup(int groupId) const;
    /// Only those that are shown.
    [[nodiscard]] std::vector<Ref<MineMapSprite>> GetMines() const;
    [[nodiscard]] std::vector<Ref<MineLogic>> GetMinesLogic() const;
    [[nodiscard]] Ref<MineMapSprite> FindMine(int tileId) const;
    [[nodiscard]] Ref<MineMapSprite> GetMineById(int id) const;
    void RefreshAllMines();

private:
    Ptr<MinePresets> m_minePresets;
};
