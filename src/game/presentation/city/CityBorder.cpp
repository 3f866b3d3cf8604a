/*
 * Puts the border's clouds into their own sorting layer and works out which solid parts of them
 * lie over a given object, by comparing camera, layer and opacity.
 */
#include "game/presentation/city/CityBorder.h"

#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scenes.h"
#include "toolkit/sprites/Sprite.h"
#include "toolkit/widgets/CameraViews.h"

#include <algorithm>

REGISTER_CLASS(CityBorder);

void CityBorder::WhenFirstRun()
{
    for (const auto& cloud : GetComponentsInChildren<Renderer>())
        cloud->SetSortingLayer(SortingLayer::CityBorder);
}

std::vector<Rect> CityBorder::CloudsOver(const SceneObject& drawn)
{
    const CameraViews views;
    const Ref<Camera> camera = views.NearestTo(drawn);
    if (!camera)
        return {};
    // The highest layer among the object's parts counts. A cloud in that same layer is left out,
    // since it need not be drawn over all of the object.
    auto top = SortingLayer::Default;
    for (const Ref<Renderer>& part : drawn.GetComponentsInChildren<Renderer>())
        top = std::max(top, part->GetSortingLayer());
    // A cloud's faint shadow hides nothing.
    constexpr float kSeeThrough = 0.5f;
    std::vector<Rect> clouds;
    for (const Ref<CityBorder>& border : Scenes::FindAll<CityBorder>())
        for (const Ref<Sprite>& cloud : border->GetComponentsInChildren<Sprite>())
        {
            const SceneObject& object = cloud->GetSceneObject();
            if (!cloud->IsActiveAndEnabled() || cloud->GetSortingLayer() <= top || cloud->Alpha() < kSeeThrough ||
                views.NearestTo(object) != camera)
                continue;
            for (const Rect& band : cloud->SolidBounds())
            {
                const Vec3 a = object.WorldTransform().Point({band.Min(), 0}),
                           b = object.WorldTransform().Point({band.Max(), 0});
                // A mirrored or turned cloud can swap its corners, so they are sorted on each
                // axis: (3, 0) and (1, 2) become a rectangle from (1, 0) to (3, 2).
                clouds.push_back(Rect::FromCorners(glm::min(Vec2(a), Vec2(b)), glm::max(Vec2(a), Vec2(b))));
            }
        }
    return clouds;
}
