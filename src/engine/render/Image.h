#pragma once

#include "base/Vectors.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// A rectangle of whole pixels.
struct IntRect
{
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const IntRect&) const = default;
    [[nodiscard]] bool IsEmpty() const { return width <= 0 || height <= 0; }
};
/// Empty where they do not overlap.
[[nodiscard]] IntRect Intersection(const IntRect& a, const IntRect& b);

/// A picture in memory: straight alpha, rows from the top. A new one is transparent white, so that filtering
/// round whatever is written into it does not darken the edges.
class Image
{
public:
    Image() = default;
    Image(int width, int height, Color32 fill = {255, 255, 255, 0});

    [[nodiscard]] int Width() const { return m_Width; }
    [[nodiscard]] int Height() const { return m_Height; }
    [[nodiscard]] bool IsEmpty() const { return m_Pixels.empty(); }
    [[nodiscard]] Color32* Row(int y) { return m_Pixels.data() + static_cast<std::ptrdiff_t>(y) * m_Width; }
    [[nodiscard]] const Color32* Row(int y) const { return m_Pixels.data() + static_cast<std::ptrdiff_t>(y) * m_Width; }
    [[nodiscard]] Color32& At(int x, int y) { return Row(y)[x]; }
    [[nodiscard]] Color32 At(int x, int y) const { return Row(y)[x]; }

    /// Copies `source` to (x, y); what falls outside is dropped.
    void Paste(int x, int y, const Image& source);
    /// Half the size, rounded down but at least a pixel: each pixel the mean of a square of four, its colour weighed
    /// by their alpha, as a device's smaller copy would be. An odd last row or column is left out.
    [[nodiscard]] Image Halved() const;

    /// The bytes of a file; empty for an empty picture.
    [[nodiscard]] std::string EncodePng() const;
    [[nodiscard]] std::string EncodeJpeg(int quality) const;

private:
    int m_Width = 0;
    int m_Height = 0;
    std::vector<Color32> m_Pixels;
};

/// What the header of a PNG, JPEG or WebP file, or of WebP in bands, says.
struct ImageSize
{
    int width = 0;
    int height = 0;

    bool operator==(const ImageSize&) const = default;

    /// None for another format, a damaged header or an absurd size.
    [[nodiscard]] static std::optional<ImageSize> OfFile(std::string_view bytes);
};

/// A band of rows of a picture kept in bands (`BandsOfFile`), a WebP file of its own.
struct PictureBand
{
    int top = 0;
    int rows = 0;
    std::string_view bytes;
};

/// A large picture is kept in bands of rows, so that it can be decoded and stored a band at a time, and never held
/// whole beside its decoder's or its device's copy: the file starts with `kBandsMagic`, and the bands' WebP files, of
/// one width, follow from the top. Every band but the last has a multiple of `kBandRowsFactor` rows, so that the first
/// two smaller copies of a band are exactly those rows of the whole picture's.
constexpr std::string_view kBandsMagic = "WEBPBAND";
constexpr int kBandRowsFactor = 4;
/// The bands of such a file, from the top; none for another file or a damaged one.
[[nodiscard]] std::vector<PictureBand> BandsOfFile(std::string_view bytes);

/// PNG, JPEG and WebP, and WebP in bands, supplied by the host.
class ImageCodec
{
public:
    virtual ~ImageCodec() = default;

    /// An empty picture when the file is damaged.
    [[nodiscard]] virtual Image Decode(std::string_view bytes) = 0;
    [[nodiscard]] virtual std::string EncodePng(const Image& image) = 0;
    [[nodiscard]] virtual std::string EncodeJpeg(const Image& image, int quality) = 0;
};
