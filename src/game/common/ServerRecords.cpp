#include "game/common/ServerRecords.h"

#include "base/Format.h"

std::string PlayerProfileMetadata::ToString() const
{
    return Format("[PlayerProfileMetadata: UserId={0}, Experience={1}, Silver={2}, Gold={3}, LastChangeTimestamp={4}]",
                  UserId, Experience, Silver, Gold, LastChangeTimestamp);
}
