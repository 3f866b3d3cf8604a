#pragma once

#include "server/Commands.h"

/// The social network of the desktop, as the local server plays it: the player's user there, the made-up friends of
/// the tables, and what they send him and answer. Friends act on the server's clock, worked out whenever the player
/// asks, so that a run repeats.
namespace FriendsNetwork
{
/// App requests and answers older than this are forgotten; the game itself drops requests after three days. Four days
/// of requests stay within the hundred that the game asks for at once.
inline constexpr std::int64_t kKeptSeconds = 4 * kSecondsPerDay;

/// One call of the network's side of the device, signed like a command: {"operation": its Java method, and its
/// arguments by name, the packed ones as they were packed}. Answers {"data": what the game is to hear}, and for a
/// sign-in, a refresh or a sign-out also {"token": the access token, or null while the player is signed out}.
[[nodiscard]] Dictionary Answer(const CommandCall& call);

/// The friend's row of the tables; null for anyone else.
[[nodiscard]] const Value* FindFriend(const Value& tables, std::string_view networkUserId);

/// The name of the portrait of a friend, or of a rival of the towns' contest; none for a silhouette or anyone else.
[[nodiscard]] std::optional<std::string> PortraitOf(const Value& tables, std::string_view networkUserId);

/// The public profile of a friend or of a rival of the towns' contest, by his account on the game server, in the form
/// in which the game uploads its own: gzip in Base64. None for any other account.
[[nodiscard]] std::optional<std::string> PublicProfile(const Value& tables, std::string_view userId);
} // namespace FriendsNetwork
