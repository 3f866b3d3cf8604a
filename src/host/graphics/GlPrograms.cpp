#include "host/graphics/GlPrograms.h"

#include "base/Files.h"
#include "base/Log.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cctype>
#include <chrono>
#include <cstring>
#include <functional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unistd.h>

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

/// Ends a temporary file's name.
constexpr std::string_view kTemporary = ".tmp";
/// A temporary file older than this is one whose writer was stopped before it renamed it.
constexpr auto kLeftBehind = std::chrono::minutes(10);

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

std::string FragmentShader(DrawProgram program, bool minified)
{
    return std::string(kFragmentPrelude) + (minified ? kShrunkPicture : kPicture) + "void main() {" +
           FragmentBody(program) + "}";
}

/// What a kept binary was built from, which it must match whole: the driver's own binary is kept with its name and
/// version and the shaders' sources.
std::string Sources(DrawProgram program, bool minified)
{
    return fmt::format("{}\n{}\n{}\n{}", reinterpret_cast<const char*>(glGetString(GL_RENDERER)),
                       reinterpret_cast<const char*>(glGetString(GL_VERSION)), kVertexShader,
                       FragmentShader(program, minified));
}

/// A kept program's file is named by its sources' hash, in sixteen hexadecimal digits.
std::string FileName(const std::string& sources)
{
    return fmt::format("{:016x}", std::hash<std::string>{}(sources));
}

bool IsProgramFileName(std::string_view name)
{
    return name.size() == 16 && std::ranges::all_of(name, [](char digit) { return std::isxdigit(digit) != 0; });
}

/// Each writer writes its own temporary file beside the program, named after the program, the process and a count,
/// and renames it over the program once it is whole: two games starting at once never write into the same file.
std::filesystem::path TemporaryFile(const std::filesystem::path& file)
{
    static std::atomic<int> s_Written = 0;
    return std::filesystem::path(file) += fmt::format(".{}-{}{}", getpid(), s_Written++, kTemporary);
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

GlPrograms::Program GlPrograms::Link(DrawProgram program, bool minified) const
{
    GLint formats = 0;
    if (!m_Folder.empty())
        glGetIntegerv(GL_NUM_PROGRAM_BINARY_FORMATS, &formats);
    const std::string sources = Sources(program, minified);
    const std::filesystem::path file = formats > 0 ? m_Folder / FileName(sources) : std::filesystem::path();

    const GLuint name = glCreateProgram();
    if (file.empty() || !LinkKept(name, file, sources))
    {
        Attach(name, GL_VERTEX_SHADER, kVertexShader);
        Attach(name, GL_FRAGMENT_SHADER, FragmentShader(program, minified));
        if (!file.empty())
            glProgramParameteri(name, GL_PROGRAM_BINARY_RETRIEVABLE_HINT, GL_TRUE);
        glLinkProgram(name);
        GLint linked = GL_FALSE;
        glGetProgramiv(name, GL_LINK_STATUS, &linked);
        if (!linked)
            throw std::runtime_error("Cannot link a shader");
        if (!file.empty())
            Keep(name, file, sources);
    }

    glUseProgram(name);
    glUniform1i(glGetUniformLocation(name, "u_texture1"), 1);
    glUniform1i(glGetUniformLocation(name, "u_texture2"), 2);
    return {name, glGetUniformLocation(name, "u_parameters")};
}

bool GlPrograms::LinkKept(GLuint name, const std::filesystem::path& file, const std::string& sources) const
{
    std::string bytes;
    try
    {
        if (!Files::Exists(file))
            return false;
        bytes = Files::Read(file);
    }
    catch (const std::exception& failure)
    {
        Log::Warning("A kept GL program cannot be read: {}", failure.what());
        return false;
    }
    // The sources, a zero, the binary's format and the binary, which the driver checks as it takes it.
    const std::string_view kept(bytes);
    GLenum format = 0;
    const std::size_t start = sources.size() + 1 + sizeof(format);
    if (kept.size() <= start || !kept.starts_with(sources) || kept[sources.size()] != '\0')
        return false;
    std::memcpy(&format, kept.data() + sources.size() + 1, sizeof(format));
    glProgramBinary(name, format, kept.data() + start, static_cast<GLsizei>(kept.size() - start));
    GLint linked = GL_FALSE;
    glGetProgramiv(name, GL_LINK_STATUS, &linked);
    return linked == GL_TRUE;
}

void GlPrograms::Keep(GLuint name, const std::filesystem::path& file, const std::string& sources) const
{
    GLint length = 0;
    glGetProgramiv(name, GL_PROGRAM_BINARY_LENGTH, &length);
    if (length <= 0)
        return;
    GLenum format = 0;
    std::string bytes = sources + '\0' + std::string(sizeof(format), '\0');
    const std::size_t start = bytes.size();
    bytes.resize(start + static_cast<std::size_t>(length));
    GLsizei written = 0;
    glGetProgramBinary(name, length, &written, &format, bytes.data() + start);
    if (written <= 0)
        return;
    bytes.resize(start + static_cast<std::size_t>(written));
    std::memcpy(bytes.data() + sources.size() + 1, &format, sizeof(format));
    const std::filesystem::path temporary = TemporaryFile(file);
    try
    {
        std::filesystem::create_directories(m_Folder);
        Files::Write(temporary, bytes);
        Files::Replace(temporary, file);
    }
    catch (const std::exception& failure)
    {
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        Log::Warning("A GL program cannot be kept: {}", failure.what());
        return;
    }
    RemoveStale();
}

void GlPrograms::RemoveStale() const
{
    // The programs that this build may keep with this driver: any other is another build's or another driver's.
    std::set<std::string> current;
    for (int program = 0; program <= static_cast<int>(DrawProgram::FocusHole); ++program)
        for (const bool minified : {false, true})
            current.insert(FileName(Sources(static_cast<DrawProgram>(program), minified)));
    const auto now = std::filesystem::file_time_type::clock::now();
    const auto stale = [&](const std::filesystem::directory_entry& entry) {
        // Only the folder's own files: not what a link leads to, nor a folder and what it holds.
        if (entry.is_symlink() || !entry.is_regular_file())
            return false;
        const std::string name = entry.path().filename().string();
        if (IsProgramFileName(name))
            return !current.contains(name);
        return name.ends_with(kTemporary) && IsProgramFileName(name.substr(0, 16)) &&
               now - entry.last_write_time() > kLeftBehind;
    };
    try
    {
        for (const auto& entry : std::filesystem::directory_iterator(m_Folder))
            if (stale(entry))
                std::filesystem::remove(entry.path());
    }
    catch (const std::exception& failure)
    {
        Log::Warning("An old GL program cannot be removed: {}", failure.what());
    }
}
