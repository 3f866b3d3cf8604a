#pragma once

#include "engine/scene/Component.h"
#include "game/hud/ArrowBesideControl.h"

class BaseGuide;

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
    /// The guide at whose control of a window it stands, which places it again when the control has moved; null
    /// elsewhere.
    Ref<BaseGuide> m_Beside;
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
    /// Beside the control where it stands now while that hides nothing there, else where it hides the least.
    void PlaceBesideTheControlAgain();

    /// Null for its own object.
    Ref<SceneObject> m_GuidePosition;
    bool m_useCustomZPosition = false;
    float m_zPosition = 0;
    Ref<GuidePointer> m_GuideShield;
};
