/*
 * Makes one finished sprite from a record: from a frame of a sheet, a drawing, or another picture.
 * Link must run first, as it resolves the ingredients and computes a key from everything that
 * shapes the result. Get then makes the sprite on first use and keeps it, asking its ingredients
 * for theirs in turn. The edits of the record run in a fixed order, and the anchor is carried
 * along with them.
 */
#include "bake/pictures/Picture.h"

#include "bake/CodeDigests.h"
#include "bake/package/Files.h"

namespace
{
Image Fitted(const Image& image, glm::ivec2 box, float margin)
{
    Image result(box);
    // The faintest rim of a shadow does not count, or it would push the subject off centre.
    PixelRect visible = image.VisibleRect(12);
    // Nothing visible gives an empty box, and avoids a division by zero below.
    if (visible.size.x == 0)
        return result;
    const glm::vec2 room = glm::vec2(box) * (1 - 2 * margin) / glm::vec2(visible.size);
    const float scale = std::min(room.x, room.y);
    // The margin in source pixels, so that faint pixels round the subject are kept. For a box of
    // 100 by 100, margin 0.1 and a subject of 40 by 20, the scale is 2 and the rim 5; 50 by 30 is
    // cropped, resized to 100 by 60 and pasted at (0, 20).
    const int rim = static_cast<int>(std::min(box.x, box.y) * margin / scale);
    visible = {visible.corner - rim, visible.size + 2 * rim};
    const glm::ivec2 size = glm::clamp(glm::ivec2(glm::vec2(visible.size) * scale + 0.5f), glm::ivec2(1), box);
    result.Paste(image.Cropped(visible).Resized(size), (box - size) / 2);
    return result;
}
} // namespace

Picture::Picture(const Record& record, std::shared_ptr<const PovSheet> sheet, size_t frame,
                 std::optional<Drawing> drawing)
    : m_Record(record), m_Sheet(std::move(sheet)), m_Frame(frame), m_Drawing(std::move(drawing))
{
    // 'texture' takes precedence: the other two keys are then not looked at.
    if (record.Has("texture"))
        m_Use = Use::Texture;
    else if (record.Has("sprites") && record.Has("atlas"))
        record.Fail("a picture goes either into 'sprites' or into an 'atlas'");
    else if (record.Has("sprites") || record.Has("atlas"))
    {
        m_Use = record.Has("atlas") ? Use::AtlasEntry : Use::Sprite;
        m_Group = record.Text(record.Has("atlas") ? "atlas" : "sprites");
    }
    m_Name = record.Text(m_Use == Use::Texture ? "texture" : "name") + (m_Sheet ? m_Sheet->Suffixes()[frame] : "");
}

void Picture::Link(const std::function<Picture*(const std::string& id)>& find)
{
    // The key is set last, so it also marks a picture as linked. This test comes before the one
    // for cycles, so several pictures can share an ingredient.
    if (!m_Key.empty())
        return;
    if (std::exchange(m_Linking, true))
        m_Record.Fail(fmt::format("the picture '{}' is made from itself", Id()));

    // Whatever affects the output must go in here, including keys that only packing reads, or a
    // change would leave the key as it was.
    std::string inputs = kPicturesCodeDigest + Id();
    for (const char* key :
         {"anchor", "blur", "crop", "fit", "margin", "resize", "flip", "tint", "border", "format", "solid"})
        inputs += m_Record.Value(key).dump();
    if (m_Sheet)
        inputs += m_Sheet->Key();
    else
    {
        inputs += m_Drawing ? m_Drawing->Inputs() : "";
        for (const std::string& id : m_Drawing ? m_Drawing->Embedded() : std::vector{m_Record.Text("from")})
        {
            Picture* ingredient = find(id);
            if (!ingredient)
                m_Record.Fail(fmt::format("there is no picture '{}'", id));
            // Linked first, because its key is part of this one; a change deep down thus alters
            // the keys of all that is built on it.
            ingredient->Link(find);
            m_Ingredients[id] = ingredient;
            inputs += ingredient->Key();
        }
    }
    m_Key = Digest(inputs);
}

void Picture::CollectSheets(std::set<const PovSheet*>& sheets) const
{
    // Needs Link to have run, or only the picture's own sheet is found.
    if (m_Sheet)
        sheets.insert(m_Sheet.get());
    for (const auto& [id, ingredient] : m_Ingredients)
        ingredient->CollectSheets(sheets);
}

const Sprite& Picture::Get() const
{
    // Held while the sprite is made, so that other threads wait for it instead of making it again.
    // Ingredients lock their own mutexes, and Link has ruled out cycles, so no picture waits for
    // itself.
    const std::scoped_lock lock(m_SpriteMutex);
    if (!m_Sprite)
    {
        Sprite sprite = MakeSource();
        Edit(sprite);
        // Applied after the edits, so a given anchor is in pixels of the finished picture.
        if (!m_Sheet)
            sprite.anchor = m_Record.Get("anchor", sprite.anchor);
        m_Sprite = std::move(sprite);
    }
    return *m_Sprite;
}

Sprite Picture::MakeSource() const
{
    if (m_Sheet)
        return {m_Sheet->Frame(m_Frame), m_Sheet->Anchor()};
    // Returns a copy, so the edits leave the ingredient as it is. Its anchor comes along.
    if (!m_Drawing)
        return m_Ingredients.begin()->second->Get();
    Image image =
        m_Drawing->Render([&](const std::string& id) -> const Image& { return m_Ingredients.at(id)->Get().image; });
    // Computed before the image is moved from.
    const glm::vec2 centre = glm::vec2(image.Size()) / 2.0f;
    return {std::move(image), centre};
}

void Picture::Edit(Sprite& sprite) const
{
    // At least 1 each way, so no edit divides by zero or makes an empty image.
    const auto sizeOf = [&](const char* key) { return glm::max(m_Record.Get<glm::ivec2>(key), 1); };
    Image& image = sprite.image;
    if (m_Record.Has("crop"))
    {
        const auto rect = m_Record.Get<glm::ivec4>("crop");
        image = image.Cropped({{rect.x, rect.y}, glm::max(glm::ivec2(rect.z, rect.w), 1)});
        // Keeps the anchor on the same spot: (50, 40) with a crop from (10, 20) becomes (40, 20).
        sprite.anchor -= glm::vec2(rect);
    }
    if (m_Record.Has("fit"))
        sprite = {Fitted(image, sizeOf("fit"), m_Record.Get("margin", 0.03f)), glm::vec2(sizeOf("fit")) / 2.0f};
    // The right side is complete before it is assigned, so image.Size() is still the old size
    // here.
    if (m_Record.Has("resize"))
        sprite = {image.Resized(sizeOf("resize")),
                  sprite.anchor * glm::vec2(sizeOf("resize")) / glm::vec2(image.Size())};
    if (m_Record.Get("flip", false))
        sprite = {image.Mirrored(), {image.Size().x - sprite.anchor.x, sprite.anchor.y}};
    if (m_Record.Has("tint"))
    {
        const std::optional<Pixel> tint = ParseColour(m_Record.Text("tint"));
        if (!tint)
            m_Record.Fail("'tint' must be a colour such as \"#ffcc00\"");
        // Widened to int, as products of bytes would overflow. A green of 200 under "#ffcc00"
        // becomes 200 * 204 / 255 = 160; alpha is multiplied too.
        for (Pixel& pixel : image.Pixels())
            pixel = glm::ivec4(pixel) * glm::ivec4(*tint) / 255;
    }
}
