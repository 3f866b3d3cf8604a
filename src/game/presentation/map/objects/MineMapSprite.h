#pragma once

#include "engine/scene/Component.h"
#include "game/common/IHoverable.h"
#include "game/presentation/map/objects/ShieldState.h"

class BaseGuide;
class BoxCollider;
class Sprite;
class Contract;
class MapObjectSpriteStoragePanel;
class MapShield;
class MineLogic;
class RouteLogic;
class TimeLabelDHMS;
struct MineBuildPreset;
enum class ContractState;
enum class RouteState;

/// Shows the mine on whose object it sits (its picture, shield, timer and storage) and turns a tap into whatever
/// suits the mine's state. The mine binds it once its record has been read.
class MineMapSprite final : public Component, public IHoverable
{
public:
    static void Describe(Fields<MineMapSprite>& fields);

    static constexpr Vec3 STORAGE_PANEL_DEFAULT_POSITION{0, 0, 0};
    /// Below the timer, while that shows.
    static constexpr Vec3 STORAGE_PANEL_BOTTOM_POSITION{0, -36, 0};
    static constexpr float UPDATE_INTERVAL = 1;

    /// Which of its preset's pictures it shows.
    enum class MineSpriteState
    {
        Unbuilded = 0,
        Building = 1,
        Builded = 2,
        Decaying = 3,
    };

    [[nodiscard]] const std::string& BuildPresetName() const { return m_buildPresetName; }
    /// Shows the preset's built picture.
    void SetBuildPresetName(std::string name);
    void BindLogic(MineLogic& mine);

    [[nodiscard]] Ref<MineLogic> Mine() const { return m_Mine; }
    [[nodiscard]] Ref<SceneObject> ShieldPosition() const
    {
        return m_shieldPosition ? m_shieldPosition : GetSceneObject();
    }
    /// Null until the mine has first needed something.
    [[nodiscard]] Ref<MapShield> Shield() const { return m_MineShield; }
    /// Named after its template.
    [[nodiscard]] Ref<SceneObject> Picture() const { return m_mineView; }

    /// Without `force`, late in the frame.
    void Refresh(bool force);
    /// Null when its template has no guide.
    Ref<BaseGuide> ShowGuide(float seconds);

    void OnClick();
    void OnHover(bool hover) override;

    // From its profile.
    int m_id = 0;
    int m_mineItemId = 0;
    int m_mineGroupId = 0;
    int m_tileId = 0;

private:
    void WhenCreated() override;
    void EachLateFrame() override;

    void FindBuildPreset();
    void Subscribe();
    void Redraw();
    void RedrawShown();
    void OnContractChange(Ref<Contract> contract);
    [[nodiscard]] std::vector<Ref<Contract>> ContractsIn(ContractState state) const;
    /// Of those that wait, the one with the lowest id.
    [[nodiscard]] Ref<Contract> CompletedContract() const;
    [[nodiscard]] std::vector<Ref<RouteLogic>> WorkingRoutes() const;
    [[nodiscard]] bool IsAnyRouteOccupied() const;

    [[nodiscard]] ShieldState NeededShield() const;
    void UpdateShield(ShieldState state);
    [[nodiscard]] std::string PictureName(MineSpriteState state) const;
    void SetSpriteState(MineSpriteState state);
    /// The running contract that ends first, whose time the timer shows.
    void ChooseTimerContract();
    void ShowTimeLabel(bool show);
    void OnUpdateTimer(float seconds);
    void OnClockSettingChange();
    void UpdateStoragePanelVisibility();
    void UpdateStoragePanelPosition();
    void UpdateForest();

    /// What a tap does while no haul waits to be collected.
    void HandleTap();
    void HandleTapWhileWorking();
    void OfferFirstRoutes();
    [[nodiscard]] std::vector<Ref<RouteLogic>> OfferableRoutes(std::initializer_list<RouteState> states) const;

    Ref<SceneObject> m_shieldPosition, m_mineObjectPosition;
    Ref<TimeLabelDHMS> m_TimeLabel;
    Ref<BoxCollider> m_Collider;
    Ref<MapObjectSpriteStoragePanel> m_StoragePanel;

    Ref<BaseGuide> m_GuideObject;
    Ref<MineLogic> m_Mine;
    std::string m_buildPresetName;
    const MineBuildPreset* m_buildPreset = nullptr;
    Ref<SceneObject> m_mineView;
    Ref<MapShield> m_MineShield;
    Ref<Contract> m_ActiveContractForTimeLabel;
    /// All of the picture's.
    std::vector<Ref<Sprite>> m_HoverSprites;
    /// The shield's icon.
    int m_ProductionItemId = 0;
    /// Game time at which the timer is next rewritten.
    float m_NextUpdateTime = 0;
    bool m_PendingRefresh = false;
};
