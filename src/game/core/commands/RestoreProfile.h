#pragma once

#include "engine/scene/Component.h"

class RestoreProfileCommand;

/// Carries out the server's order to take over another profile: fetches it and asks the player to restart.
class RestoreProfile final : public Component
{
public:
    /// Does nothing while a transfer runs or after one has succeeded, because the answer to the transfer itself may
    /// repeat the order.
    static void Begin();

private:
    void WhenFirstRun() override;
    void OnCompleted(const RestoreProfileCommand& command);
};
