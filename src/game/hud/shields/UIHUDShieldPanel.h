#pragma once

#include "engine/scene/Component.h"

class UIGridPlus;
class UIHUDShieldController;
class UIHUDShieldView;

/// The cards at the right edge, one for each offer, event location, contest reward or tutorial quest that a manager
/// wants seen, and one for the social-connect offer. The class of that content chooses the kind of card.
class UIHUDShieldPanel final : public Component
{
public:
    static constexpr float DEFAULT_MIN_HEIGHT = 900;
    static constexpr float DEFAULT_MAX_HEIGHT = 1100;

    static void Describe(Fields<UIHUDShieldPanel>& fields);
    /// The left HUD's; null in a level without one.
    [[nodiscard]] static Ref<UIHUDShieldPanel> Current();

    /// The content's card if it has one already; null for a class that has no kind of card.
    Ref<UIHUDShieldController> CreateShield(const Any& content);
    void RemoveShield(const Any& content);
    [[nodiscard]] Ref<UIHUDShieldController> GetController(const Any& content) const;
    [[nodiscard]] Ref<UIHUDShieldView> GetView(const Any& content) const;
    /// In the order of their creation.
    [[nodiscard]] std::vector<Ref<UIHUDShieldView>> ShieldViews() const;

    void Show() { GetSceneObject().SetLocalPosition({0, 0, 0}); }
    void Hide() { GetSceneObject().SetLocalPosition({2048, 0, 0}); }

private:
    struct Card
    {
        Any content;
        Ref<UIHUDShieldView> view;
        Ref<UIHUDShieldController> controller;
    };

    void WhenFirstRun() override;
    [[nodiscard]] const Card* Find(const Any& content) const;
    template <class Controller, class View, class... Content>
    Ref<UIHUDShieldController> Build(const Any& content, std::string_view templateName, Content&... subject);
    void ApplyHeightRule();
    /// The contest's rewards have a card on the main map while there are any.
    void ShowContestRewards();
    void Reposition();

    Ref<UIGridPlus> m_Grid;
    std::vector<Card> m_Cards;
    float m_Height = DEFAULT_MAX_HEIGHT;
};
