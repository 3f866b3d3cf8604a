#pragma once

#include "game/presentation/city/LotView.h"

#include <optional>
#include <vector>

class BaseQuarterLogic;
class CityScreen;
class Contract;
class IRapidObject;
class Sprite;
class TimeLabelDHMS;
class UILabel;
enum class QuarterState;

/// A placed quarter on a city screen: its picture, name, timer and shield. A tap does what the quarter's state calls
/// for, or else asks the screen for the quarter's window.
class QuarterView : public LotView
{
    /// Moves its name and timer clear of the HUD and of the other signs.
    friend class TownSignLayout;

public:
    static void Describe(Fields<QuarterView>& fields);

    /// The player wants the quarter's window.
    Event<Ref<QuarterView>> OnSelect;

    virtual void Setup(BaseQuarterLogic& quarter, CityScreen& screen);
    virtual void Disable();
    /// Null while it waits in its pool.
    [[nodiscard]] Ref<BaseQuarterLogic> Quarter() const { return m_quarterData; }
    /// The contracts on the quarter's routes whose rewards wait, by id.
    [[nodiscard]] std::vector<Ref<Contract>> GetCompletedContracts() const;
    [[nodiscard]] bool IsAnyCompletedContractExists() const { return !GetCompletedContracts().empty(); }
    /// What the plate with the quarter's name covers in the world; none while it is put away.
    [[nodiscard]] std::optional<Bounds> NamePlateBounds() const;

    void OnClick() override;

protected:
    void WhenCreated() override;
    virtual void ChangeSprite();
    /// The six digits that start the names of its level's pictures.
    [[nodiscard]] std::string PictureId() const;

    Ref<CityScreen> m_cityScreen;

private:
    /// Every event that can change the shield or the timer, other than the quarter's own.
    template <class Visit>
    static void ForEachOutsideEvent(Visit visit);

    void AfterLateFrame() override;
    void OnStateChanged();
    void Refresh();
    void RefreshName();
    void RefreshShield();
    void ShowTimerOf(Ref<IRapidObject> source);
    [[nodiscard]] Ref<IRapidObject> RunningTimer() const;
    void CollectTax();

    Ref<SceneObject> m_CityName;
    Ref<UILabel> m_CityLabel;
    Ref<Sprite> m_CityLabelBackground;
    Ref<TimeLabelDHMS> m_TimeLabel;
    /// Where the name and the timer hang under the quarter, as the template has them.
    Vec3 m_NameBelow{}, m_TimerBelow{};

    Ref<BaseQuarterLogic> m_quarterData;
    /// The quarter or its contract; null while no timer shows.
    Ref<IRapidObject> m_TimerSource;
};

/// The picture for one state of a quarter.
struct SpriteViewExData
{
    static void Describe(Fields<SpriteViewExData>& fields);

    QuarterState m_QuarterState{};
    std::string m_SpriteName;
};

/// A further layer of a quarter's picture, which is empty in the states that it does not list.
struct QuarterViewExData
{
    static void Describe(Fields<QuarterViewExData>& fields);

    Ref<UITexturePlus> m_Texture;
    std::vector<SpriteViewExData> m_SpriteViewExData;
};

/// A quarter whose template names pictures of its own for some states.
class QuarterViewEx final : public QuarterView
{
public:
    static void Describe(Fields<QuarterViewEx>& fields);

    void Disable() override;

private:
    void ChangeSprite() override;

    std::vector<SpriteViewExData> m_SpriteViewExData;
    std::vector<QuarterViewExData> m_AdditionalSprites;
};
