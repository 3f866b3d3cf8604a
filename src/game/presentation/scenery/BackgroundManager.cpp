#include "game/presentation/scenery/BackgroundManager.h"

#include "base/Format.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/scene/Fields.h"
#include "game/content/DynamicContentProvider.h"
#include "game/content/device/RunOptions.h"

REGISTER_CLASS(BackgroundManager);
REGISTER_CLASS(BackgoundSimpleLoader);

namespace
{
constexpr const char* PATH_HD = "/HD/";
constexpr const char* PATH_SD = "/SD/";
constexpr const char* PATH_LD = "/LD/";

bool IsLowQuality()
{
    return Quality::Current() == Quality::QualityType::SD;
}
} // namespace

void BackgroundTile::Initialize(int locationId, std::string texturePath)
{
    m_LocationId = locationId;
    m_texturePath = std::move(texturePath);
    SetMaterial(Make<Material>(Shader::Opaque));

    // A tile's left and lower borders lie under its neighbours, so only a tile on the map's left or lower edge draws
    // them. Tiles that merely touch can share a draw call, whatever lies between them in the draw order.
    const Vec2 at(GetSceneObject().LocalPosition());
    const float left = at.x <= 0 ? TEXTURE_BORDER_SIZE : 0;
    const float bottom = at.y <= 0 ? TEXTURE_BORDER_SIZE : 0;
    constexpr float kTexel = 1 / TILE_TEXTURE_SIZE;
    GetMesh().Clear();
    GetMesh().AddQuad({-left, -TILE_SIZE - bottom, TILE_SIZE + left, TILE_SIZE + bottom},
                      {(TEXTURE_BORDER_SIZE - left) * kTexel, (TEXTURE_BORDER_SIZE - bottom) * kTexel,
                       (TILE_SIZE + left) * kTexel, (TILE_SIZE + bottom) * kTexel});
}

std::string BackgroundTile::PathIn(std::string_view folder) const
{
    return Format("Textures/Background/Location_{0}{1}{2}", m_LocationId, folder, m_texturePath);
}

void BackgroundTile::SetDrawnSmall(bool small)
{
    // A load under way serves either size.
    if (std::exchange(m_DrawnSmall, small) != small && !IsLowQuality() && GetMaterial()->MainTexture() &&
        m_LoadTextureRequestId.empty())
        LoadFullSize(true);
}

void BackgroundTile::WhenEnteredView()
{
    WhenLeftView();
    Show(DynamicContentProvider::Load<Texture>(PathIn(PATH_LD)));
    LoadFullSize(false);
}

void BackgroundTile::LoadFullSize(bool wait)
{
    if (!m_LoadTextureRequestId.empty())
        DynamicContentProvider::CancelLoadAsync(std::exchange(m_LoadTextureRequestId, {}), true);
    m_LoadTextureRequestId = DynamicContentProvider::LoadAsync(
        PathIn(IsLowQuality() ? PATH_SD : PATH_HD), Bind(this, &BackgroundTile::FullSizeTextureLoadedCallback), wait);
}

void BackgroundTile::WhenLeftView()
{
    if (!m_LoadTextureRequestId.empty())
        DynamicContentProvider::CancelLoadAsync(std::exchange(m_LoadTextureRequestId, {}), true);
    Show(nullptr);
}

void BackgroundTile::FullSizeTextureLoadedCallback(const Ptr<Object>& asset)
{
    m_LoadTextureRequestId.clear();
    const auto texture = asset.As<Texture>();
    if (!texture)
        return;
    if (const Ptr<Texture> half = m_DrawnSmall && !IsLowQuality() ? texture->HalfSize() : nullptr)
    {
        Assets::Unload(texture);
        return Show(half);
    }
    // Zoomed out as far as the map goes, the ground is drawn at more than a quarter of its size.
    Show(texture, 1);
}

void BackgroundTile::Show(Ptr<Texture> texture, int smallerCopies)
{
    if (texture)
        texture->SetSharesPage(true, smallerCopies);
    Assets::Unload(GetMaterial()->MainTexture());
    GetMaterial()->SetMainTexture(std::move(texture));
}

void BackgroundManager::TileTextureLocationOverride::Describe(Fields<TileTextureLocationOverride>& fields)
{
    fields.Required("TileX", &TileTextureLocationOverride::TileX);
    fields.Required("TileY", &TileTextureLocationOverride::TileY);
    fields.Required("LocationId", &TileTextureLocationOverride::LocationId);
}

void BackgroundManager::Describe(Fields<BackgroundManager>& fields)
{
    fields.Required("m_PrimaryTextureLocationId", &BackgroundManager::m_PrimaryTextureLocationId);
    fields.Optional("m_TextureLocationIdOverrides", &BackgroundManager::m_TextureLocationIdOverrides);
}

void BackgroundManager::Rebuild()
{
    GetSceneObject().DestroyChildren();
    for (int x = 0; x < X_TILE_COUNT; ++x)
        for (int y = 0; y < Y_TILE_COUNT; ++y)
        {
            const int index = x + y * X_TILE_COUNT;
            const auto tile = SceneObject::Create(Format("_Tile[{0}]_{1:D2}_{2:D2}", index, x, y), GetSceneObject());
            tile->SetLocalPosition({Vec2(x, y) * BackgroundTile::TILE_SIZE, static_cast<float>(index) * 0.01f});
            const auto ground = tile->AddComponent<BackgroundTile>();
            ground->Initialize(LocationOf(x, y), Format("{0:D2}_{1:D2}", x, y));
            ground->SetDrawnSmall(m_DrawnSmall);
        }
}

void BackgroundManager::EachFrame()
{
    const Ref<Camera> camera = Camera::Main();
    if (!camera)
        return;
    // A full picture has a texel to a unit, and below half its size it is drawn from its smaller copy. Back in, the
    // tiles change over a little later, so that a zoom that wavers there does not have them load again and again.
    const float size = camera->PixelsPerUnit() * GetSceneObject().WorldScale().x;
    if (const bool small = size < (m_DrawnSmall ? 0.55f : 0.5f); small == m_DrawnSmall)
        return;
    m_DrawnSmall = !m_DrawnSmall;
    for (const Ref<BackgroundTile>& tile : GetSceneObject().GetComponentsInChildren<BackgroundTile>())
        tile->SetDrawnSmall(m_DrawnSmall);
}

int BackgroundManager::LocationOf(int x, int y) const
{
    for (const TileTextureLocationOverride& borrowed : m_TextureLocationIdOverrides)
        if (borrowed.TileX == x && borrowed.TileY == y)
            return borrowed.LocationId;
    return m_PrimaryTextureLocationId;
}

void BackgoundSimpleLoader::Describe(Fields<BackgoundSimpleLoader>& fields)
{
    fields.Required("m_BackgroundPathHD", &BackgoundSimpleLoader::m_BackgroundPathHD);
    fields.Required("m_BackgroundPathLD", &BackgoundSimpleLoader::m_BackgroundPathLD);
}

void BackgoundSimpleLoader::WhenFirstRun()
{
    LoadBackground(IsLowQuality() ? m_BackgroundPathLD : m_BackgroundPathHD);
}

void BackgoundSimpleLoader::LoadBackground(const std::string& path)
{
    if (const auto original = DynamicContentProvider::Load<SceneObject>("Prefabs/Backgrounds/" + path))
        Instantiate(original, GetSceneObject());
}
