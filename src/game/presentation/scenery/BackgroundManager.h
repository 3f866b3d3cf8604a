#pragma once

#include "engine/render/Renderer.h"

class Texture;

/// One square of the map's ground. It holds a picture only while it is in view: a coarse one at once, then the full
/// one.
class BackgroundTile final : public MeshRenderer, public IViewListener
{
public:
    /// The distance between tiles. Each reaches a border further, under its left and lower neighbours.
    static constexpr float TILE_SIZE = 504;

    void Initialize(int locationId, std::string texturePath);
    /// Whether the full picture would be drawn below half its size, where a copy of half its size looks the same and
    /// takes a quarter of the memory. A tile in view keeps what it shows until the other has loaded.
    void SetDrawnSmall(bool small);

private:
    static constexpr float TEXTURE_BORDER_SIZE = 4;
    static constexpr float TILE_TEXTURE_SIZE = 512;

    void WhenEnteredView() override;
    void WhenLeftView() override;
    void WhenDestroyed() override { WhenLeftView(); }
    /// A tile that shows a picture already can `wait` for those that show just the coarse one.
    void LoadFullSize(bool wait);
    void FullSizeTextureLoadedCallback(const Ptr<Object>& asset);
    /// The coarse picture and the half size are never drawn below half their size, and so take no smaller copy.
    void Show(Ptr<Texture> texture, int smallerCopies = 0);
    [[nodiscard]] std::string PathIn(std::string_view folder) const;

    int m_LocationId = 0;
    std::string m_texturePath;
    std::string m_LoadTextureRequestId;
    bool m_DrawnSmall = false;
};

/// Lays the map's ground as tiles, from its bottom left.
class BackgroundManager final : public Component
{
public:
    static constexpr int X_TILE_COUNT = 14;
    static constexpr int Y_TILE_COUNT = 11;

    /// A tile that takes its pictures from another map.
    struct TileTextureLocationOverride
    {
        static void Describe(Fields<TileTextureLocationOverride>& fields);

        int TileX = 0;
        int TileY = 0;
        int LocationId = 0;
    };

    static void Describe(Fields<BackgroundManager>& fields);

    void Rebuild();

private:
    void WhenFirstRun() override { Rebuild(); }
    /// Tells the tiles when the main camera's zoom takes them across half their size.
    void EachFrame() override;
    [[nodiscard]] int LocationOf(int x, int y) const;

    int m_PrimaryTextureLocationId = 0;
    std::vector<TileTextureLocationOverride> m_TextureLocationIdOverrides;
    bool m_DrawnSmall = false;
};

/// Shows one of two ready-made grounds, by the device's quality, for a map that needs no tiles.
class BackgoundSimpleLoader final : public Component
{
public:
    static void Describe(Fields<BackgoundSimpleLoader>& fields);

    void LoadBackground(const std::string& path);

private:
    void WhenFirstRun() override;

    std::string m_BackgroundPathHD;
    std::string m_BackgroundPathLD;
};
