/*
 * Lends out click catchers that follow tutorial targets and reports which one was tapped, and
 * keeps the skip button clear of window content. Catchers move between two lists: Show takes one
 * from the idle list or makes it, and both forms of Hide give it back through Park. Late in every
 * frame the active ones are placed again, and the skip button too while it is wanted. Clicks go
 * out only as events, so the listeners decide what a tap or a skip means.
 */
#include "game/tutorial/engine/TutorialButtonController.h"

#include "base/Ranges.h"
#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"
#include "game/content/device/RunOptions.h"
#include "game/core/TweenerExtentions.h"
#include "game/gui/controls/buttons/UIBaseButton.h"
#include "game/gui/windows/UIBaseWindow.h"
#include "game/gui/windows/UIWindowCaption.h"
#include "game/gui/windows/WindowsManager.h"
#include "game/tutorial/engine/SkipTutorialButton.h"
#include "toolkit/widgets/CameraViews.h"
#include "toolkit/widgets/UILabel.h"
#include "toolkit/widgets/UIWidget.h"

#include <cmath>
#include <vector>

namespace
{
/// The captions, words and buttons of the open windows, as rectangles of the screen; not a backdrop that takes the taps
/// round a window.
std::vector<Rect> WordsAndButtonsOfTheWindows()
{
    std::vector<Rect> found;
    const Ref<WindowsManager> windows = WindowsManager::Instance();
    if (!windows)
        return found;
    for (const Ref<UIBaseWindow>& window : windows->Windows())
    {
        const Ref<Camera> camera = window ? window->WindowCamera() : nullptr;
        if (!camera || !window->IsOpen())
            continue;
        const Rect view = camera->PixelRect();
        // A part counts only if it is enabled and covers less than a quarter of the view: with a
        // view of 1920 by 1080 pixels, less than 518400 square pixels.
        const auto add = [&](const Component& part) {
            if (const Rect area = camera->WorldToScreen(AbsoluteWidgetBounds(part.GetSceneObject()));
                part.IsActiveAndEnabled() && area.width * area.height < view.width * view.height / 4)
                found.push_back(area);
        };
        for (const Ref<UILabel>& label : window->GetComponentsInChildren<UILabel>())
            if (!label->Text().empty() && label->Alpha() > 0)
                add(*label);
        for (const Ref<UIBaseButton>& button : window->GetComponentsInChildren<UIBaseButton>())
            add(*button);
        // The plate as well as its words.
        for (const Ref<UIWindowCaption>& caption : window->GetComponentsInChildren<UIWindowCaption>())
            add(*caption);
    }
    return found;
}
} // namespace

void TutorialButtonController::Describe(Fields<TutorialButtonController>& fields)
{
    // Without a place the skip button keeps its own parent, and PlaceSkipButton returns before it
    // moves anything.
    fields.Optional("m_SkipButtonPlace", &TutorialButtonController::m_SkipButtonPlace);
}
REGISTER_CLASS(TutorialButtonController);

void TutorialButtonController::Show(Ref<SceneObject> trackingTarget, Ref<Camera> trackingCamera, float size,
                                    Any userdata)
{
    Ref<UITutorialButton> button;
    if (m_InactiveButtons.empty())
    {
        // The click listener is added only here, when a catcher is made. A catcher from the idle
        // list still has it, and adding it again would report one tap twice.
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
    // Placed before it is switched on, rather than left at its previous target until
    // AfterLateFrame runs.
    button->UpdatePlace();
    button->SetActive(true);
    m_ActiveButtons.push_back(button);
}

void TutorialButtonController::Hide()
{
    // The active list is emptied before the first catcher is parked, so a call that comes back to
    // this controller meanwhile finds none active and cannot upset the loop.
    for (const Ref<UITutorialButton>& button : std::exchange(m_ActiveButtons, {}))
        Park(button);
}

void TutorialButtonController::Hide(const Any& userdata)
{
    // Takes only the first catcher with equal user data, the one shown earliest; later ones with
    // the same data stay active. No match changes nothing.
    const auto found =
        std::ranges::find_if(m_ActiveButtons, [&](const auto& button) { return button->UserData == userdata; });
    if (found == m_ActiveButtons.end())
        return;
    // A copy of the reference, because the erase below makes the iterator invalid.
    const Ref<UITutorialButton> button = *found;
    m_ActiveButtons.erase(found);
    Park(button);
}

int TutorialButtonController::ActiveButtonsCount() const
{
    return CountOf(m_ActiveButtons);
}

// The caller must already have taken the catcher out of m_ActiveButtons; otherwise it would stand
// in both lists, and the next Show could hand out one that is still in use.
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
    if (m_SkipButtonVisible)
        PlaceSkipButton();
}

