/*
 * Takes a picture by name from the image manager, keeps it for as long as it is shown and gives it
 * back when it is replaced or the component is destroyed. Each change of picture passes through
 * Hold, which swaps the texture and hands it to the widget on the object or to a new material.
 * Size and anchor shape the quad in CreateMesh.
 */
#include "game/gui/controls/display/UITexturePlus.h"

#include "engine/assets/Assets.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/scene/Fields.h"
#include "game/presentation/pictures/ImageManager.h"
#include "toolkit/widgets/UITexture.h"

void UITexturePlus::Describe(Fields<UITexturePlus>& fields)
{
    fields.Optional("m_anchorPos", &UITexturePlus::m_anchorPos);
    fields.Optional("m_textureScale", &UITexturePlus::m_textureScale);
    fields.Optional("m_Shader", &UITexturePlus::m_Shader);
    fields.Optional("m_TextureName", &UITexturePlus::m_TextureName);
    fields.Optional("TextureColor", &UITexturePlus::m_TextureColor);
}
REGISTER_CLASS(UITexturePlus);

void UITexturePlus::WhenCreated()
{
    CreateMesh();
    UpdateTexture();
}

void UITexturePlus::SetTextureName(std::string_view name)
{
    m_TextureName = name;
    UpdateTexture();
}

void UITexturePlus::SetShader(Shader shader)
{
    // The shader is kept by name, as in the described field, and takes effect when UpdateTexture
    // makes a new material.
    m_Shader = ShaderName(shader);
    UpdateTexture();
}

void UITexturePlus::SetAnchor(AnchorPos anchor)
{
    m_anchorPos = anchor;
    CreateMesh();
    UpdateTexture();
}

void UITexturePlus::SetTextureScale(Vec2 size)
{
    m_textureScale = size;
    CreateMesh();
    UpdateTexture();
}

void UITexturePlus::SetTextureColor(const Color& color)
{
    // Stored as well as applied, because Hold makes a fresh material for each picture and colours
    // it from this field.
    m_TextureColor = color;
    // Through a widget, the widget draws it in its own colour.
    if (const Ref<UITexture> widget = GetComponent<UITexture>())
        widget->SetColor(color);
    else if (GetMaterial())
        GetMaterial()->SetColor(color);
}

void UITexturePlus::CreateMesh()
{
    // On both axes the anchors run: near edge, far edge, middle.
    constexpr std::array kShares{0.f, 1.f, 0.5f};
    const auto anchor = static_cast<size_t>(m_anchorPos);
    // The anchor's number splits into a column (divided by 3) and a row (the remainder). CenterTop
    // is 6, so its shares are 0.5 and 0. At a size of 101 by 60 the offset is 50 by 0, with the
    // half cut off to stay on whole units, and the quad runs from x -50 and from y -60 up to 0.
    const Vec2 offset = glm::trunc(m_textureScale * Vec2(kShares.at(anchor / 3), kShares.at(anchor % 3)));
    GetMesh().Clear();
    GetMesh().AddQuad({-offset.x, offset.y - m_textureScale.y, m_textureScale.x, m_textureScale.y});
}

void UITexturePlus::UpdateTexture()
{
    Hold(m_TextureName.empty() ? nullptr : ImageManager::Instance().GetDynTexture(m_TextureName));
    // An empty name, or one that yields no texture, switches the object off.
    SetActive(static_cast<bool>(m_Texture));
}

void UITexturePlus::ReleaseTexture()
{
    m_TextureName.clear();
    Hold(nullptr);
}

void UITexturePlus::Hold(Ptr<Texture> texture)
{
    // The new picture was taken first, so that setting the same name again does not unload it.
    const Ptr<Texture> old = std::exchange(m_Texture, std::move(texture));
    // A texture that the manager does not take back is unloaded here instead.
    if (old && !ImageManager::Instance().ReleaseDynTexture(old))
        Assets::Unload(old);
    if (const Ref<UITexture> widget = GetComponent<UITexture>())
        return widget->SetMainTexture(m_Texture);
    // A name that matches no shader falls back to TransparentColor.
    const Shader shader = FindShader(m_Shader).value_or(Shader::TransparentColor);
    SetMaterial(m_Texture ? Make<Material>(shader, m_Texture, m_TextureColor) : nullptr);
}
