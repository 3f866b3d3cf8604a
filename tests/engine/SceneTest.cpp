/*
 * Checks the life of scene objects: the order of component hooks, routines, events, templates,
 * messages and scene loading. The components here write words into one shared diary, and a test
 * takes the notes and compares them, so both the order and the absence of a word count. Objects
 * are destroyed and scenes swapped at a frame, not in the call that asks for it, which is why
 * tests run frames between acting and checking.
 */
#include "base/Statics.h"
#include "engine/assets/Assets.h"
#include "engine/platform/WebRequest.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scenes.h"
#include "support/EngineTest.h"
#include "support/TestServer.h"
#include "toolkit/tweens/Tween.h"

namespace
{
struct Diary
{
    std::string text;
};

void Note(const std::string& word)
{
    Static<Diary>().text += word + " ";
}

std::string TakeNotes()
{
    // Empties the diary as it reads, so each check sees just the words since the last one.
    return std::exchange(Static<Diary>().text, {});
}

struct Witness : Component
{
    void WhenCreated() override { Note("created"); }
    void WhenShown() override { Note("shown"); }
    void WhenFirstRun() override { Note("first"); }
    void EachFrame() override { Note("frame"); }
    void EachLateFrame() override { Note("late"); }
    void WhenHidden() override { Note("hidden"); }
    void WhenDestroyed() override { Note("destroyed"); }
};

struct Signal : Component
{
    enum class Aspect
    {
        Stop,
        Go
    };
    struct Arm
    {
        static void Describe(Fields<Arm>& fields) { fields.Required("blade", &Arm::blade); }
        Ref<SceneObject> blade;
    };

    // Two methods share the name "Set"; the argument sent decides between them.
    static void Describe(Fields<Signal>& fields)
    {
        fields.Optional("aspect", &Signal::aspect);
        fields.Optional("arms", &Signal::arms);
        fields.Message("Set", &Signal::Toggle);
        fields.Message("Set", &Signal::Set);
    }
    void Toggle() { Note("toggle"); }
    void Set(int number) { Note(std::to_string(number)); }

    Aspect aspect = Aspect::Stop;
    std::vector<Arm> arms;
};

struct DistantSignal final : Signal
{
    // Lists just its own fields; those of Signal, such as aspect and arms, are still read for it.
    static void Describe(Fields<DistantSignal>& fields)
    {
        fields.Required("home", &DistantSignal::home);
        fields.Optional("spare", &DistantSignal::spare);
    }

    Ref<Signal> home;
    Ref<Signal> spare;
};

Routine Inner()
{
    Note("inner");
    co_await Seconds(1);
    // Passes through the co_await in Outer and ends it as well, so its last note is not written.
    throw std::runtime_error("derailed");
}

Routine Outer()
{
    co_await EndOfFrame();
    Note("end");
    co_await Inner();
    Note("never");
}

// Destroys its own host while running. The routine goes on to its next co_await and is dropped
// there, so the first note comes and the second does not.
Routine Vanish(Ref<Component> host)
{
    host->DestroyObject();
    host->SetActive(false);
    Note("still-running");
    co_await NextFrame();
    Note("never");
}

/// Has a request, a wait and a tween under way, and notes whatever of them reaches it.
struct Courier final : Component
{
    void Send(const std::string& url)
    {
        StartRoutine(Fetch(url));
        After(Seconds(1), [] { Note("waited"); });
        Tweens::Field(this, distance, 10, 1).OnComplete(this, [] { Note("arrived"); });
    }
    // Takes the address by value: a reference could dangle once the routine has waited and its
    // caller is gone.
    Routine Fetch(std::string url)
    {
        const WebRequest request = WebRequest::Get(std::move(url));
        co_await WaitUntil([&] { return request.IsDone(); });
        Note("answered");
    }

    float distance = 0;
};

using Scene = EngineTest;
} // namespace

// Registered by name, since the templates below create them by their "type".
REGISTER_CLASS(Witness);
REGISTER_CLASS(Signal);
REGISTER_CLASS(DistantSignal);
REGISTER_CLASS(Courier);

