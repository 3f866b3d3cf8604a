/*
 * Keeps the picture's size in two integers that the other functions read.
 */
#include "engine/render/Screen.h"

namespace
{
int s_Width = 1600;
int s_Height = 900;
} // namespace

int Screen::Width()
{
    return s_Width;
}

int Screen::Height()
{
    return s_Height;
}

Vec2 Screen::Size()
{
    return {static_cast<float>(s_Width), static_cast<float>(s_Height)};
}

float Screen::Aspect()
{
    // The casts keep the fraction: 1600 / 900 gives about 1.78, not 1.
    return static_cast<float>(s_Width) / static_cast<float>(s_Height);
}

void Screen::SetSize(int width, int height)
{
    s_Width = width;
    s_Height = height;
}
