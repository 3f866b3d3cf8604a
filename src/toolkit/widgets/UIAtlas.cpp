/*
 * Turns named regions of a texture, given in texels with y downwards, into SpriteShapes in
 * interface units with y upwards. Lookups and the material are passed along the chain of
 * replacements to its last atlas. The material copy and the name index are made when first needed
 * and then kept, and ShapeOf relies on both.
 */
#include "toolkit/widgets/UIAtlas.h"

#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/scene/Fields.h"

void UIAtlas::Sprite::Describe(Fields<Sprite>& fields)
{
    fields.Required("name", &Sprite::name);
    fields.Required("outer", &Sprite::outer);
    fields.Optional("inner", &Sprite::inner);
    fields.Optional("padding", &Sprite::padding);
}

void UIAtlas::Describe(Fields<UIAtlas>& fields)
{
    fields.Optional("replacement", &UIAtlas::m_Replacement);
    fields.Optional("texture", &UIAtlas::m_Texture);
    fields.Optional("material", &UIAtlas::m_Material);
    fields.Optional("pixelSize", &UIAtlas::m_PixelSize);
    fields.Optional("spriteList", &UIAtlas::m_Sprites);
}
REGISTER_CLASS(UIAtlas);

UIAtlas::UIAtlas() = default;

UIAtlas::UIAtlas(Ptr<Texture> texture, std::vector<Sprite> sprites, float pixelSize)
    : m_Texture(std::move(texture)), m_PixelSize(pixelSize), m_Sprites(std::move(sprites))
{}

UIAtlas::~UIAtlas() = default;

void UIAtlas::SetReplacement(Ptr<UIAtlas> atlas)
{
    // Lookups recurse along this chain, so a circle would never end. If A is replaced by B, giving
    // B the replacement A walks from A to B and throws before anything is changed. Null skips the
    // loop and removes the replacement.
    for (const UIAtlas* link = atlas.Get(); link; link = link->m_Replacement.Get())
        if (link == this)
            throw std::invalid_argument("The atlas " + Name() + " cannot replace itself");
    m_Replacement = std::move(atlas);
}

const Ptr<Material>& UIAtlas::SpriteMaterial()
{
    if (m_Replacement)
        return m_Replacement->SpriteMaterial();
    if (!m_MaterialInst && (m_Material || m_Texture))
    {
        // The copy lets the atlas set its texture without altering the assigned material. A
        // texture that the material already has takes precedence over the atlas's own.
        m_MaterialInst = m_Material ? m_Material->Copy() : Make<Material>(Shader::Atlas);
        if (!m_MaterialInst->MainTexture())
            m_MaterialInst->SetMainTexture(m_Texture);
    }
    return m_MaterialInst;
}

void UIAtlas::SetMaterialInspector(Ptr<Material> material)
{
    Final().m_Material = std::move(material);
    // Dropping the copy is what makes SpriteMaterial() build one from the new material.
    Final().m_MaterialInst = nullptr;
}

bool UIAtlas::PremultipliedAlpha()
{
    return SpriteMaterial() && SpriteMaterial()->GetShader() == Shader::AtlasPremultiplied;
}

const UIAtlas::Sprite* UIAtlas::GetSprite(std::string_view name)
{
    if (m_Replacement)
        return m_Replacement->GetSprite(name);
    if (m_SpritesByName.empty())
        for (const Sprite& sprite : m_Sprites)
            m_SpritesByName.emplace(sprite.name, &sprite);
    const auto found = m_SpritesByName.find(name);
    return found == m_SpritesByName.end() ? nullptr : found->second;
}

std::optional<SpriteShape> UIAtlas::ShapeOf(std::string_view name)
{
    const Sprite* sprite = GetSprite(name);
    if (!sprite || !SpriteMaterial() || !SpriteMaterial()->MainTexture())
        return std::nullopt;

    const auto toUnits = [scale = PixelSize()](const Rect& texels) {
        // At a scale of 0.5, texels from y 10 to 30 become units from -15 to -5: the lower edge in
        // texels supplies the new minimum.
        return Rect{texels.x * scale, -texels.YMax() * scale, texels.width * scale, texels.height * scale};
    };
    const Rect& outer = sprite->outer;
    const Rect inner = sprite->inner.value_or(outer);
    const Vec4& padding = sprite->padding;
    // Left and top padding extend the minimum because texels count from the top left.
    const Rect whole =
        Rect::FromCorners(outer.Min() - Vec2(padding[0], padding[1]), outer.Max() + Vec2(padding[2], padding[3]));
    const Texture& texture = *SpriteMaterial()->MainTexture();
    return SpriteShape{toUnits(whole), toUnits(outer), toUnits(inner), texture.UvRect(outer), texture.UvRect(inner)};
}
