#include "game/tutorial/engine/TutorialMessage.h"

#include "base/Ranges.h"
#include "base/Text.h"
#include "engine/picking/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/Fields.h"
#include "game/content/LocMan.h"
#include "game/content/device/NotchHandler.h"
#include "game/economy/ItemManager.h"
#include "game/economy/drops/DropManager.h"
#include "game/economy/items/SimpleItems.h"
#include "game/gui/GUIManager.h"
#include "game/gui/controls/ScreenSize.h"
#include "game/gui/controls/buttons/UIBaseButton.h"
#include "game/gui/items/UIBaseImage.h"
#include "game/gui/windows/UIBaseWindow.h"
#include "game/gui/windows/WindowsManager.h"
#include "game/hud/FreeSpot.h"
#include "game/hud/UIDropView.h"
#include "game/presentation/city/CityMapSprite.h"
#include "game/tutorial/engine/TutorialArrowController.h"
#include "game/tutorial/engine/TutorialButtonController.h"
#include "game/tutorial/engine/TutorialMessagePanel.h"
#include "game/tutorial/engine/TutorialOverlay.h"
#include "toolkit/widgets/UILabel.h"
#include "toolkit/widgets/UIPanel.h"
#include "toolkit/widgets/UIWidget.h"
#include "toolkit/widgets/layout/UIAnchor.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <functional>
#include <iterator>
#include <set>
#include <span>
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
/// How much smaller than it reads best the panel may be in a gap among a window's buttons and words, rather than hide
/// them, as long as its words print no smaller than `kLeastTextSize`.
constexpr float kInAGap[] = {0.95f, 0.9f, 0.8f};
/// The look's floor for words, in the interface's units, on a screen of no more than `kLeastReadableLines` lines.
constexpr float kLeastTextSize = 34;
/// The largest share of the screen that a card in a window may take; a part so large is the window's own.
constexpr float kLargestCard = 0.25f;

/// The words of five letters or more, in small letters: those by which a message names a label.
std::set<std::string> LongWordsOf(std::string_view text)
{
    std::set<std::string> words;
    std::string word;
    for (const char letter : text)
    {
        if (std::isalpha(static_cast<unsigned char>(letter)))
        {
            word += letter;
            continue;
        }
        if (word.size() >= 5)
            words.insert(Text::ToLower(word));
        word.clear();
    }
    if (word.size() >= 5)
        words.insert(Text::ToLower(word));
    return words;
}

/// Whether the panel that draws the object shows none of it, as the cards of a carousel that lie beyond its clip.
bool IsClippedAway(const SceneObject& object)
{
    const Ref<UIPanel> panel = object.GetComponentInParents<UIPanel>();
    if (!panel)
        return false;
    const Bounds box = AbsoluteWidgetBounds(object);
    return std::ranges::none_of(std::initializer_list<Vec3>{box.min, box.Center(), box.max},
                                [&](Vec3 point) { return panel->Shows(point); });
}