TEST_F(Scene, HooksComeInOrderAndWaitForActivation)
{
    const auto parent = SceneObject::Create();
    parent->SetActive(false);
    const auto witness = SceneObject::Create("child", parent)->AddComponent<Witness>();
    Frames();
    EXPECT_EQ(TakeNotes(), "");

    // Created and shown run within this call; the first run waits for the next frame.
    parent->SetActive(true);
    EXPECT_EQ(TakeNotes(), "created shown ");
    Frames();
    witness->SetEnabled(false);
    Frames();
    witness->SetEnabled(true);
    // The frame run while disabled adds nothing, and enabling again brings "shown" but no second
    // "created".
    EXPECT_EQ(TakeNotes(), "first frame late hidden shown ");

    parent->Destroy();
    EXPECT_TRUE(witness);
    Frames();
    EXPECT_EQ(TakeNotes(), "frame late hidden destroyed ");
    EXPECT_FALSE(witness);
}

TEST_F(Scene, RoutinesNestAndAnExceptionEndsOnlyItsOwn)
{
    const auto host = SceneObject::Create()->AddComponent<Signal>();
    const auto routine = host->StartRoutine(Outer());
    host->After(Seconds(2), [] { Note("later"); });
    host->After(Seconds(2), [] { Note("never"); }, "named");
    host->StopRoutine("named");
    // The end of the frame comes soon, then Inner waits out its second; 0.9 is just short of it.
    RunFor(0.9f);
    EXPECT_EQ(TakeNotes(), "end inner ");
    EXPECT_TRUE(routine);

    // At 2.1 seconds Inner has thrown and the two second wait is over; the failure did not touch
    // it.
    RunFor(1.2f);
    EXPECT_EQ(TakeNotes(), "later ");
    EXPECT_FALSE(routine);
    ExpectError("derailed (in Signal)");
}

TEST_F(Scene, AnObjectMayDestroyItselfInsideItsRoutineOrEvent)
{
    const auto first = SceneObject::Create()->AddComponent<Signal>();
    const auto second = SceneObject::Create()->AddComponent<Signal>();
    Event<> passed;
    passed.Add(second.Get(), [&] {
        second->DestroyObject();
        Note(second->ClassName());
    });

    first->StartRoutine(Vanish(first));
    passed();
    Frames(2);
    // The receiver is gone by now, so this call adds no note.
    passed();

    EXPECT_EQ(TakeNotes(), "still-running Signal ");
    EXPECT_FALSE(first || second);
}

TEST_F(Scene, ACopyRemapsInnerReferencesAndKeepsOuterOnes)
{
    AddAsset("Prefabs/Spare.template", R"({"components": [{"type": "Signal"}]})");
    // References are paths from the template's root; one that begins with @ names an asset,
    // regardless of case.
    const auto original = Place(R"({"children": [
        {"name": "Home", "components": [{"type": "Signal"}], "children": [{"name": "Blade"}]},
        {"components": [{"type": "DistantSignal", "home": "Home", "spare": "@prefabs/SPARE", "aspect": "Go",
                         "arms": [{"blade": "Home/Blade"}]}]}]})");

    const auto copy = Instantiate(original->GetComponentInChildren<DistantSignal>()->GetSceneObject().Parent());
    const auto signal = copy->GetComponentInChildren<DistantSignal>();

    EXPECT_EQ(signal->aspect, Signal::Aspect::Go);
    // Home lies inside the copied tree, so the copy points to its own; the spare asset lies
    // outside and stays shared.
    EXPECT_EQ(signal->home, copy->FindChild("Home")->GetComponent<Signal>());
    EXPECT_EQ(signal->arms.at(0).blade, copy->FindChild("Home/Blade"));
    EXPECT_EQ(signal->spare, Assets::Load<Signal>("Prefabs/Spare"));
    EXPECT_FALSE(signal->spare->IsActiveInHierarchy());
}

TEST_F(Scene, MistakesInATemplateAreNamed)
{
    Place(R"({"name": "Post", "components": [{"type": "Semaphore"},
        {"type": "DistantSignal", "aspect": "Amber", "height": 3, "spare": "Nowhere"}]})");

    // One mistake does not stop the reading, so all five are reported.
    for (const char* mistake : {"Semaphore is not registered", "field aspect", "field height",
                                "\"Nowhere\" was not found", "object Post: field home: it is required"})
        ExpectError(mistake);
}

