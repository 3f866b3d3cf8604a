#pragma once

#include "bake/package/Package.h"

class Picture;

/// A sprite collection with the pages of both its resolutions.
std::vector<PackageFile> PackCollection(const std::string& path, const std::vector<const Picture*>& pictures);

/// The reference atlas, and its HD and LD forms with their textures.
std::vector<PackageFile> PackAtlas(const std::string& name, const std::vector<const Picture*>& pictures);

/// One picture as it is, and at half size too if its path has a "2x" folder.
std::vector<PackageFile> PackTexture(const std::string& path, const std::vector<const Picture*>& pictures);
