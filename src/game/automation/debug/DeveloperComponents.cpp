/*
 * Implements developer components that show a zeppelin at a hand-set height, photograph the map
 * into a PNG, and hold plain data about research nodes. The zeppelin follows two separate signals:
 * EachFrame reacts to a changed height, and the frame controller's event turns the blades. The
 * photographer is a routine spread over many frames; it borrows the camera it sits on and puts it
 * back before it writes the picture.
 */
#include "game/automation/debug/DeveloperComponents.h"

#include "base/Format.h"
#include "base/Log.h"
#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "engine/scene/Fields.h"
#include "game/content/DynamicContentProvider.h"
#include "game/core/save/ServicesContainer.h"
#include "game/presentation/camera/MapCameraController.h"
#include "game/presentation/map/FrameController.h"
#include "game/world/grid/GameGrid.h"
#include "toolkit/sprites/Sprite.h"

#include <cmath>
#include <numbers>

REGISTER_CLASS(ZeppelinTest);
REGISTER_CLASS(CreateGlobalMap);
REGISTER_CLASS(ResearchEditorHelper);

namespace
{
/// The grid's far edges: the odd rows reach half a tile further right, and the last row its lower quarter further down.
constexpr float kMapRight = GameGrid::WIDTH + GameGrid::TILE_HALF_WIDTH;
constexpr float kMapBottom = GameGrid::HEIGHT + GameGrid::TILE_TB_QUARTER;
/// A frame waits at most this long for the ground that came into its view to load.
constexpr int kMostFramesForTheGround = 300;

/// How many frames of that size, the first centred on 0, cover 0 to `extent`.
int FramesOver(float extent, int frame)
{
    // The first frame reaches only half its size past 0, so n frames reach n * frame - frame / 2.
    // For an extent of 2000 and frames of 1024, (2000 + 512) / 1024 = 2.45 rounds up to 3 frames,
    // which reach 2560.
    return static_cast<int>(std::ceil((extent + static_cast<float>(frame) / 2) / static_cast<float>(frame)));
}
} // namespace

void ZeppelinTest::Describe(Fields<ZeppelinTest>& fields)
{
    fields.Optional("m_bladesSprites", &ZeppelinTest::m_bladesSprites);
    fields.Optional("m_shadow", &ZeppelinTest::m_shadow);
    fields.Optional("m_shadowBlured", &ZeppelinTest::m_shadowBlured);
    fields.Required("m_frameController", &ZeppelinTest::m_frameController);
    fields.Optional("m_height", &ZeppelinTest::m_height);
    fields.Optional("m_maxHeight", &ZeppelinTest::m_maxHeight);
    fields.Optional("m_shadowDir", &ZeppelinTest::m_shadowDir);
    fields.Optional("m_detailedShadowHeight", &ZeppelinTest::m_detailedShadowHeight);
    fields.Optional("m_scaleFactor", &ZeppelinTest::m_scaleFactor);
}

void ZeppelinTest::WhenCreated()
{
    // The loaded height counts as already applied, so the body and shadows keep the pose they were
    // loaded with until the height changes.
    m_prevHeight = m_height;
    m_frameController->OnFrameChanged.Add(this, &ZeppelinTest::OnFrameChanged);
}

void ZeppelinTest::EachFrame()
{
    m_scaleFactor = std::clamp(m_scaleFactor, 0.f, 1.f);
    // Compared before clamping: a height of 500 with a maximum of 400 passes once, is stored as
    // 400 in both fields, and the next frame returns here.
    if (m_height == m_prevHeight)
        return;
    m_height = std::clamp(m_height, 0.f, m_maxHeight);
    SceneObject& body = m_frameController->GetSceneObject();
    body.SetLocalPosition({0, m_height / 2, 0});
    // Full size at the greatest height. With a maximum of 400 and a factor of 0.3, height 100
    // gives 1 - 0.3 * 300 / 400 = 0.775, and the ground gives 0.7.
    const float scale = 1 - m_scaleFactor * (m_maxHeight - m_height) / m_maxHeight;
    body.SetLocalScale({scale, scale, 1});

    const Vec3 shadowAt = GetSceneObject().Position() + Vec3(m_height * m_shadowDir, 0);
    const bool detailed = m_height <= m_detailedShadowHeight;
    for (const Ref<Sprite>& shadow : {m_shadow, m_shadowBlured})
        if (shadow)
            shadow->GetSceneObject().SetPosition(shadowAt);
    // The two shadows cross-fade below m_detailedShadowHeight: at 100, a height of 25 gives the
    // sharp one alpha 0.75 and the blurred one 0.25. Higher up the sharp one is switched off and
    // the blurred one is opaque.
    if (m_shadow)
    {
        m_shadow->GetSceneObject().SetActive(detailed);
        m_shadow->SetColor(Colors::kWhite.WithAlpha(1 - m_height / m_detailedShadowHeight));
    }
    if (m_shadowBlured)
        m_shadowBlured->SetColor(Colors::kWhite.WithAlpha(detailed ? m_height / m_detailedShadowHeight : 1));
    m_prevHeight = m_height;
}

