#pragma once

#include "engine/scene/Component.h"
#include "game/common/IHoverable.h"
#include "game/common/IStorable.h"
#include "game/common/ITestScriptEntity.h"
#include "game/world/Construction.h"
#include "game/world/GuideHighlight.h"
#include "game/world/grid/GameTile.h"

class BridgeItem;
class GlobalMapZone;
class Sprite;
class TimeLabelDHMS;
class UIMapObjectShield;
struct BridgeProfile;

enum class BridgeState
{
    WaitingForBuild = 0,
    Building = 1,
    Working = 2
};

/// A bridge or tunnel, built once, with its look (BridgeLook.cpp). No railway across its tiles can be built before it.
class Bridge final : public Component,
                     public RapidBuildObject,
                     public IStorable,
                     public IHoverable,
                     public ITestScriptEntity
{
public:
    static void Describe(Fields<Bridge>& fields);

    Event<Ref<Bridge>, BridgeState> OnStateChange;

    /// Throws when the profile names no bridge item.
    void Initialize(const BridgeProfile& profile);

    [[nodiscard]] const BridgeProfile* Profile() const { return m_BridgeProfile; }
    [[nodiscard]] int Id() const;
    [[nodiscard]] int ItemId() const;
    [[nodiscard]] const BridgeItem* ItemData() const { return m_ItemData; }
    [[nodiscard]] bool IsTunnel() const;
    [[nodiscard]] Ref<GameTile> Tile() const { return m_Tile; }
    [[nodiscard]] Ref<GlobalMapZone> MapZone() const { return m_MapZone; }
    [[nodiscard]] float RemainingTime() const { return m_RemainingTime; }
    [[nodiscard]] BridgeState State() const { return m_State; }
    /// Where its shield stands on the map.
    [[nodiscard]] Vec3 ShieldPosition() const
    {
        return (m_ShieldPosition ? *m_ShieldPosition : GetSceneObject()).Position();
    }
    void SetState(BridgeState state);

    bool CheckStartBuilding(Action continueAction = {});
    void StartBuilding();
    void CompleteBuilding();
    bool CheckRapidCompleteBuilding();
    void RapidCompleteBuilding();

    void Tick(float seconds);
    void Store(Dictionary& data) override;
    bool Restore(const Dictionary& data) override;

    float Timer() const override { return m_RemainingTime; }
    Pay RapidPrice() const override;
    bool Rapid() override;
    int ID() const override { return Id(); }

    void OnClick();
    void OnHover(bool hover) override;
    void CreateShield();
    void ShowGuideBuildBridge();
    void HideGuideBuildBridge() { HideGuide(); }
    void HideGuide() { m_Guide.Hide(); }
    bool CallEvent(ComponentId componentIdentifier, UIEventId eventIdentifier, int itemId) override;

private:
    void EachFrame() override;

    void TakeTiles();
    [[nodiscard]] bool IsInClosedZone() const;
    void OpenWindow();
    void UpdateState();
    void ShowBuildFrame(bool show);
    void Paint(const Color& color);

    Ref<Sprite> m_bottomSprite, m_topSprite;
    Ref<SceneObject> m_ShieldPosition;
    /// The crew that stands on it while it is built: its template, its place and its direction frame.
    Ref<SceneObject> m_TieLayerPrefab, m_TieLayerPosition;
    int m_Frame = 0;
    std::vector<NeighborTile> m_additionalTiles;

    const BridgeProfile* m_BridgeProfile = nullptr;
    const BridgeItem* m_ItemData = nullptr;
    Ref<GameTile> m_Tile;
    Ref<GlobalMapZone> m_MapZone;
    BridgeState m_State = BridgeState::WaitingForBuild;
    float m_RemainingTime = 0;

    Ref<SceneObject> m_tieLayer;
    Ref<TimeLabelDHMS> m_timer;
    Ref<UIMapObjectShield> m_Shield;
    Color m_Color;
    GuideHighlight m_Guide;
};
