#pragma once

#include "game/common/ServerRecords.h"
#include "game/social/FacebookRecords.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

// The requests that friends send one another through the social network: a gift, an ask for one, and a request for
// help at a mine. Each carries the game's own payload in its data string.

/// The data string of a request that the game sends: compact JSON of the sender and what is meant, in UTF-8 and
/// Base64. The receiving game reads only "type" and the item or mine.
namespace AppRequestData
{
[[nodiscard]] std::string Gift(int itemId);
[[nodiscard]] std::string Ask(int itemId);
[[nodiscard]] std::string MineHelp(int mineId);
} // namespace AppRequestData

/// A friend's gift of an item, or his ask for one: a record of the kind `Kind` names by its "type".
template <class Kind>
struct IncomeItemRequest
{
    /// Throws, saying why, for a request of another kind or shape.
    [[nodiscard]] static Kind Parse(const FacebookAppRequest& appRequest);
    /// Logs why, as information, when it is of another kind or shape.
    [[nodiscard]] static std::optional<Kind> TryParse(const FacebookAppRequest& appRequest);

    /// The same item from the same friend.
    [[nodiscard]] bool SimilarTo(const Kind& other) const
    {
        return ItemId == other.ItemId && FacebookUserId == other.FacebookUserId;
    }

    int ItemId = 0;
    /// The app request's, by which it is deleted on the network and accepted at the server.
    std::string FacebookRequestId;
    /// The sender.
    std::string FacebookUserId;
    std::string FacebookUserName;
    /// Unix seconds.
    std::int64_t CreatedTime = 0;

private:
    IncomeItemRequest() = default;
    friend Kind;
};

struct IncomeGiftRequest : IncomeItemRequest<IncomeGiftRequest>
{
    static constexpr std::string_view kType = "gift";

    using IncomeItemRequest::SimilarTo;
    /// The friend's acceptance of the player's ask for the same item stands for the same gift.
    [[nodiscard]] bool SimilarTo(const AcceptedOutcomeAskRequest& other) const
    {
        return ItemId == other.ItemId && FacebookUserId == other.FacebookUserId;
    }
};

struct IncomeAskRequest : IncomeItemRequest<IncomeAskRequest>
{
    static constexpr std::string_view kType = "ask";
};

/// A friend asks the player to run one of his mines.
struct IncomeMineHelpRequest
{
    [[nodiscard]] static IncomeMineHelpRequest Parse(const FacebookAppRequest& appRequest);
    [[nodiscard]] static std::optional<IncomeMineHelpRequest> TryParse(const FacebookAppRequest& appRequest);

    [[nodiscard]] bool SimilarTo(const IncomeMineHelpRequest& other) const;

    int MineId = 0;
    std::string FacebookRequestId;
    std::string FacebookUserId;
    std::string FacebookUserName;
};

namespace AppRequests
{
/// Three days, in seconds.
inline constexpr std::int64_t kRequestLifetime = 259200;

enum class Verdict
{
    /// Read and kept by the manager.
    Collected,
    /// The same as one that it keeps, so the network deletes it.
    Duplicate,
    /// Of another manager.
    NotOurs
};

/// The rule by which the gifts and the mine administrators refresh their income: each of the network's requests to
/// the player that is older than `lifetime` is deleted on the network, and each other one is offered to `sort`,
/// which collects it or calls it a duplicate, which is deleted too. What one request throws is logged and costs only
/// that request.
void RefreshIncomeRequests(std::vector<FacebookAppRequest> appRequests, std::int64_t lifetime,
                           const std::function<Verdict(const FacebookAppRequest&)>& sort);

/// Appends the record unless it is similar to one that the list holds.
template <class Record>
[[nodiscard]] Verdict Collect(std::vector<Record>& records, Record record)
{
    for (const Record& known : records)
        if (known.SimilarTo(record))
            return Verdict::Duplicate;
    records.push_back(std::move(record));
    return Verdict::Collected;
}
} // namespace AppRequests
