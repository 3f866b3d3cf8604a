/*
 * Shows a texture, or the part of it that the UV rectangle selects, as a single quad with a
 * material of its own.
 */
#include "toolkit/widgets/UITexture.h"

#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/scene/Fields.h"

void UITexture::Describe(Fields<UITexture>& fields)
{
    fields.Optional("texture", &UITexture::m_Texture);
    fields.Optional("uvRect", &UITexture::m_UvRect);
    fields.Optional("shader", &UITexture::m_ShaderName);
}
REGISTER_CLASS(UITexture);

void UITexture::SetMainTexture(const Ptr<Texture>& texture)
{
    Change(m_Texture, texture);
}

void UITexture::MakePixelPerfect()
{
    // A mirrored UV rectangle has a negative size, hence the abs: 256x128 pixels with UV size
    // (-0.5, 1) give 128x128.
    if (m_Texture)
        SetSize(m_Texture->Size() * glm::abs(m_UvRect.Size()));
    UIWidget::MakePixelPerfect();
}

void UITexture::OnFill(UIGeometry& geometry, const Rect& area)
{
    if (!m_Texture)
        return;
    // Falls back to the atlas shader when the name finds none.
    geometry.SetMaterial(Make<Material>(FindShader(m_ShaderName).value_or(Shader::Atlas), m_Texture));
    geometry.AddQuad(area, m_UvRect);
}
