/*
 * Picks pictures by a pattern, renders them together, then crops, scales and lays them out in rows
 * on one image. A tile is filled in stages: Prepare sets its sprite and label, from which Room
 * gives the space that Arrange needs to set its corner, and drawing relies on all three. Pictures
 * are requested before the common render, and their images are read after it.
 */
#include "bake/pictures/ContactSheet.h"

#include "bake/package/Jobs.h"
#include "bake/pictures/Canvas.h"
#include "bake/pictures/Pictures.h"

#include <regex>

namespace
{
constexpr int kGap = 8;
constexpr int kLabelHeight = 14;
constexpr int kLetterWidth = 6;
constexpr Pixel kGrass{122, 160, 74, 255};

struct Tile
{
    const Picture* picture;
    Sprite sprite;
    std::string label;
    glm::ivec2 corner{};

    glm::ivec2 Room() const
    {
        // The label's width is an estimate: ten letters count as 60 pixels, so over a picture 40
        // wide the tile takes 68 with its gap.
        return {std::max<int>(sprite.image.Size().x, label.size() * kLetterWidth) + kGap,
                sprite.image.Size().y + kLabelHeight + kGap};
    }
};

void Prepare(Tile& tile, float zoom)
{
    const Sprite& whole = tile.picture->Get();
    PixelRect rect = whole.image.VisibleRect();
    // A picture with nothing visible still gets one pixel, so that there is something to crop and
    // scale.
    if (rect.size.x == 0)
        rect.size = {1, 1};
    // The anchor follows the crop and the zoom: (50, 80) in a crop that starts at (10, 20) becomes
    // (80, 120) at zoom 2. Rounding up keeps a tiny picture from shrinking to nothing.
    tile.sprite = {whole.image.Cropped(rect).Resized(glm::ceil(glm::vec2(rect.size) * zoom)),
                   (whole.anchor - glm::vec2(rect.corner)) * zoom};
    const std::string name = Path(tile.picture->Name()).filename();
    // Later frames show just what follows the last underscore: 'walk_07' becomes '07'. Without an
    // underscore npos + 1 is 0, and the whole name stays.
    tile.label = tile.picture->IsFirstFrame() ? name : name.substr(name.rfind('_') + 1);
}

/// Fills rows, and gives the size of the sheet.
glm::ivec2 Arrange(std::vector<Tile>& tiles)
{
    double area = 0;
    for (const Tile& tile : tiles)
        area += tile.Room().x * tile.Room().y;
    // Aims at a sheet about 1.8 times as wide as high: an area of 2000000 gives a width of 1897.
    const int width = std::max(1200, static_cast<int>(std::sqrt(area * 1.8)));
    glm::ivec2 at(kGap), size(kGap);
    for (Tile& tile : tiles)
    {
        // A tile at the start of a row stays there even if it is wider than the sheet, which then
        // grows. As size.y is the lowest edge so far, the next row clears the tallest tile.
        if (at.x > kGap && at.x + tile.Room().x > width)
            at = {kGap, size.y};
        tile.corner = at;
        size = glm::max(size, at + tile.Room());
        at.x += tile.Room().x;
    }
    return size;
}

Image Labels(const std::vector<Tile>& tiles, glm::ivec2 size)
{
    const Canvas canvas(size);
    cairo_select_font_face(canvas, "PT Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(canvas, 12);
    for (const Tile& tile : tiles)
    {
        cairo_set_source_rgb(canvas, 0.05, 0.12, 0.03);
        cairo_move_to(canvas, tile.corner.x, tile.corner.y + kLabelHeight - 4);
        cairo_show_text(canvas, tile.label.c_str());
        if (tile.picture->GetUse() != Picture::Use::Sprite)
            continue;
        // The picture is drawn below its label, so the dot moves down by the label's height as
        // well; the -1 centres its two pixels on the anchor.
        const glm::vec2 anchor = glm::vec2(tile.corner) + tile.sprite.anchor;
        cairo_set_source_rgb(canvas, 1, 0, 1);
        cairo_rectangle(canvas, anchor.x - 1, anchor.y + kLabelHeight - 1, 2, 2);
        cairo_fill(canvas);
    }
    return canvas.ToImage();
}
} // namespace

Image MakeContactSheet(Pictures& pictures, const std::string& pattern, float zoom)
{
    const std::regex filter(pattern, std::regex::icase);
    std::vector<Tile> tiles;
    for (const Picture& picture : pictures.All())
        if (std::regex_search(picture.Id(), filter) ||
            std::regex_search(picture.GetRecord().Where().file->string(), filter))
        {
            tiles.push_back({&picture});
            pictures.Request(picture);
        }
    if (tiles.empty())
        throw std::runtime_error(fmt::format("no picture matches '{}'", pattern));
    pictures.RenderRequested();
    // Each call changes its own tile only, so no lock is needed.
    Jobs::ForEach(tiles.size(), [&](size_t i) { Prepare(tiles[i], zoom); });

    // Arrange also sets the corners that the loop below reads.
    Image sheet(Arrange(tiles), kGrass);
    std::set<std::string> reported;
    for (const Tile& tile : tiles)
    {
        sheet.Draw(tile.sprite.image, tile.corner + glm::ivec2(0, kLabelHeight));
        // Many frames can come from one record, so a place and model are reported once.
        const std::string where = tile.picture->GetRecord().Where().Text();
        if (tile.picture->IsCutOff() && reported.insert(where + tile.picture->GetRecord().Text("model")).second)
            fmt::print(stderr, "{}: {} or its shadow is cut off by its frame\n", where, tile.picture->Id());
    }
    sheet.Draw(Labels(tiles, sheet.Size()), {});
    return sheet;
}
