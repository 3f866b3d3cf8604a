#include "base/Text.h"
#include "fuzz/FuzzedLevel.h"
#include "game/core/commands/GameCommands.h"
#include "game/core/commands/ProfileCommands.h"
#include "game/core/commands/ReputationCommands.h"
#include "game/core/commands/SocialCommands.h"

/// Hands the input to every command that reads a payload, as the server's answer; "CMD" stands for the command word.
extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size)
{
    FuzzedLevel& level = FuzzedLevel::Instance();
    const std::initializer_list<Ptr<ServerCommand>> commands = {
        Make<GetUserIdCommand>(),
        Make<SyncProfileCommand>(),
        Make<GetSharedProfileMetaCommand>(),
        Make<LoadSharedProfileCommand>("1"),
        Make<GameResumeCommand>(),
        Make<ServerPendingRewardCommand>(std::vector<std::int64_t>()),
        Make<RedeemPromocodeCommand>("code"),
        Make<RequestPlimsyRewardCommand>(Dictionary(), "1", "key"),
        Make<GetAcceptedOutcomeRequestsCommand>(),
        Make<GetMiniPlayerProfileCommand>("1"),
        Make<GetRequestAdminMineCommand>(),
        Make<CityReputationCommand>(),
        Make<GetRatingReputationEventCommand>(31),
    };
    for (const Ptr<ServerCommand>& command : commands)
    {
        command->ProcessRequestResponse("", Text::Replace({data, size}, "CMD", command->CommandName()));
        if (command->State() != ServerCommandState::Completed)
            std::abort();
    }
    level.Frames();
    return 0;
}
