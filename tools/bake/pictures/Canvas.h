#pragma once

#include "bake/pictures/Image.h"

#include <cairo.h>

/// A transparent surface to draw on with cairo.
class Canvas
{
public:
    explicit Canvas(glm::ivec2 size);
    Canvas(const Canvas&) = delete;
    ~Canvas();

    operator cairo_t*() const { return m_Context; }

    Image ToImage() const;

private:
    glm::ivec2 m_Size;
    cairo_surface_t* m_Surface;
    cairo_t* m_Context;
};
