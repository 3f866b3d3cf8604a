#pragma once

#include "engine/scene/Component.h"
#include "game/common/IHoverable.h"
#include "game/presentation/map/GuideHighlight.h"

class Bridge;
class Sprite;
class TimeLabelDHMS;
class UIMapObjectShield;

/// Shows the bridge or tunnel on whose object it sits: its sprites, the crew and timer while it is built, its shield
/// and the guide's mark. The bridge container binds it, and from then on it follows the bridge's events.
class BridgeView final : public Component, public IHoverable
{
public:
    static void Describe(Fields<BridgeView>& fields);
    /// Null for a bridge without a view.
    [[nodiscard]] static Ref<BridgeView> Of(const Bridge& bridge);

    void BindLogic(Bridge& bridge);

    /// Where its shield stands on the map.
    [[nodiscard]] Vec3 ShieldPosition() const
    {
        return (m_ShieldPosition ? *m_ShieldPosition : GetSceneObject()).Position();
    }
    void OnHover(bool hover) override;
    void ShowGuideBuildBridge();
    void HideGuideBuildBridge() { HideGuide(); }
    void HideGuide() { m_Guide.Hide(); }

private:
    void EachFrame() override;

    void CreateShield();
    void UpdateState();
    void ShowBuildFrame(bool show);
    void Paint(const Color& color);

    Ref<Sprite> m_bottomSprite, m_topSprite;
    Ref<SceneObject> m_ShieldPosition;
    /// The crew that stands on it while it is built: its template, its place and its direction frame.
    Ref<SceneObject> m_TieLayerPrefab, m_TieLayerPosition;
    int m_Frame = 0;

    Ref<Bridge> m_Bridge;
    Ref<SceneObject> m_tieLayer;
    Ref<TimeLabelDHMS> m_timer;
    Ref<UIMapObjectShield> m_Shield;
    Color m_Color;
    GuideHighlight m_Guide;
};
