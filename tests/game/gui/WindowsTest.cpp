#include "base/Format.h"
#include "engine/Frame.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scenes.h"
#include "game/content/GlobalParameters.h"
#include "game/core/GameManager.h"
#include "game/core/player/PlayerProfileManager.h"
#include "game/gui/GUIManager.h"
#include "game/gui/controls/display/UIQuadView.h"
#include "game/gui/controls/lists/UIComplexListView.h"
#include "game/gui/effects/UIFakeWindow.h"
#include "game/gui/windows/WindowContext.h"
#include "game/gui/windows/WindowsManager.h"
#include "game/gui/windows/WindowsStack.h"
#include "game/hud/top/UITopHud.h"
#include "game/presentation/camera/InputController.h"
#include "game/presentation/effects/Blur.h"
#include "game/tutorial/TutorialKit.h"
#include "game/tutorial/engine/TutorialBuilder.h"
#include "game/tutorial/engine/TutorialManager.h"
#include "game/tutorial/phases/WindowPhases.h"
#include "support/PlayTest.h"

using testing::ElementsAre;
using testing::IsEmpty;

/// Writes its hooks down.
class DiaryWindow final : public UIBaseWindow
{
public:
    static inline std::vector<std::string> s_Diary;

private:
    void Note(const char* hook) const { s_Diary.push_back(Name() + " " + hook); }
    void OnOpened(const Any& context) override
    {
        Note("opened");
        if (const Ref<UIListView> list = GetComponentInChildren<UIListView>())
            list->SetWindow(this);
        if (context.Is<bool>())
            throw std::runtime_error("bad context");
    }
    void OnFocused() override { Note("focused"); }
    void OnAppear() override { Note("appeared"); }
    void OnDefocused() override { Note("defocused"); }
    void OnClosed() override { Note("closed"); }
};
REGISTER_CLASS(DiaryWindow);

/// Closes its window as soon as it is pressed, before the release.
struct ClosesOnPress final : Component
{
    static void Describe(Fields<ClosesOnPress>& fields) { fields.Message("OnPress", &ClosesOnPress::OnPress); }
    void OnPress(bool isDown)
    {
        if (isDown)
            GetComponentInParents<UIBaseWindow>()->Close();
    }
};
REGISTER_CLASS(ClosesOnPress);

namespace
{
class StaleContext final : public WindowContext
{
    bool IsValid() const override { return false; }
};

class Windows : public PlayTest
{
protected:
    Windows()
    {
        for (const std::string name : {"A", "B", "C", "LowRes/C"})
            AddAsset("Prefabs/GUI/Windows/" + name + ".template", Format(R"({{"components": [
                {{"type": "DiaryWindow", "m_EnableBlur": {0}}}, {{"type": "UIBaseWindowFrameCloseButton"}}]}})",
                                                                         name == "LowRes/C" ? "false" : "true"));
        AddAsset("Prefabs/GUI/Windows/Pressed.template", R"({"components": [{"type": "DiaryWindow"}], "children": [
            {"name": "Button", "components": [{"type": "BoxCollider", "size": [200, 200, 0]}, {"type": "ClosesOnPress"}]}]})");
        AddAsset("Prefabs/GUI/Windows/Listed.template", R"({"components": [{"type": "DiaryWindow"}], "children": [
            {"name": "List", "components": [{"type": "UIComplexListView", "m_Size": [300, 300]}]}]})");
        for (const std::string hideTopHud : {"false", "true"})
            AddAsset(
                "Prefabs/GUI/Windows/Centred" + hideTopHud + ".template",
                Format(R"({{"components": [{{"type": "DiaryWindow", "m_PutToCenter": true, "m_hideTopHud": {0}}}]}})",
                       hideTopHud));
        StartPlaying();
        DiaryWindow::s_Diary.clear();
    }

    static WindowsManager& Manager() { return *WindowsManager::Instance(); }
    static GUIManager& Gui() { return *GUIManager::Instance(); }
};
} // namespace

