/*
 * Starts the game, runs it and turns the outcome into an exit status. Play loads the resources on
 * a second thread while it creates the window, then mounts them, opens the data folder, starts the
 * servers that are wanted and runs the main loop. Failures at launch travel as exceptions to main,
 * which prints them as one line. Failures after the loop become a false result, so that
 * Lifecycle::Quit still runs.
 */
#include "app/Options.h"
#include "base/Files.h"
#include "base/Log.h"
#include "engine/Lifecycle.h"
#include "engine/assets/Archive.h"
#include "engine/assets/Assets.h"
#include "engine/assets/ValueAsset.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/Rendering.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scenes.h"
#include "game/automation/TestRun.h"
#include "game/automation/TestServerValues.h"
#include "game/automation/debug/DeveloperWindows.h"
#include "host/MainLoop.h"
#include "host/graphics/GameWindow.h"
#include "host/graphics/SdlImageCodec.h"
#include "host/platform/DataFolder.h"
#include "host/platform/DesktopPlatform.h"
#include "server/LocalServer.h"
#include "server/TestLogServer.h"

#include <cstdio>
#include <future>

namespace
{
/// Reads every entry once, so that damage shows now rather than in the middle of a game.
std::unique_ptr<Archive> OpenResources()
{
    const Files::Path file = Files::PackageFolder() / Lifecycle::kResourcesFile;
    try
    {
        // The contents are thrown away here; only an exception from a read matters, and the
        // handler below adds the advice to it.
        std::unique_ptr<Archive> archive = Archive::OpenFile(file);
        for (std::size_t entry = 0; entry < archive->Names().size(); ++entry)
            (void)archive->Read(entry);
        return archive;
    }
    catch (const std::exception& error)
    {
        throw std::runtime_error(
            fmt::format("The game's resources are missing or damaged ({}); delete {} and run ./play", error.what(),
                        Files::PackageFolder().string()));
    }
}

// Needs the archive to be mounted already, because it looks the scene up through Assets.
void RequireFirstScene()
{
    if (!Assets::Load<SceneObject>("Scenes/" + std::string(Lifecycle::kFirstScene)))
        throw std::runtime_error("The game's resources lack the loading screen; run ./play to bake them again");
}

// Must run while the window and graphics device still exist. Names ending in .jpg or .jpeg in
// lower case give a JPEG, others a PNG.
void SaveScreenshot(const Files::Path& file)
{
    constexpr int kJpegQuality = 90;
    const Image picture = Rendering::CaptureScreen();
    const bool jpeg = file.extension() == ".jpg" || file.extension() == ".jpeg";
    Files::Write(file, jpeg ? picture.EncodeJpeg(kJpegQuality) : picture.EncodePng());
}

/// Whatever can fail at launch does so before the data folder is touched.
bool Play(const Options& options)
{
    // An exception in OpenResources is kept in the future and thrown again by get() below, on this
    // thread.
    std::future<std::unique_ptr<Archive>> resources = std::async(std::launch::async, OpenResources);
    GameWindow window(
        {.size = options.size, .fullscreen = options.fullscreen, .programs = DataFolder::CachePath("programs")});
    SdlImageCodec codec;
    Screen::SetSize(window.ScreenSize().width, window.ScreenSize().height);
    Graphics::Install(&window.Device(), &codec, Graphics::Output::Device);
    std::unique_ptr<Archive> archive = resources.get();
    // Has to come before the archive is moved into Assets, which leaves this pointer null.
    GameServer::Pictures friendPictures =
        LocalServer::FriendPictures(archive->Names(), [&](std::size_t entry) { return archive->Read(entry); });
    Assets::MountBuiltIn(std::move(archive));
    RequireFirstScene();

    const DataFolder dataFolder(options.dataFolder.empty() ? DataFolder::DefaultPath() : options.dataFolder);
    // Declared before the platform that gets its address, so it is destroyed after it. It stays
    // empty unless the option is "local".
    std::optional<LocalServer> localServer;
    // "off" becomes an empty path, "local" is replaced below by the started server's address, and
    // an http(s) address passes unchanged.
    std::string serverPath = options.server == "off" ? "" : options.server;
    if (options.server == "local")
        serverPath =
            localServer
                .emplace(dataFolder.Path(), ValueAsset::Load(LocalServer::kTablesPath), std::move(friendPictures))
                .Url();
    DesktopPlatform platform({dataFolder.Path(), serverPath, TARNWICK_VERSION, options.deepLink});
    // Lives outside the block so that the server keeps running until Play returns, not just until
    // the tests are asked for.
    std::optional<TestLogServer> testLogServer;
    if (!options.testScripts.empty())
    {
        TestServerValues::SetLogsAddress(options.testLog.empty() ? testLogServer.emplace(dataFolder.Path()).Url()
                                                                 : options.testLog);
        TestRun::Ask(options.testScripts);
    }

    if (!options.openWindow.empty())
        DeveloperWindows::OpenOnStart(options.openWindow);

    MainLoop loop(window, platform);
    window.Show();
    Scenes::Load(std::string(Lifecycle::kFirstScene));
    loop.Run(options.frames);

    // Guarded turns a failed save into false instead of letting it skip the steps below.
    const bool succeeded =
        options.screenshot.empty() || Guarded("Screenshot", [&] { SaveScreenshot(options.screenshot); });
    // A run that the frame limit cut off has failed.
    const bool testsPassed = !TestRun::IsAsked() || TestRun::ExitStatus() == 0;
    Lifecycle::Quit();
    return succeeded && testsPassed;
}
} // namespace

int main(int count, char** arguments)
{
    try
    {
        const std::optional<Options> options = Options::Parse(count, arguments);
        // No options means that help or the version was printed, which counts as success.
        return !options || Play(*options) ? EXIT_SUCCESS : EXIT_FAILURE;
    }
    catch (const std::exception& error)
    {
        fmt::print(stderr, "tarnwick: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
