/*
 * Maps shaders to their names and back, and holds the values a material hands to its shader. The
 * name table is indexed by the enumerator, so both lookups rest on the two orders agreeing.
 * Vectors, floats and extra textures share one map of named values, kept apart from the main
 * texture and colour.
 */
#include "engine/render/Material.h"

#include "engine/render/Texture.h"
#include "engine/scene/Fields.h"

#include <algorithm>
#include <array>

namespace
{
/// In the order of the enumeration.
constexpr std::array<std::string_view, 15> kShaderNames{"Unlit/Texture",
                                                        "Unlit/Transparent",
                                                        "Sprite/BlendVertexColor",
                                                        "Custom/TransparentColor",
                                                        "Atlas/Highlight",
                                                        "Atlas/Highlight Premultiplied",
                                                        "Atlas/Font",
                                                        "Custom/Water",
                                                        "Custom/MotionBlur",
                                                        "Custom/Blur",
                                                        "Custom/BlurHoriz",
                                                        "Custom/BlurVert",
                                                        "Custom/TiltShiftDownSize",
                                                        "Custom/TiltShiftUpSize",
                                                        "Custom/ViewportFocus"};
// Stops the build when the table's size and the last enumerator disagree. It compares counts only,
// not the order, and relies on `ViewportFocus` staying last.
static_assert(kShaderNames.size() == static_cast<std::size_t>(Shader::ViewportFocus) + 1);
} // namespace

std::string_view ShaderName(Shader shader)
{
    // `at` throws for a number cast to `Shader` that has no entry.
    return kShaderNames.at(static_cast<std::size_t>(shader));
}

std::optional<Shader> FindShader(std::string_view name)
{
    const auto found = std::ranges::find(kShaderNames, name);
    return found == kShaderNames.end() ? std::nullopt
                                       : std::optional(static_cast<Shader>(found - kShaderNames.begin()));
}

void ReadField(Shader& field, const Value& value, const FieldSource& source)
{
    if (const std::optional<Shader> named = FindShader(value.AsText()))
        field = *named;
    else
        ReadField<Shader>(field, value, source);
}

REGISTER_CLASS(Material);

// Named values are not described here, so they are set through code.
void Material::Describe(Fields<Material>& fields)
{
    fields.Optional("shader", &Material::m_Shader);
    fields.Optional("texture", &Material::m_MainTexture);
    fields.Optional("color", &Material::m_Color);
}

Material::Material() = default;

Material::Material(Shader shader) : m_Shader(shader) {}

Material::Material(Shader shader, Ptr<Texture> texture, Color color)
    : m_Shader(shader), m_MainTexture(std::move(texture)), m_Color(color)
{}

Material::~Material() = default;

Ptr<Material> Material::Copy() const
{
    Ptr<Material> copy = Make<Material>(m_Shader, m_MainTexture, m_Color);
    // The constructor takes no named values, so they follow separately. The copy gets its own map,
    // but its entries point to the same textures.
    copy->m_Values = m_Values;
    return copy;
}

void Material::SetMainTexture(Ptr<Texture> texture)
{
    m_MainTexture = std::move(texture);
}

Vec4 Material::GetVector(std::string_view name) const
{
    // Looks up without adding an entry. A name that has only a texture reads as a zero vector.
    const NamedValue* value = m_Values.Find(name);
    return value ? value->vector : Vec4(0);
}

void Material::SetVector(std::string_view name, const Vec4& value)
{
    // Touches only the vector half of the entry, so a texture under the same name stays.
    // `SetFloat` comes through here too and zeroes y, z and w.
    m_Values[name].vector = value;
}

Texture* Material::GetTexture(std::string_view name) const
{
    const NamedValue* value = m_Values.Find(name);
    // The caller gets a plain pointer that does not keep the texture alive.
    return value ? value->texture.Get() : nullptr;
}

void Material::SetTexture(std::string_view name, Ptr<Texture> texture)
{
    m_Values[name].texture = std::move(texture);
}
