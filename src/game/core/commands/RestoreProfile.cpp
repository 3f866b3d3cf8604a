#include "game/core/commands/RestoreProfile.h"

#include "engine/scene/Fields.h"
#include "engine/scene/Scenes.h"
#include "game/core/commands/ProfileCommands.h"
#include "game/core/commands/ServerCommandTransport.h"
#include "game/gui/windows/WindowsManager.h"

REGISTER_CLASS(RestoreProfile);

void RestoreProfile::Begin()
{
    if (!Scenes::Find<RestoreProfile>())
        SceneObject::Create("RestoreProfile")->AddComponent<RestoreProfile>();
}

void RestoreProfile::WhenFirstRun()
{
    ServerCommandTransport::Instance()->EnqueueCommand(Make<RestoreProfileCommand>(), this,
                                                       &RestoreProfile::OnCompleted);
}

void RestoreProfile::OnCompleted(const RestoreProfileCommand& command)
{
    // After a success this object stays until the restart, as the sign that no further transfer is wanted.
    if (!command.ProfileRestored())
        return DestroyObject();
    WindowsManager::Instance()->CloseAllWindows();
    WindowsManager::Instance()->OpenWindow("UIRestoreProfileWindow", {}, true, false);
}
