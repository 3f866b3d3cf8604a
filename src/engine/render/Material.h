#pragma once

#include "base/OrderedMap.h"
#include "base/Vectors.h"
#include "engine/assets/Asset.h"

#include <optional>
#include <string>
#include <string_view>

class Texture;
class Value;
struct FieldSource;
template <class T>
class Fields;

/// How a material draws. All but `Opaque` and the post-processing ones blend, and are tinted by the material's colour
/// and the vertex colours.
enum class Shader
{
    /// "Unlit/Texture". Draws nothing while it has no texture.
    Opaque,
    /// "Unlit/Transparent".
    Transparent,
    /// "Sprite/BlendVertexColor".
    VertexColor,
    /// "Custom/TransparentColor".
    TransparentColor,
    /// "Atlas/Highlight": uv2.x above 0.5 brightens, below darkens.
    Atlas,
    /// "Atlas/Highlight Premultiplied": the same, for vertex colours that are already multiplied by their alpha.
    AtlasPremultiplied,
    /// "Atlas/Font": ignores uv2, and snaps to rows of pixels.
    Font,
    /// "Custom/Water": the texture lies on the world, a pixel to a unit, and drifts along uv2 by "_Offset".
    Water,
    /// "Custom/MotionBlur": faded by "_Alpha".
    MotionBlur,
    /// "Custom/Blur", "Custom/BlurHoriz", "Custom/BlurVert".
    Blur,
    BlurHoriz,
    BlurVert,
    /// "Custom/TiltShiftDownSize": a blur for halving a picture.
    TiltShiftDownSize,
    /// "Custom/TiltShiftUpSize": mixes in "_BlurTex" where "_AlphaTex" is opaque (everywhere without one).
    TiltShiftUpSize,
    /// "Custom/ViewportFocus": "_position", "_sqrRadius", "_sqrRadiusExtent", "_fadeFactor", "_aspect".
    ViewportFocus,
};

[[nodiscard]] std::string_view ShaderName(Shader shader);
[[nodiscard]] std::optional<Shader> FindShader(std::string_view name);
/// By its name or its enumerator.
void ReadField(Shader& field, const Value& value, const FieldSource& source);

/// A shader with its texture, colour and named values. Renderers share it by `Ptr`.
class Material final : public Asset
{
public:
    static void Describe(Fields<Material>& fields);

    Material();
    explicit Material(Shader shader);
    Material(Shader shader, Ptr<Texture> texture, Color color = {1, 1, 1, 1});
    ~Material() override;

    [[nodiscard]] Ptr<Material> Copy() const;

    [[nodiscard]] Shader GetShader() const { return m_Shader; }
    void SetShader(Shader shader) { m_Shader = shader; }
    [[nodiscard]] const Ptr<Texture>& MainTexture() const { return m_MainTexture; }
    void SetMainTexture(Ptr<Texture> texture);
    [[nodiscard]] const Color& GetColor() const { return m_Color; }
    void SetColor(const Color& color) { m_Color = color; }

    /// A value that was never set reads as zero or none.
    [[nodiscard]] float GetFloat(std::string_view name) const { return GetVector(name).x; }
    void SetFloat(std::string_view name, float value) { SetVector(name, {value, 0, 0, 0}); }
    [[nodiscard]] Vec4 GetVector(std::string_view name) const;
    void SetVector(std::string_view name, const Vec4& value);
    [[nodiscard]] Texture* GetTexture(std::string_view name) const;
    void SetTexture(std::string_view name, Ptr<Texture> texture);

private:
    struct NamedValue
    {
        Vec4 vector{0};
        Ptr<Texture> texture;
    };

    Shader m_Shader = Shader::Transparent;
    Ptr<Texture> m_MainTexture;
    Color m_Color{1, 1, 1, 1};
    OrderedMap<std::string, NamedValue> m_Values;
};
