#include "bake/pictures/Packing.h"

#include "bake/package/Jobs.h"
#include "bake/pictures/Picture.h"

#include <stb_rect_pack.h>

namespace
{
/// Each image's edge is repeated this far, so that filtering never reaches its neighbour.
constexpr int kRim = 2;
constexpr int kUsualPageSize = 2048;
constexpr int kLargestPageSize = 4096;
/// A sprites' page of more pixels than this is written in bands of rows, so that the game decodes and stores it a band
/// at a time (`BandsOfFile` in the game's engine/render/Image.h, whose magic and factor these are).
constexpr int kBandedPixels = 1 << 20;
/// A band is held twice while it is decoded, by libwebp and by the game, beside the page's storage: 1 MB each for a
/// page 2048 wide.
constexpr int kBandRows = 128;
constexpr std::string_view kBandsMagic = "WEBPBAND";
constexpr int kBandRowsFactor = 4;
static_assert(kBandRows % kBandRowsFactor == 0);

struct Placement
{
    int page = 0;
    glm::ivec4 rect{};
};

struct Pages
{
    std::vector<Image> images;
    std::vector<Placement> placements;
};

/// Places as many as fit, and gives the size that they take.
glm::ivec2 Arrange(std::vector<stbrp_rect>& rects, int side)
{
    stbrp_context context;
    std::vector<stbrp_node> nodes(side);
    stbrp_init_target(&context, side, side, nodes.data(), side);
    stbrp_pack_rects(&context, rects.data(), rects.size());
    glm::ivec2 used(0);
    for (const stbrp_rect& rect : rects)
        if (rect.was_packed)
            used = glm::max(used, {rect.x + rect.w, rect.y + rect.h});
    return (used + 3) / 4 * 4;
}

Pages Pack(const std::vector<Image>& images, const std::vector<const Picture*>& pictures, int pageSize)
{
    std::vector<stbrp_rect> waiting;
    for (size_t i = 0; i < images.size(); ++i)
    {
        const glm::ivec2 size = images[i].Size() + 2 * kRim;
        if (std::max(size.x, size.y) > kLargestPageSize)
            pictures[i]->GetRecord().Fail("the picture is too large to be packed");
        if (std::max(size.x, size.y) > pageSize)
            pageSize = kLargestPageSize;
        waiting.push_back({.id = int(i), .w = size.x, .h = size.y});
    }

    Pages pages{{}, std::vector<Placement>(images.size())};
    const auto isPacked = [](const stbrp_rect& rect) { return rect.was_packed != 0; };
    while (!waiting.empty())
    {
        glm::ivec2 used;
        for (int side = 256; side <= pageSize && !std::ranges::all_of(waiting, isPacked); side *= 2)
            used = Arrange(waiting, side);
        Image& page = pages.images.emplace_back(used);
        for (const stbrp_rect& rect : waiting)
            if (rect.was_packed)
            {
                const glm::ivec2 corner(rect.x + kRim, rect.y + kRim);
                page.Paste(images[rect.id], corner, kRim);
                pages.placements[rect.id] = {int(pages.images.size()) - 1, {corner, images[rect.id].Size()}};
            }
        std::erase_if(waiting, isPacked);
    }
    return pages;
}

PackageFile TextureFile(const std::string& path, Image image, Fidelity fidelity)
{
    image.BleedColours();
    return {path + ".webp", image.EncodeWebp(fidelity)};
}

/// The sprites' pages, large ones in bands: each band holds exactly the rows that the page holds whole, as the
/// nearly exact encoding of a band would keep its edge rows where that of the page changes them.
PackageFile PageFile(const std::string& path, const Image& image)
{
    PackageFile whole = TextureFile(path, image, Fidelity::NearlyExact);
    const glm::ivec2 size = image.Size();
    if (size.x * size.y <= kBandedPixels)
        return whole;
    const Image page = Image::Decode(whole.bytes);
    std::vector<std::string> bands((size.y + kBandRows - 1) / kBandRows);
    Jobs::ForEach(bands.size(), [&](size_t i) {
        const int top = int(i) * kBandRows;
        bands[i] = page.Cropped({{0, top}, {size.x, std::min(kBandRows, size.y - top)}}).EncodeWebp(Fidelity::Exact);
    });
    std::string bytes(kBandsMagic);
    for (const std::string& band : bands)
        bytes += band;
    return {path + ".bands", std::move(bytes)};
}

void Halve(std::vector<Image>& images)
{
    Jobs::ForEach(images.size(), [&](size_t i) { images[i] = images[i].Halved(); });
}

/// Keeps a transparent rim for smooth edges, and even sides so that "1x" covers exactly the same area.
PixelRect TrimmedRect(const Image& image)
{
    const PixelRect visible = image.VisibleRect();
    const glm::ivec2 low = glm::max(visible.corner - 1, 0) / 2 * 2;
    const glm::ivec2 high = glm::min((visible.corner + visible.size + 2) / 2 * 2, image.Size());
    return {low, high - low};
}

/// In world units about the anchor, y up.
glm::vec4 WorldRect(PixelRect rect, glm::vec2 anchor)
{
    return {rect.corner.x - anchor.x, anchor.y - rect.corner.y - rect.size.y, rect.size};
}

/// What of a picture hides what lies beneath it: for each of `bands` rows of equal height over what is visible, the
/// rectangle round its pixels that are at least half opaque, in world units about the anchor. A band without any gives
/// none.
Json SolidBands(const Image& image, PixelRect visible, glm::vec2 anchor, int bands)
{
    constexpr int kHalfOpaque = 127;
    Json solid = Json::array();
    for (int band = 0; band < bands && visible.size.y > 0; ++band)
    {
        const int top = visible.corner.y + visible.size.y * band / bands,
                  bottom = visible.corner.y + visible.size.y * (band + 1) / bands;
        const PixelRect row{{visible.corner.x, top}, {visible.size.x, bottom - top}};
        if (PixelRect opaque = image.Cropped(row).VisibleRect(kHalfOpaque); opaque.size.x > 0)
        {
            opaque.corner += row.corner;
            solid.push_back(WorldRect(opaque, anchor));
        }
    }
    return solid;
}

glm::ivec4 BorderOf(const Record& record)
{
    return record.Value("border").is_array() ? record.Get<glm::ivec4>("border") : glm::ivec4(record.Get("border", 0));
}
} // namespace

