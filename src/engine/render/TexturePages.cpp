#include "engine/render/TexturePages.h"

#include "base/Statics.h"
#include "engine/Frame.h"
#include "engine/render/DrawListBuilder.h"
#include "engine/render/Texture.h"

#include <algorithm>
#include <vector>

/// A render texture cut into equal slots.
struct TexturePage
{
    Ptr<RenderTexture> texture;
    glm::ivec2 pictureSize;
    int columns = 0;
    std::vector<bool> taken;

    ~TexturePage();
};

namespace
{
/// A page whose last picture went is kept this many frames for the next page of its size: as the view moves on,
/// the tiles behind it leave their pages, and those ahead soon want a new one.
constexpr int kSpareFrames = 60;

struct Spare
{
    Ptr<RenderTexture> texture;
    int frames = 0;
};

std::vector<Spare>& Spares()
{
    return Static<std::vector<Spare>>();
}

void AgeSpares()
{
    std::erase_if(Spares(), [](Spare& spare) { return ++spare.frames > kSpareFrames; });
}

/// A spare of that size and those levels, or a new one. Nothing is drawn from a slot before it is written, so
/// neither is cleared.
Ptr<RenderTexture> PageTexture(glm::ivec2 pixels, int levels, int firstLevelKept)
{
    auto& spares = Spares();
    const auto spare = std::ranges::find_if(spares, [&](const Spare& each) {
        return each.texture->Width() == pixels.x && each.texture->Height() == pixels.y &&
               each.texture->Levels() == levels && each.texture->FirstLevelKept() == firstLevelKept;
    });
    if (spare == spares.end())
        return Make<RenderTexture>(pixels.x, pixels.y, levels, RenderTexture::Start::Uncleared, firstLevelKept);
    Ptr<RenderTexture> texture = std::move(spare->texture);
    spares.erase(spare);
    return texture;
}

/// Enough for a page's smaller copies to keep each picture's edge as its own.
constexpr int kFrame = 4;
/// A page's own size and its smaller copies down to an eighth, for pictures that ask for them all. Each copy of a
/// picture onto its page brings them up to date in its slot alone.
constexpr int kMostLevels = 4;
/// As large as any device takes.
constexpr int kLargestPage = 2048;

struct Pages
{
    std::vector<std::weak_ptr<TexturePage>> all;
};

/// Slots to a side: a few for large pictures, more for small ones, and none for those too large to share a page.
int SlotsPerSide(int slot)
{
    const int wanted = std::clamp(1024 / slot, 3, 8);
    return wanted * slot <= kLargestPage ? wanted : kLargestPage / slot;
}

/// As many as the picture asks for and the slots halve evenly, so that no slot's smaller copies reach into its
/// neighbours'.
int LevelsOf(glm::ivec2 slot, const Texture& picture)
{
    const int wanted = std::clamp(1 + picture.PageSmallerCopies(), 1, kMostLevels);
    int levels = 1;
    for (; levels < wanted && slot.x % 2 == 0 && slot.y % 2 == 0; ++levels)
        slot /= 2;
    return levels;
}

/// The picture, its frame included, into the slot's part of the page.
void Copy(Texture& picture, const TexturePage& page, int index, DrawListBuilder& builder)
{
    const glm::ivec2 slot = page.pictureSize + 2 * kFrame;
    const glm::ivec2 corner = glm::ivec2(index % page.columns, index / page.columns) * slot;
    builder.AddCopy(picture, *page.texture, {corner.x, corner.y, slot.x, slot.y});
}

std::shared_ptr<TexturePageSlot> Place(Texture& picture, DrawListBuilder& builder, bool readsItsSize)
{
    const glm::ivec2 size(picture.Width(), picture.Height());
    const glm::ivec2 perSide(SlotsPerSide(size.x + 2 * kFrame), SlotsPerSide(size.y + 2 * kFrame));
    if (perSide.x == 0 || perSide.y == 0)
        return nullptr;

    const int levels = LevelsOf(size + 2 * kFrame, picture);
    const int firstLevelKept = readsItsSize || levels == 1 ? 0 : 1;
    auto& all = Static<Pages>().all;
    std::erase_if(all, [](const std::weak_ptr<TexturePage>& page) { return page.expired(); });
    std::shared_ptr<TexturePage> page;
    int index = 0;
    for (const std::weak_ptr<TexturePage>& each : all)
    {
        const std::shared_ptr<TexturePage> candidate = each.lock();
        const auto free = std::ranges::find(candidate->taken, false);
        if (candidate->pictureSize == size && candidate->texture->Levels() == levels &&
            candidate->texture->FirstLevelKept() == firstLevelKept && free != candidate->taken.end())
        {
            page = candidate;
            index = static_cast<int>(free - candidate->taken.begin());
            break;
        }
    }
    if (!page)
    {
        const glm::ivec2 slot = size + 2 * kFrame;
        const glm::ivec2 pixels = perSide * slot;
        page = std::make_shared<TexturePage>(PageTexture(pixels, levels, firstLevelKept), size, perSide.x,
                                             std::vector<bool>(static_cast<std::size_t>(perSide.x) * perSide.y));
        all.push_back(page);
        index = 0;
    }

    page->taken[index] = true;
    Copy(picture, *page, index, builder);
    const Vec2 pageSize = page->texture->Size();
    const glm::ivec2 corner = glm::ivec2(index % page->columns, index / page->columns) * (size + 2 * kFrame) + kFrame;
    const Vec2 low = Vec2(corner) / pageSize;
    const Vec2 extent = Vec2(size) / pageSize;
    return std::make_shared<TexturePageSlot>(std::move(page), index, Rect{low.x, low.y, extent.x, extent.y});
}
} // namespace

REGISTER_FRAME_STEP(FramePhase::Cleanup, AgeSpares);

TexturePage::~TexturePage()
{
    Spares().push_back({std::move(texture)});
}

TexturePageSlot::TexturePageSlot(std::shared_ptr<TexturePage> page, int index, Rect uv)
    : page(std::move(page)), index(index), uv(uv)
{}

TexturePageSlot::~TexturePageSlot()
{
    page->taken[index] = false;
}

TexturePages::Source TexturePages::Find(Texture& texture, DrawListBuilder& builder, bool readsItsSize)
{
    if (!texture.SharesPage() || texture.Repeats() || texture.IsRenderTarget())
        return {&texture};
    std::shared_ptr<TexturePageSlot>& slot = texture.PageSlot();
    // Drawn at its size after all, it moves to a page that keeps that size, for good.
    if (slot && readsItsSize && slot->page->texture->FirstLevelKept() > 0)
        slot.reset();
    if (!slot)
        slot = Place(texture, builder, readsItsSize);
    if (!slot)
        return {&texture};
    return {slot->page->texture.Get(), slot->uv};
}

std::optional<TexturePages::Layout> TexturePages::LayoutOf(const Texture& picture)
{
    const glm::ivec2 slot = glm::ivec2(picture.Width(), picture.Height()) + 2 * kFrame;
    if (SlotsPerSide(slot.x) == 0 || SlotsPerSide(slot.y) == 0)
        return std::nullopt;
    return Layout{kFrame, LevelsOf(slot, picture)};
}

int TexturePages::PageCount()
{
    auto& all = Static<Pages>().all;
    return static_cast<int>(std::ranges::count_if(all, [](const auto& page) { return !page.expired(); }));
}
