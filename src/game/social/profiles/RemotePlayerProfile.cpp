/*
 * Carries a public profile between its lists in memory and compressed JSON text. Going out, one
 * constructor copies another profile and GetCompressedProfile() packs the copy. Coming in,
 * SyncWithMiniProfile() queues a command, whose answer is unpacked, parsed and restored before one
 * of the two update events fires. Both directions share the column tables, so a list element's key
 * is named in a single place.
 */
#include "game/social/profiles/RemotePlayerProfile.h"

#include "base/Convert.h"
#include "base/Json.h"
#include "base/Log.h"
#include "game/core/commands/ServerCommandTransport.h"
#include "game/core/commands/SocialCommands.h"
#include "game/core/save/ServicesContainer.h"

#include <span>

namespace
{
/// A plain form of a resource's entry, which RemoteResourceProductivity takes whole.
struct ResourceRecord
{
    // The zeros matter when a record is read: a column that is skipped leaves its field at 0.
    int resourceId = 0, productivity = 0, trend = 0, buildingAmount = 0;
};

/// One key of a list's element, which is always an integer in the record.
template <class Record>
struct Column
{
    std::string_view key;
    int (*get)(const Record&);
    void (*set)(Record&, int);
    // Affects reading alone: WriteList() writes the key either way.
    bool required = true;
};

// The elements of the three lists, in the order in which their keys are written.

const Column<ResourceRecord> kResourceColumns[] = {
    {"resource_id", [](const ResourceRecord& r) { return r.resourceId; },
     [](ResourceRecord& r, int v) { r.resourceId = v; }},
    {"productivity", [](const ResourceRecord& r) { return r.productivity; },
     [](ResourceRecord& r, int v) { r.productivity = v; }},
    {"trend", [](const ResourceRecord& r) { return r.trend; }, [](ResourceRecord& r, int v) { r.trend = v; }},
    {"production_amount", [](const ResourceRecord& r) { return r.buildingAmount; },
     [](ResourceRecord& r, int v) { r.buildingAmount = v; }},
};

// A transport element without "level" still reads, and its level stays 0; one without "amount"
// fails the whole list.
const Column<PlayerProfileTransportInfo> kTransportColumns[] = {
    {"transport_id", [](const PlayerProfileTransportInfo& t) { return t.TransportItemId; },
     [](PlayerProfileTransportInfo& t, int v) { t.TransportItemId = v; }},
    {"amount", [](const PlayerProfileTransportInfo& t) { return t.Amount; },
     [](PlayerProfileTransportInfo& t, int v) { t.Amount = v; }},
    {"level", [](const PlayerProfileTransportInfo& t) { return t.Level; },
     [](PlayerProfileTransportInfo& t, int v) { t.Level = v; }, false},
};

// The flag travels as a number: true is written as 1, and any value but 0 reads as true, so a 2
// comes back out as 1.
const Column<PlayerProfileCityInfo> kCityColumns[] = {
    {"city_item_id", [](const PlayerProfileCityInfo& c) { return c.CityItemId; },
     [](PlayerProfileCityInfo& c, int v) { c.CityItemId = v; }},
    {"city_level", [](const PlayerProfileCityInfo& c) { return c.CityLevel; },
     [](PlayerProfileCityInfo& c, int v) { c.CityLevel = v; }},
    {"is_builded", [](const PlayerProfileCityInfo& c) { return c.IsBuilded ? 1 : 0; },
     [](PlayerProfileCityInfo& c, int v) { c.IsBuilded = v != 0; }},
    {"quarter_amount", [](const PlayerProfileCityInfo& c) { return c.QuarterAmount; },
     [](PlayerProfileCityInfo& c, int v) { c.QuarterAmount = v; }},
};

// Callers name Record explicitly, because a vector or an array does not convert to a span while
// the template argument is being deduced.
template <class Record>
List WriteList(std::span<const Record> records, std::span<const Column<Record>> columns)
{
    List list;
    for (const Record& record : records)
    {
        Dictionary element;
        for (const Column<Record>& column : columns)
            element[column.key] = column.get(record);
        list.emplace_back(std::move(element));
    }
    return list;
}

/// Throws for an element that is no object, a required key that is missing or a value that is no 32-bit integer.
template <class Record>
std::vector<Record> ReadList(const Dictionary& data, std::string_view key, std::span<const Column<Record>> columns)
{
    std::vector<Record> records;
    const Value* list = data.Find(std::string(key));
    // A missing list counts as an empty one and is no failure, unlike a missing required key
    // inside an element.
    if (!list)
        return records;
    for (const Value& value : list->AsList())
    {
        const Dictionary& element = value.AsDictionary();
        // The reference holds just until the next emplace_back, which may move the records, so the
        // element is filled completely within this pass.
        Record& record = records.emplace_back();
        for (const Column<Record>& column : columns)
        {
            // An optional key that is present goes through the same integer check as a required
            // one; being optional excuses its absence, not a bad value.
            if (column.required || element.Contains(std::string(column.key)))
                column.set(record, RequiredInt(element, column.key));
        }
    }
    return records;
}

// The values follow the order of ResourceRecord's fields. All four are plain integers, so a
// swapped pair would still compile.
ResourceRecord RecordOf(const IResourceProductivity& resource)
{
    return {resource.ResourceId(), resource.GetProductivity(), static_cast<int>(resource.GetTrend()),
            resource.GetBuildingAmount()};
}

// The constructor takes productivity and trend before the resource's id, a different order from
// that of the record's fields.
Ptr<IResourceProductivity> ResourceOf(const ResourceRecord& record)
{
    return Make<RemoteResourceProductivity>(record.productivity, static_cast<Trend>(record.trend), record.resourceId,
                                            record.buildingAmount);
}
} // namespace

