#include "support/HudWidgets.h"

#include "engine/render/Camera.h"
#include "game/gui/GUIManager.h"
#include "game/hud/HudFrame.h"
#include "game/hud/UILeftHud.h"
#include "game/hud/bottom/BottomHUDView.h"
#include "game/hud/top/UITopHud.h"
#include "toolkit/widgets/UIPanel.h"
#include "toolkit/widgets/UIWidget.h"

std::vector<HudWidget> HudWidgets()
{
    std::vector<HudWidget> found;
    const GUIManager& gui = *GUIManager::Instance();
    for (const Ref<SceneObject>& root :
         {Ref<SceneObject>(&gui.TopHud()->GetSceneObject()), Ref<SceneObject>(&gui.BottomHudPanel()->GetSceneObject()),
          Ref<SceneObject>(&gui.LeftHud()->GetSceneObject())})
        for (const Ref<UIWidget>& widget : root->GetComponentsInChildren<UIWidget>())
        {
            const SceneObject& object = widget->GetSceneObject();
            const Rect rect = RectAround(widget->GetPivot(), widget->RelativeSize());
            if (!widget->IsEnabled() || widget->Alpha() == 0 || rect.Size() == Vec2(0))
                continue;
            const Ref<UIPanel> panel = object.GetComponentInParents<UIPanel>();
            if (panel && panel->Alpha() == 0)
                continue;
            const Ref<Camera> camera = HudCameraFor(object);
            if (!camera)
                continue;
            const Affine placement = object.WorldTransform();
            const Vec3 a = camera->WorldToScreen(placement.Point({rect.Min(), 0}));
            const Vec3 b = camera->WorldToScreen(placement.Point({rect.Max(), 0}));
            found.push_back({object.Path(), Rect::FromCorners(Vec2(glm::min(a, b)), Vec2(glm::max(a, b)))});
        }
    return found;
}
