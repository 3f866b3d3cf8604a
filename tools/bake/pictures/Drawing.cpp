/*
 * Builds one self-contained SVG text from a record and renders it with librsvg. SvgFile cuts a
 * source file into root tag, body and symbols, and remembers their lines for error messages. The
 * Drawing constructor takes inline elements, one symbol or a whole file, fills in the expressions,
 * and appends shared definitions and the symbols in use. Links to other pictures stay in the text:
 * a caller learns their ids from Embedded and supplies the images to Render.
 */
#include "bake/pictures/Drawing.h"

#include "bake/package/Files.h"
#include "bake/pictures/Canvas.h"

#include <librsvg/rsvg.h>

#include <sstream>

namespace
{
constexpr std::string_view kPictureLink = "\"picture:";

std::string Attribute(const std::string& element, const std::string& name)
{
    // Looks at the opening tag alone, so attributes of child elements are not found.
    const std::string tag = element.substr(0, element.find('>'));
    // The space or line break before the name keeps 'width' from matching 'stroke-width'.
    for (const char* space : {" ", "\n"})
        if (const size_t at = tag.find(space + name + "=\""); at != std::string::npos)
        {
            // The 3 stands for that space, the equals sign and the opening quote.
            const size_t start = at + name.size() + 3;
            return tag.substr(start, tag.find('"', start) - start);
        }
    return "";
}

/// The size that an <svg> or <symbol> element gives itself, or zero.
glm::vec2 OwnSize(const std::string& element)
{
    // Width and height count only if both are plain numbers: '32px' stops the reading at 'px', and
    // the viewBox decides, so '0 0 24 16' gives 24 x 16.
    glm::vec2 size(0), corner;
    if (!(std::istringstream(Attribute(element, "width") + " " + Attribute(element, "height")) >> size.x >> size.y))
        std::istringstream(Attribute(element, "viewBox")) >> corner.x >> corner.y >> size.x >> size.y;
    return size;
}

/// `lenient` is for what several drawings share: an expression there may be meant for another one, and is left empty.
std::string Fill(const SvgFile::Part& part, const Scope& scope, bool lenient = false)
{
    if (part.text.find('$') == std::string::npos)
        return part.text;
    // Works line by line so that an error names the line of its expression rather than the start
    // of the part.
    std::string result;
    Location where = part.where;
    std::istringstream lines(part.text);
    for (std::string line; std::getline(lines, line); ++where.line)
    {
        for (size_t at = 0; (at = line.find("${", at)) != std::string::npos;)
        {
            // In 'a${x}b' the expression starts at 1 and its brace closes at 4, so the length is
            // 4. The min keeps the length within the line if no closing brace is found.
            const size_t length = std::min(FindClosingBrace(line, at + 1), line.size() - 1) + 1 - at;
            std::string value;
            try
            {
                value = ToText(Interpolate(line.substr(at, length), scope, where));
            }
            catch (const SourceError&)
            {
                if (!lenient)
                    throw;
            }
            line.replace(at, length, value);
            // Continues after the inserted value, so this loop does not search it for expressions.
            at += value.size();
        }
        // Strict text goes through Interpolate once more as a whole line; in lenient text any
        // other '$' stays as it is.
        result += (lenient ? line : ToText(Interpolate(line, scope, where))) + '\n';
    }
    return result;
}

/// The symbols of the files that the text refers to, directly or through one another.
std::string UsedSymbols(const std::string& text, const std::vector<const SvgFile*>& files, const Scope& scope)
{
    // Symbols are appended to the text being searched, so the same loop also finds the references
    // inside them.
    std::string all = text;
    std::set<std::string> seen;
    for (size_t at = 0; (at = all.find("href=\"#", at)) != std::string::npos;)
    {
        at = all.find('#', at) + 1;
        const std::string id = all.substr(at, all.find('"', at) - at);
        // If several files have the id, the first in the list wins.
        const auto file = std::ranges::find_if(files, [&](const SvgFile* f) { return f->symbols.contains(id); });
        // `seen` prevents duplicates, and an endless loop when symbols refer to each other. An id
        // that is no symbol is passed over, as it may name something else in the text, such as a
        // gradient.
        if (seen.insert(id).second && file != files.end())
            all += Fill((*file)->symbols.at(id), scope);
    }
    // The caller has the text already and needs only what was added.
    return all.substr(text.size());
}
} // namespace

SvgFile::SvgFile(const Path& path)
{
    const std::string text = ReadFile(path);
    const auto file = std::make_shared<const Path>(path);
    const auto part = [&](size_t start, size_t end) {
        // The line is one more than the number of line breaks before the part.
        const Location where{file, 1 + static_cast<int>(std::count(text.begin(), text.begin() + start, '\n'))};
        return Part{text.substr(start, end - start), where};
    };
    const size_t open = text.find("<svg"), close = text.rfind("</svg>");
    if (open == std::string::npos || close == std::string::npos)
        throw SourceError({file, 1}, "there is no <svg> element");
    size_t at = text.find('>', open) + 1;
    rootTag = part(open, at);
    // Starts out empty, to fix the body's line number; the text between the symbols is appended
    // below.
    body = part(at, at);
    for (size_t start; (start = text.find("<symbol", at)) != std::string::npos;)
    {
        constexpr std::string_view kEnd = "</symbol>";
        const size_t end = text.find(kEnd, start);
        if (end == std::string::npos)
            throw SourceError(part(start, start).where, "the symbol is not closed");
        const Part symbol = part(start, end + kEnd.size());
        if (!symbols.emplace(Attribute(symbol.text, "id"), symbol).second)
            throw SourceError(symbol.where, "another symbol has the same id");
        // A symbol leaves its line breaks behind: one of five lines leaves four, so whatever
        // follows in the body keeps its line number.
        body.text += text.substr(at, start - at) + std::string(std::ranges::count(symbol.text, '\n'), '\n');
        at = end + kEnd.size();
    }
    body.text += text.substr(at, close - at);
}

