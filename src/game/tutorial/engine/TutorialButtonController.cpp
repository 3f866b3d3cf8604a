#include "game/tutorial/engine/TutorialButtonController.h"

#include "base/Ranges.h"
#include "engine/scene/Fields.h"
#include "game/content/device/RunOptions.h"
#include "game/core/TweenerExtentions.h"
#include "game/tutorial/engine/SkipTutorialButton.h"

void TutorialButtonController::Describe(Fields<TutorialButtonController>& fields)
{
    fields.Optional("m_SkipButtonPlace", &TutorialButtonController::m_SkipButtonPlace);
}
REGISTER_CLASS(TutorialButtonController);

void TutorialButtonController::Show(Ref<SceneObject> trackingTarget, Ref<Camera> trackingCamera, float size,
                                    Any userdata)
{
    Ref<UITutorialButton> button;
    if (m_InactiveButtons.empty())
    {
        const Ref<SceneObject> object = SceneObject::Create("Button", GetSceneObject());
        button = object->AddComponent<UITutorialButton>();
        button->OnButtonClick.Add(this, &TutorialButtonController::OnCatcherClicked);
    }
    else
    {
        button = m_InactiveButtons.back();
        m_InactiveButtons.pop_back();
    }
    button->TrackingObject = trackingTarget;
    button->TrackingCamera = trackingCamera;
    button->UserData = std::move(userdata);
    button->Size = size * RunOptions::Container().HUDScale.GetValue();
    button->UpdatePlace();
    button->SetActive(true);
    m_ActiveButtons.push_back(button);
}

void TutorialButtonController::Hide()
{
    for (const Ref<UITutorialButton>& button : std::exchange(m_ActiveButtons, {}))
        Park(button);
}

void TutorialButtonController::Hide(const Any& userdata)
{
    const auto found =
        std::ranges::find_if(m_ActiveButtons, [&](const auto& button) { return button->UserData == userdata; });
    if (found == m_ActiveButtons.end())
        return;
    const Ref<UITutorialButton> button = *found;
    m_ActiveButtons.erase(found);
    Park(button);
}

int TutorialButtonController::ActiveButtonsCount() const
{
    return CountOf(m_ActiveButtons);
}

void TutorialButtonController::Park(const Ref<UITutorialButton>& button)
{
    button->Forget();
    button->SetActive(false);
    m_InactiveButtons.push_back(button);
}

void TutorialButtonController::AfterLateFrame()
{
    for (const Ref<UITutorialButton>& button : m_ActiveButtons)
        button->UpdatePlace();
}

void TutorialButtonController::OnCatcherClicked(Ref<UIBaseControl> sender)
{
    const auto found =
        std::ranges::find(m_ActiveButtons, sender, [](const auto& button) { return Ref<UIBaseControl>(button); });
    if (found != m_ActiveButtons.end())
        ButtonClicked(Any((*found)->UserData));
}

void TutorialButtonController::SetSkipButton(Ref<SkipTutorialButton> skipButton)
{
    m_SkipButton = skipButton;
    if (!skipButton)
        return;
    if (m_SkipButtonPlace)
    {
        skipButton->GetSceneObject().SetParentKeepingLocal(m_SkipButtonPlace);
        skipButton->GetSceneObject().SetLayerRecursively(m_SkipButtonPlace->Layer());
    }
    skipButton->GetSceneObject().SetLocalPosition({0, 0, 0});
    skipButton->Button()->OnButtonClick.Add(this, &TutorialButtonController::OnSkipClicked);
}

void TutorialButtonController::SetSkipButtonVisibile(bool visible)
{
    if (m_SkipButtonVisible == visible)
        return;
    m_SkipButtonVisible = visible;
    m_SkipButtonSlide.Kill();
    if (m_SkipButton)
        m_SkipButtonSlide =
            TweenerExtentions::SavedDOLocalMove(m_SkipButton, visible ? SKIP_BUTTON_SHOWN : Vec3(0),
                                                visible ? SKIP_BUTTON_SHOW_SECONDS : SKIP_BUTTON_HIDE_SECONDS)
                .SetEase(Ease::Linear);
}

void TutorialButtonController::OnSkipClicked()
{
    SkipButtonClicked();
}
