#include "game/tutorial/engine/TutorialMessage.h"

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/Fields.h"
#include "game/content/LocMan.h"
#include "game/content/device/NotchHandler.h"
#include "game/economy/ItemManager.h"
#include "game/economy/items/SimpleItems.h"
#include "game/gui/GUIManager.h"
#include "game/gui/controls/ScreenSize.h"
#include "game/gui/controls/buttons/UIBaseButton.h"
#include "game/gui/windows/UIBaseWindow.h"
#include "game/gui/windows/WindowsManager.h"
#include "game/tutorial/engine/TutorialArrowController.h"
#include "game/tutorial/engine/TutorialButtonController.h"
#include "game/tutorial/engine/TutorialMessagePanel.h"
#include "game/tutorial/engine/TutorialOverlay.h"
#include "toolkit/widgets/UILabel.h"
#include "toolkit/widgets/layout/UIAnchor.h"

#include <algorithm>
#include <iterator>
#include <tuple>

namespace
{
/// Far below the screen, from where a panel that was hidden springs in.
constexpr Vec3 kOutOfSight{0, -16000, 0};
/// Room left for the top bar of the HUD, in the overlay's units.
constexpr float kTopBarHeight = 170;
/// How far an arrow bobs, in the overlay's units.
constexpr float kArrowBob = 48;
/// Half the side of the least room that a target takes, in fractions of the screen's height.
constexpr float kLeastTargetSize = 0.05f;
/// The interface is drawn for a screen of `ScreenSize::Height()` lines, and its words read well down to so many.
constexpr float kLeastReadableLines = 900;
/// The steps of a slide along an edge, in the screen's width.
constexpr int kSlideSteps = 24;

float OverlapOf(const Rect& first, const Rect& second)
{
    const Vec2 overlap = glm::min(first.Max(), second.Max()) - glm::max(first.Min(), second.Min());
    return std::max(0.0f, overlap.x) * std::max(0.0f, overlap.y);
}

/// Kept clear of a cutout at the side of the screen, in the overlay's units.
float NotchOffset()
{
    return NotchHandler::ActiveNotch().GetTutorialXOffset() * ScreenSize::Height() /
           static_cast<float>(Screen::Height());
}
} // namespace

void TutorialMessage::Describe(Fields<TutorialMessage>& fields)
{
    fields.Required("m_TargetPoint", &TutorialMessage::m_TargetPoint);
    fields.Required("m_Panel", &TutorialMessage::m_Panel);
}
REGISTER_CLASS(TutorialMessage);

void TutorialMessage::Show(int characterId, const std::string& message, TutorialMessageAnchor anchor)
{
    const CharacterItem* character = FindItem<CharacterItem>(characterId);
    m_Panel->Display(character ? characterId : 0, character ? LocMan::GetStr(character->m_itemNameKey) : "", message);
    if (!m_Panel->GetSceneObject().IsActive())
    {
        m_Panel->SetActive(true);
        m_Panel->GetSceneObject().SetLocalPosition(kOutOfSight);
    }
    if (anchor == m_CurrentAnchor)
        return m_Panel->PlayHighlightAnimation();
    m_CurrentAnchor = anchor;
    MoveTo(PlaceOf(anchor));
}

void TutorialMessage::Hide()
{
    m_Panel->SetActive(false);
}

TutorialMessage::Place TutorialMessage::PlaceOf(TutorialMessageAnchor anchor, float scale) const
{
    const Vec2 size = m_Panel->Size() * scale;
    const float notch = NotchOffset();
    switch (anchor)
    {
    case TutorialMessageAnchor::BottomRight: return {Pivot::BottomRight, {-size.x, 0, 0}, scale};
    case TutorialMessageAnchor::Left: return {Pivot::Left, {notch, -size.y / 2, 0}, scale};
    case TutorialMessageAnchor::Right: return {Pivot::Right, {-size.x - notch, -size.y / 2, 0}, scale};
    default: return {Pivot::BottomLeft, {0, 0, 0}, scale};
    }
}

