/*
 * Draws a picture as a mesh of its own, with no widget. Colour and pivot are part of the quad, so
 * changing them rebuilds the mesh; picture and shader are part of the material, so changing those
 * makes a new one.
 */
#include "game/gui/items/UIBaseImagePlus.h"

#include "engine/render/Texture.h"
#include "engine/scene/Fields.h"

void UIBaseImagePlus::Describe(Fields<UIBaseImagePlus>& fields)
{
    fields.Optional("m_CacheTextures", &UIBaseImagePlus::m_CacheTextures);
    fields.Optional("m_TextureType", &UIBaseImagePlus::m_TextureType);
    fields.Optional("m_pivot", &UIBaseImagePlus::m_pivot);
    fields.Optional("m_color", &UIBaseImagePlus::m_color);
    fields.Optional("m_Shader", &UIBaseImagePlus::m_Shader);
    fields.Optional("m_TextureId", &UIBaseImagePlus::m_TextureId);
}
REGISTER_CLASS(UIBaseImagePlus);

void UIBaseImagePlus::SetTextureId(int id)
{
    // Not compared with the old id: setting the same one loads again, and so picks up a changed
    // TextureType.
    m_TextureId = id;
    UpdateTexture();
}

void UIBaseImagePlus::UpdateTexture()
{
    if (m_TextureId != 0)
        LoadTexture();
    ShowTexture();
}

void UIBaseImagePlus::SetColor(const Color& color)
{
    m_color = color;
    BuildQuad();
}

void UIBaseImagePlus::SetPivot(Pivot pivot)
{
    m_pivot = pivot;
    BuildQuad();
}

void UIBaseImagePlus::SetShader(Shader shader)
{
    m_Shader = shader;
    ShowTexture();
}

void UIBaseImagePlus::WhenCreated()
{
    // A clear colour counts as unset and becomes white. Going through SetColor also builds the
    // first quad.
    SetColor(m_color == Colors::kClear ? Colors::kWhite : m_color);
}

void UIBaseImagePlus::WhenShown()
{
    MeshRenderer::WhenShown();
    UpdateTexture();
}

void UIBaseImagePlus::WhenHidden()
{
    MeshRenderer::WhenHidden();
    // Without an id it could not get the picture back.
    if (m_TextureId != 0)
        ReleaseTexture();
    ReleaseCachedTextures();
    // With id 0 the picture was kept above, and so it gets a material again here.
    ShowTexture();
}

void UIBaseImagePlus::BuildQuad()
{
    // Cleared first, or the new quad would join the old one. It measures 1 by 1, which makes the
    // object's scale its size.
    GetMesh().Clear();
    GetMesh().AddQuad(RectAround(m_pivot, {1, 1}), Mesh::kWholeTexture, m_color);
}

void UIBaseImagePlus::ShowTexture()
{
    SetMaterial(MainTexture() ? Make<Material>(m_Shader, MainTexture()) : nullptr);
}
