/*
 * Turns the picture records of the sources into Picture objects, links them by id and groups them
 * into products for the package. The constructor works in two passes, so that a record may name a
 * picture that is defined after it. The id map, the requested sheets and the products' closures
 * hold plain pointers into this object, so it must outlive the products. A product's announce step
 * fills `m_Requested`, and RenderRequested then empties that set in one batch of POV-Ray runs.
 */
#include "bake/pictures/Pictures.h"

#include "bake/package/Cache.h"
#include "bake/package/Jobs.h"
#include "bake/pictures/Packing.h"

Pictures::Pictures(const Sources& sources)
{
    PovIncludes includes(sources);
    SvgFiles svgFiles;
    for (const Fragment& document : sources.OfKind("pictures"))
    {
        const Record defaults(Without(document, {"pictures"}));
        for (Record& record : Record(document).Records("pictures"))
        {
            record.Inherit(defaults);
            Add(record, sources, includes, svgFiles);
        }
    }
    for (Picture& picture : m_Pictures)
        picture.Link([&](const std::string& id) { return m_ById.contains(id) ? m_ById.at(id) : nullptr; });
}

void Pictures::Add(const Record& record, const Sources& sources, PovIncludes& includes, SvgFiles& svgFiles)
{
    record.Allow({"sprites", "atlas",   "texture",    "name",   "format", "border", "anchor", "size",
                  "model",   "include", "directions", "frames", "shadow", "caster", "blur",   "zoom",
                  "turn",    "svg",     "elevation",  "draw",   "with",   "defs",   "from",   "crop",
                  "fit",     "margin",  "resize",     "flip",   "tint",   "solid"});
    std::shared_ptr<const PovSheet> sheet;
    std::optional<Drawing> drawing;
    if (!record.Has("from"))
    {
        if (record.Has("svg") || record.Has("draw"))
            drawing.emplace(record, sources, svgFiles);
        else if (record.Has("model"))
            sheet = std::make_shared<PovSheet>(record, includes);
        else
            record.Fail("a picture needs one of 'model', 'svg', 'draw' and 'from'");
    }
    // A model gives one picture for each suffix, all sharing one sheet: 8 directions of 3 frames
    // make 24 pictures. A record without a model gives a single one.
    for (size_t frame = 0; frame < (sheet ? sheet->Suffixes().size() : 1); ++frame)
    {
        Picture& picture = m_Pictures.emplace_back(record, sheet, frame, drawing);
        // `emplace` keeps the first picture of an id, so the message can name where that one is
        // defined.
        if (const auto [known, added] = m_ById.emplace(picture.Id(), &picture); !added)
            record.Fail(fmt::format("the picture '{}' is already defined at {}", picture.Id(),
                                    known->second->GetRecord().Where().Text()));
    }
}

const Picture* Pictures::Find(const std::string& id) const
{
    const auto found = m_ById.find(id);
    return found == m_ById.end() ? nullptr : found->second;
}

void Pictures::RenderRequested()
{
    std::vector<const PovSheet*> sheets;
    // The exchange leaves the set empty, so a later call takes up only what was requested since.
    std::ranges::copy_if(std::exchange(m_Requested, {}), std::back_inserter(sheets),
                         [](const PovSheet* sheet) { return !Cache::Has(sheet->Key()); });
    // Largest first, so that a long run is not left to start when the others are nearly done.
    std::ranges::sort(sheets, std::greater(), &PovSheet::PixelCount);
    // A limit of 16 gives each of 3 sheets 5 threads. The inner `max` avoids a division by zero
    // when no sheet is left, the outer one keeps at least 1 thread when there are more sheets than
    // the limit.
    const int threads = std::max<int>(1, Jobs::Limit() / std::max<size_t>(1, sheets.size()));
    // POV-Ray sleeps through much of a short run.
    constexpr int kRunsPerCore = 2;
    Jobs::ForEach("Rendering models", sheets.size(), [&](size_t i) { sheets[i]->Render(threads); }, kRunsPerCore);
}

void Pictures::AddTo(Package& package)
{
    using Members = std::vector<const Picture*>;
    // The use is part of the key, so a collection and an atlas of the same name stay apart. A
    // picture without a group forms one under its own name.
    std::map<std::pair<Picture::Use, std::string>, Members> groups;
    for (const Picture& picture : m_Pictures)
        if (picture.GetUse() != Picture::Use::Ingredient)
            groups[{picture.GetUse(), picture.Group().empty() ? picture.Name() : picture.Group()}].push_back(&picture);

    for (const auto& [group, members] : groups)
    {
        const auto pack = group.first == Picture::Use::Sprite       ? PackCollection
                          : group.first == Picture::Use::AtlasEntry ? PackAtlas
                                                                    : PackTexture;
        std::string inputs = std::to_string(static_cast<int>(group.first));
        for (const Picture* picture : members)
            inputs += picture->Key();
        package.Add(
            {.inputs = inputs,
             .where = members[0]->GetRecord().Where(),
             .make = [=] { return pack(group.second, members); },
             .announce = [=, this] { std::ranges::for_each(members, [&](auto* picture) { Request(*picture); }); }});
    }
}
