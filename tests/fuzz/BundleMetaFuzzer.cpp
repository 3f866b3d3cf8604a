#include "game/content/bundles/AssetBundleMeta.h"

#include <cstdlib>

/// A meta file is refused, or else reads the same after it has been written again.
extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size)
{
    AssetBundleMetas metas;
    try
    {
        metas = ParseMetaFile({data, size});
    }
    catch (const std::runtime_error&)
    {
        return 0;
    }
    if (ParseMetaFile(WriteMetaFile(metas)) != metas)
        std::abort();
    return 0;
}
