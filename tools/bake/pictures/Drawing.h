#pragma once

#include "bake/pictures/Image.h"
#include "bake/source/Record.h"
#include "bake/source/Sources.h"

/// An SVG file cut into its symbols and the rest, so that a drawing takes, and depends on, only the symbols it uses.
struct SvgFile
{
    struct Part
    {
        std::string text;
        Location where;
    };

    explicit SvgFile(const Path& path);

    Part rootTag;
    Part body;
    std::map<std::string, Part> symbols;
};

using SvgFiles = std::map<Path, SvgFile>;

/// The finished SVG text of one picture: its symbols and shared definitions gathered, its expressions evaluated.
class Drawing
{
public:
    Drawing(const Record& record, const Sources& sources, SvgFiles& files);

    /// All that the result depends on, apart from the embedded pictures.
    std::string Inputs() const { return fmt::format("{} {} {}", m_Size.x, m_Size.y, m_Text); }

    /// The ids of the pictures that it embeds.
    std::vector<std::string> Embedded() const;

    Image Render(const std::function<const Image&(const std::string& id)>& embedded) const;

private:
    Location m_Where;
    std::string m_Text;
    glm::ivec2 m_Size{};
};
