#pragma once

#include "bake/pictures/Picture.h"

class Package;

/// Every picture of the sources.
class Pictures
{
public:
    explicit Pictures(const Sources& sources);

    /// In the order of the sources.
    const std::deque<Picture>& All() const { return m_Pictures; }
    const Picture* Find(const std::string& id) const;

    /// Notes that a picture will be needed, for `RenderRequested`.
    void Request(const Picture& picture) { picture.CollectSheets(m_Requested); }

    /// Runs POV-Ray, side by side, for the requested pictures that are not in the cache.
    void RenderRequested();

    /// Adds the textures, sprite collections and atlases.
    void AddTo(Package& package);

private:
    void Add(const Record& record, const Sources& sources, PovIncludes& includes, SvgFiles& svgFiles);

    std::deque<Picture> m_Pictures;
    std::map<std::string, Picture*> m_ById;
    std::set<const PovSheet*> m_Requested;
};
