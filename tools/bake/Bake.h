#pragma once

#include <filesystem>

/// Brings the package in `output` up to date with the sources. A mistake in them is thrown, and changes nothing there.
void Bake(const std::filesystem::path& sourceFolder, const std::filesystem::path& output);
