#include "game/tutorial/engine/TutorialBuilder.h"

Ptr<Tutorial> TutorialBuilder::CreateTutorial(int tutorialId)
{
    // TODO(tutorial): the first tutorial's script and its flags.
    return nullptr;
}
