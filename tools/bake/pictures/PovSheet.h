#pragma once

#include "bake/pictures/Image.h"
#include "bake/source/Record.h"
#include "bake/source/Sources.h"

#include <mutex>

/// The include files of the models. Each is read once.
class PovIncludes
{
public:
    struct File
    {
        std::string text;
        std::string digest;
        std::vector<std::string> includes;
    };

    using Files = std::map<std::string, std::shared_ptr<const File>>;

    explicit PovIncludes(const Sources& sources) : m_ModelFolder(sources.Folder() / "models") {}

    /// Adds a file and all that it includes, by name. The folder of `namedAt` is searched before the models' own.
    void Collect(const std::string& name, const Location& namedAt, Files& files);

private:
    Path m_ModelFolder;
    Files m_ByPath;
};

/// All frames of one model, rendered by one run of POV-Ray. Beside each frame the sheet holds two outlines at half
/// size, which become its shadow: the one that the sun throws, and the faint one where it meets the ground.
class PovSheet
{
public:
    PovSheet(const Record& record, PovIncludes& includes);

    /// A digest of everything that the rendered sheet depends on.
    const std::string& Key() const { return m_Key; }
    size_t PixelCount() const { return size_t(SheetSize().x) * SheetSize().y; }
    glm::vec2 Anchor() const { return m_Anchor; }

    /// What each frame adds to the picture's name: "", "_07" or "_07_02".
    const std::vector<std::string>& Suffixes() const { return m_Suffixes; }

    /// Renders the sheet unless the cache has it.
    Path Render(int threads) const;
    Image Frame(size_t index) const;

    /// Whether the model reaches beyond its frame.
    bool IsCutOff(size_t index) const;

private:
    glm::ivec2 CellSize() const;
    glm::ivec2 SheetSize() const;
    int Columns() const;

    /// Part 0 is the frame itself; 1 and 2 are the outlines.
    PixelRect Place(size_t index, int part) const;

    std::string WriteScene(const Record& record) const;
    std::string RunPovRay(int threads) const;
    const Image& Sheet() const;
    Image Shadow(size_t index) const;

    Location m_Where;
    PovIncludes::Files m_Includes;
    glm::ivec2 m_Size;
    glm::vec2 m_Anchor;
    glm::ivec2 m_Directions{1}; ///< In a full turn, and how many of them are wanted.
    int m_Frames;
    bool m_HasModel;
    bool m_HasShadow;
    float m_Blur;
    std::vector<std::string> m_Suffixes;
    std::string m_Scene;
    std::string m_Key;
    mutable std::mutex m_SheetMutex;
    mutable Image m_Sheet;
};
