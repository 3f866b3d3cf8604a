/*
 * Feeds time to the registered tickables, frame by frame while a map is played and in one lump
 * after an absence. Restore() must run before OnInstanceStart(), since it picks the two stamps
 * from which CatchUp() measures the time away; before it, neither EachFrame() nor CatchUp() ticks
 * anything. A pause takes the same road with a stamp of its own. Both roads end in the static
 * Tick(), which gathers seconds per member until its interval is exceeded.
 */
#include "game/core/time/LogicTimeManager.h"

#include "base/Format.h"
#include "base/Statics.h"
#include "engine/platform/WallClock.h"
#include "engine/scene/Fields.h"
#include "game/core/GameManager.h"
#include "game/core/Managers.h"

REGISTER_CLASS(LogicTimeManager);

namespace
{
/// The server's time as last heard in this run of the game, which the clock of the next map keeps from its start: the
/// cards of the events that run show at once on the way home, with the rest of the HUD.
struct HeardServerTime
{
    std::int64_t value = 0;
};

constexpr int FORMAT_VERSION_1 = 1;
constexpr const char* KEY_FORMAT_VERSION = "version";
constexpr const char* KEY_SHARED_TS = "shared_ts";
constexpr const char* KEY_LOCATIONS_TS = "loc_ts";
constexpr const char* KEY_LOC_ITEM_ID = "loc_item_id";
constexpr const char* KEY_TIMESTAMP = "ts";

struct LogicTimeManagerSave
{
    std::int64_t m_SharedTimestamp;
    OrderedMap<int, std::int64_t> m_LocationTimestamps;
};

/// Format 0 held its stamps as "05/15/2030 12:00:00".
std::int64_t StampOf(const Value& date)
{
    std::string text = date.AsText();
    // Recut into ISO order, "05/15/2030 12:00:00" becomes "2030-05-15T12:00:00". A text of another
    // shape goes to the parser as it is.
    if (text.size() == 19 && text[2] == '/')
        text = text.substr(6, 4) + "-" + text.substr(0, 2) + "-" + text.substr(3, 2) + "T" + text.substr(11);
    return Dates::ToUnixSeconds(Dates::ParseIso(text).value());
}

/// Throws for what is no number, as in a save of another shape. A number that does not fit is also noted as damage.
template <class T>
T NumberIn(const Value& value)
{
    if (!value.IsNumber())
        throw std::runtime_error(Format("A value of kind {0} stands where a number belongs", value.GetKind()));
    if constexpr (std::is_same_v<T, int>)
        return Convert::ToInt(value);
    else
        return Convert::ToLong(value);
}

LogicTimeManagerSave ReadFormat0(const Dictionary& data)
{
    LogicTimeManagerSave save{StampOf(Required(data, "saved_time"))};
    for (const auto& [id, date] : Required(data, "location_timestamps").AsDictionary())
        save.m_LocationTimestamps[Convert::ToInt(Value(id))] = StampOf(date);
    return save;
}

LogicTimeManagerSave ReadFormat1(const Dictionary& data)
{
    LogicTimeManagerSave save{NumberIn<std::int64_t>(Required(data, KEY_SHARED_TS))};
    for (const Value& entry : Required(data, KEY_LOCATIONS_TS).AsList())
        save.m_LocationTimestamps[NumberIn<int>(entry[KEY_LOC_ITEM_ID])] = NumberIn<std::int64_t>(entry[KEY_TIMESTAMP]);
    return save;
}

LogicTimeManagerSave ReadSave(const Dictionary& data)
{
    try
    {
        // A version that no int holds is damage, which the conversion notes; any other kind reads as the first format.
        const Value& version = data.Get(KEY_FORMAT_VERSION);
        return version.IsNumber() && Convert::ToInt(version) == FORMAT_VERSION_1 ? ReadFormat1(data)
                                                                                 : ReadFormat0(data);
    }
    catch (const std::exception&)
    {
        Log::Warning("LogicTimeManager::Restore: Parsing save object failed. Using default values");
        // The present stands in for the lost stamp, so the start that follows has next to no time
        // away to hand out. The map stamps stay empty.
        return {WallClock::UnixSeconds()};
    }
}
} // namespace

void LogicTimeManager::RegisterObjectShared(Ref<ITickable> tickableObject, float tickInterval)
{
    m_SharedObjects.push_back({tickableObject, tickInterval, AwaySince::GameWasLeft});
}

void LogicTimeManager::RegisterObject(Ref<ITickable> tickableObject, float tickInterval, AwaySince since)
{
    m_LocationObjects.push_back({tickableObject, tickInterval, since});
}

void LogicTimeManager::SetServerTime(std::int64_t value)
{
    if (value <= m_ServerTime)
        return;
    // Both copies are set before the event fires. The member answers ServerTime(), while the
    // static one seeds the next manager in Init().
    m_ServerTime = Static<HeardServerTime>().value = value;
    ServerTimeChange(static_cast<double>(value));
}