TEST_F(Windows, HooksComeInOrderAndLocksAreHeldUntilTheLastCloses)
{
    UIBaseWindow& a = OpenWindow("A");
    OpenWindow("B");
    EXPECT_EQ(Gui().MapInputLock.Counter(), 2);
    PressEscape();
    Frames();
    EXPECT_FALSE(InputController::Instance()->m_isEnabled);
    a.Close();
    a.Close();
    EXPECT_THAT(DiaryWindow::s_Diary,
                ElementsAre("A opened", "A focused", "A appeared", "B opened", "A defocused", "B focused", "B appeared",
                            "B defocused", "B closed", "A focused", "A defocused", "A closed"));
    EXPECT_TRUE(InputController::Instance()->m_isEnabled);
    EXPECT_EQ(Gui().InterfaceInputLock.Counter(), 0);
}

TEST_F(Windows, EachWindowStandsApartUnderItsOwnCameraAndClearsTheTopHudWhenCentred)
{
    const UIBaseWindow& first = OpenWindow("A");
    EXPECT_EQ(first.Layer(), 11);
    EXPECT_EQ(first.GetSceneObject().LocalPosition(),
              UIBaseWindow::LAYER_OFFSET_BASE + UIBaseWindow::LAYER_OFFSET_STEP * 11.f);
    EXPECT_EQ(first.WindowCamera()->Depth(), 11);
    EXPECT_EQ(first.WindowCamera()->GetSceneObject().LocalPosition(), Vec3(0, 0, -UIBaseWindow::CAMERA_OFFSET));

    std::vector<float> rises;
    for (const char* name : {"Centredfalse", "Centredtrue"})
    {
        const UIBaseWindow& window = OpenWindow(name);
        rises.push_back(window.WindowCamera()->GetSceneObject().Position().y - window.GetSceneObject().Position().y);
    }
    EXPECT_EQ(rises, (std::vector{UIBaseWindow::HUD_HEIGHT, 0.f})) << "below a shown top HUD the window sits lower";
}

TEST_F(Windows, AWindowAppearsThroughItsPictureAndThenDrawsItself)
{
    Manager().OpenWindow("A");
    Frames(2);
    const Ref<UIBaseWindow> window = WindowsManager::Instance()->ActiveWindow();
    ASSERT_TRUE(window && window->RenderTargetTexture());
    EXPECT_EQ(window->WindowCamera()->TargetTexture(), window->RenderTargetTexture());
    const Ref<UIFakeWindow> fake = Scenes::Find<UIFakeWindow>();
    ASSERT_TRUE(fake);
    EXPECT_EQ(fake->GetComponentInChildren<UIQuadView>()->GetMaterial()->MainTexture(), window->RenderTargetTexture());
    EXPECT_THAT(DiaryWindow::s_Diary, ElementsAre("A opened", "A focused"));

    RunFor(window->FadeInTime());
    EXPECT_THAT(DiaryWindow::s_Diary, ElementsAre("A opened", "A focused", "A appeared"));
    EXPECT_FALSE(window->RenderTargetTexture() || window->WindowCamera()->TargetTexture());
    EXPECT_FALSE(fake);

    // Closed while it appears, it never appears.
    Manager().OpenWindow("B");
    Frames(2);
    const Ref<UIBaseWindow> early = WindowsManager::Instance()->ActiveWindow();
    ASSERT_TRUE(early && early->RenderTargetTexture());
    early->Close();
    EXPECT_FALSE(early->RenderTargetTexture());
    Frames();
    EXPECT_FALSE(Scenes::Find<UIFakeWindow>());
    RunFor(1);
    EXPECT_THAT(DiaryWindow::s_Diary, testing::Not(testing::Contains("B appeared")));
}

TEST_F(Windows, AComplexListDrawsWithItsOwnCameraIntoItsAppearingWindow)
{
    Manager().OpenWindow("Listed");
    Frames(2);
    const Ref<UIBaseWindow> window = WindowsManager::Instance()->ActiveWindow();
    ASSERT_TRUE(window && window->RenderTargetTexture());
    const Ref<Camera> camera = window->GetComponentInChildren<UIComplexListView>()->ViewCamera();
    ASSERT_TRUE(camera && camera != window->WindowCamera());
    EXPECT_FLOAT_EQ(camera->Depth(), window->WindowCamera()->Depth() - 0.1f);
    EXPECT_EQ(camera->TargetTexture(), window->RenderTargetTexture());
    RunFor(window->FadeInTime());
    EXPECT_FALSE(camera->TargetTexture()) << "once the window has appeared, the list draws to the screen";
}

