/*
 * Parses the command line into an Options value with CLI11. Describe binds options to the fields
 * and attaches the checks, which run later, inside app.parse. A check refuses a value by returning
 * a message and accepts it by returning an empty text, while ParseSize throws instead. Both kinds
 * of refusal reach Options::Parse as a CLI::ParseError and leave it as std::invalid_argument.
 */
#include "app/Options.h"

#include "game/automation/TestScriptCommands.h"
#include "game/automation/debug/DeveloperWindows.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>
#include <unistd.h>

#include <charconv>
#include <limits>

namespace
{
constexpr ImageSize kSmallest{320, 240};
constexpr int kLargestSide = 8192;

// Both numbers must fill the whole text: "1600x900" passes, "1600x900p" fails because the second
// number stops before the end.
ImageSize ParseSize(const std::string& text)
{
    ImageSize size;
    const char* end = text.data() + text.size();
    const char* cross = std::from_chars(text.data(), end, size.width).ptr;
    // For "1600" the first number ends at the text's end, where reading the terminator of a
    // std::string is allowed and gives no 'x'.
    const bool whole = *cross == 'x' && std::from_chars(cross + 1, end, size.height).ptr == end;
    // The lower limits apply per side, so 320x240 passes and 240x320 does not.
    if (!whole || size.width < kSmallest.width || size.height < kSmallest.height ||
        std::max(size.width, size.height) > kLargestSide)
        throw CLI::ValidationError("--size",
                                   fmt::format("expected a size from {}x{} to {}x{}, such as 1600x900", kSmallest.width,
                                               kSmallest.height, kLargestSide, kLargestSide));
    return size;
}

std::string CheckServer(std::string& server)
{
    while (server.ends_with('/'))
        server.pop_back();
    const bool known =
        server == "local" || server == "off" || server.starts_with("http://") || server.starts_with("https://");
    return known ? "" : "expected local, off or an http(s) address";
}

std::string CheckAddress(const std::string& address)
{
    return address.starts_with("http://") || address.starts_with("https://") ? "" : "expected an http(s) address";
}

std::string CheckWritable(const std::string& file)
{
    // The added "." makes a plain name such as "shot.png" test the current folder, since its
    // parent path is empty.
    const std::filesystem::path folder = std::filesystem::path(file).parent_path() / ".";
    std::error_code ignored;
    const bool writable = access(folder.c_str(), W_OK) == 0 && !std::filesystem::is_directory(file, ignored);
    return writable && !file.empty() ? "" : "cannot write " + file;
}

std::string CheckLink(const std::string& link)
{
    // A bare word such as "fullscreen" without its dashes lands here as the positional argument.
    return link.find("://") != std::string::npos ? "" : "\"" + link + "\" is neither an option nor a link";
}

void Describe(CLI::App& app, Options& options)
{
    app.set_version_flag("--version", "Tarnwick " TARNWICK_VERSION, "Print the version and exit");
    app.add_option("--data-dir", options.dataFolder, "Where the profile lives (default: ~/.local/share/tarnwick)")
        ->option_text("DIR");
    // A transform rather than a check, because CheckServer's shortened text must be what gets
    // stored.
    app.add_option("--server", options.server, "The game server (default: local)")
        ->option_text("local|off|URL")
        ->transform(CLI::Validator(CheckServer, ""));
    // The lambda runs after Describe has returned, so the Options object must outlive the parse.
    app.add_option_function<std::string>(
           "--size", [&](const std::string& text) { options.size = ParseSize(text); },
           "The screen's size (default: 1600x900, or what fits)")
        ->option_text("WxH");
    app.add_flag("--fullscreen", options.fullscreen, "Fill the display");
    app.add_option("--frames", options.frames, "Quit after this many frames")
        ->option_text("N")
        ->check(CLI::Range(1, std::numeric_limits<int>::max()));
    // Checked while parsing, so a bad path is reported before the game runs rather than after the
    // last frame.
    app.add_option("--screenshot", options.screenshot, "Save the last frame as PNG, or as JPEG for a .jpg name")
        ->option_text("FILE")
        ->check(CheckWritable);
    app.add_option("--open-window", options.openWindow, "Open a developers' window once the game has started")
        ->option_text("NAME")
        ->check(CLI::Validator([](const std::string& name) { return DeveloperWindows::CheckName(name); }, ""));
    app.add_option("--test-script", options.testScripts, "Run these test scripts, then quit: 0 if all succeeded")
        ->option_text("NAME...")
        ->check(CLI::Validator([](const std::string& name) { return TestScriptCommands::CheckName(name); }, ""));
    // needs() looks the other option up by name, so "--test-script" must already have been added.
    app.add_option("--test-log", options.testLog, "Post the test log there (default: a server of the game's own)")
        ->option_text("URL")
        ->check(CheckAddress)
        ->needs("--test-script");
    app.add_option("link", options.deepLink, "A link to open in the game")->option_text(" ")->check(CheckLink);
}
} // namespace

std::optional<Options> Options::Parse(int count, const char* const* arguments)
{
    Options options;
    CLI::App app("Tarnwick: build a transport company of the steam age.", "tarnwick");
    Describe(app, options);
    try
    {
        app.parse(count, arguments);
    }
    catch (const CLI::Success& answered)
    {
        // Prints the help or version text. CLI::Success is itself a ParseError, so this handler
        // must come before the next one.
        app.exit(answered);
        return std::nullopt;
    }
    catch (const CLI::ParseError& error)
    {
        throw std::invalid_argument(std::string(error.what()) + " (see --help)");
    }
    return options;
}
