#pragma once

#include "engine/render/Image.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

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
    /// The test scripts to run once the game has started, as in "accept-quest=12"; then the game quits.
    std::vector<std::string> testScripts;
    /// The test log server's address; empty runs one inside the game, writing into the data folder.
    std::string testLog;
};