TEST_F(Windows, OnlyTheTopScreenIsDrawnAndDecidesTheBlur)
{
    UIBaseWindow& a = OpenWindow("A", {}, true);
    UIBaseWindow& b = OpenWindow("B");
    RunFor(1);
    EXPECT_FLOAT_EQ(Scenes::Find<Blur>()->Alpha(), 127.f / 255);

    UIBaseWindow& c = OpenWindow("C", {}, true);
    EXPECT_FALSE(c.EnableBlur()) << "At this height the variant for low resolutions is preferred";
    EXPECT_EQ(c.WindowCamera()->Depth(), 13);
    EXPECT_FALSE(a.WindowCamera()->IsEnabled() || b.WindowCamera()->IsEnabled());
    RunFor(1);
    EXPECT_FALSE(Scenes::Find<Blur>());

    c.Close();
    Frames(2);
    EXPECT_TRUE(a.WindowCamera()->IsEnabled() && b.IsFocused() && Gui().BlurEnabled());
}

TEST_F(Windows, OnlyTheWindowsOfTheVisibleScreenHideTheHud)
{
    const auto topHudIsShown = [] { return Gui().TopHud()->GetSceneObject().LocalPosition() == Vec3(0); };
    OpenWindow("Centredtrue");
    EXPECT_FALSE(topHudIsShown());
    UIBaseWindow& above = OpenWindow("A", {}, true);
    EXPECT_TRUE(topHudIsShown());
    above.Close();
    Frames(2);
    EXPECT_FALSE(topHudIsShown());
    CloseWindows();
    EXPECT_TRUE(topHudIsShown());
}

TEST_F(Windows, TheBlurFadesInOnceAndIsBackAtOnceAfterAPause)
{
    constexpr float kHalf = 127.f / 255;
    OpenWindow("A");
    RunFor(1);
    EXPECT_FLOAT_EQ(Scenes::Find<Blur>()->Alpha(), kHalf);
    OpenWindow("B");
    EXPECT_FLOAT_EQ(Scenes::Find<Blur>()->Alpha(), kHalf) << "a second blurring window leaves it as it is";
    Scenes::Find<Blur>()->SetAlpha(0.1f);
    PauseFor(std::chrono::seconds(10));
    Frames(2);
    EXPECT_FLOAT_EQ(Scenes::Find<Blur>()->Alpha(), kHalf) << "rebuilt without a fade";
}

TEST_F(Windows, ARejectedRequestIsDroppedAndDelaysTheRestByATick)
{
    Manager().OpenWindow("A");
    Manager().OpenWindow("A");
    Manager().OpenWindow("B", Make<StaleContext>());
    Manager().OpenWindow("NoSuchWindow");
    Manager().OpenWindow("A", {}, false, true);
    Frames(2);
    EXPECT_THAT(Manager().GetAllWindowsNames(), ElementsAre("A"));
    EXPECT_THAT(OpenWindows(), ElementsAre("A", "A"));

    Manager().OpenFilter().Enabled = true;
    Manager().OpenFilter().AddFilter("C");
    Manager().OpenWindow("B");
    Manager().OpenWindow("C");
    EXPECT_THAT(OpenWindows(), ElementsAre("A", "A", "C"));
}

// A window whose subject comes later has no layout yet, and whoever asks for it may ask again and again.
TEST_F(Windows, AWindowWithoutALayoutOpensNothingAndIsLoggedOnce)
{
    int told = 0;
    Log::Written().Add(&Game(), [&](const LogEntry& entry) {
        told += entry.message.find("LaterWindow") != std::string::npos ? 1 : 0;
    });
    EXPECT_FALSE(WindowsStack::HasLayout("LaterWindow"));
    EXPECT_TRUE(WindowsStack::HasLayout("A"));
    for (int asked = 0; asked < 3; ++asked)
    {
        Manager().EnqueueWindow("LaterWindow");
        Manager().OpenWindow("LaterWindow");
        Frames(2);
    }
    OpenWindow("A");
    EXPECT_THAT(OpenWindows(), ElementsAre("A"));
    EXPECT_EQ(told, 1);
    Log::Written().RemoveAll(&Game());
}

