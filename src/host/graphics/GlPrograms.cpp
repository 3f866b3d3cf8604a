#include "host/graphics/GlPrograms.h"

#include <array>
#include <stdexcept>
#include <string>

namespace
{
constexpr const char* kVertexShader = R"(#version 300 es
layout(location = 0) in vec2 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in float a_gain;
layout(location = 3) in vec4 a_color;
out vec2 v_position;
out vec2 v_uv;
out vec4 v_color;
void main()
{
    v_position = a_position;
    v_uv = a_uv;
    v_color = vec4(a_color.rgb * a_gain, a_color.a);
    gl_Position = vec4(a_position, 0.0, 1.0);
})";

constexpr const char* kFragmentPrelude = R"(#version 300 es
precision highp float;
uniform highp sampler2D u_texture0;
uniform highp sampler2D u_texture1;
uniform highp sampler2D u_texture2;
uniform vec4 u_parameters[2];
in vec2 v_position;
in vec2 v_uv;
in vec4 v_color;
out vec4 o_color;
)";

// The bias keeps a picture at full size until it is shrunk to half, which is as far as a linear filter is clean.
// Without smaller copies it changes nothing.
constexpr const char* kShrunkPicture = "vec4 Picture() { return texture(u_texture0, v_uv, -0.5); }\n";
constexpr const char* kPicture = "vec4 Picture() { return texture(u_texture0, v_uv); }\n";

const char* FragmentBody(DrawProgram program)
{
    switch (program)
    {
    case DrawProgram::Textured: return "o_color = Picture() * v_color;";
    case DrawProgram::SoftClipped:
        return R"(
            vec2 inside = (1.0 - abs((v_position - u_parameters[0].xy) * u_parameters[0].zw)) * u_parameters[1].xy;
            o_color = Picture() * v_color * clamp(min(inside.x, inside.y), 0.0, 1.0);)";
    case DrawProgram::Blur:
        return R"(
            vec2 a = u_parameters[0].xy;
            vec2 b = u_parameters[0].zw;
            o_color = 0.25 * v_color * (texture(u_texture0, v_uv + a) + texture(u_texture0, v_uv - a) +
                                        texture(u_texture0, v_uv + b) + texture(u_texture0, v_uv - b));)";
    case DrawProgram::FocusMix:
        return "o_color = mix(texture(u_texture0, v_uv), texture(u_texture1, v_uv), texture(u_texture2, v_uv).a);";
    case DrawProgram::FocusHole:
        // Outside the hole only the fade factor's share of the picture shows through.
        return R"(
            vec2 offset = (v_uv - u_parameters[0].xy) * vec2(u_parameters[1].y, 1.0);
            float outside = clamp((dot(offset, offset) - u_parameters[0].z) / max(u_parameters[0].w, 1e-6), 0.0, 1.0);
            o_color = vec4(0.0, 0.0, 0.0, outside * (1.0 - u_parameters[1].x) * v_color.a);)";
    }
    throw std::logic_error("Unknown draw program");
}

void Attach(GLuint program, GLenum kind, const std::string& source)
{
    const GLuint shader = glCreateShader(kind);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled)
    {
        std::array<char, 1024> reason{};
        glGetShaderInfoLog(shader, reason.size(), nullptr, reason.data());
        throw std::runtime_error(std::string("Cannot compile a shader: ") + reason.data());
    }
    glAttachShader(program, shader);
    glDeleteShader(shader);
}
} // namespace

void GlPrograms::Use(const DrawState& state, bool minified)
{
    // Only these two sample with a level of detail.
    minified = minified && state.program <= DrawProgram::SoftClipped;
    Program& program = m_Programs[{state.program, minified}];
    if (program.name == 0)
        program = Link(state.program, minified);
    glUseProgram(program.name);
    if (program.parameters >= 0)
        glUniform4fv(program.parameters, 2, &state.parameters[0].x);
}

GlPrograms::Program GlPrograms::Link(DrawProgram program, bool minified)
{
    const GLuint name = glCreateProgram();
    Attach(name, GL_VERTEX_SHADER, kVertexShader);
    Attach(name, GL_FRAGMENT_SHADER,
           std::string(kFragmentPrelude) + (minified ? kShrunkPicture : kPicture) + "void main() {" +
               FragmentBody(program) + "}");
    glLinkProgram(name);
    GLint linked = GL_FALSE;
    glGetProgramiv(name, GL_LINK_STATUS, &linked);
    if (!linked)
        throw std::runtime_error("Cannot link a shader");

    glUseProgram(name);
    glUniform1i(glGetUniformLocation(name, "u_texture1"), 1);
    glUniform1i(glGetUniformLocation(name, "u_texture2"), 2);
    return {name, glGetUniformLocation(name, "u_parameters")};
}
