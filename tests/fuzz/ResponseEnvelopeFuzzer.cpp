/*
 * Runs server commands on arbitrary response text and aborts the process if one of them does not
 * end up completed. The commands share one running level that outlives the single input, so they
 * act on whatever state earlier inputs have left in it.
 */
#include "base/Text.h"
#include "fuzz/FuzzedLevel.h"
#include "game/core/commands/GameCommands.h"
#include "game/core/commands/ProfileCommands.h"
#include "game/core/commands/ReputationCommands.h"
#include "game/core/commands/SocialCommands.h"

namespace
{
template <class Command, class... Args>
void Answer(std::string_view text, std::string_view word, const Args&... arguments)
{
    // The word may stand anywhere in the text, so an input holding both "game.resume" and
    // "promo.redeem" runs both commands, in the order of the calls below.
    if (!Text::Contains(text, word))
        return;
    const Ptr<Command> command = Make<Command>(arguments...);
    command->ProcessRequestResponse("", text);
    // Even a malformed answer has to complete the command; any other state counts as a crash.
    if (command->State() != ServerCommandState::Completed)
        std::abort();
}
} // namespace

/// Hands the input, as the server's answer, to each command that it names and that reads a payload.
extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size)
{
    FuzzedLevel& level = FuzzedLevel::Instance();
    // A view with an explicit length, since the input need not end in a zero byte.
    const std::string_view text(data, size);
    Answer<GetUserIdCommand>(text, "user.get_id");
    Answer<GetSharedProfileMetaCommand>(text, "user.get_shared_meta");
    Answer<LoadSharedProfileCommand>(text, "user.load_shared", "1");
    Answer<GetMiniPlayerProfileCommand>(text, "user.load_public_profile", "1");
    Answer<GameResumeCommand>(text, "game.resume");
    Answer<ServerPendingRewardCommand>(text, "game.pending_reward", std::vector<std::int64_t>());
    Answer<RedeemPromocodeCommand>(text, "promo.redeem", "code");
    Answer<RequestPlimsyRewardCommand>(text, "game.qfc_reward", Dictionary(), "1", "key");
    Answer<GetAcceptedOutcomeRequestsCommand>(text, "fb_user_request.get");
    Answer<CityReputationCommand>(text, "server.city_reputation");
    Answer<GetRatingReputationEventCommand>(text, "city.get_rating", 31);
    level.EndInput();
    return 0;
}
