#pragma once

#include "engine/scene/Component.h"
#include "game/hud/ArrowBesideControl.h"

#include <optional>

class BaseGuide;
class MapShield;

/// The shield that marks a place to tap. It goes by itself when its time is up.
class GuidePointer final : public Component
{
public:
    static constexpr std::string_view kTemplate = "Prefabs/GUI/HighlightShield";

    static void Describe(Fields<GuidePointer>& fields);

    /// Also when it is only switched off.
    Event<> OnDestroyed;

    /// Seconds.
    float m_visibleTime = 5000;

private:
    friend class BaseGuide;

    void WhenShown() override { m_elapsedTime = 0; }
    void WhenHidden() override { OnDestroyed(); }
    void EachFrame() override;
    void AfterLateFrame() override;

    bool m_destroyWhenComplete = true;
    float m_elapsedTime = 0;
    /// The guide that shows it, which places it again once its place has come to rest elsewhere on the screen, as
    /// after a carousel's slide, a list's scroll or the view's glide.
    Ref<BaseGuide> m_Guide;
    ArrowWatch m_Watch;
    /// The guide at whose control of the HUD it stands; null elsewhere. The HUD is drawn under the windows, and an
    /// arrow that peeped out from under one would point at the window: it hides while a window covers it or its
    /// control.
    Ref<BaseGuide> m_OnTheHud;
    bool m_UnderAWindow = false;
};

/// Lets a control or a view of the map show a shield. Every new guide hides all of them.
class BaseGuide final : public Component
{
public:
    static constexpr float kDefaultTime = 5;

    static void Describe(Fields<BaseGuide>& fields);
    /// Shows the guide on a view's object and answers it; null when that has none.
    static Ref<BaseGuide> ShowOn(const Component& view, float time = kDefaultTime);

    /// A shield that is still up is reused, and keeps the time that it has spent.
    void ShowGuide(float time = kDefaultTime);
    void HideGuide();

    [[nodiscard]] SceneObject& GetGuidePosition() const;
    /// Null while none is shown.
    [[nodiscard]] Ref<GuidePointer> Shield() const;

private:
    friend class GuidePointer;

    void WhenFirstRun() override;
    [[nodiscard]] Ref<GuidePointer> CreateGuideShield() const;
    /// Beside its pin, or its control of a window, or at its place elsewhere. At a pin it keeps the turn that is
    /// given while that side is as free as any.
    void Place(std::optional<float> keepTurn);
    /// Beside the control where it stands now while that hides nothing there, else where it hides the least; beside
    /// a pin on the side where it stands while that stays free, as the HUD over the view may not leave it.
    void PlaceAgain();

    /// Null for its own object.
    Ref<SceneObject> m_GuidePosition;
    bool m_useCustomZPosition = false;
    float m_zPosition = 0;
    Ref<GuidePointer> m_GuideShield;
    /// Where it stands now: beside this pin, or else beside its control of a window or not.
    Ref<MapShield> m_Pin;
    /// How many signs and names round the pin it covered where it chose its side, where no side left all of them free.
    int m_NamesUnder = 0;
    bool m_BesideControl = false;
};