TEST_F(Windows, AnnouncementsWaitForAClearScreenAndComeOneAtATime)
{
    int timesClear = 0;
    Manager().OnLastWindowDestroy.Add(&Game(), [&] { ++timesClear; });
    OpenWindow("A");
    Manager().EnqueueWindow("B");
    Manager().EnqueueWindow("C");
    for (const char* expected : {"A", "B", "C"})
    {
        EXPECT_THAT(OpenWindows(), ElementsAre(expected));
        PressEscape();
    }
    EXPECT_THAT(OpenWindows(), IsEmpty());
    EXPECT_EQ(timesClear, 1);

    OpenWindow("A");
    OpenWindow("B");
    Manager().EnqueueWindow("C");
    Manager().CloseAllWindows();
    EXPECT_FALSE(Manager().IsAnyWindowExistsOrEqueued());
    EXPECT_EQ(timesClear, 2);
    Manager().OnLastWindowDestroy.RemoveAll(&Game());
}

TEST_F(Windows, ClosingAllDestroysFromTheTopAndAnnouncesTheBareMapOnce)
{
    OpenWindow("A");
    OpenWindow("B", {}, true);
    OpenWindow("C");
    std::vector<std::string> destroyed;
    int timesClear = 0;
    Manager().OnWindowDestroy.Add(&Game(), [&](Ref<UIBaseWindow> window) { destroyed.push_back(window->Name()); });
    Manager().OnLastWindowDestroy.Add(&Game(), [&] { ++timesClear; });
    Manager().CloseAllWindows();
    EXPECT_THAT(destroyed, ElementsAre("C", "B", "A"));
    EXPECT_EQ(timesClear, 1);
    Manager().OnWindowDestroy.RemoveAll(&Game());
    Manager().OnLastWindowDestroy.RemoveAll(&Game());
}

TEST_F(Windows, ALockedFeatureSaysWhyInsteadOfOpeningItsWindow)
{
    ASSERT_LT(Player().PlayerLevel(),
              GlobalParameters::Current().GetInt(GlobalParameters::Type::ResearchFeatureLockLevel));
    Manager().OpenWindow("UIResearchWindow");
    EXPECT_THAT(OpenWindows(), ElementsAre("UIInfoWindow"));
}

TEST_F(Windows, AnAssuredWindowComesBackUntilItIsReported)
{
    Manager().OpenAssuredWindow("A", "first");
    Manager().OpenAssuredWindow("B", "second");
    RestartAfter();
    for (const bool report : {false, true})
    {
        const auto context = Window("A").GetContext().Get<AssuredWindowContext>();
        EXPECT_EQ(context.m_ContextString, "first");
        if (report)
            Manager().ReportAssuredWindowView(context.m_AssuredWindowRequestId);
        PressEscape();
    }
    EXPECT_EQ(Window("B").GetContext().Get<AssuredWindowContext>().m_AssuredWindowRequestId, 2);
}

TEST_F(Windows, ATapOutsideClosesUnlessInputIsLocked)
{
    const std::pair<Action, Action> locks[] = {
        {[] { Gui().LockAllInput(); }, [] { Gui().UnlockAllInput(); }},
        // The sheet in front of the windows alone swallows the tap.
        {[] { Gui().WindowsInputLock.Activate(); }, [] { Gui().WindowsInputLock.Deactivate(); }},
    };
    for (const auto& [lock, unlock] : locks)
    {
        RunFor(UIBaseWindow::kSettleTime);
        OpenWindow("A");
        Tap({800, 450});
        lock();
        Tap({100, 450});
        EXPECT_THAT(OpenWindows(), ElementsAre("A"));
        unlock();
        Tap({100, 450});
        EXPECT_THAT(OpenWindows(), IsEmpty());
    }
}

