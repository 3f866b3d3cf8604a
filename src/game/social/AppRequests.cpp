/*
 * Packs the game's outgoing friend requests into a data string and unpacks incoming ones into
 * records. Outgoing data goes from a dictionary to JSON to Base64; reading undoes the two steps in
 * reverse, then checks the type and takes the item or mine. Parse throws on data that does not
 * fit, and TryParse turns that into a log line and an empty optional. The refresh deletes from the
 * network what is too old or already held.
 */
#include "game/social/AppRequests.h"

#include "base/Base64.h"
#include "base/Convert.h"
#include "base/Json.h"
#include "base/Log.h"
#include "game/common/ToolsFormat.h"
#include "game/common/ToolsPlatform.h"
#include "game/core/player/PlayerProfileManager.h"
#include "game/social/FacebookManager.h"

namespace
{
Value SenderUserId()
{
    const std::string id = PlayerProfileManager::UserId();
    return id.empty() ? Value() : Value(id);
}

std::string SenderFacebookId()
{
    const Ref<FacebookManager> social = FacebookManager::Instance();
    return social && social->Profile() ? social->Profile()->Id : std::string();
}

std::string Packed(const Dictionary& data)
{
    return Base64::Encode(Json::Write(data));
}

Dictionary ItemRequest(std::string_view type, int itemId)
{
    return {{"type", type},
            {"from_uid", SenderUserId()},
            {"from_fb_uid", SenderFacebookId()},
            {"from_platform_id", Tools::GetFacebookRequestPlatform()},
            {"item_id", itemId}};
}

/// The item or mine that the request's data names, for a request of that type.
int ReadSubject(const FacebookAppRequest& appRequest, std::string_view type, std::string_view subjectKey)
{
    if (appRequest.Data.empty())
        throw std::runtime_error("No data found");
    const std::string text = Base64::Decode(appRequest.Data);
    const Value data = Json::Parse(text);
    // Broken text and the valid JSON text null both come out as a null Value, so the text itself
    // tells them apart: null passes here and fails below as no object.
    if (data.IsNull() && text != "null")
        throw std::runtime_error("Data parse error");
    const Dictionary* object = data.IfDictionary();
    if (!object)
        throw std::runtime_error("Specified cast is not valid: the data is no object");
    // Gifts and asks both carry item_id, so without this check an ask would read as a gift.
    if (Convert::ToString(Required(*object, "type")) != type)
        throw std::runtime_error("Invalid type");
    return RequiredInt(*object, subjectKey);
}

template <class Record>
std::optional<Record> TryParsing(const FacebookAppRequest& appRequest)
{
    try
    {
        return Record::Parse(appRequest);
    }
    catch (const std::exception& error)
    {
        Log::Info("{0}: {1}", ClassNameOf<Record>(), error.what());
        return std::nullopt;
    }
}
} // namespace

std::string AppRequestData::Gift(int itemId)
{
    return Packed(ItemRequest("gift", itemId));
}

std::string AppRequestData::Ask(int itemId)
{
    return Packed(ItemRequest("ask", itemId));
}

std::string AppRequestData::MineHelp(int mineId)
{
    return Packed({{"from_uid", SenderUserId()},
                   {"from_fb_uid", SenderFacebookId()},
                   {"from_platform_id", Tools::GetFacebookRequestPlatform()},
                   {"mine_id", mineId},
                   {"type", "mine"}});
}

template <class Kind>
Kind IncomeItemRequest<Kind>::Parse(const FacebookAppRequest& appRequest)
{
    Kind record;
    record.ItemId = ReadSubject(appRequest, Kind::kType, "item_id");
    record.FacebookRequestId = appRequest.Id;
    record.FacebookUserId = appRequest.FromUser.Id;
    record.FacebookUserName = appRequest.FromUser.Name;
    record.CreatedTime = appRequest.GetCreatedTimestamp();
    return record;
}

template <class Kind>
std::optional<Kind> IncomeItemRequest<Kind>::TryParse(const FacebookAppRequest& appRequest)
{
    return TryParsing<Kind>(appRequest);
}

// The template bodies stand in this source, so other sources link against these two
// instantiations; a further kind needs its own line here.
template struct IncomeItemRequest<IncomeGiftRequest>;
template struct IncomeItemRequest<IncomeAskRequest>;

IncomeMineHelpRequest IncomeMineHelpRequest::Parse(const FacebookAppRequest& appRequest)
{
    // The values fill the record by position, and three of them are strings: a reordered field
    // would swap them without a compile error.
    return {ReadSubject(appRequest, "mine", "mine_id"), appRequest.Id, appRequest.FromUser.Id,
            appRequest.FromUser.Name};
}

std::optional<IncomeMineHelpRequest> IncomeMineHelpRequest::TryParse(const FacebookAppRequest& appRequest)
{
    return TryParsing<IncomeMineHelpRequest>(appRequest);
}

bool IncomeMineHelpRequest::SimilarTo(const IncomeMineHelpRequest& other) const
{
    // The request id is left out, so a second request from the same friend for the same mine
    // counts as similar.
    return MineId == other.MineId && FacebookUserId == other.FacebookUserId;
}

void AppRequests::RefreshIncomeRequests(std::vector<FacebookAppRequest> appRequests, std::int64_t lifetime,
                                        const std::function<Verdict(const FacebookAppRequest&)>& sort)
{
    const std::int64_t now = Tools::GetUnixTimeInSeconds();
    FacebookManager& social = *FacebookManager::Instance();
    for (const FacebookAppRequest& appRequest : appRequests)
        Guarded("AppRequests", [&] {
            // With now at 1000000 and a lifetime of 259200 the bound is 740800: a request made at
            // 740799 is deleted unseen by sort, one made at 740800 is still offered. Collected and
            // NotOurs leave it on the network.
            if (appRequest.GetCreatedTimestamp() < now - lifetime || sort(appRequest) == Verdict::Duplicate)
                social.DeleteGraphObject(appRequest.Id);
        });
}
