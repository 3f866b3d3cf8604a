#pragma once

#include "toolkit/widgets/SpriteShape.h"
#include "toolkit/widgets/UIWidget.h"

class UIAtlas;

/// A widget that shows one picture of an atlas.
class UISprite : public UIWidget
{
public:
    enum class Type
    {
        Simple,
        Sliced,
        Tiled,
        Filled,
    };

    static void Describe(Fields<UISprite>& fields);

    explicit UISprite(Type type = Type::Simple) : m_Type(type) {}

    [[nodiscard]] const Ptr<UIAtlas>& Atlas() const { return m_Atlas; }
    void SetAtlas(const Ptr<UIAtlas>& atlas);
    [[nodiscard]] const std::string& SpriteName() const { return m_SpriteName; }
    /// An empty name shows nothing.
    void SetSpriteName(std::string_view name) { Change(m_SpriteName, std::string(name)); }
    [[nodiscard]] Type GetType() const { return m_Type; }
    void SetType(Type type) { Change(m_Type, type); }

    /// The share of a filled sprite that shows, from 0 to 1.
    [[nodiscard]] float FillAmount() const { return m_FillAmount; }
    void SetFillAmount(float amount);
    void SetFillDirection(FillDirection direction) { Change(m_FillDirection, direction); }

    /// Sliced and tiled sprites have no natural size, and keep theirs.
    void MakePixelPerfect() override;

protected:
    virtual void FillShape(const SpriteShape& shape, UIGeometry& geometry, const Rect& area) const;

private:
    void OnFill(UIGeometry& geometry, const Rect& area) override;
    bool NeedsFill(float pixelsPerUnit) override;

    Ptr<UIAtlas> m_Atlas;
    std::string m_SpriteName;
    Type m_Type;
    bool m_FillCenter = true;
    FillDirection m_FillDirection = FillDirection::Horizontal;
    float m_FillAmount = 1;
    bool m_Invert = false;
    Ref<Material> m_SeenMaterial;
};

class UISlicedSprite : public UISprite
{
public:
    UISlicedSprite() : UISprite(Type::Sliced) {}
};

/// A sliced sprite whose edges and centre repeat instead of stretching.
class UISlicedTiledSprite final : public UISlicedSprite
{
private:
    void FillShape(const SpriteShape& shape, UIGeometry& geometry, const Rect& area) const override;
};
