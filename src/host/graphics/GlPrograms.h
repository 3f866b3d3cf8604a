#pragma once

#include "engine/render/DrawList.h"

#include <GLES3/gl3.h>

#include <filesystem>
#include <map>
#include <string>

/// The GL programs behind `DrawProgram`, each compiled when it is first used. They go with the GL context.
class GlPrograms
{
public:
    enum Attribute : GLuint
    {
        Position,
        Uv,
        Gain,
        Tint,
    };

    /// Makes the state's program current and gives it the state's parameters. A call that shrinks its picture samples
    /// the smaller copies with a bias, which costs a software renderer time where there are none.
    void Use(const DrawState& state, bool minified);
    /// Keeps each program as the driver built it in the folder, and links it from there in later runs, where the
    /// driver allows: no shader is then compiled, and software GL's compiler, whose first compile holds 9 MB for the
    /// rest of the process, is never started. A program newly kept there removes those that another build or driver
    /// kept, and nothing else. None keeps none.
    void KeepIn(std::filesystem::path folder) { m_Folder = std::move(folder); }

private:
    struct Program
    {
        GLuint name = 0;
        GLint parameters = -1;
    };

    Program Link(DrawProgram program, bool minified) const;
    /// Links the program from the binary kept for these sources, where there is one that the driver takes.
    bool LinkKept(GLuint name, const std::filesystem::path& file, const std::string& sources) const;
    void Keep(GLuint name, const std::filesystem::path& file, const std::string& sources) const;
    /// Removes the kept programs that this build with this driver would not build, and the temporary files of writers
    /// stopped before they were done.
    void RemoveStale() const;

    std::map<std::pair<DrawProgram, bool>, Program> m_Programs;
    std::filesystem::path m_Folder;
};