// A window that comes on top as another closes, uncovered or served after it, takes no tap outside it for a wish to
// put it away for a second: the player who was tapping on the one that closed may not have seen it yet. Its own
// buttons and Escape put it away at once, and one that he opened himself goes at once by a tap outside it.
TEST_F(Windows, AWindowThatComesAsAnotherClosesStandsATapOutsideItForASecond)
{
    const Vec2 outside(100, 450);
    const std::pair<std::string, Action> comings[] = {
        {"uncovered", [this] { OpenWindow("A"), OpenWindow("B", {}, true); }},
        {"served after it", [this] { OpenWindow("B"), Manager().EnqueueWindow("A"); }},
    };
    for (const auto& [how, come] : comings)
    {
        SCOPED_TRACE(how);
        RunFor(UIBaseWindow::kSettleTime);
        come();
        ASSERT_EQ(OpenWindows().back(), "B");
        Tap(outside);
        EXPECT_THAT(OpenWindows(), ElementsAre("A")) << "one opened over another stays";
        Window("A");
        // Nor by the taps that follow in the rhythm of those on the window that closed, until he pauses.
        for (int tap = 0; tap < 6; ++tap)
        {
            Tap(outside);
            RunFor(UIBaseWindow::kSettleTime / 2);
        }
        EXPECT_THAT(OpenWindows(), ElementsAre("A")) << "one that came as another closed goes at once";
        RunFor(UIBaseWindow::kSettleTime);
        Tap(outside);
        EXPECT_THAT(OpenWindows(), IsEmpty());

        RunFor(UIBaseWindow::kSettleTime);
        come();
        Tap(outside);
        Window("A");
        PressEscape();
        EXPECT_THAT(OpenWindows(), IsEmpty()) << "Escape waits";
    }
    RunFor(UIBaseWindow::kSettleTime);
    OpenWindow("A");
    Tap(outside);
    EXPECT_THAT(OpenWindows(), IsEmpty()) << "one opened on the bare map stays";
}

// One that the player saw beneath the window that he put away by a tap outside it goes by his next tap outside it at
// once: two taps on the map put away a window and the one that it was opened over. One that the upper window's own
// button uncovered, as a story's Next does, stands such a tap for a second though it was in sight.
TEST_F(Windows, OneInSightBeneathAWindowPutAwayByATapOutsideGoesByTheNextAtOnce)
{
    const Vec2 outside(100, 450);
    const std::pair<std::string, Action> ways[] = {
        {"a tap outside it", [this, outside] { Tap(outside); }},
        {"its own button", [this] { Window("B").Close(); }},
    };
    for (const auto& [how, putAway] : ways)
    {
        SCOPED_TRACE(how);
        RunFor(UIBaseWindow::kSettleTime);
        OpenWindow("A"), OpenWindow("B");
        putAway();
        ASSERT_THAT(OpenWindows(), ElementsAre("A"));
        Window("A");
        // At once, on the other side: no second tap of a double one.
        Tap(Vec2(1500, 450));
        EXPECT_EQ(OpenWindows().empty(), how == "a tap outside it");
        CloseWindows();
    }
}

// A window that the game puts up by itself on the bare map, unasked, as an announcement, a reward from the server or
// the result of an event map, stands the taps outside it that the player was making on the map for a second, as one
// that comes as another closes does; once he has paused, the next goes at once. One that he asks for himself by a
// click, to come once the screen is clear, goes by the first.
TEST_F(Windows, OneThatTheGameServesUnaskedOnTheBareMapStandsATapOutsideItForASecond)
{
    const std::pair<std::string, Action> unasked[] = {
        {"an announcement", [] { Manager().EnqueueWindow("A"); }},
        {"news", [] { Manager().OpenUnaskedWindow("A"); }},
        {"an assured window", [] { Manager().OpenAssuredWindow("A", "result"); }},
    };
    for (const auto& [what, come] : unasked)
    {
        SCOPED_TRACE(what);
        RunFor(UIBaseWindow::kSettleTime);
        come();
        EXPECT_TRUE(Window("A").HasJustComeOnTop());
        for (int tap = 0; tap < 4; ++tap)
        {
            Tap(Vec2(tap % 2 == 0 ? 100 : 1500, 450));
            RunFor(UIBaseWindow::kSettleTime / 2);
        }
        EXPECT_THAT(OpenWindows(), ElementsAre("A")) << "a tap on the map put it away unseen";
        RunFor(UIBaseWindow::kSettleTime);
        Tap(Vec2(100, 450));
        EXPECT_THAT(OpenWindows(), IsEmpty());
    }

    RunFor(UIBaseWindow::kSettleTime);
    Manager().EnqueueAskedWindow("A");
    EXPECT_FALSE(Window("A").HasJustComeOnTop());
    Tap(Vec2(100, 450));
    EXPECT_THAT(OpenWindows(), IsEmpty()) << "one that the player asked for waits";
}