std::vector<TutorialMessage::Place> TutorialMessage::PlacesFor(TutorialMessageAnchor anchor, float scale) const
{
    using enum TutorialMessageAnchor;
    const bool isOnTheRight = anchor == BottomRight || anchor == Right;
    const TutorialMessageAnchor near[] = {isOnTheRight ? BottomRight : BottomLeft, isOnTheRight ? Right : Left};
    const TutorialMessageAnchor far[] = {isOnTheRight ? BottomLeft : BottomRight, isOnTheRight ? Left : Right};
    const bool isAtTheBottom = anchor != Left && anchor != Right;
    // The same edge on the other side, then the other edge on this side and on the other.
    std::vector<Place> places = {PlaceOf(anchor, scale), PlaceOf(isAtTheBottom ? far[0] : far[1], scale),
                                 PlaceOf(isAtTheBottom ? near[1] : near[0], scale),
                                 PlaceOf(isAtTheBottom ? far[1] : far[0], scale)};
    const Vec2 size = m_Panel->Size() * scale;
    const float notch = NotchOffset();
    const Place underTheBar[] = {{Pivot::TopLeft, {notch, -kTopBarHeight - size.y, 0}, scale},
                                 {Pivot::TopRight, {-size.x - notch, -kTopBarHeight - size.y, 0}, scale}};
    places.push_back(underTheBar[isOnTheRight ? 1 : 0]);
    places.push_back(underTheBar[isOnTheRight ? 0 : 1]);
    return places;
}

std::vector<TutorialMessage::Place> TutorialMessage::SlidesAlongTheEdges(float scale) const
{
    const Vec2 size = m_Panel->Size() * scale;
    const float notch = NotchOffset();
    const float room = ScreenSize::Width() - size.x - 2 * notch;
    std::vector<Place> places;
    for (int step = 1; step < kSlideSteps && room > 0; ++step)
    {
        const float x = notch + room * static_cast<float>(step) / kSlideSteps;
        places.push_back({Pivot::BottomLeft, {x, 0, 0}, scale});
        places.push_back({Pivot::TopLeft, {x, -kTopBarHeight - size.y, 0}, scale});
    }
    return places;
}

Rect TutorialMessage::ViewportRectAt(const Place& place) const
{
    const Vec2 screen(ScreenSize::Width(), ScreenSize::Height());
    const Vec2 corner = (PivotPoint(place.side) - 0.5f) * screen + Vec2(place.offset);
    return Rect::FromCorners(TutorialOverlay::ViewportOf(corner),
                             TutorialOverlay::ViewportOf(corner + m_Panel->Size() * place.scale));
}

std::vector<Rect> TutorialMessage::WhatToKeepClear() const
{
    std::vector<Rect> found;
    const auto gui = GUIManager::Instance();
    if (!gui)
        return found;
    // A target that is a mere point stands for the picture round it.
    const Vec2 least = Vec2(kLeastTargetSize * Screen::Height() / Screen::Size().x, kLeastTargetSize);
    if (const auto catchers = gui->TutorialButton())
        for (const Ref<UITutorialButton>& catcher : catchers->ActiveButtons())
            if (const auto box = TutorialOverlay::ViewportRect(catcher->TrackingObject, catcher->TrackingCamera))
            {
                const Vec2 centre = box->Center();
                const Vec2 half = glm::max(box->Size() / 2.0f, least);
                found.push_back(Rect::FromCorners(centre - half, centre + half));
            }
    const Ref<Camera> overlay = GetComponentInParents<Camera>();
    if (const auto arrows = gui->TutorialArrow(); arrows && overlay)
        for (const Ref<UITutorialArrow>& arrow : arrows->ActiveArrows())
            if (arrow)
            {
                // Wide enough for the arrow's bob.
                if (auto box = TutorialOverlay::ViewportRect(arrow->GetSceneObject(), overlay))
                {
                    const Vec2 bob = TutorialOverlay::ViewportOf(Vec2(kArrowBob)) - 0.5f;
                    found.push_back(Rect::FromCorners(box->Min() - bob, box->Max() + bob));
                }
            }
    return found;
}

std::vector<Rect> TutorialMessage::OpenWindows()
{
    std::vector<Rect> frames;
    for (const Ref<UIBaseWindow>& window : WindowsManager::Instance()->Windows())
        if (const Ref<Camera> camera = window ? window->WindowCamera() : nullptr;
            camera && window->IsOpen() && camera->IsActiveAndEnabled())
        {
            const Bounds& frame = window->WindowBounds();
            const Vec2 first = Vec2(camera->WorldToScreen(frame.min)) / Screen::Size();
            const Vec2 second = Vec2(camera->WorldToScreen(frame.max)) / Screen::Size();
            frames.push_back(Rect::FromCorners(glm::min(first, second), glm::max(first, second)));
        }
    return frames;
}

