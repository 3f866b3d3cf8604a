/*
 * Owns a cairo surface with its context, and converts what was drawn from cairo's premultiplied
 * colours into an Image with straight alpha.
 */
#include "bake/pictures/Canvas.h"

Canvas::Canvas(glm::ivec2 size)
    : m_Size(size), m_Surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size.x, size.y)),
      m_Context(cairo_create(m_Surface))
{}

Canvas::~Canvas()
{
    cairo_destroy(m_Context);
    cairo_surface_destroy(m_Surface);
}

Image Canvas::ToImage() const
{
    // Pending drawing must reach the memory before it is read. The data is null if the surface
    // could not be created.
    cairo_surface_flush(m_Surface);
    const auto* source = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(m_Surface));
    if (!source)
        throw std::runtime_error(fmt::format("cannot draw a picture of {} x {}", m_Size.x, m_Size.y));
    Image image(m_Size);
    for (Pixel& pixel : image.Pixels())
    {
        // Rows of four-byte pixels have no padding, so one pointer walks through them all. A
        // channel of 64 at alpha 128 becomes (64 * 255 + 64) / 128 = 128; alpha 0 is skipped, as
        // it would divide by zero.
        const uint32_t premultiplied = *source++, alpha = premultiplied >> 24;
        const auto channel = [&](int shift) { return ((premultiplied >> shift & 0xff) * 255 + alpha / 2) / alpha; };
        if (alpha > 0)
            pixel = Pixel(channel(16), channel(8), channel(0), alpha);
    }
    return image;
}
