#pragma once

#include "base/Vectors.h"
#include "engine/scene/Component.h"
#include "toolkit/widgets/Pivot.h"

#include <optional>
#include <string>
#include <vector>

class TutorialMessagePanel;
class UIAnchor;

enum class TutorialMessageAnchor
{
    None = 0,
    BottomLeft = 1,
    BottomRight = 2,
    Left = 3,
    Right = 4
};

/// A character's words in the overlay, at one of four places of the screen, where the panel springs to. Where that
/// place would hide what the step points at, an open window or the HUD's buttons, the panel keeps clear of it: at the
/// other side, at another edge, over the bottom HUD or under the top bar, on a screen of many lines a little smaller if
/// it must, and upright in a narrow strip beside the window, also between the HUD's badges there. Where every place
/// lies on a window, it takes one that hides none of the window's buttons and words, also in a gap among them away from
/// the edges, as over the window's picture, lying or upright, and a little smaller still if its words read there; or
/// else none of the words that the message names, then none of the card that holds the target, and the fewest of the
/// others. Where several places are clear of all, it stands where it has the most room. It looks for its place only
/// when the step, a window or the screen changes.
class TutorialMessage final : public Component
{
public:
    static void Describe(Fields<TutorialMessage>& fields);

    /// `message` is the finished text; a character id that is no character shows no name.
    void Show(int characterId, const std::string& message, TutorialMessageAnchor anchor);
    /// Keeps the place, so that the next message there bounces instead of moving.
    void Hide();

    [[nodiscard]] Ref<TutorialMessagePanel> Panel() const { return m_Panel; }
    [[nodiscard]] TutorialMessageAnchor CurrentAnchor() const { return m_CurrentAnchor; }

private:
    /// A side of the screen and the panel's lower left corner from there, in the overlay's units.
    struct Place
    {
        Pivot side = Pivot::BottomLeft;
        Vec3 offset{};
        float scale = 1;
        bool upright = false;
        bool operator==(const Place&) const = default;
    };

    /// What the panel is to keep clear of, in shares of the screen.
    struct Scene
    {
        std::vector<Rect> targets, windows, parts, pictures, hud;
    };
    /// What a search depends on, so that it runs only when that changes.
    struct SearchKey
    {
        TutorialMessageAnchor anchor = TutorialMessageAnchor::None;
        std::string message;
        std::vector<int> layout;
        bool operator==(const SearchKey&) const = default;
    };

    void AfterLateFrame() override;
    [[nodiscard]] SearchKey KeyOf(const Scene& scene) const;
    [[nodiscard]] Place Search(const Scene& scene) const;
    [[nodiscard]] Place PlaceOf(TutorialMessageAnchor anchor, float scale = 1, bool upright = false) const;
    /// The asked place first, then the others in the order in which they suit it.
    [[nodiscard]] std::vector<Place> PlacesFor(TutorialMessageAnchor anchor, float scale = 1,
                                               bool upright = false) const;
    /// The place at a bottom corner lifted clear of the bottom HUD's pieces under it; none where none lies there, or
    /// where the lift would take it off the screen.
    [[nodiscard]] std::optional<Place> AboveTheHud(const Place& place) const;
    /// What the HUD draws, in shares of the screen.
    [[nodiscard]] static std::vector<Rect> HudInViewport();
    /// Further along the bottom edge and under the top bar, from the left to the right, for where the corners and
    /// edges all lie on something.
    [[nodiscard]] std::vector<Place> SlidesAlongTheEdges(float scale, bool upright) const;
    /// Lying or upright at that size anywhere on the screen with its edges at the edges of the screen or a little way
    /// off what it is to keep clear of, for a gap among them.
    [[nodiscard]] std::vector<Place> InTheGaps(float scale, bool upright, const std::vector<Rect>& clearOf) const;
    /// The sizes and shapes to try, from the most readable.
    [[nodiscard]] std::vector<std::pair<float, bool>> Looks() const;
    [[nodiscard]] Vec2 SizeAt(const Place& place) const;
    /// What the panel covers there, in shares of the screen.
    [[nodiscard]] Rect ViewportRectAt(const Place& place) const;
    /// The targets of the catchers and the arrows that point at them, in shares of the screen.
    /// The drops on the map that have come to rest, in fractions of the screen.
    [[nodiscard]] static std::vector<Rect> LandedDrops();
    [[nodiscard]] std::vector<Rect> WhatToKeepClear() const;
    /// The frames of the windows that are shown, in shares of the screen.
    [[nodiscard]] static std::vector<Rect> OpenWindows();
    /// The buttons and the words of the windows that are shown, in shares of the screen; or only the words that the
    /// message names, those that share a word of five letters or more with it; or only those on the cards.
    [[nodiscard]] static std::vector<Rect> PartsOfWindows(const std::string* namedBy = nullptr,
                                                          const std::vector<Ref<SceneObject>>* onCards = nullptr);
    /// The items' pictures of the windows that are shown, in shares of the screen.
    [[nodiscard]] static std::vector<Rect> PicturesOfWindows();
    /// The cards in windows that hold the catchers' targets, of which the step speaks: each the first of the target's
    /// holders that is markedly larger than it.
    [[nodiscard]] static std::vector<Ref<SceneObject>> CardsOfTheTargets();
    void MoveTo(const Place& place);

    Ref<SceneObject> m_TargetPoint;
    Ref<TutorialMessagePanel> m_Panel;
    Ref<UIAnchor> m_ScreenAnchor;
    TutorialMessageAnchor m_CurrentAnchor = TutorialMessageAnchor::None;
    std::optional<Place> m_Place;
    SearchKey m_SearchedFor;
};
