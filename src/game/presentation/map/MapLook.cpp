/*
 * Gives the views of the map one way to make objects, tint sprites, size shields and steer or ask
 * the camera. It keeps no state: each call asks the managers and cameras afresh. Where there is no
 * map camera or main camera, the answers fall back to white, a zoom of 1 or the unchanged
 * position.
 */
#include "game/presentation/map/MapLook.h"

#include "engine/render/Camera.h"
#include "game/content/DynamicContentProvider.h"
#include "game/content/device/RunOptions.h"
#include "game/content/device/UIScaler.h"
#include "game/core/GameManager.h"
#include "game/fleet/contracts/Contract.h"
#include "game/fleet/contracts/ContractRewardUtility.h"
#include "game/gui/GUIManager.h"
#include "game/gui/windows/UILayerSplitter.h"
#include "game/hud/UIWorldAnchor.h"
#include "game/presentation/camera/MapCameraController.h"
#include "game/presentation/city/CityCameraController.h"
#include "game/world/routes/RouteManager.h"
#include "toolkit/sprites/Sprite.h"

Ref<SceneObject> MapLook::Create(std::string_view path, Ref<SceneObject> parent)
{
    const auto original = DynamicContentProvider::Load<SceneObject>(path);
    return original ? Instantiate(original, parent) : nullptr;
}

Ref<SceneObject> MapLook::PinToMap(std::string_view path, Vec3 worldPosition)
{
    const auto layer = GUIManager::Instance()->GetLayer(InterfaceLayer::InfoLayer);
    const auto object = layer ? Create(path, layer) : nullptr;
    if (!object)
        return nullptr;
    // A missing layer leaves the object null too, so the layer needs no test of its own from here
    // on.
    object->SetLayerRecursively(layer->Layer());
    object->GetOrAddComponent<UIWorldAnchor>()->WorldOffset = worldPosition;
    // Last, since only a copy that already hangs under the layer is among its children to be
    // split.
    if (const auto splitter = layer->GetComponent<UILayerSplitter>())
        splitter->SplitChildren();
    return object;
}

Color MapLook::HoverColor()
{
    const auto camera = MapCameraController::Current();
    return camera ? camera->HoverColor() : Colors::kWhite;
}

void MapLook::Tint(std::span<const Ref<Sprite>> sprites, bool hover)
{
    const Color color = hover ? HoverColor() : Colors::kWhite;
    // Empty entries are skipped. The alpha comes from the sprite itself, so hovering over a
    // balloon that is half faded leaves it half faded.
    for (const auto& sprite : sprites)
        if (sprite)
            sprite->SetColor(color.WithAlpha(sprite->Alpha()));
}

void MapLook::TintUnlessSelecting(std::span<const Ref<Sprite>> sprites, bool hover)
{
    Tint(sprites, hover && !RouteManager::Instance()->SelectionModeActive());
}

// At twice the default orthographic size this is 2, so ShieldScale doubles a shield as the view
// takes in twice as much.
float MapLook::WorldZoom()
{
    const auto game = GameManager::Instance();
    const auto camera = game ? game->MainCamera() : nullptr;
    return camera ? camera->OrthographicSize() / CameraOptions::DEFAULT_ORTHO_SIZE : 1;
}

float MapLook::ShieldScale()
{
    return WorldZoom() * RunOptions::Container().ShieldScale.GetValue() * UIScaler::ScaleUpFactor();
}

Vec2 MapLook::ShieldSizeOnScreen(float screenHeight)
{
    // The size of the template "Prefabs/MapShield" at scale 1.
    constexpr Vec2 kShieldSize{120, 132};
    // WorldZoom is left out because it cancels: the scale grows with the orthographic size as the
    // pixels for one unit shrink. At a scale of 1, a screen 2 * DEFAULT_ORTHO_SIZE pixels high
    // shows 120 by 132 pixels.
    const float scale = RunOptions::Container().ShieldScale.GetValue() * UIScaler::ScaleUpFactor();
    return kShieldSize * scale * screenHeight / (2 * CameraOptions::DEFAULT_ORTHO_SIZE);
}

Vec3 MapLook::SnapToPixel(Vec3 worldPosition)
{
    // A city has its own camera, and the pixel grid must be that of the camera in use.
    if (const auto game = GameManager::Instance(); game && game->GetMainCameraMode() == MainCameraMode::City)
        return game->m_CityCamera->GetClosestPixelPerfectPosition(worldPosition);
    const auto camera = MapCameraController::Current();
    return camera ? camera->GetClosestPixelPerfectPosition(worldPosition) : worldPosition;
}

void MapLook::FocusOn(Vec3 worldPosition)
{
    if (const auto camera = MapCameraController::Current())
        camera->StartFocusing(worldPosition);
}

bool MapLook::IsViewAtRest()
{
    const auto camera = MapCameraController::Current();
    return !camera || !camera->IsGliding();
}

bool MapLook::CollectReward(Contract& contract, const Component& view)
{
    // Completed before the reward is collected; the answer is that of the collection alone.
    contract.Complete();
    return ContractRewardUtility::CollectContractReward(contract, view.GetSceneObject().Position(),
                                                        ContractRewardCollectionDropMode::EmitDrop,
                                                        ContractRewardCollectionExcessMode::SellExcess);
}
