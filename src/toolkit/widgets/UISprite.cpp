/*
 * Turns one named picture of an atlas into a widget's quads. A setter marks the widget changed
 * only when the value differs, and NeedsFill reports a swapped material. Either makes
 * UIWidget::UpdateGeometry call OnFill, which looks up the shape, sets the material and leaves the
 * quads to the virtual FillShape.
 */
#include "toolkit/widgets/UISprite.h"

#include "base/Maths.h"
#include "engine/render/Material.h"
#include "engine/scene/Fields.h"
#include "toolkit/widgets/UIAtlas.h"

void UISprite::Describe(Fields<UISprite>& fields)
{
    fields.Optional("atlas", &UISprite::m_Atlas);
    fields.Optional("spriteName", &UISprite::m_SpriteName);
    fields.Optional("type", &UISprite::m_Type);
    fields.Optional("fillCenter", &UISprite::m_FillCenter);
    fields.Optional("fillDirection", &UISprite::m_FillDirection);
    fields.Optional("fillAmount", &UISprite::m_FillAmount);
    fields.Optional("invert", &UISprite::m_Invert);
}
REGISTER_CLASS(UISprite);
REGISTER_CLASS(UISlicedSprite);
REGISTER_CLASS(UISlicedTiledSprite);

void UISprite::SetAtlas(const Ptr<UIAtlas>& atlas)
{
    Change(m_Atlas, atlas);
}

void UISprite::SetFillAmount(float amount)
{
    // NaN differs even from itself, so Change would mark the sprite as changed on every call if it
    // were stored.
    Change(m_FillAmount, std::isnan(amount) ? 0 : Clamp01(amount));
}

void UISprite::MakePixelPerfect()
{
    const auto shape = m_Atlas ? m_Atlas->ShapeOf(m_SpriteName) : std::nullopt;
    if (shape && (m_Type == Type::Simple || m_Type == Type::Filled))
        SetSize(shape->whole.Size());
    // Runs for sliced and tiled sprites too: they keep their size but still move to a whole
    // position.
    UIWidget::MakePixelPerfect();
}

bool UISprite::NeedsFill(float)
{
    // A replaced atlas shows as another material.
    if (!m_Atlas || m_SeenMaterial == m_Atlas->SpriteMaterial())
        return false;
    // Remembered before answering, so one swap of the material causes one refill and not one in
    // every frame.
    m_SeenMaterial = m_Atlas->SpriteMaterial();
    return true;
}

void UISprite::OnFill(UIGeometry& geometry, const Rect& area)
{
    if (!m_Atlas || m_SpriteName.empty())
        return;
    const std::optional<SpriteShape> shape = m_Atlas->ShapeOf(m_SpriteName);
    // The geometry was cleared before this call, so an unknown name leaves the sprite blank; the
    // warning comes once per fill.
    if (!shape)
        return Log::Warning("The atlas has no sprite '{0}' for {1}", m_SpriteName, GetSceneObject().Path());
    geometry.SetMaterial(m_Atlas->SpriteMaterial());
    FillShape(*shape, geometry, area);
}

void UISprite::FillShape(const SpriteShape& shape, UIGeometry& geometry, const Rect& area) const
{
    switch (m_Type)
    {
    case Type::Simple: return shape.FillSimple(geometry, area);
    case Type::Sliced: return shape.FillSliced(geometry, area, m_FillCenter);
    case Type::Tiled: return shape.FillTiled(geometry, area);
    case Type::Filled: return shape.FillPart(geometry, area, m_FillDirection, m_FillAmount, m_Invert);
    }
}

void UISlicedTiledSprite::FillShape(const SpriteShape& shape, UIGeometry& geometry, const Rect& area) const
{
    // Too small for its borders, it grows right and down, unless its pivot is on that side.
    const Vec2 size = glm::max(area.Size(), shape.BorderSize());
    const Vec2 pivot = PivotPoint(GetPivot());
    // With an area from 0 to 10 and borders 16 wide, a right pivot gives left = 10 - 16 = -6;
    // others start at 0 and reach 16.
    const float left = pivot.x == 1 ? area.XMax() - size.x : area.x;
    const float bottom = pivot.y == 0 ? area.y : area.YMax() - size.y;
    shape.FillSlicedTiled(geometry, {left, bottom, size.x, size.y});
}