void LogicTimeManager::Switch(bool& enabled, bool value, const Event<bool>& change)
{
    // The flag has changed by the time the event fires, so a listener that asks the getter sees
    // the new value. Setting the same value again raises nothing.
    if (std::exchange(enabled, value) != value)
        change(value);
}

void LogicTimeManager::Init()
{
    m_ServerTime = Static<HeardServerTime>().value;
    // A resume without a pause before it then counts from here, not from 0.
    m_pausedTimestamp = WallClock::UnixSeconds();
    ManagerLists::RegisterTickables(*this);
}

void LogicTimeManager::OnInstanceStart()
{
    CatchUp(m_SharedTimestampToRestoreTime, m_CurrentLocationTimestampToRestoreTime);
}

// The map was being played right up to the pause, so one stamp serves both measures.
void LogicTimeManager::OnPause(bool paused)
{
    if (paused)
        m_pausedTimestamp = WallClock::UnixSeconds();
    else
        CatchUp(m_pausedTimestamp, m_pausedTimestamp);
}

void LogicTimeManager::EachFrame()
{
    if (!m_Restored || !GameManager::Instance()->IsInitialized())
        return;
    Tick(m_LocationObjects, Time::DeltaTime(), Time::DeltaTime());
    Tick(m_SharedObjects, Time::DeltaTime(), Time::DeltaTime());
}

// If the game was left at 1000 and this map at 400, and it is now 1600, GameWasLeft members get
// 600 seconds and MapWasLeft members 1200.
void LogicTimeManager::CatchUp(std::int64_t sharedTimestamp, std::int64_t locationTimestamp)
{
    if (!m_Restored)
        return;
    const std::int64_t now = WallClock::UnixSeconds();
    for (TickList* list : {&m_SharedObjects, &m_LocationObjects})
        Tick(*list, static_cast<float>(now - sharedTimestamp), static_cast<float>(now - locationTimestamp));
}

void LogicTimeManager::Tick(TickList& list, float sinceGameWasLeft, float sinceMapWasLeft)
{
    // By index, because a tick may register further members; they wait for the next round.
    // NOLINTNEXTLINE(modernize-loop-convert)
    for (std::size_t index = 0, count = list.size(); index < count; ++index)
    {
        TickableObjectAccumulator& member = list[index];
        const float seconds = member.m_AwaySince == AwaySince::GameWasLeft ? sinceGameWasLeft : sinceMapWasLeft;
        // Time away is negative when the wall clock was set back; such a span is dropped, not
        // subtracted.
        if (seconds <= 0 || !member.m_TickableObject)
            continue;
        member.m_AccumulatedTime += seconds;
        // With an interval of 1 and frames of 0.4, the sum grows to 0.4, 0.8 and 1.2, and the
        // whole 1.2 is passed on. It is zeroed before the call; afterwards `member` must not be
        // touched, because a registration during the tick can move the list's storage.
        if (member.m_AccumulatedTime > member.m_TickInterval)
            member.m_TickableObject->Tick(std::exchange(member.m_AccumulatedTime, 0));
    }
}

void LogicTimeManager::Store(Dictionary& data)
{
    const std::int64_t now = WallClock::UnixSeconds();
    // The current map moves to the end with a fresh stamp, while the others keep the time at which
    // they were last stored.
    m_LocationTimestamps.Remove(GameManager::LocationItemId());
    m_LocationTimestamps.Append(GameManager::LocationItemId(), now);

    List stamps;
    for (const auto& [id, timestamp] : m_LocationTimestamps)
        stamps.emplace_back(Dictionary{{KEY_LOC_ITEM_ID, id}, {KEY_TIMESTAMP, timestamp}});
    data = {{KEY_FORMAT_VERSION, FORMAT_VERSION_1}, {KEY_SHARED_TS, now}, {KEY_LOCATIONS_TS, std::move(stamps)}};
}

bool LogicTimeManager::Restore(const Dictionary& data)
{
    LogicTimeManagerSave save = ReadSave(data);
    m_SharedTimestampToRestoreTime = save.m_SharedTimestamp;
    m_LocationTimestamps = std::move(save.m_LocationTimestamps);
    // Without a stamp of its own, the main map counts from when the game was left. Any other map
    // counts from now, which leaves it nothing to catch up.
    if (const std::int64_t* stamp = m_LocationTimestamps.Find(GameManager::LocationItemId()))
        m_CurrentLocationTimestampToRestoreTime = *stamp;
    else
        m_CurrentLocationTimestampToRestoreTime =
            GameManager::IsOnMainMap() ? save.m_SharedTimestamp : WallClock::UnixSeconds();
    // Set after a damaged save too, since ReadSave() falls back to defaults; otherwise the clock
    // would never start.
    m_Restored = true;
    return true;
}