std::vector<PackageFile> PackCollection(const std::string& path, const std::vector<const Picture*>& pictures)
{
    std::vector<PixelRect> trims(pictures.size());
    std::vector<Image> images(pictures.size());
    Jobs::ForEach(pictures.size(), [&](size_t i) {
        trims[i] = TrimmedRect(pictures[i]->Get().image);
        images[i] = pictures[i]->Get().image.Cropped(trims[i]);
    });

    std::vector<PackageFile> files;
    Json collection = {{"type", "SpriteCollection"}};
    for (const int unitsPerPixel : {1, 2})
    {
        const std::string platformName = unitsPerPixel == 1 ? "2x" : "1x";
        if (unitsPerPixel == 2)
            Halve(images);
        const Pages pages = Pack(images, pictures, kUsualPageSize);
        Json platform = {{"name", platformName}, {"unitsPerPixel", unitsPerPixel}};
        for (size_t i = 0; i < pages.images.size(); ++i)
        {
            const std::string pagePath = fmt::format("{}_{}_{}", path, platformName, i);
            platform["pages"].push_back(pagePath);
            files.push_back(PageFile(pagePath, pages.images[i]));
        }
        for (size_t i = 0; i < pictures.size(); ++i)
        {
            const Sprite& sprite = pictures[i]->Get();
            Json entry = {{"name", pictures[i]->Name()},
                          {"page", pages.placements[i].page},
                          {"rect", pages.placements[i].rect},
                          {"bounds", WorldRect(trims[i], sprite.anchor)},
                          {"untrimmed", WorldRect({{}, sprite.image.Size()}, sprite.anchor)}};
            if (const int bands = pictures[i]->GetRecord().Get("solid", 0); bands > 0)
                entry["solid"] = SolidBands(sprite.image, trims[i], sprite.anchor, bands);
            platform["sprites"].push_back(std::move(entry));
        }
        collection["platforms"].push_back(std::move(platform));
    }
    files.push_back({path + ".asset", collection.dump()});
    return files;
}

std::vector<PackageFile> PackAtlas(const std::string& name, const std::vector<const Picture*>& pictures)
{
    std::vector<Image> images(pictures.size());
    Jobs::ForEach(pictures.size(), [&](size_t i) { images[i] = pictures[i]->Get().image; });

    const std::string reference = "GUIAtlases/" + name;
    std::vector<PackageFile> files = {
        {reference + ".asset", Json{{"type", "UIAtlas"}, {"replacement", reference + "HD"}}.dump()}};
    for (const int pixelSize : {1, 2})
    {
        const std::string path = reference + (pixelSize == 1 ? "HD" : "LD");
        if (pixelSize == 2)
            Halve(images);
        const Pages pages = Pack(images, pictures, kLargestPageSize);
        if (pages.images.size() > 1)
            pictures.back()->GetRecord().Fail(fmt::format("the atlas '{}' is full", name));
        Json atlas = {{"type", "UIAtlas"}, {"texture", path + "_page"}, {"pixelSize", pixelSize}};
        for (size_t i = 0; i < pictures.size(); ++i)
        {
            const glm::ivec4 outer = pages.placements[i].rect, border = BorderOf(pictures[i]->GetRecord()) / pixelSize;
            const glm::ivec4 inner = outer + glm::ivec4(border.x, border.y, -border.x - border.z, -border.y - border.w);
            if (inner.z < 0 || inner.w < 0)
                pictures[i]->GetRecord().Fail("the borders are wider than the picture");
            atlas["spriteList"].push_back(
                {{"name", pictures[i]->Name()}, {"outer", outer}, {"inner", inner}, {"padding", glm::ivec4(0)}});
        }
        files.push_back({path + ".asset", atlas.dump()});
        files.push_back(TextureFile(path + "_page", pages.images[0], Fidelity::Exact));
    }
    return files;
}

std::vector<PackageFile> PackTexture(const std::string& path, const std::vector<const Picture*>& pictures)
{
    const Picture& picture = *pictures[0];
    const Json format = picture.GetRecord().Value("format");
    const auto encode = [&](const std::string& to, const Image& image) {
        if (format == "jpg")
            return PackageFile{to + ".jpg", image.EncodeJpeg()};
        return TextureFile(to, image, format == "exact" ? Fidelity::Exact : Fidelity::Lossy);
    };
    std::vector<PackageFile> files = {encode(path, picture.Get().image)};
    if (const size_t folder = path.find("/2x/"); folder != std::string::npos)
        files.push_back(encode(std::string(path).replace(folder, 4, "/1x/"), picture.Get().image.Halved()));
    return files;
}
