/*
 * Shows three kinds of simple picture: city decorations placed by a profile, single frames of a
 * clip, and whole textures on a quad. Each falls back on something usable when its name, frame or
 * texture is not found.
 */
#include "game/presentation/map/SimpleSprites.h"

#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/scene/Fields.h"
#include "game/content/DynamicContentProvider.h"
#include "game/content/profiles/CityScreenProfiles.h"
#include "toolkit/sprites/SpriteAnimation.h"

REGISTER_CLASS(StaticObjectView);
REGISTER_CLASS(Sprite2D);
REGISTER_CLASS(SimpleSprite);

namespace
{
constexpr float kCityHeight = 1536;
constexpr float kDepthPerUnit = 0.01f;
} // namespace

// Must come before UpdatePosition, which reads the profile without a test.
void StaticObjectView::Setup(const CityStaticObjectProfile& profile)
{
    m_Profile = &profile;
    if (const auto sprite = GetComponent<Sprite>(); sprite && sprite->Collection())
        sprite->SetSprite(profile.m_SpriteName);
    UpdatePosition();
}

void StaticObjectView::UpdatePosition()
{
    const Vec2 foot = m_Profile->m_Position;
    // Depth follows height: a foot at y 1536 gets 0, one at y 536 gets -10 and so stands in front
    // of it.
    GetSceneObject().SetLocalPosition({foot, (foot.y - kCityHeight) * kDepthPerUnit});
}

void Sprite2D::Describe(Fields<Sprite2D>& fields)
{
    fields.Optional("anim", &Sprite2D::m_anim);
    fields.Optional("clipIdHD", &Sprite2D::m_clipId);
}

const SpriteClip* Sprite2D::Clip() const
{
    return m_anim ? m_anim->Clip(m_clipId) : nullptr;
}

void Sprite2D::SetClipByName(std::string_view name)
{
    // An index below zero, for a name that is not found, is raised to 0.
    m_clipId = m_anim ? std::max(0, m_anim->ClipIndex(name)) : 0;
    SetFrame(0);
}

void Sprite2D::SetFrame(int frame)
{
    // A count above zero also proves that there is a clip. Without one the sprite keeps the
    // picture it has.
    if (const int count = GetFramesCount(); count > 0)
        SetSprite(Clip()->collection, Clip()->spriteIds[frame >= 0 && frame < count ? frame : 0]);
}

int Sprite2D::GetFramesCount() const
{
    return Clip() ? Clip()->FrameCount() : 0;
}

void SimpleSprite::Describe(Fields<SimpleSprite>& fields)
{
    fields.Optional("m_textureName", &SimpleSprite::m_textureName);
    fields.Optional("m_transparent", &SimpleSprite::m_transparent);
}

void SimpleSprite::SetTextureName(std::string name)
{
    m_textureName = std::move(name);
    Rebuild();
}

void SimpleSprite::WhenShown()
{
    MeshRenderer::WhenShown();
    Rebuild();
}

void SimpleSprite::Rebuild()
{
    const auto texture = DynamicContentProvider::Load<Texture>(m_textureName);
    // Without a texture the material is cleared, but the quad is still built at the last known
    // size.
    SetMaterial(texture ? Make<Material>(m_transparent ? Shader::Transparent : Shader::Opaque, texture) : nullptr);
    if (texture)
        m_size = texture->Size();
    GetMesh().Clear();
    // The quad spans from -height up to 0, which puts the object's origin at its top left corner.
    GetMesh().AddQuad({0, -m_size.y, m_size.x, m_size.y}, {0, 0, 1, 1}, Color32());
}