void ZeppelinTest::OnFrameChanged(int frame)
{
    const float turn = 2 * std::numbers::pi_v<float> * static_cast<float>(frame) /
                       static_cast<float>(std::max(m_frameController->GetFramesCount(), 1));
    // The blade's width follows one cosine wave over the picture's frames, and a negative width
    // mirrors it. The 0.1 added away from zero keeps the blade from vanishing at a quarter turn,
    // and makes the full width 0.9 + 0.1 = 1.
    const float width = 0.9f * std::cos(turn);
    for (const Ref<Sprite>& blade : m_bladesSprites)
        if (blade)
            blade->SetScale({width > 0 ? width + 0.1f : width - 0.1f, 1});
}

int CreateGlobalMap::Columns()
{
    return FramesOver(kMapRight, kFrameWidth);
}

int CreateGlobalMap::Rows()
{
    return FramesOver(kMapBottom, kFrameHeight);
}

void CreateGlobalMap::WhenCreated()
{
    StartRoutine(Photograph(), "Photograph");
}

Routine CreateGlobalMap::Photograph()
{
    co_await EndOfFrame();
    const Ref<Camera> camera = GetComponent<Camera>();
    if (!camera)
    {
        DestroyComponent();
        co_return;
    }
    // The camera's own controller would pull it back into the player's bounds.
    SceneObject& object = GetSceneObject();
    const Ref<MapCameraController> controller = GetComponent<MapCameraController>();
    const bool controlled = controller && controller->IsEnabled();
    if (controlled)
        controller->SetEnabled(false);
    const Vec3 start = object.Position();
    const float size = camera->OrthographicSize();
    const Ptr<RenderTexture> target = camera->TargetTexture();

    // An orthographic size is half the visible height, so 768 pixels show 768 units, one pixel a
    // unit.
    camera->SetOrthographicSize(kFrameHeight / 2.0f);
    camera->SetTargetTexture(Make<RenderTexture>(kFrameWidth, kFrameHeight));
    Image map(Columns() * kFrameWidth, Rows() * kFrameHeight, Colors::kBlack);
    for (int row = 0; row < Rows(); ++row)
        for (int column = 0; column < Columns(); ++column)
        {
            // World y falls from row to row while the picture's rows count up: column 2 of row 1
            // is taken at (2048, -768) and pasted at (2048, 768).
            object.SetPosition({kFrameWidth * column, -kFrameHeight * row, start.z});
            // The ground asks for its pictures when a drawn frame finds it in view, so the frame is taken at the end
            // of a frame drawn since the move, once those pictures have come.
            co_await EndOfFrame();
            for (int waited = 0; waited < kMostFramesForTheGround && DynamicContentProvider::IsLoading(); ++waited)
                co_await EndOfFrame();
            camera->ClearTarget(camera->BackgroundColor());
            camera->Render();
            map.Paste(kFrameWidth * column, kFrameHeight * row, camera->TargetTexture()->ReadPixels());
        }

    // The controller comes back last, and only if it was on before, so that it takes over a camera
    // already at its old place and size.
    camera->SetTargetTexture(target);
    camera->SetOrthographicSize(size);
    object.SetPosition(start);
    if (controlled)
        controller->SetEnabled(true);
    // Row(Height()) is the end just past the last row, so the span covers the whole picture.
    // Setting alpha to 255 makes the PNG opaque whatever alpha the camera rendered.
    for (Color32& pixel : std::span(map.Row(0), map.Row(map.Height())))
        pixel.a = 255;
    // The ".." is resolved in the text of the path alone: "game/data" leads to
    // "game/GlobalMap.png".
    const std::filesystem::path file = (Application::DataFolder() / "..").lexically_normal() / "GlobalMap.png";
    ServicesContainer::File().WriteAllBytes(file, map.EncodePng());
    Log::Info(Format("The map's picture is in {0}", file.string()));
    DestroyComponent();
}

void ResearchEditorHelper::Describe(Fields<ResearchEditorHelper>& fields)
{
    fields.Optional("m_ResearchItemId", &ResearchEditorHelper::m_ResearchItemId);
    fields.Optional("m_ParentResearchItemIds", &ResearchEditorHelper::m_ParentResearchItemIds);
    fields.Optional("m_ParentTransforms", &ResearchEditorHelper::m_ParentTransforms);
}