// Makes a profile that is ready at once, as nothing has to be fetched. The resources are rebuilt
// one by one through their plain record, so the copy shares no resource object with its source,
// and a source of another class ends up with RemoteResourceProductivity entries here.
RemotePlayerProfile::RemotePlayerProfile(const IPlayerProfilePublic& otherPlayerProfile)
    : m_PlayerName(otherPlayerProfile.PlayerName()), m_SocialNetworkUserId(otherPlayerProfile.SocialNetworkUserId()),
      m_PlayerLevel(otherPlayerProfile.PlayerLevel()), m_SocialNetworkType(otherPlayerProfile.GetSocialNetworkType()),
      m_ProfileIsReady(true), m_CityInfos(otherPlayerProfile.GetCities()),
      m_TransportInfos(otherPlayerProfile.GetTransport())
{
    for (const Ptr<IResourceProductivity>& resource : otherPlayerProfile.GetResourceProductivities())
        m_ResourceProductivities.push_back(ResourceOf(RecordOf(*resource)));
}

// Takes what is known of a player before the fetch; the level and the lists come with the restored
// record.
RemotePlayerProfile::RemotePlayerProfile(std::string playerName, std::string socialNetworkUserId,
                                         SocialNetworkType socialNetworkType)
    : m_PlayerName(std::move(playerName)), m_SocialNetworkUserId(std::move(socialNetworkUserId)),
      m_SocialNetworkType(socialNetworkType)
{}

std::string RemotePlayerProfile::GetCompressedProfile() const
{
    std::vector<ResourceRecord> resources;
    for (const Ptr<IResourceProductivity>& resource : m_ResourceProductivities)
        resources.push_back(RecordOf(*resource));
    // The keys have to match those in RestoreProfileData(). "facebook_id" holds the id in
    // whichever network "social_network_type" names, so a GooglePlay player's id goes under it
    // too, with type 3.
    const Dictionary record{
        {"player_name", m_PlayerName},
        {"facebook_id", m_SocialNetworkUserId},
        {"player_level", m_PlayerLevel},
        {"social_network_type", static_cast<int>(m_SocialNetworkType)},
        {"resource_productivity", WriteList<ResourceRecord>(resources, kResourceColumns)},
        {"transport", WriteList<PlayerProfileTransportInfo>(m_TransportInfos, kTransportColumns)},
        {"cities", WriteList<PlayerProfileCityInfo>(m_CityInfos, kCityColumns)},
    };
    return DeflateStringCompression::Compress(Json::Write(record));
}

// The result tells whether the whole record was read; a required key that is missing ends the
// reading at that point.
bool RemotePlayerProfile::RestoreProfileData(const Dictionary& data)
{
    return Guarded(*this, [&] {
        m_PlayerName = Convert::ToString(Required(data, "player_name"));
        m_SocialNetworkUserId = Convert::ToString(Required(data, "facebook_id"));
        m_PlayerLevel = RequiredInt(data, "player_level");
        m_SocialNetworkType = static_cast<SocialNetworkType>(RequiredInt(data, "social_network_type"));

        // The three lists are first read into locals and moved in together once the last has been
        // read. A bad element in "cities" therefore leaves the former resources and transports in
        // place as well. The name, id, level and network above are set as they are read.
        std::vector<Ptr<IResourceProductivity>> resources;
        for (const ResourceRecord& record : ReadList<ResourceRecord>(data, "resource_productivity", kResourceColumns))
            resources.push_back(ResourceOf(record));
        auto transports = ReadList<PlayerProfileTransportInfo>(data, "transport", kTransportColumns);
        auto cities = ReadList<PlayerProfileCityInfo>(data, "cities", kCityColumns);
        m_ResourceProductivities = std::move(resources);
        m_TransportInfos = std::move(transports);
        m_CityInfos = std::move(cities);
    });
}

// The outcome comes through OnUpdateSuccess or OnUpdateFail and not as a return value, so
// subscribers should be added before the call.
void RemotePlayerProfile::SyncWithMiniProfile(const std::string& playerUserId)
{
    ServerCommandTransport::Instance()->EnqueueCommand(Make<GetMiniPlayerProfileCommand>(playerUserId), this,
                                                       &RemotePlayerProfile::OnMiniProfileReceived);
}

void RemotePlayerProfile::OnMiniProfileReceived(const GetMiniPlayerProfileCommand& command)
{
    // The text is unpacked only if the command says that a profile came. No profile, a text that
    // does not unpack and a record that does not restore all end in OnUpdateFail.
    if (command.ProfileRecieved() && RestoreCompressedProfile(command.CompressedProfile()))
    {
        // Set before the event, so that a subscriber asking ProfileIsReady() already finds the new
        // state.
        m_ProfileIsReady = true;
        OnUpdateSuccess();
    }
    else
        OnUpdateFail();
}

bool RemotePlayerProfile::RestoreCompressedProfile(const std::string& compressedProfile)
{
    Value record;
    // Undoes GetCompressedProfile() in reverse order, decompressing before parsing. A failure in
    // either step returns here, before any member has changed.
    if (!Guarded(*this, [&] { record = Json::Parse(DeflateStringCompression::Decompress(compressedProfile)); }))
        return false;
    // Text can be valid JSON and still no record: "[1]" parses, but is a list, so it is logged and
    // refused.
    if (const Dictionary* data = record.IfDictionary())
        return RestoreProfileData(*data);
    Log::Warning("A fetched public profile holds no JSON object");
    return false;
}