TEST_F(Scene, AMessageChoosesItsMethodByArgument)
{
    const auto object = SceneObject::Create();
    object->AddComponent<DistantSignal>()->SetEnabled(false);

    object->SendMessage("Set", 7);
    object->SendMessage("Set");
    // No Set takes a text, so the one without arguments is called. That the component is disabled
    // does not matter.
    object->SendMessage("Set", "text");

    EXPECT_EQ(TakeNotes(), "7 toggle toggle ");
    EXPECT_FALSE(object->SendMessage("Unknown"));
}

TEST_F(Scene, ReparentingKeepsThePlaceEvenUnderAFlatParent)
{
    const auto parent = SceneObject::Create(), child = SceneObject::Create();
    parent->SetLocalPosition({100, 0, 5});
    parent->SetLocalScale({2, 2, 0});
    parent->SetLocalRotation(90);
    child->SetLocalPosition({100, 50, 5});

    child->SetParent(parent);

    EXPECT_LT(glm::distance(child->Position(), Vec3(100, 50, 5)), 1e-3f);
    // The offset (0, 50) turned back by 90 degrees is (50, 0), and the scale of 2 makes it 25.
    // Nothing can be divided by the z scale of 0, so z must come out as 0.
    EXPECT_LT(glm::distance(child->LocalPosition(), Vec3(25, 0, 0)), 1e-3f);
    parent->SetLocalX(0);
    EXPECT_NEAR(child->Position().x, 0, 1e-3);
}

TEST_F(Scene, APlainLoadEndsTheLevelButSparesSurvivors)
{
    AddAsset("Scenes/Yard.scene", R"({"children": [{"name": "Shed", "components": [{"type": "Witness"}]}]})");
    const auto survivor = SceneObject::Create();
    survivor->KeepAcrossScenes();
    const auto load = Scenes::LoadAdditive("Yard");
    Frames();
    ASSERT_TRUE(load->IsDone());
    const auto shed = Scenes::FindObject("Shed");
    shed->GetComponent<Witness>()->After(Seconds(1), [] { Note("never"); });
    // Disabled now, so that the load below brings "destroyed" without "hidden".
    shed->GetComponent<Witness>()->SetEnabled(false);
    // Counted with the waiting routine. The reload replaces the shed one for one, so that routine
    // makes the difference of one at the end.
    const std::size_t objectsWithRoutine = LiveObjectCount();
    TakeNotes();

    Scenes::Load("Yard");
    EXPECT_TRUE(shed);
    Frames();
    EXPECT_EQ(TakeNotes(), "destroyed created shown ");
    RunFor(2);

    EXPECT_THAT(TakeNotes(), testing::Not(testing::HasSubstr("never")));
    EXPECT_TRUE(survivor && !shed);
    EXPECT_EQ(LiveObjectCount(), objectsWithRoutine - 1);
}

TEST_F(Scene, AnUnloadedLevelEndsItsRoutinesTweensAndRequests)
{
    TestServer server(m_Platform);
    // The server keeps the answer back, so the request is still open when the level goes.
    server.Hold("/timetable");
    AddAsset("Scenes/Depot.scene", R"({"children": [{"name": "Office", "components": [{"type": "Courier"}]}]})");
    AddAsset("Scenes/Yard.scene", "{}");
    Scenes::LoadAdditive("Depot");
    Frames();
    const Ref<Courier> courier = Scenes::FindObject("Office")->GetComponent<Courier>();
    courier->Send(server.Url() + "/timetable");
    Frames();
    ASSERT_EQ(m_Platform.web.curl.ActiveCount(), 1);

    Scenes::Load("Yard");
    // The wait takes a full second, so after half of one it has not ended on its own.
    RunFor(0.5f);
    EXPECT_FALSE(courier);
    EXPECT_EQ(m_Platform.web.curl.ActiveCount(), 0) << "the request is cancelled";
    // Now an answer could arrive and the wait run out; whatever was left alive would write a note.
    server.Release();
    RunFor(2);
    EXPECT_EQ(TakeNotes(), "");
}
