#include "host/graphics/GameWindow.h"

#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "support/EngineTest.h"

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
