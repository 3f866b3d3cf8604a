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
#include "game/tutorial/engine/TutorialArrowController.h"
#include "game/tutorial/engine/TutorialButtonController.h"
#include "game/tutorial/engine/TutorialMessagePanel.h"
#include "game/tutorial/engine/TutorialOverlay.h"
#include "toolkit/widgets/layout/UIAnchor.h"

namespace
{
/// Far below the screen, from where a panel that was hidden springs in.
constexpr Vec3 kOutOfSight{0, -16000, 0};
/// Room left for the top bar of the HUD, in the overlay's units.
constexpr float kTopBarHeight = 170;
/// How far an arrow bobs, in the overlay's units.
constexpr float kArrowBob = 40;
/// Half the side of the least room that a target takes, in fractions of the screen's height.
constexpr float kLeastTargetSize = 0.05f;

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

TutorialMessage::Place TutorialMessage::PlaceOf(TutorialMessageAnchor anchor) const
{
    const Vec2 size = m_Panel->Size();
    const float notch = NotchOffset();
    switch (anchor)
    {
    case TutorialMessageAnchor::BottomRight: return {Pivot::BottomRight, {-size.x, 0, 0}};
    case TutorialMessageAnchor::Left: return {Pivot::Left, {notch, -size.y / 2, 0}};
    case TutorialMessageAnchor::Right: return {Pivot::Right, {-size.x - notch, -size.y / 2, 0}};
    default: return {Pivot::BottomLeft, {0, 0, 0}};
    }
}

std::vector<TutorialMessage::Place> TutorialMessage::PlacesFor(TutorialMessageAnchor anchor) const
{
    using enum TutorialMessageAnchor;
    const bool isOnTheRight = anchor == BottomRight || anchor == Right;
    const TutorialMessageAnchor near[] = {isOnTheRight ? BottomRight : BottomLeft, isOnTheRight ? Right : Left};
    const TutorialMessageAnchor far[] = {isOnTheRight ? BottomLeft : BottomRight, isOnTheRight ? Left : Right};
    const bool isAtTheBottom = anchor != Left && anchor != Right;
    // The same edge on the other side, then the other edge on this side and on the other.
    std::vector<Place> places = {PlaceOf(anchor), PlaceOf(isAtTheBottom ? far[0] : far[1]),
                                 PlaceOf(isAtTheBottom ? near[1] : near[0]), PlaceOf(isAtTheBottom ? far[1] : far[0])};
    const Vec2 size = m_Panel->Size();
    const float notch = NotchOffset();
    const Place underTheBar[] = {{Pivot::TopLeft, {notch, -kTopBarHeight - size.y, 0}},
                                 {Pivot::TopRight, {-size.x - notch, -kTopBarHeight - size.y, 0}}};
    places.push_back(underTheBar[isOnTheRight ? 1 : 0]);
    places.push_back(underTheBar[isOnTheRight ? 0 : 1]);
    return places;
}

Rect TutorialMessage::ViewportRectAt(const Place& place) const
{
    const Vec2 screen(ScreenSize::Width(), ScreenSize::Height());
    const Vec2 corner = (PivotPoint(place.side) - 0.5f) * screen + Vec2(place.offset);
    return Rect::FromCorners(TutorialOverlay::ViewportOf(corner),
                             TutorialOverlay::ViewportOf(corner + m_Panel->Size()));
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

void TutorialMessage::AfterLateFrame()
{
    if (!m_Panel->GetSceneObject().IsActive() || m_CurrentAnchor == TutorialMessageAnchor::None)
        return;
    const std::vector<Rect> targets = WhatToKeepClear();
    const auto covered = [&](const Place& place) {
        const Rect panel = ViewportRectAt(place);
        float area = 0;
        for (const Rect& target : targets)
        {
            const Vec2 overlap = glm::min(panel.Max(), target.Max()) - glm::max(panel.Min(), target.Min());
            area += std::max(0.0f, overlap.x) * std::max(0.0f, overlap.y);
        }
        return area;
    };
    const std::vector<Place> places = PlacesFor(m_CurrentAnchor);
    // The asked place whenever it is clear; otherwise the panel stays where it is while it hides nothing there.
    if (covered(places.front()) == 0)
        return MoveTo(places.front());
    if (m_Place && covered(*m_Place) == 0)
        return;
    MoveTo(*std::ranges::min_element(places, {}, covered));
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
    m_ScreenAnchor->side = place.side;
    m_ScreenAnchor->UpdatePosition();
}
