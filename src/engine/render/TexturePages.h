#pragma once

#include "base/Vectors.h"

#include <memory>
#include <optional>

class DrawListBuilder;
class RenderTexture;
class Texture;
struct TexturePage;

/// A texture's place on a shared page. It frees the place when the texture lets it go.
struct TexturePageSlot
{
    std::shared_ptr<TexturePage> page;
    int index = 0;
    /// Where the picture lies on the page, in the page's texture coordinates.
    Rect uv;

    TexturePageSlot(std::shared_ptr<TexturePage> page, int index, Rect uv);
    TexturePageSlot(const TexturePageSlot&) = delete;
    TexturePageSlot& operator=(const TexturePageSlot&) = delete;
    ~TexturePageSlot();
};

/// Pictures of one size that are drawn side by side, such as the tiles of the map's ground, share larger textures, so
/// that they also share draw calls. A texture that asks for it (`Texture::SetSharesPage`) is copied onto a page of its
/// size and smaller copies when it is first drawn, and keeps its place until it is gone or its pixels change. A frame
/// of copies of its edge pixels keeps its neighbours on the page out of its edges: at its size or larger it filters as
/// it would alone, and its smaller copies (down to an eighth, as many as it asks for) differ only where its outer 4
/// pixels do. Those are made for its slot alone when it is copied, never for the whole page. A page goes with the last
/// of its pictures.
namespace TexturePages
{
/// What a texture is drawn from.
struct Source
{
    Texture* texture = nullptr;
    Rect uv{0, 0, 1, 1};
};

/// The texture's page, copied there by a pass of `builder` if it is new to it; the texture itself when it shares
/// none or is too large to. A picture with smaller copies that no draw has read at its own size (`readsItsSize`)
/// goes on a page that keeps only its smaller copies (`Texture::FirstLevelKept`), a quarter of the memory and the
/// same pixels; once drawn at its size, it moves to one that keeps that size too.
[[nodiscard]] Source Find(Texture& texture, DrawListBuilder& builder, bool readsItsSize = true);

/// How a picture lies in its slot: framed by this many copies of its edge pixels, with this many sizes of it.
struct Layout
{
    int frame = 0;
    int levels = 1;
};
/// None when the picture is too large to share a page.
[[nodiscard]] std::optional<Layout> LayoutOf(const Texture& picture);
/// How many pages there are, for tests.
[[nodiscard]] int PageCount();
} // namespace TexturePages