// The frame that opens a window may take long, as the first of its kind does while it loads: its second counts from
// the frame that shows it, where the player's taps of that long while come in.
TEST_F(Windows, OneWhoseOpeningFrameTakesLongStandsATapOutsideForASecondFromWhenItShows)
{
    RunFor(UIBaseWindow::kSettleTime);
    // The rest of the frame in which it comes on top takes two seconds.
    Manager().OnWindowCreate.Add(&Game(), [](const Ref<UIBaseWindow>& window) {
        window->OnFocus.Add(&Game(), [](const Ref<UIBaseWindow>& focused) {
            focused->OnFocus.RemoveAll(&Game());
            Time::SkipRealTime(2 * UIBaseWindow::kSettleTime);
        });
    });
    MoveMouse(Vec2(100, 450));
    Manager().EnqueueWindow("A");
    for (int frame = 0; frame < 10 && !(Manager().ActiveWindow() && Manager().ActiveWindow()->IsFocused()); ++frame)
        Frames();
    ASSERT_TRUE(Manager().ActiveWindow() && Manager().ActiveWindow()->IsFocused());
    Manager().OnWindowCreate.RemoveAll(&Game());
    // A click of that long while comes in with the very next frame, before anything else of it runs.
    Input::Post(Input::MouseButton{true});
    Input::Post(Input::MouseButton{false});
    Frames();
    EXPECT_THAT(OpenWindows(), ElementsAre("A")) << "a click of the long frame put it away unseen";
    Tap(Vec2(100, 450));
    EXPECT_THAT(OpenWindows(), ElementsAre("A")) << "a click just after it put it away";
    RunFor(UIBaseWindow::kSettleTime);
    Tap(Vec2(1500, 450));
    EXPECT_THAT(OpenWindows(), IsEmpty());
}

// One that the player asks for himself, by a tap of his own just after he has closed another, he has seen coming: it
// goes by a tap outside it at once, however the one before went.
TEST_F(Windows, OneThatThePlayerOpensHimselfJustAfterClosingAnotherGoesByATapOutsideAtOnce)
{
    const std::pair<std::string, Action> ways[] = {
        {"a tap outside it", [this] { Tap(Vec2(100, 450)); }},
        {"its own button", [this] { Window("A").Close(); }},
        {"Escape", [this] { PressEscape(); }},
    };
    for (const auto& [how, close] : ways)
    {
        SCOPED_TRACE(how);
        RunFor(UIBaseWindow::kSettleTime);
        OpenWindow("A");
        close();
        ASSERT_THAT(OpenWindows(), IsEmpty());
        EXPECT_FALSE(OpenWindow("B").HasJustComeOnTop());
        Tap(Vec2(1500, 450));
        EXPECT_THAT(OpenWindows(), IsEmpty()) << "it waited";
    }
}

TEST_F(Windows, APressThatClosesItsWindowOnTheWayDownIsNoTapOnTheMap)
{
    int mapTaps = 0;
    InputController::Instance()->OnClick.Add(&Game(), [&] { ++mapTaps; });
    OpenWindow("Pressed");
    const Spot button(Part("Button"));
    Press(button);
    EXPECT_THAT(OpenWindows(), IsEmpty());
    Release();
    Tap(button);
    EXPECT_EQ(mapTaps, 0);
    RunFor(1);
    Tap(button);
    EXPECT_EQ(mapTaps, 1);
}

TEST_F(Windows, AWindowThatFailsToFillItselfCanStillBeClosed)
{
    OpenWindow("A", true);
    ExpectError("bad context");
    PressEscape();
    EXPECT_EQ(Gui().MapInputLock.Counter(), 0);
}

TEST_F(Windows, TheBackKeyOnTheBareMapAsksBeforeQuitting)
{
    m_Platform.android.Define(Java::kTools, "showAlert", [](const JavaCall& call) -> JavaValue {
        Java::PostMessage(call.Text(3), call.Text(4), "1");
        return {};
    });
    Gui().BackKeyHandleLock.Activate();
    PressEscape();
    Frames(2);
    EXPECT_FALSE(Application::IsQuitRequested());
    Gui().BackKeyHandleLock.Deactivate();
    PressEscape();
    Frames(2);
    EXPECT_TRUE(Application::IsQuitRequested());
}

