#pragma once

#include "game/common/IHoverable.h"
#include "game/common/ITestScriptEntity.h"
#include "game/hud/UIWorldAnchor.h"

#include <optional>
#include <vector>

class RouteLogic;
class UILabel;
class UISprite;

/// The sign over a route that is offered for selection: what a tap will do, or the time that its works still take.
/// The route's view makes it.
class UIRouteSelectingPanel final : public UIWorldAnchor, public IHoverable, public ITestScriptEntity
{
public:
    static void Describe(Fields<UIRouteSelectingPanel>& fields);

    Event<Ref<UIRouteSelectingPanel>> OnButtonClick;
    /// That of its route's view: how much nearer it lies than where it was made, so that the panels of different
    /// routes never share a depth.
    float m_RouteDisplayLayer = 0;

    void Bind(Ref<RouteLogic> route);
    void Refresh();
    void StartPopUpAnimation();
    void StopAnimation();

    /// The face of the sign, which the player sees and taps, above the point where it stands on the route.
    [[nodiscard]] Ref<UISprite> Face() const { return m_Sprite; }

    void OnClick() { OnButtonClick(this); }
    void OnHover(bool hover) override;
    bool CallEvent(ComponentId componentIdentifier, UIEventId eventIdentifier, int itemId) override;

private:
    void WhenCreated() override;
    void EachFrame() override;
    void AfterLateFrame() override;
    /// Without a key it shows the timer.
    void Show(const std::string& background, std::string_view actionKey = {});
    /// Moves the sign along its route, off the middle only as far as it must, where it would stand on the sign of
    /// another route, on a town's name or under the HUD, or leave its words no room.
    void KeepClearOfOtherSigns();
    /// Where its face is drawn, in pixels.
    [[nodiscard]] Rect FaceOnScreen() const;
    /// The signs of the other routes that are shown.
    [[nodiscard]] std::vector<Ref<UIRouteSelectingPanel>> OtherSigns() const;
    /// Whether it meets the face of a sign in front, or its words, or comes nearer to them than those pixels.
    [[nodiscard]] bool MeetsASignInFront(const Rect& onScreen, float fromFaces = 0, float fromWords = 0) const;
    [[nodiscard]] bool MeetsTheFaceOfASignBehind(const Rect& onScreen, float apart = 0) const;
    /// Off the HUD, and off the towns' names and the faces and words of the signs in front, or as many pixels away.
    [[nodiscard]] bool IsClearForCaption(const Rect& onScreen, float apart = 0) const;
    /// How far, in pixels, its words keep from the other signs and the towns' names where they can.
    [[nodiscard]] float CaptionClearance() const;
    /// Hangs the caption below the point while a city's name, the caption or the face of a sign in front, or the HUD
    /// would meet it above the pin, and fits the tap area.
    void KeepCaptionClearOfNames();
    /// Where the caption may hang, in the order tried.
    [[nodiscard]] std::vector<Vec3> CaptionPlaces() const;
    /// Where the caption would be at that place.
    [[nodiscard]] Rect CaptionOnScreen(Vec3 place) const;
    [[nodiscard]] bool IsUnderACityName(const Rect& onScreen) const;

    Ref<UILabel> m_timerLabel, m_selectLabel;
    Ref<UISprite> m_Sprite;
    /// What it says, over the pin or, at `m_CaptionBelow`, under the point.
    Ref<SceneObject> m_Caption;
    Vec3 m_CaptionBelow{};
    Vec3 m_CaptionAbove{};
    std::string m_BlueBackground = "shield_route_select";
    std::string m_GreenBackground = "shield_route_select_green";
    std::string m_RedBackground = "shield_route_select_red";

    Ref<RouteLogic> m_Route;
    float m_StartZ = 0;
    std::optional<Vec3> m_LastPosition;
};