Drawing::Drawing(const Record& record, const Sources& sources, SvgFiles& files) : m_Where(record.Where())
{
    const auto load = [&](const std::string& name) {
        const Path path = sources.Resolve(name, m_Where, "vector");
        // A file is parsed the first time it is named and shared afterwards. `used` keeps pointers
        // to the map's elements, so these must not move when others are added.
        return &files.try_emplace(path, path).first->second;
    };
    const ScopePtr scope = With(record.GetScope(), record.Get("with", Json::object()));
    std::vector<const SvgFile*> used;
    std::string root = "<svg>", body, shared;
    glm::vec2 size(0);
    if (record.Has("draw"))
    {
        size = record.Get<glm::vec2>("size");
        body = ToText(Evaluate({record.Source("draw").node, scope}));
    }
    else if (const std::string name = record.Text("svg"); const size_t hash = name.find('#') + 1)
    {
        // `hash` is the position after the '#', or 0 without one, since npos + 1 wraps around. For
        // 'icons.svg#bell' it is 10, and the file name is the first 9 characters.
        const SvgFile& file = *used.emplace_back(load(name.substr(0, hash - 1)));
        const auto symbol = file.symbols.find(name.substr(hash));
        if (symbol == file.symbols.end())
            record.Fail(fmt::format("there is no symbol '{}'", name));
        size = record.Get("size", OwnSize(Fill(symbol->second, *scope)));
        body = fmt::format(R"(<use href="#{}" width="{}" height="{}"/>)", symbol->first, size.x, size.y);
        // The symbol may need gradients and the like from the rest of its file, where expressions
        // of other drawings may stand too, hence lenient.
        shared = Fill(file.body, *scope, true);
    }
    else
    {
        const SvgFile& file = *used.emplace_back(load(name));
        root = Fill(file.rootTag, *scope);
        size = OwnSize(root);
        body = Fill(file.body, *scope);
    }
    // This takes the bodies alone; symbols from these files come in through UsedSymbols if
    // something refers to them.
    for (const std::string& name : record.Texts("defs"))
        shared += Fill(used.emplace_back(load(name))->body, *scope, true);

    // For a whole file the record's size sets the pixels, while `size` stays the file's own for
    // the default viewBox: a 24 x 24 drawing with size 48 x 48 is drawn at double scale.
    m_Size = glm::ceil(record.Get("size", size));
    if (m_Size.x < 1 || m_Size.y < 1)
        record.Fail("the drawing has no size");
    // Cuts off the closing bracket so that attributes can be appended; the format below puts it
    // back.
    root.resize(root.rfind('>'));
    const std::pair<const char*, std::string> defaults[] = {{"xmlns", "http://www.w3.org/2000/svg"},
                                                            {"xmlns:xlink", "http://www.w3.org/1999/xlink"},
                                                            {"viewBox", fmt::format("0 0 {} {}", size.x, size.y)}};
    for (const auto& [name, value] : defaults)
        if (Attribute(root, name).empty())
            root += fmt::format(" {}=\"{}\"", name, value);
    m_Text = fmt::format("{}>{}<defs>{}{}</defs></svg>", root, body, shared, UsedSymbols(body + shared, used, *scope));
}

std::vector<std::string> Drawing::Embedded() const
{
    std::vector<std::string> ids;
    for (size_t at = 0; (at = m_Text.find(kPictureLink, at)) != std::string::npos;)
    {
        // The link includes the opening quote, so the id runs up to the closing one. An id used
        // twice is listed twice, which Render relies on.
        at += kPictureLink.size();
        ids.push_back(m_Text.substr(at, m_Text.find('"', at) - at));
    }
    return ids;
}

Image Drawing::Render(const std::function<const Image&(const std::string& id)>& embedded) const
{
    std::string text = m_Text;
    for (const std::string& id : Embedded())
    {
        const std::string png = embedded(id).EncodePng();
        const std::unique_ptr<char, void (*)(void*)> encoded(
            g_base64_encode(reinterpret_cast<const guchar*>(png.data()), png.size()), g_free);
        // Ids come in the order of the text, so the first link left is the one for this id.
        // Replaced links no longer match, and the closing quote stays.
        text.replace(text.find(kPictureLink), kPictureLink.size() + id.size(),
                     fmt::format("\"data:image/png;base64,{}", encoded.get()));
    }

    GError* error = nullptr;
    // The stream does not copy the text, which must therefore outlive it.
    const std::unique_ptr<GInputStream, void (*)(void*)> stream(
        g_memory_input_stream_new_from_data(text.data(), text.size(), nullptr), g_object_unref);
    // Embedded pictures can make the text larger than the XML parser's normal limits, which this
    // flag lifts.
    const std::unique_ptr<RsvgHandle, void (*)(void*)> handle(
        rsvg_handle_new_from_stream_sync(stream.get(), nullptr, RSVG_HANDLE_FLAG_UNLIMITED, nullptr, &error),
        g_object_unref);
    const Canvas canvas(m_Size);
    // The drawing is scaled to fit the picture, whatever size its root tag states.
    const RsvgRectangle viewport{0, 0, double(m_Size.x), double(m_Size.y)};
    if (handle && rsvg_handle_render_document(handle.get(), canvas, &viewport, &error))
        return canvas.ToImage();
    // Frees the error once the message has been copied into the exception.
    const std::unique_ptr<GError, void (*)(GError*)> owned(error, g_error_free);
    throw SourceError(m_Where, fmt::format("the SVG cannot be drawn: {}", error ? error->message : ""));
}