TEST_F(Windows, TheBackKeyPutsTheQuitQuestionOnceUntilItIsAnswered)
{
    std::vector<JavaCall> asked;
    m_Platform.android.Define(Java::kTools, "showAlert", [&](const JavaCall& call) -> JavaValue {
        asked.push_back(call);
        return {};
    });
    for (int press = 0; press < 3; ++press)
        PressEscape();
    ASSERT_EQ(asked.size(), 1u);

    Java::PostMessage(asked[0].Text(3), asked[0].Text(4), "0");
    Frames(2);
    EXPECT_FALSE(Application::IsQuitRequested());
    PressEscape();
    EXPECT_EQ(asked.size(), 2u);
}

// A window that the game asks for while the quit question stands, such as a box that a lesson collects as the
// question shows, comes once the player has answered, and never over the question.
TEST_F(Windows, TheQuitQuestionStaysOnTopUntilItIsAnswered)
{
    m_Platform.questionsInTheGame = true;
    OpenWindow("A");
    PressEscape();
    PressEscape();
    Frames(2);
    ASSERT_TRUE(IsOnTop("UIConfirmationWindow"));
    Manager().OpenWindow("B", {}, true);
    RunFor(1);
    EXPECT_THAT(OpenWindows(), ElementsAre("UIConfirmationWindow"));
    EXPECT_TRUE(Manager().IsWindowExistsOrEqueued("B"));

    TapButton("Cancel");
    RunFor(1);
    EXPECT_FALSE(Application::IsQuitRequested());
    EXPECT_THAT(OpenWindows(), ElementsAre("B"));
    Manager().OpenWindow("C");
    Frames(2);
    EXPECT_THAT(OpenWindows(), ElementsAre("B", "C"));
}

// A lesson's wait for a window counts none of the time that the question holds the windows back: the player may read
// the question as long as he likes, and the lesson goes on with the window that comes after his answer.
TEST_F(Windows, ALessonsWaitForAWindowStandsStillWhileTheQuitQuestionHoldsTheWindowsBack)
{
    m_Platform.questionsInTheGame = true;
    std::string log;
    const Ptr<TutorialPhase> wait = Make<PhaseWaitForWindow<DiaryWindow>>();
    const Ptr<TutorialPhase> next = Make<LoggedPhase>("next", log);
    const ScopedScript script(TutorialBuilder::OLD_RESEARCH_TUTORIAL_ID, [&](int) { return PhasesOf({wait, next}); });
    TutorialManager::Instance()->StartTutorial(TutorialBuilder::OLD_RESEARCH_TUTORIAL_ID);
    PressEscape();
    Frames(2);
    ASSERT_TRUE(IsOnTop("UIConfirmationWindow"));
    Manager().OpenWindow("A");
    RunFor(PhaseWaitForWindow<DiaryWindow>::DEFAULT_WAIT_DURATION + 3);
    EXPECT_TRUE(wait->IsWorking());

    TapButton("Cancel");
    RunFor(1);
    EXPECT_THAT(OpenWindows(), ElementsAre("A"));
    EXPECT_FALSE(wait->IsWorking());
    EXPECT_TRUE(next->IsWorking()) << "the lesson has gone on";
    next->Complete(true);
}

TEST_F(Windows, DuringATutorialTheBackKeyAsksBeforeQuittingEvenOverAWindow)
{
    int questions = 0;
    m_Platform.android.Define(Java::kTools, "showAlert", [&](const JavaCall&) -> JavaValue {
        ++questions;
        return {};
    });
    OpenWindow("A");
    PressEscape();
    EXPECT_THAT(OpenWindows(), IsEmpty());

    std::string log;
    const Ptr<TutorialPhase> phase = Make<LoggedPhase>("wait", log);
    const ScopedScript script(TutorialBuilder::OLD_RESEARCH_TUTORIAL_ID, [&](int) { return PhasesOf({phase}); });
    TutorialManager::Instance()->StartTutorial(TutorialBuilder::OLD_RESEARCH_TUTORIAL_ID);
    ASSERT_TRUE(TutorialManager::Instance()->ActiveTutorial());
    OpenWindow("A");
    PressEscape();
    Frames(2);
    EXPECT_THAT(OpenWindows(), ElementsAre("A"));
    EXPECT_EQ(questions, 1);
    phase->Complete(true);
}
