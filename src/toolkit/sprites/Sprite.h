#pragma once

#include "engine/render/Renderer.h"

#include <vector>

class SpriteCollection;
struct SpriteDefinition;

/// Shows one picture of a collection. It is its own renderer: disable it to hide it.
class Sprite : public Renderer
{
public:
    static void Describe(Fields<Sprite>& fields);

    [[nodiscard]] const Ptr<SpriteCollection>& Collection() const { return m_Collection; }
    [[nodiscard]] int SpriteId() const;
    /// Null while it shows nothing.
    [[nodiscard]] const SpriteDefinition* CurrentSprite() const;
    [[nodiscard]] std::string_view SpriteName() const;

    /// An id that names no sprite shows nothing.
    void SetSprite(int spriteId);
    void SetSprite(Ptr<SpriteCollection> collection, int spriteId);
    /// An unknown name changes nothing, and gives a warning and false.
    bool SetSprite(std::string_view name);

    [[nodiscard]] const Color& GetColor() const { return m_Color; }
    void SetColor(const Color& color) { m_Color = color; }
    [[nodiscard]] float Alpha() const { return m_Color.a; }
    void SetAlpha(float alpha) { m_Color.a = alpha; }
    /// Scales the picture alone, not the object's children or collider. A negative x mirrors.
    [[nodiscard]] Vec2 Scale() const { return m_Scale; }
    void SetScale(Vec2 scale) { m_Scale = scale; }

    [[nodiscard]] Rect LocalBounds() const override;
    /// With the transparent margins that the picture had before it was packed.
    [[nodiscard]] Rect UntrimmedBounds() const;
    /// What of the picture hides what lies beneath it, in bands: its bounds where its collection did not measure them,
    /// none where it found the picture too faint to hide anything.
    [[nodiscard]] std::vector<Rect> SolidBounds() const;

protected:
    void WhenCreated() override;
    void Submit(RenderQueue& queue) override;
    void WhenNearView(float pixelsPerUnit) override;

    [[nodiscard]] Rect Scaled(const Rect& rect) const;

private:
    Ptr<SpriteCollection> m_Collection;
    /// A template names its sprite; the name gives way to the id on first use.
    mutable std::string m_InitialName;
    mutable int m_SpriteId = 0;
    Color m_Color;
    Vec2 m_Scale{1, 1};
};

/// Fills a rectangle with copies of its picture, cutting the last ones short.
class TiledSprite final : public Sprite
{
public:
    static void Describe(Fields<TiledSprite>& fields);

    [[nodiscard]] Vec2 Dimensions() const { return m_Dimensions; }
    void SetDimensions(Vec2 dimensions) { m_Dimensions = dimensions; }

    [[nodiscard]] Rect LocalBounds() const override { return Scaled(Area()); }

private:
    void Submit(RenderQueue& queue) override;

    [[nodiscard]] Rect Area() const;

    Vec2 m_Dimensions{100, 100};
    /// The point that lies on the object, as a share of the dimensions from the bottom left.
    Vec2 m_Anchor{0, 0};
    Mesh m_Mesh;
};
