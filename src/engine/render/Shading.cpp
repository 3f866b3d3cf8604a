/*
 * Turns a material and the texture it is drawn with into a `Shading`: device state, plus flags and
 * a tint for the vertices. `Shading::Of` binds the texture first, then lets the shader's case
 * adjust the defaults. The helpers fill in the program and its parameters, and `Blur` relies on
 * the texture bound before it.
 */
#include "engine/render/Shading.h"

#include "engine/render/Material.h"
#include "engine/render/Texture.h"

namespace
{
/// Four taps, at plus and minus each of two offsets in texels.
void Blur(DrawState& state, const Vec4& offsets)
{
    const Vec2 size = state.textures[0] ? state.textures[0]->Size() : Vec2(1);
    state.program = DrawProgram::Blur;
    // Texels become texture coordinates: 1.5 texels on a picture 512 wide is about 0.0029. Without
    // a texture the size is 1, so nothing divides by null.
    state.parameters[0] = offsets / Vec4(size, size);
    state.blend = false;
}

void FocusHole(DrawState& state, const Material& material)
{
    state.program = DrawProgram::FocusHole;
    state.parameters[0] = {Vec2(material.GetVector("_position")), material.GetFloat("_sqrRadius"),
                           material.GetFloat("_sqrRadiusExtent")};
    state.parameters[1] = {material.GetFloat("_fadeFactor"), material.GetFloat("_aspect"), 0, 0};
}
} // namespace

Shading Shading::Of(const Material& material, Texture* mainTexture)
{
    Shading shading{.tint = material.GetColor()};
    DrawState& state = shading.state;
    state.textures[0] = mainTexture;
    state.repeat = mainTexture && mainTexture->Repeats();

    switch (material.GetShader())
    {
    case Shader::Opaque:
        state.blend = false;
        shading.visible = mainTexture != nullptr;
        break;
    case Shader::Transparent:
    case Shader::VertexColor:
    case Shader::TransparentColor: break;
    case Shader::Font: shading.snapsToRows = true; break;
    case Shader::AtlasPremultiplied: shading.premultipliedVertices = true; [[fallthrough]];
    case Shader::Atlas: shading.highlighted = true; break;
    case Shader::Water:
        // Set whatever the texture itself says, since the flow moves coordinates beyond 0..1.
        state.repeat = true;
        shading.flow = material.GetFloat("_Offset");
        break;
    case Shader::MotionBlur: shading.tint.a *= material.GetFloat("_Alpha"); break;
    case Shader::Blur:
    case Shader::TiltShiftDownSize: Blur(state, {1.5f, 1.5f, 1.5f, -1.5f}); break;
    // The pairs are (x, y), so the taps lie in one row at -3.5, -1.5, 1.5 and 3.5 texels.
    case Shader::BlurHoriz: Blur(state, {1.5f, 0, 3.5f, 0}); break;
    case Shader::BlurVert: Blur(state, {0, 1.5f, 0, 3.5f}); break;
    case Shader::TiltShiftUpSize:
        state.program = DrawProgram::FocusMix;
        state.textures[1] = material.GetTexture("_BlurTex");
        state.textures[2] = material.GetTexture("_AlphaTex");
        state.blend = false;
        break;
    case Shader::ViewportFocus: FocusHole(state, material); break;
    }
    return shading;
}
