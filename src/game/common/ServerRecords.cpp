/*
 * Formats a profile summary for reading and converts the two kinds of accepted friend request to
 * and from dictionaries. Both kinds differ only in their subject, an item or a mine, so they share
 * RestoreRequest and pass it the key and the member to fill.
 */
#include "game/common/ServerRecords.h"

#include "base/Convert.h"
#include "base/Format.h"
#include "base/Log.h"
#include "base/Object.h"

std::string PlayerProfileMetadata::ToString() const
{
    return Format("[PlayerProfileMetadata: UserId={0}, Experience={1}, Silver={2}, Gold={3}, LastChangeTimestamp={4}]",
                  UserId, Experience, Silver, Gold, LastChangeTimestamp);
}

namespace
{
// The member pointer selects the field that receives the subject id, and the class name passed to
// Guarded tells the two kinds apart.
template <class Request>
bool RestoreRequest(const Value& record, std::string_view subjectKey, Request& request, int Request::* subject)
{
    return Guarded(ClassNameOf<Request>(), [&] {
        const Dictionary& data = record.AsDictionary();
        std::string id = Convert::ToString(Required(data, "id"));
        const int subjectId = RequiredInt(data, subjectKey);
        std::string friendId = Convert::ToString(Required(data, "fb_user_id"));
        const std::int64_t created = Convert::ToLong(Required(data, "created_time"));
        // Assignment starts only after all four values have converted, so a record that fails
        // halfway leaves the request untouched.
        request.Id = std::move(id);
        request.*subject = subjectId;
        request.FacebookUserId = std::move(friendId);
        request.CreatedTime = created;
    });
}
} // namespace

Dictionary AcceptedOutcomeAskRequest::Store() const
{
    return {{"id", Id}, {"item_id", ItemId}, {"fb_user_id", FacebookUserId}, {"created_time", CreatedTime}};
}

bool AcceptedOutcomeAskRequest::Restore(const Value& record)
{
    return RestoreRequest(record, "item_id", *this, &AcceptedOutcomeAskRequest::ItemId);
}

Dictionary AcceptedOutcomeMineHelpRequest::Store() const
{
    return {{"id", Id}, {"mine_id", MineId}, {"fb_user_id", FacebookUserId}, {"created_time", CreatedTime}};
}

bool AcceptedOutcomeMineHelpRequest::Restore(const Value& record)
{
    return RestoreRequest(record, "mine_id", *this, &AcceptedOutcomeMineHelpRequest::MineId);
}
