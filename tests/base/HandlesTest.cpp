/*
 * Checks the object handles and what is built on them: the census, events, bound callbacks and
 * Any, and besides them the enum names. A Ptr keeps its object alive, a Ref only watches, and an
 * object without owners goes at the next CollectObjects call. So the tests drop an owner, collect,
 * and then look at what a watcher, a subscription or a callback makes of the dead object.
 */
#include "base/Any.h"
#include "base/Enum.h"
#include "base/Event.h"
#include "base/ObjectCensus.h"
#include "base/Ranges.h"

#include <gtest/gtest.h>

namespace
{
struct IHorn
{
    virtual ~IHorn() = default;
};

struct Vehicle : Object
{
    void Hear(int signal) { heard += std::to_string(signal); }

    std::string heard;
    Event<int> Whistled;
};

struct Locomotive : Vehicle, IHorn
{
    // A handle made and dropped in the constructor must not cost the object its life.
    Locomotive() { Ptr<Locomotive> self = this; }
};

enum class Gauge
{
    None = -1,
    Narrow = 2
};
} // namespace

TEST(Handles, AnObjectLivesUntilTheCollectionAfterItsLastOwner)
{
    Ptr<IHorn> owner = Make<Locomotive>();
    const Ref<Vehicle> watcher = owner.As<Vehicle>();
    CollectObjects();
    ASSERT_TRUE(watcher);

    owner = nullptr;
    EXPECT_TRUE(watcher);
    CollectObjects();
    const auto heir = Make<Locomotive>(); // Reuses the slot.
    EXPECT_FALSE(watcher);
    // The new object may sit in the old one's place, yet the old watcher must not take it for its
    // own.
    EXPECT_NE(watcher, heir);
    EXPECT_THROW(watcher->Hear(1), NullHandleError);
    EXPECT_THROW((void)*owner, NullHandleError);
}

TEST(Handles, TheCensusCountsLiveObjectsByTheirMostDerivedClass)
{
    // Collects first, so that objects already without an owner are not counted.
    const auto countOf = [](const std::string& name) {
        CollectObjects();
        const auto census = LiveObjectCensus();
        const auto entry = census.find(name);
        return entry == census.end() ? 0 : entry->second;
    };
    // The checks compare with this count, so Locomotives left from elsewhere do not disturb them.
    const std::size_t before = countOf(ClassNameOf<Locomotive>());
    Ptr<IHorn> first = Make<Locomotive>();
    const Ptr<Vehicle> second = Make<Locomotive>();
    const Ptr<Vehicle> plain = Make<Vehicle>();
    EXPECT_EQ(countOf(ClassNameOf<Locomotive>()), before + 2);
    first = nullptr;
    EXPECT_EQ(countOf(ClassNameOf<Locomotive>()), before + 1);
    EXPECT_EQ(SumOf(LiveObjectCensus(), [](const auto& entry) { return entry.second; }), LiveObjectCount());
}

TEST(Events, DispatchWalksASnapshotAndSkipsTheDead)
{
    const auto source = Make<Vehicle>(), removed = Make<Vehicle>(), late = Make<Vehicle>();
    auto doomed = Make<Vehicle>();
    bool doomedHeard = false;
    // The first listener changes the list while it is walked. During signal 1, removed still hears
    // it because the walk uses a snapshot; late, added in the middle, hears from signal 2 on;
    // doomed is in the snapshot but dead, so it is skipped.
    source->Whistled.Add(source.Get(), [&] {
        // This removes the running callback itself, whose captures the next lines still use.
        source->Whistled.RemoveAll(source.Get());
        source->Whistled.Remove(removed.Get(), &Vehicle::Hear);
        source->Whistled.Add(late.Get(), &Vehicle::Hear);
        doomed = nullptr;
        CollectObjects();
    });
    source->Whistled.Add(removed.Get(), &Vehicle::Hear);
    source->Whistled.Add(doomed.Get(), [&] { doomedHeard = true; });

    source->Whistled(1);
    source->Whistled(2);

    EXPECT_EQ(removed->heard, "1");
    EXPECT_EQ(late->heard, "2");
    EXPECT_FALSE(doomedHeard);
}

TEST(Events, ABoundCallbackDiesWithItsReceiver)
{
    auto vehicle = Make<Vehicle>();
    const std::function<void(int)> callback = Bind(vehicle.Get(), &Vehicle::Hear);
    callback(7);
    EXPECT_EQ(vehicle->heard, "7");
    vehicle = nullptr;
    CollectObjects();
    // Calling after the receiver's death does nothing and does not throw.
    callback(8);
}

TEST(AnyContext, CastsAreCheckedAndValuesAreShared)
{
    const Any object = Make<Locomotive>();
    // Any is the object's owner here, or the collection would take it.
    CollectObjects();
    EXPECT_TRUE(object.Is<Vehicle>());
    EXPECT_TRUE(object.Is<IHorn>());
    EXPECT_FALSE(object.Is<int>());

    const Any number = 3, copy = number;
    copy.Get<int>() = 4;
    EXPECT_EQ(number.Get<int>(), 4);
    EXPECT_FALSE(number.Is<Vehicle>());
    EXPECT_THROW((void)number.Get<float>(), std::runtime_error);
}

TEST(Enums, NamesComeFromTheDeclaration)
{
    EXPECT_EQ(EnumName(Gauge::None), "None");
    EXPECT_EQ(ParseEnum<Gauge>("Narrow"), Gauge::Narrow);
    // 1 lies between None and Narrow but has no name.
    EXPECT_FALSE(IsDefined(Gauge{1}));
    EXPECT_FALSE(IsDefined(Gauge{100000}));
}
