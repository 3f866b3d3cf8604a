#pragma once

#include "engine/render/Renderer.h"
#include "toolkit/widgets/SpriteShape.h"
#include "toolkit/widgets/UIAtlas.h"
#include "toolkit/widgets/UISprite.h"

/// One picture of an atlas that draws itself, outside any panel: neither faded nor clipped by one, and sorted by its
/// own z. Its size is its dimension, so that its scale is free for tweens and children.
class UISpritePlus final : public Renderer, public IHighlightable
{
public:
    /// Filled is not supported.
    using Type = UISprite::Type;

    static void Describe(Fields<UISpritePlus>& fields);

    [[nodiscard]] const std::string& SpriteName() const { return m_spriteName; }
    /// An empty or unknown name leaves the last picture in place.
    void SetSpriteName(std::string_view name);
    [[nodiscard]] const Ptr<UIAtlas>& Atlas() const { return m_atlas; }
    /// Takes the atlas's first sprite while there is no name.
    void SetAtlas(const Ptr<UIAtlas>& atlas);
    void SetSpriteType(Type type);
    [[nodiscard]] Vec2 Dimension() const { return m_dimension; }
    void SetDimension(Vec2 dimension);
    void SetPivot(Pivot pivot);

    [[nodiscard]] const Color& GetColor() const { return m_color; }
    void SetColor(const Color& color) { m_color = color; }
    void SetAlpha(float alpha) { m_color.a = alpha; }
    [[nodiscard]] float Highlight() const override { return m_highlight; }
    void SetHighlight(float highlight) override;
    [[nodiscard]] Ptr<Texture> MainTexture() const;

    /// Looks the sprite up again and makes its quads.
    void Build();
    /// The atlas's record of its sprite. Without a name it takes the atlas's first sprite, and shows it.
    [[nodiscard]] const UIAtlas::Sprite* GetAtlasSprite();
    /// Rounds the size of a sliced sprite, gives any other its natural size, and moves to whole pixels.
    void MakePixelPerfect();

    [[nodiscard]] std::span<const Vertex> Vertices() const { return m_Mesh.Vertices(); }
    [[nodiscard]] Rect LocalBounds() const override { return m_Mesh.Bounds(); }

    /// Builds it again in the next frame.
    bool rebuild = false;

private:
    void WhenCreated() override { Build(); }
    void EachFrame() override
    {
        if (std::exchange(rebuild, false))
            Build();
    }
    void Submit(RenderQueue& queue) override;
    void UpdateGeometry();
    [[nodiscard]] Rect Area() const;

    Vec2 m_dimension{50, 50};
    Color m_color;
    float m_highlight = UIGeometry::kRestingHighlight;
    Ptr<UIAtlas> m_atlas;
    std::string m_spriteName;
    Type m_spriteType = Type::Simple;
    Pivot m_Pivot = Pivot::TopLeft;

    std::optional<SpriteShape> m_Shape;
    Ptr<Material> m_Material;
    Mesh m_Mesh;
};
