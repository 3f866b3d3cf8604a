#pragma once

#include <glm/ext/vector_uint4_sized.hpp>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <string>
#include <vector>

/// A rectangle of pixels, from the top left.
struct PixelRect
{
    glm::ivec2 corner{};
    glm::ivec2 size{};
};

/// Red, green, blue and straight alpha.
using Pixel = glm::u8vec4;

enum class Fidelity
{
    Exact,
    /// A channel may be off by two steps, where the picture is busy.
    NearlyExact,
    /// Like a good JPEG, with exact alpha.
    Lossy
};

/// Pixels in rows from the top.
class Image
{
public:
    Image() = default;
    explicit Image(glm::ivec2 size, Pixel fill = {}) : m_Size(size), m_Pixels(size_t(size.x) * size.y, fill) {}

    static Image Decode(std::string_view bytes);
    std::string EncodePng() const;
    std::string EncodeJpeg() const;
    std::string EncodeWebp(Fidelity fidelity) const;

    glm::ivec2 Size() const { return m_Size; }
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < m_Size.x && y < m_Size.y; }
    Pixel& At(int x, int y) { return m_Pixels[size_t(y) * m_Size.x + x]; }
    const Pixel& At(int x, int y) const { return m_Pixels[size_t(y) * m_Size.x + x]; }
    std::vector<Pixel>& Pixels() { return m_Pixels; }

    /// The smallest rectangle round the pixels that are more opaque than the threshold; empty if there are none.
    PixelRect VisibleRect(int threshold = 1) const;

    /// What lies outside the image is transparent.
    Image Cropped(PixelRect rect) const;
    Image Resized(glm::ivec2 size) const;
    Image Halved() const { return Resized((m_Size + 1) / 2); }
    Image Mirrored() const;

    /// Lays another image over this one.
    void Draw(const Image& image, glm::ivec2 corner, float opacity = 1);

    /// Copies another image in, and repeats its edge `rim` pixels outwards.
    void Paste(const Image& image, glm::ivec2 corner, int rim = 0);

    /// Gives transparent pixels the colour of their visible neighbours, so that filtering leaves no dark fringe.
    void BleedColours();

private:
    glm::ivec2 m_Size{};
    std::vector<Pixel> m_Pixels;
};

/// Reads "#rrggbb" or "#rrggbbaa".
std::optional<Pixel> ParseColour(std::string_view text);

/// Blurs a grid of values about as a Gaussian of that deviation does.
void Blur(std::vector<float>& values, glm::ivec2 size, float deviation);
