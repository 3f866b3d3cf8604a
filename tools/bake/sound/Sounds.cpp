#include "bake/sound/Sounds.h"

#include "bake/package/Package.h"

void AddSounds(const Sources& sources, Package& package)
{
    // TODO(sound): synthesise sources.OfKind("sound").
}
