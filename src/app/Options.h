#pragma once

#include "engine/render/Image.h"

#include <filesystem>
#include <optional>
#include <string>

/// What the command line asks for.
struct Options
{
    /// None after `--help` or `--version` has been answered. Throws a one-line reason for a wrong option.
    [[nodiscard]] static std::optional<Options> Parse(int count, const char* const* arguments);

    /// Empty is the default folder.
    std::filesystem::path dataFolder;
    /// "local", "off" or an address without a closing slash.
    std::string server = "local";
    std::optional<ImageSize> size;
    bool fullscreen = false;
    std::optional<int> frames;
    std::filesystem::path screenshot;
    std::string deepLink;
    /// A developers' window to open once the game has started.
    std::string openWindow;
};