std::vector<Rect> TutorialMessage::PartsOfWindows()
{
    // A backdrop that takes the taps round a window is no part of it.
    constexpr float kLargestPart = 0.25f;
    std::vector<Rect> parts;
    const auto add = [&](SceneObject& object, const Ref<Camera>& camera) {
        if (const auto rect = TutorialOverlay::ViewportRect(&object, camera);
            rect && rect->width * rect->height < kLargestPart)
            parts.push_back(*rect);
    };
    for (const Ref<UIBaseWindow>& window : WindowsManager::Instance()->Windows())
        if (const Ref<Camera> camera = window ? window->WindowCamera() : nullptr;
            camera && window->IsOpen() && camera->IsActiveAndEnabled())
        {
            for (const Ref<UIBaseButton>& button : window->GetComponentsInChildren<UIBaseButton>())
                add(button->GetSceneObject(), camera);
            for (const Ref<UILabel>& label : window->GetComponentsInChildren<UILabel>())
                if (label->IsActiveAndEnabled() && !label->Text().empty() && label->Alpha() > 0)
                    add(label->GetSceneObject(), camera);
        }
    return parts;
}

void TutorialMessage::AfterLateFrame()
{
    if (!m_Panel->GetSceneObject().IsActive() || m_CurrentAnchor == TutorialMessageAnchor::None)
        return;
    const std::vector<Rect> targets = WhatToKeepClear();
    const std::vector<Rect> windows = OpenWindows();
    const auto covered = [&](const Place& place, const std::vector<Rect>& parts) {
        const Rect panel = ViewportRectAt(place);
        float area = 0;
        for (const Rect& part : parts)
            area += OverlapOf(panel, part);
        return area;
    };
    const auto isClear = [&](const Place& place) {
        return covered(place, targets) == 0 && covered(place, windows) == 0;
    };
    const std::vector<Place> places = PlacesFor(m_CurrentAnchor);
    // The asked place whenever it hides nothing; otherwise the panel stays where it is while it hides nothing there.
    if (isClear(places.front()))
        return MoveTo(places.front());
    if (m_Place && isClear(*m_Place))
        return;
    // Then any place clear of the windows too, at the full size first, and smaller on a screen of many lines, as long
    // as the words read as well as they do on one of few.
    const float least = std::min(1.0f, kLeastReadableLines / static_cast<float>(Screen::Height()));
    for (const float scale : {1.0f, 0.85f, 0.7f, least})
        if (scale >= least)
            for (const Place& place : PlacesFor(m_CurrentAnchor, scale))
                if (isClear(place))
                    return MoveTo(place);
    // Where no place is, the panel may lie on a window, but on none of its buttons and words, and never on what the
    // step points at; failing that, where it hides the least of them.
    const std::vector<Rect> parts = PartsOfWindows();
    const auto cost = [&](const Place& place) {
        return std::tuple(covered(place, targets), covered(place, parts), covered(place, windows));
    };
    const auto isClearOfParts = [&](const Place& place) {
        return covered(place, targets) == 0 && covered(place, parts) == 0;
    };
    if (isClearOfParts(places.front()))
        return MoveTo(places.front());
    if (m_Place && isClearOfParts(*m_Place))
        return;
    // Between the corners too, where the window leaves a gap among its buttons and words, such as an empty end of a
    // list.
    std::vector<Place> allowed;
    for (const float scale : {1.0f, 0.85f, 0.7f, least})
        if (scale >= least)
        {
            std::vector<Place> places = PlacesFor(m_CurrentAnchor, scale);
            std::ranges::move(SlidesAlongTheEdges(scale), std::back_inserter(places));
            for (const Place& place : places)
            {
                if (isClearOfParts(place))
                    return MoveTo(place);
                allowed.push_back(place);
            }
        }
    const Place best = *std::ranges::min_element(allowed, {}, cost);
    if (m_Place && cost(*m_Place) <= cost(best))
        return;
    MoveTo(best);
}

void TutorialMessage::MoveTo(const Place& place)
{
    if (m_Place == place)
        return;
    m_Place = place;
    if (!m_ScreenAnchor)
    {
        m_ScreenAnchor = m_TargetPoint->AddComponent<UIAnchor>();
        m_ScreenAnchor->uiCamera = GetComponentInParents<Camera>();
    }
    m_Panel->TargetPoint = m_TargetPoint;
    m_Panel->Offset = place.offset;
    m_Panel->GetSceneObject().SetLocalScale(Vec3(place.scale));
    m_ScreenAnchor->side = place.side;
    m_ScreenAnchor->UpdatePosition();
}
