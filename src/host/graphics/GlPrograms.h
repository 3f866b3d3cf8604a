#pragma once

#include "engine/render/DrawList.h"

#include <GLES3/gl3.h>

#include <map>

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

    /// Makes the state's program current and gives it the state's parameters.
    void Use(const DrawState& state);

private:
    struct Program
    {
        GLuint name = 0;
        GLint parameters = -1;
    };

    static Program Link(DrawProgram program);

    std::map<DrawProgram, Program> m_Programs;
};