/// How small the interface may be drawn on this screen and read as well as on one of `kLeastReadableLines`.
float ReadableScale()
{
    return std::min(1.0f, kLeastReadableLines / static_cast<float>(Screen::Height()));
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

TutorialMessage::Place TutorialMessage::PlaceOf(TutorialMessageAnchor anchor, float scale, bool upright) const
{
    const Vec2 size = m_Panel->Size(upright) * scale;
    const float notch = NotchOffset();
    switch (anchor)
    {
    case TutorialMessageAnchor::BottomRight: return {Pivot::BottomRight, {-size.x, 0, 0}, scale, upright};
    case TutorialMessageAnchor::Left: return {Pivot::Left, {notch, -size.y / 2, 0}, scale, upright};
    case TutorialMessageAnchor::Right: return {Pivot::Right, {-size.x - notch, -size.y / 2, 0}, scale, upright};
    default: return {Pivot::BottomLeft, {0, 0, 0}, scale, upright};
    }
}

std::vector<TutorialMessage::Place> TutorialMessage::PlacesFor(TutorialMessageAnchor anchor, float scale,
                                                               bool upright) const
{
    using enum TutorialMessageAnchor;
    const bool isOnTheRight = anchor == BottomRight || anchor == Right;
    const TutorialMessageAnchor near[] = {isOnTheRight ? BottomRight : BottomLeft, isOnTheRight ? Right : Left};
    const TutorialMessageAnchor far[] = {isOnTheRight ? BottomLeft : BottomRight, isOnTheRight ? Left : Right};
    const bool isAtTheBottom = anchor != Left && anchor != Right;
    // The same edge on the other side, then the other edge on this side and on the other.
    std::vector<Place> places = {PlaceOf(anchor, scale, upright),
                                 PlaceOf(isAtTheBottom ? far[0] : far[1], scale, upright),
                                 PlaceOf(isAtTheBottom ? near[1] : near[0], scale, upright),
                                 PlaceOf(isAtTheBottom ? far[1] : far[0], scale, upright)};
    const Vec2 size = m_Panel->Size(upright) * scale;
    const float notch = NotchOffset();
    const Place underTheBar[] = {{Pivot::TopLeft, {notch, -kTopBarHeight - size.y, 0}, scale, upright},
                                 {Pivot::TopRight, {-size.x - notch, -kTopBarHeight - size.y, 0}, scale, upright}};
    places.push_back(underTheBar[isOnTheRight ? 1 : 0]);
    places.push_back(underTheBar[isOnTheRight ? 0 : 1]);
    // Each bottom corner also over the buttons of the bottom HUD there, of which a step may speak.
    std::vector<Place> withRaised;
    for (const Place& place : places)
    {
        withRaised.push_back(place);
        if (const std::optional<Place> above = AboveTheHud(place))
            withRaised.push_back(*above);
    }
    return withRaised;
}

std::vector<Rect> TutorialMessage::HudInViewport()
{
    const Vec2 screen = Screen::Size();
    return FreeSpot::HudPiecesIn([&](Vec2 point) { return point / screen; });
}

std::optional<TutorialMessage::Place> TutorialMessage::AboveTheHud(const Place& place) const
{
    // A piece that begins no higher than this over the panel's foot stands in its way; one higher up only lies on it.
    constexpr float kInTheWay = 0.05f;
    const Rect panel = ViewportRectAt(place);
    if (panel.y > 0.01f)
        return std::nullopt;
    const std::vector<Rect> hud = HudInViewport();
    float bottom = panel.y;
    for (bool lifted = true; lifted;)
    {
        lifted = false;
        const Rect there{panel.x, bottom, panel.width, panel.height};
        for (const Rect& piece : hud)
            if (piece.y < bottom + kInTheWay && piece.YMax() > bottom && Intersection(there, piece).Area() > 0)
            {
                bottom = piece.YMax();
                lifted = true;
            }
    }
    if (bottom <= panel.y || bottom + panel.height > 1)
        return std::nullopt;
    Place raised = place;
    raised.offset.y += (bottom - panel.y) * ScreenSize::Height();
    return raised;
}

std::vector<TutorialMessage::Place> TutorialMessage::SlidesAlongTheEdges(float scale, bool upright) const
{
    const Vec2 size = m_Panel->Size(upright) * scale;
    const float notch = NotchOffset();
    const float room = ScreenSize::Width() - size.x - 2 * notch;
    std::vector<Place> places;
    for (int step = 1; step < kSlideSteps && room > 0; ++step)
    {
        const float x = notch + room * static_cast<float>(step) / kSlideSteps;
        places.push_back({Pivot::BottomLeft, {x, 0, 0}, scale, upright});
        places.push_back({Pivot::TopLeft, {x, -kTopBarHeight - size.y, 0}, scale, upright});
    }
    return places;
}

std::vector<TutorialMessage::Place> TutorialMessage::InTheGaps(float scale, bool upright,
                                                               const std::vector<Rect>& clearOf) const
{
    const Vec2 screen(ScreenSize::Width(), ScreenSize::Height());
    const Vec2 size = m_Panel->Size(upright) * scale / screen;
    const float notch = NotchOffset() / screen.x;
    const Vec2 low(notch, 0), high(1 - notch - size.x, 1 - kTopBarHeight / screen.y - size.y);
    std::vector<float> xs{low.x, high.x}, ys{low.y, high.y};
    // A little way off what it keeps clear of, so that it neither touches a button nor seems to belong to it.
    constexpr float kMargin = 0.005f;
    for (const Rect& part : clearOf)
    {
        xs.insert(xs.end(), {part.XMax() + kMargin, part.x - size.x - kMargin});
        ys.insert(ys.end(), {part.YMax() + kMargin, part.y - size.y - kMargin});
    }
    std::vector<Place> places;
    for (const float x : xs)
        for (const float y : ys)
            if (x >= low.x && x <= high.x && y >= low.y && y <= high.y)
                places.push_back({Pivot::BottomLeft, {x * screen.x, y * screen.y, 0}, scale, upright});
    return places;
}

Rect TutorialMessage::ViewportRectAt(const Place& place) const
{
    const Vec2 screen(ScreenSize::Width(), ScreenSize::Height());
    const Vec2 corner = (PivotPoint(place.side) - 0.5f) * screen + Vec2(place.offset);
    return Rect::FromCorners(TutorialOverlay::ViewportOf(corner), TutorialOverlay::ViewportOf(corner + SizeAt(place)));
}

Vec2 TutorialMessage::SizeAt(const Place& place) const
{
    return m_Panel->Size(place.upright) * place.scale;
}

std::vector<std::pair<float, bool>> TutorialMessage::Looks() const
{
    // Smaller on a screen of many lines, as long as the words read as well as they do on one of few; upright last.
    const float least = ReadableScale();
    std::vector<std::pair<float, bool>> looks;
    for (const bool upright : {false, true})
        if (!upright || m_Panel->CanStandUpright())
            for (const float scale : {1.0f, 0.85f, 0.7f, least})
                if (scale >= least && !Contains(looks, std::pair(scale, upright)))
                    looks.emplace_back(scale, upright);
    return looks;
}

std::vector<Rect> TutorialMessage::LandedDrops()
{
    std::vector<Rect> found;
    const Ref<DropManager> drops = DropManager::Instance();
    const Ref<GUIManager> gui = GUIManager::Instance();
    if (!drops || !gui)
        return found;
    for (const Ref<UIDropView>& drop : drops->DropViewRegistry())
        if (drop && drop->State() == DropViewState::WaitingForCollect && drop->Picture())
            if (const auto box =
                    TutorialOverlay::ViewportRect(&drop->Picture()->GetSceneObject(), gui->m_InterfaceCamera))
                found.push_back(*box);
    return found;
}

std::vector<Rect> TutorialMessage::WhatToKeepClear() const
{
    // The drops on the map, once they have come to rest, which a step asks the player to sweep up.
    std::vector<Rect> found = LandedDrops();
    const auto gui = GUIManager::Instance();
    if (!gui)
        return found;
    // A target that is a mere point stands for the picture round it.
    const Vec2 least = Vec2(kLeastTargetSize * Screen::Height() / Screen::Size().x, kLeastTargetSize);
    if (const auto catchers = gui->TutorialButton())
        for (const Ref<UITutorialButton>& catcher : catchers->ActiveButtons())
            if (std::optional<Rect> box =
                    TutorialOverlay::ViewportRect(catcher->TrackingObject, catcher->TrackingCamera))
            {
                // A town is its name as well as its houses and the ground round them, as far as it takes taps: the
                // least room is round the whole of it.
                if (const auto taps = catcher->TrackingObject->GetComponent<BoxCollider>();
                    taps && catcher->TrackingCamera && catcher->TrackingObject->GetComponent<CityMapSprite>())
                {
                    const Bounds area = taps->WorldBounds();
                    const Vec2 first = Vec2(catcher->TrackingCamera->WorldToScreen(area.min)) / Screen::Size();
                    const Vec2 second = Vec2(catcher->TrackingCamera->WorldToScreen(area.max)) / Screen::Size();
                    box = Rect::FromCorners(glm::min(box->Min(), glm::min(first, second)),
                                            glm::max(box->Max(), glm::max(first, second)));
                }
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

std::vector<Ref<SceneObject>> TutorialMessage::CardsOfTheTargets()
{
    const auto area = [](const SceneObject& object) {
        const Vec3 size = AbsoluteWidgetBounds(object).Size();
        return size.x * size.y;
    };
    std::vector<Ref<SceneObject>> cards;
    if (const auto gui = GUIManager::Instance(); gui && gui->TutorialButton())
        for (const Ref<UITutorialButton>& catcher : gui->TutorialButton()->ActiveButtons())
            if (const Ref<SceneObject> target = catcher->TrackingObject;
                target && target->GetComponentInParents<UIBaseWindow>())
            {
                Ref<SceneObject> card = target;
                while (card->Parent() && area(*card) < 2 * area(*target))
                    card = card->Parent();
                // A holder as large as a window is none: a window's close button stands on no card.
                if (TutorialOverlay::ViewportRect(card, catcher->TrackingCamera).value_or(Rect{}).Area() < kLargestCard)
                    cards.push_back(card);
            }
    return cards;
}

std::vector<Rect> TutorialMessage::PartsOfWindows(const std::string* namedBy,
                                                  const std::vector<Ref<SceneObject>>* onCards)
{
    // A backdrop that takes the taps round a window is no part of it.
    constexpr float kLargestPart = kLargestCard;
    const std::set<std::string> named = namedBy ? LongWordsOf(*namedBy) : std::set<std::string>();
    const auto isNamed = [&](const std::string& text) {
        return std::ranges::any_of(LongWordsOf(text), [&](const std::string& word) { return named.contains(word); });
    };
    const auto isOnACard = [&](const SceneObject& object) {
        return !onCards || std::ranges::any_of(
                               *onCards, [&](const Ref<SceneObject>& card) { return card && object.IsChildOf(*card); });
    };
    std::vector<Rect> parts;
    const auto add = [&](SceneObject& object, const Ref<Camera>& camera) {
        if (IsClippedAway(object) || !isOnACard(object))
            return;
        if (const auto rect = TutorialOverlay::ViewportRect(&object, camera);
            rect && rect->width * rect->height < kLargestPart)
            parts.push_back(*rect);
    };
    for (const Ref<UIBaseWindow>& window : WindowsManager::Instance()->Windows())
        if (const Ref<Camera> camera = window ? window->WindowCamera() : nullptr;
            camera && window->IsOpen() && camera->IsActiveAndEnabled())
        {
            if (!namedBy)
                for (const Ref<UIBaseButton>& button : window->GetComponentsInChildren<UIBaseButton>())
                    add(button->GetSceneObject(), camera);
            for (const Ref<UILabel>& label : window->GetComponentsInChildren<UILabel>())
                if (label->IsActiveAndEnabled() && !label->Text().empty() && label->Alpha() > 0 &&
                    (!namedBy || isNamed(label->Text())))
                    add(label->GetSceneObject(), camera);
        }
    return parts;
}

std::vector<Rect> TutorialMessage::PicturesOfWindows()
{
    std::vector<Rect> pictures;
    for (const Ref<UIBaseWindow>& window : WindowsManager::Instance()->Windows())
        if (const Ref<Camera> camera = window ? window->WindowCamera() : nullptr;
            camera && window->IsOpen() && camera->IsActiveAndEnabled())
            for (const Ref<UIBaseImage>& picture : window->GetComponentsInChildren<UIBaseImage>())
                if (picture->IsActiveAndEnabled() && picture->TextureId() != 0 && picture->MainTexture() &&
                    !IsClippedAway(picture->GetSceneObject()))
                    if (const auto rect = TutorialOverlay::ViewportRect(&picture->GetSceneObject(), camera);
                        rect && rect->Area() < kLargestCard)
                        pictures.push_back(*rect);
    return pictures;
}

void TutorialMessage::AfterLateFrame()
{
    if (!m_Panel->GetSceneObject().IsActive() || m_CurrentAnchor == TutorialMessageAnchor::None)
        return;
    // While the overlay is put away, as under the question whether to quit, nothing shows the panel: it keeps its
    // place for when the overlay comes back over the same screen.
    if (const Ref<Camera> overlay = GetComponentInParents<Camera>(); overlay && !overlay->IsEnabled())
        return;
    Scene scene;
    scene.targets = WhatToKeepClear();
    scene.windows = OpenWindows();
    // A window's buttons and words may reach out of its frame, as the glimpses of a carousel's neighbours do.
    scene.parts = scene.windows.empty() ? std::vector<Rect>() : PartsOfWindows();
    scene.pictures = scene.windows.empty() ? std::vector<Rect>() : PicturesOfWindows();
    // The HUD's, of which a step may speak, count as well, but less than a window's: under one they take no taps.
    scene.hud = HudInViewport();
    // The search looks at every gap of the screen: it runs again only when the step, a window or the screen changes.
    SearchKey key = KeyOf(scene);
    if (m_Place && key == m_SearchedFor)
        return;
    m_SearchedFor = std::move(key);
    MoveTo(Search(scene));
}

TutorialMessage::SearchKey TutorialMessage::KeyOf(const Scene& scene) const
{
    // Finer than the tolerance of a glance, coarser than the last half pixels of an easing slide.
    constexpr float kGrain = 500;
    SearchKey key{m_CurrentAnchor, m_Panel->MessageLabel() ? m_Panel->MessageLabel()->Text() : "", {}};
    key.layout = {Screen::Width(), Screen::Height()};
    for (const std::vector<Rect>* rects : {&scene.windows, &scene.parts, &scene.pictures, &scene.hud})
    {
        key.layout.push_back(static_cast<int>(rects->size()));
        for (const Rect& rect : *rects)
            for (const float value : {rect.x, rect.y, rect.XMax(), rect.YMax()})
                key.layout.push_back(static_cast<int>(std::lround(value * kGrain)));
    }
    for (const Rect& drop : LandedDrops())
        for (const float value : {drop.x, drop.y, drop.XMax(), drop.YMax()})
            key.layout.push_back(static_cast<int>(std::lround(value * kGrain)));
    // The arrows by where they stand rather than by their pictures, which bob all the time; the catchers move with
    // their targets.
    if (const auto gui = GUIManager::Instance())
    {
        if (const auto catchers = gui->TutorialButton())
            for (const Ref<UITutorialButton>& catcher : catchers->ActiveButtons())
                if (const auto box = TutorialOverlay::ViewportRect(catcher->TrackingObject, catcher->TrackingCamera))
                    for (const float value : {box->x, box->y, box->XMax(), box->YMax()})
                        key.layout.push_back(static_cast<int>(std::lround(value * kGrain)));
        if (const auto arrows = gui->TutorialArrow())
            for (const Ref<UITutorialArrow>& arrow : arrows->ActiveArrows())
                if (arrow)
                {
                    const SceneObject& object = arrow->GetSceneObject();
                    for (const float value : {object.LocalPosition().x, object.LocalPosition().y,
                                              object.LocalRotation(), object.LocalScale().x * 100})
                        key.layout.push_back(static_cast<int>(std::lround(value)));
                }
    }
    return key;
}

TutorialMessage::Place TutorialMessage::Search(const Scene& scene) const
{
    const auto& [targets, windows, parts, pictures, hud] = scene;
    const auto covered = [&](const Place& place, const std::vector<Rect>& what) {
        const Rect panel = ViewportRectAt(place);
        float area = 0;
        for (const Rect& part : what)
            area += Intersection(panel, part).Area();
        return area;
    };
    const auto isClear = [&](const Place& place) {
        return covered(place, targets) == 0 && covered(place, windows) == 0 && covered(place, parts) == 0 &&
               covered(place, hud) == 0;
    };
    const std::vector<Place> places = PlacesFor(m_CurrentAnchor);
    const Vec2 asked = ViewportRectAt(places.front()).Center();
    const auto nearest = [&](const std::vector<Place>& found) {
        return *std::ranges::min_element(
            found, {}, [&](const Place& place) { return glm::distance(ViewportRectAt(place).Center(), asked); });
    };
    // The asked place whenever it hides nothing; otherwise the panel stays where it is while it hides nothing there.
    if (isClear(places.front()))
        return places.front();
    if (m_Place && isClear(*m_Place))
        return *m_Place;
    // Then any place clear of the windows too, at the full size first; at a corner or an edge, else in a gap that the
    // windows and the HUD leave, as a strip beside a window under a badge of the HUD. The asked corner comes first,
    // risen over the HUD's buttons there if need be; of the other places clear of all, the one with the most room round
    // it, by whole pixels; of equals the first, and of the gaps the nearest.
    const std::vector<std::pair<float, bool>> looks = Looks();
    std::vector<Rect> clearOfAll = targets;
    for (const std::vector<Rect>* rects : {&windows, &parts, &hud})
        clearOfAll.insert(clearOfAll.end(), rects->begin(), rects->end());
    const Vec2 pixels = Screen::Size();
    const auto inPixels = [&](const Rect& share) {
        return Rect{share.x * pixels.x, share.y * pixels.y, share.width * pixels.x, share.height * pixels.y};
    };
    const std::vector<Rect> around = Mapped(clearOfAll, inPixels);
    const auto roomiest = [&](const std::vector<Place>& found) {
        return FreeSpot::Roomiest(
            found, [&](const Place& place) { return inPixels(ViewportRectAt(place)); }, isClear, around);
    };
    for (const auto& [scale, upright] : looks)
    {
        const std::vector<Place> found = PlacesFor(m_CurrentAnchor, scale, upright);
        const auto others = found.begin() + (AboveTheHud(found.front()) ? 2 : 1);
        if (const std::optional<Place> place = FreeSpot::FirstFree(std::span(found.begin(), others), isClear))
            return *place;
        if (const std::optional<Place> place = roomiest(std::vector(others, found.end())))
            return *place;
    }
    for (const auto& [scale, upright] : looks)
    {
        std::vector<Place> gaps = InTheGaps(scale, upright, clearOfAll);
        std::ranges::stable_sort(
            gaps, {}, [&](const Place& place) { return glm::distance(ViewportRectAt(place).Center(), asked); });
        if (const std::optional<Place> place = roomiest(gaps))
            return *place;
    }
    // Over windows in a stack, as the research's information over the research tree, it keeps clear of those on top,
    // of which the step speaks, and lies on those beneath, on none of their buttons and words.
    for (std::size_t beneath = 1; beneath < windows.size(); ++beneath)
    {
        const std::vector<Rect> onTop(windows.begin() + static_cast<std::ptrdiff_t>(beneath), windows.end());
        std::vector<Rect> clearOfTheTop = targets;
        for (const std::vector<Rect>* rects : {&onTop, &parts, &hud})
            clearOfTheTop.insert(clearOfTheTop.end(), rects->begin(), rects->end());
        const auto isClearOfTheTop = [&](const Place& place) {
            return covered(place, targets) == 0 && covered(place, onTop) == 0 && covered(place, parts) == 0 &&
                   covered(place, hud) == 0;
        };
        for (const auto& [scale, upright] : looks)
        {
            if (const std::optional<Place> place =
                    FreeSpot::FirstFree(PlacesFor(m_CurrentAnchor, scale, upright), isClearOfTheTop))
                return *place;
            std::vector<Place> gaps = InTheGaps(scale, upright, clearOfTheTop);
            std::erase_if(gaps, [&](const Place& place) { return !isClearOfTheTop(place); });
            if (!gaps.empty())
                return nearest(gaps);
        }
    }
    // Where no place is, the panel may lie on a window, but on none of its buttons and words, and never on what the
    // step points at; failing that, where it hides the least of the words that the message names, then of the rest.
    const std::string message = m_Panel->MessageLabel() ? m_Panel->MessageLabel()->Text() : "";
    const std::vector<Rect> named = PartsOfWindows(&message);
    // Then the words and buttons of the card that holds the target, of which the step speaks, as the order's box and
    // its price under its start button, or the parts that an engine takes beside its assemble button.
    const std::vector<Ref<SceneObject>> cards = CardsOfTheTargets();
    const std::vector<Rect> onTheCards = PartsOfWindows(nullptr, &cards);
    const auto cost = [&](const Place& place) {
        return std::tuple(covered(place, targets), covered(place, named), covered(place, onTheCards),
                          covered(place, parts), covered(place, pictures), covered(place, hud),
                          covered(place, windows));
    };
    const auto isClearOfParts = [&](const Place& place) {
        return covered(place, targets) == 0 && covered(place, parts) == 0 && covered(place, hud) == 0;
    };
    // The items' pictures, as the mine of a build window, at which the player looks as he reads, count too where a
    // place of the full size leaves them clear; the panel is drawn no smaller for them.
    std::vector<Place> allowed;
    for (const bool ofPictures : {true, false})
    {
        const auto isClear = [&](const Place& place) {
            return isClearOfParts(place) && (!ofPictures || covered(place, pictures) == 0);
        };
        if (isClear(places.front()))
            return places.front();
        if (m_Place && isClear(*m_Place))
            return *m_Place;
        // Between the corners too, where the window leaves a gap among its buttons and words, such as an empty end of
        // a list.
        for (const auto& [scale, upright] : looks)
        {
            std::vector<Place> places = PlacesFor(m_CurrentAnchor, scale, upright);
            std::ranges::move(SlidesAlongTheEdges(scale, upright), std::back_inserter(places));
            for (const Place& place : places)
            {
                if (isClear(place))
                    return place;
                if (!ofPictures)
                    allowed.push_back(place);
            }
        }
    }
    // Then in a gap among them, the nearest to the asked place, lying or upright, a little smaller than it reads best
    // if it must, but never with words smaller than the look allows: the speaker's name keeps to that floor by itself,
    // and the message's words must print there at that size.
    std::vector<Rect> clearOf = targets;
    clearOf.insert(clearOf.end(), parts.begin(), parts.end());
    clearOf.insert(clearOf.end(), hud.begin(), hud.end());
    const float readable = kLeastTextSize * ReadableScale();
    for (const bool upright : {false, true})
    {
        if (upright && !m_Panel->CanStandUpright())
            continue;
        std::vector<float> scales;
        for (const auto& [scale, isUpright] : looks)
            if (isUpright == upright)
                scales.push_back(scale);
        const float least = scales.back();
        for (const float smaller : kInAGap)
            scales.push_back(least * smaller);
        // The least size at which the words still print at the floor.
        scales.push_back(readable / m_Panel->MessageTextSize(upright));
        std::ranges::sort(scales, std::greater());
        for (const float scale : scales)
        {
            if (scale > least || m_Panel->MessageTextSize(upright) * scale < readable - 0.01f)
                continue;
            std::vector<Place> gaps = InTheGaps(scale, upright, clearOf);
            std::erase_if(gaps, [&](const Place& place) { return !isClearOfParts(place); });
            if (!gaps.empty())
                return nearest(gaps);
        }
    }
    // Where every place hides some of them, it keeps clear of what the step points at first: in a gap beside the
    // target too, wherever the fewest of the rest lie under it.
    for (const auto& [scale, upright] : looks)
        std::ranges::move(InTheGaps(scale, upright, targets), std::back_inserter(allowed));
    const Place best = *std::ranges::min_element(allowed, {}, cost);
    if (m_Place && cost(*m_Place) <= cost(best))
        return *m_Place;
    return best;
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
    m_Panel->SetUpright(place.upright);
    m_Panel->GetSceneObject().SetLocalScale(Vec3(place.scale));
    m_Panel->KeepNameAtLeast(kLeastTextSize * ReadableScale() / place.scale);
    m_ScreenAnchor->side = place.side;
    m_ScreenAnchor->UpdatePosition();
}