void TutorialButtonController::PlaceSkipButton()
{
    if (!m_SkipButton || !m_SkipButtonPlace || !m_SkipButtonPlace->Parent())
        return;
    const CameraViews views;
    const Ref<Camera> camera = views.NearestTo(m_SkipButton->GetSceneObject());
    if (!camera)
        return;
    SceneObject& place = *m_SkipButtonPlace;
    // Taken once, before the first shift. Taken later it would include a shift, and the middle
    // would wander.
    if (!m_SkipButtonHome)
        m_SkipButtonHome = place.LocalPosition();
    // Where the tab hangs once it has slid down, with the place at home.
    const float ownScale = views.PixelsPerLocalUnit(place), parentScale = views.PixelsPerLocalUnit(*place.Parent());
    // What is left of the slide, so that the search uses the final place even while the tween
    // runs. At a local y of -60 there are -120 units to go, which at 0.5 pixels per unit moves the
    // rectangle by -60 pixels.
    const Vec3 slide = SKIP_BUTTON_SHOWN - m_SkipButton->GetSceneObject().LocalPosition();
    Rect tab = camera->WorldToScreen(AbsoluteWidgetBounds(m_SkipButton->Button()->GetSceneObject()));
    // The shift of earlier frames is taken out again, so each search starts from home and its
    // result does not feed into the next one.
    tab.x += slide.x * ownScale - (place.LocalPosition().x - m_SkipButtonHome->x) * parentScale;
    tab.y += slide.y * ownScale;
    const std::vector<Rect> taken = WordsAndButtonsOfTheWindows();
    const Rect view = camera->PixelRect();
    const auto covered = [&](float shift) {
        float area = 0;
        for (const Rect& other : taken)
            area += Intersection(Rect{tab.x + shift, tab.y, tab.width, tab.height}, other).Area();
        return area;
    };
    // In steps of a few pixels, the left first, where a window's caption has no close button.
    constexpr float kStep = 8;
    // Zero shift wins when nothing is covered there, as the loop then never runs. Otherwise the
    // search goes outwards and ends at the first free distance. Only a strictly smaller overlap
    // replaces the best, so if -24 and 24 are both free, -24 is kept. If no place is free, the
    // least covered one inside the view is used.
    float best = 0, least = covered(0);
    for (float shift = kStep; least > 0 && shift < view.width; shift += kStep)
        for (const float tried : {-shift, shift})
            if (const float area = covered(tried);
                area < least && tab.x + tried >= view.x && tab.XMax() + tried <= view.XMax())
                std::tie(best, least) = std::pair(tried, area);
    // The shift was measured in pixels, the position in the parent's units: -24 pixels at 0.5
    // pixels per unit become -48 units.
    place.SetLocalPosition(*m_SkipButtonHome + Vec3(best / parentScale, 0, 0));
}

void TutorialButtonController::OnCatcherClicked(Ref<UIBaseControl> sender)
{
    const auto found =
        std::ranges::find(m_ActiveButtons, sender, [](const auto& button) { return Ref<UIBaseControl>(button); });
    // The user data is passed as a copy, since a listener may hide catchers and so change the list
    // and this catcher during the call.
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
    // Zero is also where the hiding slide ends, so the button starts out of sight.
    skipButton->GetSceneObject().SetLocalPosition({0, 0, 0});
    skipButton->Button()->OnButtonClick.Add(this, &TutorialButtonController::OnSkipClicked);
}

void TutorialButtonController::SetSkipButtonVisibile(bool visible)
{
    // A repeated request must not restart a slide that is under way.
    if (m_SkipButtonVisible == visible)
        return;
    m_SkipButtonVisible = visible;
    // The old slide is stopped first, or two tweens would pull the button to different ends.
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
