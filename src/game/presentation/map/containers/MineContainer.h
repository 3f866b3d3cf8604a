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
    static void Describe(Fields<MineGroup>& fields);

    /// While none is set, that is logged and an empty one answered.
    [[nodiscard]] const MineGroupProfile& Profile() const;
    void SetProfile(const MineGroupProfile* profile) { m_Profile = profile; }
    [[nodiscard]] int m_id() const;
    [[nodiscard]] bool IsPrebuilded() const;
    [[nodiscard]] int m_UpgradeLevel() const;
    [[nodiscard]] int GlobalMapZoneId() const;

    /// Null, and logged, without a profile.
    Ref<MineMapSprite> AddMine(const MineProfile* profile);
    [[nodiscard]] std::vector<Ref<MineMapSprite>> GetMines() const;

private:
    const MineGroupProfile* m_Profile = nullptr;
    std::string m_name;
};

class MineContainer final : public BaseContainer
{
public:
    static void Describe(Fields<MineContainer>& fields);

    void CreateMines(int instanceItemId);
    /// Null, and logged, without a profile.
    Ref<MineGroup> AddMineGroup(const MineGroupProfile* profile);

    /// Loaded when first asked for; empty when there are none.
    [[nodiscard]] const std::vector<MineBuildPreset>& Presets();
    [[nodiscard]] std::vector<Ref<MineGroup>> GetMineGroups() const { return GetAllChildObjects<MineGroup>(); }
    [[nodiscard]] Ref<MineGroup> GetMineGroup(int groupId) const;
    /// Only those that are shown.
    [[nodiscard]] std::vector<Ref<MineMapSprite>> GetMines() const;
    [[nodiscard]] std::vector<Ref<MineLogic>> GetMinesLogic() const;
    /// The first, group by group.
    [[nodiscard]] Ref<MineMapSprite> FindMine(int tileId) const;
    [[nodiscard]] Ref<MineMapSprite> GetMineById(int id) const;
    void RefreshAllMines();

private:
    Ptr<MinePresets> m_minePresets;
    /// Where the map's editor numbers its next group.
    int m_newMineGroupIndex = 0;
};

/// Which city a mine's route leads to.
struct MineCityRoute
{
    int m_id = 0;
    int m_routeId = 0;
    int m_cityId = 0;
};
