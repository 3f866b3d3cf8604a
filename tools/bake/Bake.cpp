/*
 * Compares fingerprints of the baker's code, the sources and the output with the stamp of the last
 * run, and stops if they agree. Otherwise it fills one Package from the sources, makes it and
 * writes it, all under a lock on the output folder.
 */
#include "bake/Bake.h"

#include "bake/CodeDigests.h"
#include "bake/map/Maps.h"
#include "bake/objects/Data.h"
#include "bake/package/Files.h"
#include "bake/package/Package.h"
#include "bake/pictures/Pictures.h"
#include "bake/sound/Sounds.h"

namespace
{
/// Changes when a file under the folder does, without reading any.
std::string Fingerprint(const Path& folder)
{
    // Dotfiles don't count, or writing .stamp into the output would itself make the stamp stale.
    std::string all;
    for (const Path& path : FilesUnder(folder))
        if (!path.filename().string().starts_with('.'))
            all += fmt::format("{} {} {}\n", path.lexically_relative(folder).string(), file_size(path),
                               last_write_time(path).time_since_epoch().count());
    return Digest(all);
}
} // namespace

void Bake(const Path& sourceFolder, const Path& output)
{
    const std::string inputs = kAllCodeDigest + Fingerprint(sourceFolder);
    create_directories(output);
    const FileLock lock(output / ".lock");
    const Path stamp = output / ".stamp";
    if (exists(stamp) && ReadFile(stamp) == inputs + Fingerprint(output))
        return;

    Sources sources(sourceFolder);
    const Maps maps(sources);
    Package package(sources);
    Data data(sources);
    Pictures pictures(sources);
    maps.AddTo(package);
    AddSounds(sources, package);
    pictures.AddTo(package);
    data.AddTo(package);
    package.Make([&] { pictures.RenderRequested(); });
    package.Write(output);
    // Comes last, so that a bake that throws leaves no fresh stamp and the next run tries again.
    WriteFile(stamp, inputs + Fingerprint(output));
}
