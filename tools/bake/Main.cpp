/*
 * Reads the command line and runs one of four jobs: print baked data, draw one map or city, draw a
 * contact sheet, or bake the package. The jobs report failure by throwing; main prints the message
 * to stderr and returns 1.
 */
#include "bake/Bake.h"
#include "bake/map/MapPicture.h"
#include "bake/map/Maps.h"
#include "bake/objects/Data.h"
#include "bake/package/Files.h"
#include "bake/package/Jobs.h"
#include "bake/pictures/ContactSheet.h"
#include "bake/pictures/Pictures.h"

#include <CLI/CLI.hpp>

#include <regex>

namespace
{
void PrintData(Sources&& sources, const std::string& pattern)
{
    const Maps maps(sources);
    // The pattern may match anywhere in a name, in upper or lower case.
    const std::regex filter(pattern, std::regex::icase);
    for (const auto& [name, value] : Data(sources).Files())
        if (std::regex_search(name, filter))
            fmt::print("{}\n{}\n", name, value.dump(1));
}

void WritePreview(const Sources& sources, const std::string& pattern, float zoom, const Path& output)
{
    Pictures pictures(sources);
    WriteFile(output, MakeContactSheet(pictures, pattern, zoom).EncodePng());
}

void WriteMap(const Sources& sources, int item, float zoom, const Path& output)
{
    Pictures pictures(sources);
    // A zoom of 0.5 turns a city's 2048 by 1536 pixels into 1024 by 768.
    const auto write = [&](const Image& image) {
        WriteFile(output, image.Resized(glm::vec2(image.Size()) * zoom).EncodePng());
    };
    // Maps are searched before cities, so a map wins if both have the id; the first match ends the
    // search.
    for (const Fragment& document : sources.OfKind("map"))
        if (const Record record(document); record.Value("map") == item)
            return write(ComposeMap(WorldMap(record), pictures));
    for (const Fragment& document : sources.OfKind("city"))
        if (const Record record(document); record.Value("city") == item)
            return write(ComposeCity(CityPlan(record), pictures));
    throw std::runtime_error(fmt::format("no map or city has the item {}", item));
}
} // namespace

// NOLINTNEXTLINE(bugprone-exception-escape): before the try only a mistake in the options below can throw
int main(int argc, char** argv)
{
    // An empty text or a zero means that the option wasn't given, so --map 0 counts as no map.
    std::string sources, output, preview, print;
    int jobs = Jobs::Limit(), map = 0;
    float zoom = 1;
    CLI::App app("Makes the game's package from its sources. See docs/content.md.");
    app.add_option("sources", sources, "The folder of the sources")->required()->check(CLI::ExistingDirectory);
    app.add_option("output", output, "The folder of the package, or the PNG file of a preview");
    app.add_option("--preview", preview, "Make a contact sheet of the pictures that match this regular expression");
    app.add_option("--map", map, "Make a picture of the map or city with this item id");
    app.add_option("--print", print, "Print the templates and assets that match this regular expression");
    app.add_option("--zoom", zoom, "The scale of a preview")->check(CLI::PositiveNumber);
    app.add_option("--jobs", jobs, "How many cores to use")->envname("TARNWICK_BAKE_JOBS");
    // Returns from main by itself on a mistake in the options or after --help.
    CLI11_PARSE(app, argc, argv);
    Jobs::SetLimit(jobs);

    try
    {
        // Printing goes first because it alone needs no output. After that --map wins over
        // --preview, and with neither the package is baked.
        if (!print.empty())
            PrintData(Sources(sources), print);
        else if (output.empty())
            throw std::runtime_error("the output is missing; see --help");
        else if (map != 0)
            WriteMap(Sources(sources), map, zoom, output);
        else if (!preview.empty())
            WritePreview(Sources(sources), preview, zoom, output);
        else
            Bake(sources, output);
    }
    catch (const std::exception& error)
    {
        fmt::print(stderr, "\n{}\n", error.what());
        return 1;
    }
}
