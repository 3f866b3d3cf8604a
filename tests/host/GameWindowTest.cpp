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

#include <filesystem>
#include <map>
#include <optional>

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

TEST_F(GameWindowTest, AWindowLinksTheProgramsThatAnEarlierOneKeptAndBuildsADamagedOneAnew)
{
    const TemporaryFolder folder;
    GraphicsDevice& testsOwn = Graphics::Device();
    // Drawn by the window's own device, as a game's frames are, in a game of its own.
    const auto middleIn = [&](Color color) {
        GameWindow window({.size = ImageSize{100, 100}, .offscreen = true, .programs = folder.Path()});
        Graphics::Install(&window.Device(), &Graphics::Codec(), Graphics::Output::None);
        Show(color);
        const Color32 middle = Middle();
        Lifecycle::Abandon();
        Graphics::Install(&testsOwn, &Graphics::Codec(), Graphics::Output::None);
        AddCamera();
        return middle;
    };
    const auto kept = [&] {
        std::map<std::filesystem::path, std::pair<std::string, std::filesystem::file_time_type>> files;
        for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
            files[entry.path()] = {Files::Read(entry.path()), entry.last_write_time()};
        return files;
    };

    ASSERT_EQ(middleIn(kRed), Color32(kRed));
    const auto first = kept();
    ASSERT_FALSE(first.empty()) << "No program was kept";

    EXPECT_EQ(middleIn(kGreen), Color32(kGreen));
    EXPECT_EQ(kept(), first) << "The programs were built anew rather than linked from what was kept";

    for (const auto& [path, file] : first)
        Files::Write(path, file.first.substr(0, file.first.size() / 2));
    EXPECT_EQ(middleIn(kBlue), Color32(kBlue));
    for (const auto& [path, file] : kept())
        EXPECT_EQ(file.first.size(), first.at(path).first.size()) << path << " was not built and kept anew";
}
