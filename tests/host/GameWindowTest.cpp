#include "host/graphics/GameWindow.h"

#include "base/Files.h"
#include "engine/Lifecycle.h"
#include "engine/render/Camera.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "support/EngineTest.h"
#include "support/TemporaryFolder.h"

#include <fmt/core.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <optional>
#include <unistd.h>

using namespace Colors;

namespace
{
/// A screen of 100 x 100 pixels, a unit each, which the tests' own window draws.
class GameWindowTest : public EngineTest
{
protected:
    GameWindowTest()
    {
        SetScreenSize(100, 100);
        AddCamera();
    }

    static void AddCamera()
    {
        const Ref<Camera> camera = SceneObject::Create()->AddComponent<Camera>();
        camera->GetSceneObject().SetPosition({50, 50, -100});
        camera->SetOrthographicSize(50);
    }

    /// A new picture over the last, so that each draw makes its texture anew.
    static void Show(Color color)
    {
        const Ref<MeshRenderer> quad = SceneObject::Create()->AddComponent<MeshRenderer>();
        quad->GetSceneObject().SetPosition({0, 0, -static_cast<float>(++s_Shown)});
        quad->GetMesh().AddQuad({0, 0, 100, 100});
        quad->SetMaterial(Make<Material>(Shader::Transparent, Make<Texture>(Image(1, 1, color))));
    }

    static Color32 Middle() { return Capture().At(50, 50); }

    static inline int s_Shown = 0;
};
} // namespace

TEST_F(GameWindowTest, ADeviceDrawsInItsOwnContextWhileAnotherWindowIsOpenAndAfterItHasGone)
{
    Show(kRed);
    ASSERT_EQ(Middle(), Color32(kRed));

    std::optional<GameWindow> other(GameWindow::Settings{.size = ImageSize{32, 32}, .offscreen = true});
    other->BeginFrame();
    Show(kGreen);
    EXPECT_EQ(Middle(), Color32(kGreen));
    other->Present(false);

    // Its context went with it, and none is current.
    other.reset();
    Show(kBlue);
    EXPECT_EQ(Middle(), Color32(kBlue));
}

/// Windows that keep their GL programs in a folder, each drawing in a game of its own.
class GameWindowKeepingProgramsTest : public GameWindowTest
{
protected:
    using Kept = std::map<std::filesystem::path, std::pair<std::string, std::filesystem::file_time_type>>;

    /// What a window's own device draws, as a game's frames are, in the middle of the screen.
    Color32 MiddleIn(Color color)
    {
        GraphicsDevice& testsOwn = Graphics::Device();
        GameWindow window({.size = ImageSize{100, 100}, .offscreen = true, .programs = m_Folder.Path()});
        Graphics::Install(&window.Device(), &Graphics::Codec(), Graphics::Output::None);
        Show(color);
        const Color32 middle = Middle();
        Lifecycle::Abandon();
        Graphics::Install(&testsOwn, &Graphics::Codec(), Graphics::Output::None);
        AddCamera();
        return middle;
    }

    /// The files in the folder itself, by path: their bytes and when they were written.
    [[nodiscard]] Kept KeptFiles() const
    {
        Kept files;
        for (const auto& entry : std::filesystem::directory_iterator(m_Folder.Path()))
            if (entry.is_regular_file() && !entry.is_symlink())
                files[entry.path()] = {Files::Read(entry.path()), entry.last_write_time()};
        return files;
    }

    const TemporaryFolder m_Folder;
};

TEST_F(GameWindowKeepingProgramsTest, AWindowLinksTheProgramsThatAnEarlierOneKeptAndBuildsADamagedOneAnew)
{
    ASSERT_EQ(MiddleIn(kRed), Color32(kRed));
    const auto first = KeptFiles();
    ASSERT_FALSE(first.empty()) << "No program was kept";

    EXPECT_EQ(MiddleIn(kGreen), Color32(kGreen));
    EXPECT_EQ(KeptFiles(), first) << "The programs were built anew rather than linked from what was kept";

    for (const auto& [path, file] : first)
        Files::Write(path, file.first.substr(0, file.first.size() / 2));
    EXPECT_EQ(MiddleIn(kBlue), Color32(kBlue));
    for (const auto& [path, file] : KeptFiles())
        EXPECT_EQ(file.first.size(), first.at(path).first.size()) << path << " was not built and kept anew";
}

TEST_F(GameWindowKeepingProgramsTest, AProgramNewlyKeptRemovesWhatAnotherBuildKeptAndNothingElse)
{
    ASSERT_EQ(MiddleIn(kRed), Color32(kRed));
    const auto ours = KeptFiles();
    ASSERT_FALSE(ours.empty()) << "No program was kept";
    for (const auto& [path, file] : ours)
        std::filesystem::remove(path);

    // Another build's programs, a writer's temporary file left by a kill an hour ago, and the temporary files of
    // another game writing the same programs at this moment.
    const auto write = [](const std::filesystem::path& path, std::string_view bytes) {
        Files::Write(path, bytes);
        return path;
    };
    const auto oldProgram = write(m_Folder / "0123456789abcdef", "another build's");
    const auto leftBehind = write(m_Folder / "0123456789abcdef.1-0.tmp", "half");
    std::filesystem::last_write_time(leftBehind, std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));
    for (const auto& [path, file] : ours)
        write(std::filesystem::path(path) += fmt::format(".{}-0.tmp", getpid() + 1), "another game's, being written");
    // And what is not a kept program: a file of another name, a folder and what it holds, and a link to a file
    // outside the folder.
    write(m_Folder / "notes.txt", "a player's");
    std::filesystem::create_directory(m_Folder / "fedcba9876543210");
    write(m_Folder / "fedcba9876543210" / "fedcba9876543211", "inside a folder");
    const TemporaryFolder outside;
    const auto target = write(outside / "fedcba9876543212", "outside");
    std::filesystem::create_symlink(target, m_Folder / "fedcba9876543212");
    const auto others = KeptFiles();

    EXPECT_EQ(MiddleIn(kGreen), Color32(kGreen));
    auto after = KeptFiles();
    for (const auto& [path, file] : ours)
    {
        ASSERT_TRUE(after.contains(path)) << path << " was not kept again";
        EXPECT_EQ(after.at(path).first, file.first) << path;
        after.erase(path);
    }
    EXPECT_FALSE(after.contains(oldProgram)) << "Another build's program was left";
    EXPECT_FALSE(after.contains(leftBehind)) << "A temporary file left by a kill was left";
    auto untouched = others;
    untouched.erase(oldProgram);
    untouched.erase(leftBehind);
    EXPECT_EQ(after, untouched);
    EXPECT_EQ(Files::Read(m_Folder / "fedcba9876543210" / "fedcba9876543211"), "inside a folder");
    EXPECT_EQ(Files::Read(target), "outside");
    EXPECT_TRUE(std::filesystem::is_symlink(m_Folder / "fedcba9876543212"));
}
