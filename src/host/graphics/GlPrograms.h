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

    /// Makes the state's program current and gives it the state's parameters. A call that shrinks its picture samples
    /// the smaller copies with a bias, which costs a software renderer time where there are none.
    void Use(const DrawState& state, bool minified);

private:
    struct Program
    {
        GLuint name = 0;
        GLint parameters = -1;
    };

    static Program Link(DrawProgram program, bool minified);

    std::map<std::pair<DrawProgram, bool>, Program> m_Programs;
};
