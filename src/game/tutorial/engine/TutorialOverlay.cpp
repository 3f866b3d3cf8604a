// TODO(tutorial): split into one file per part of the overlay as they are built.
#include "game/tutorial/engine/TutorialArrowController.h"
#include "game/tutorial/engine/TutorialButtonController.h"
#include "game/tutorial/engine/TutorialFocus.h"
#include "game/tutorial/engine/TutorialMessage.h"
#include "game/tutorial/engine/TutorialUtility.h"

void TutorialFocus::Show(Ref<SceneObject>, Ref<Camera>, float, Vec2) {}
void TutorialFocus::Hide() {}

void TutorialArrowController::Show(Ref<SceneObject> trackingTarget, Ref<Camera> trackingCamera)
{
    Show(trackingTarget, trackingCamera, {}, TutorialArrowStyle::Down);
}
void TutorialArrowController::Show(Ref<SceneObject>, Ref<Camera>, Any, TutorialArrowStyle, Vec2) {}
void TutorialArrowController::Hide() {}
void TutorialArrowController::Hide(const Any&) {}

void TutorialButtonController::Show(Ref<SceneObject>, Ref<Camera>, float, Any) {}
void TutorialButtonController::Hide() {}
void TutorialButtonController::Hide(const Any&) {}
int TutorialButtonController::ActiveButtonsCount() const
{
    return 0;
}
void TutorialButtonController::SetSkipButtonVisibile(bool visible)
{
    m_SkipButtonVisible = visible;
}

void TutorialMessage::Show(int, const std::string&, TutorialMessageAnchor) {}
void TutorialMessage::Hide() {}

Ref<MineLogic> TutorialUtility::GetMine(int)
{
    return nullptr;
}
Ref<BaseQuarterLogic> TutorialUtility::FindQuarter(int, int, QuarterState)
{
    return nullptr;
}
std::optional<TransportProfile> TutorialUtility::FindTrainTransportForContract(const ContractItem&)
{
    return std::nullopt;
}
