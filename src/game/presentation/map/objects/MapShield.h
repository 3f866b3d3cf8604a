#pragma once

#include "engine/scene/Component.h"
#include "game/common/IHoverable.h"
#include "game/presentation/map/objects/ShieldState.h"

#include <optional>
#include <vector>

class Sprite;
class UIBaseButton;

/// The sign over a map object, quarter or plot that tells at a glance what it needs. It keeps its size on the screen.
/// The object's view makes it under an anchor and sets its state.
class MapShield final : public Component, public IHoverable
{
public:
    /// Its face, in its own units from its origin, which is the point of the shield.
    static constexpr float FACE_MIDDLE = 68, FACE_HALF_WIDTH = 56, FACE_TOP = 132;

    /// Where a guide's arrow points at it from: the arrow's tip, in the pin's units, its turn in degrees from
    /// pointing down, and how much shorter than asked it is.
    struct ArrowSide
    {
        Vec3 tip;
        float rotation;
        float scale = 1;
    };

    /// What hides a part of the world that the camera of the object shows: the pieces that the HUD draws over it and
    /// what lies beyond the edges of its view, as rectangles of that world, where they will lie once the view of the
    /// map has come to rest; and, of what `drawn` draws there, the parts of a town's clouds that are drawn over it.
    [[nodiscard]] static std::vector<Rect> HiddenAround(const SceneObject& object, const SceneObject* drawn = nullptr);
    /// The signs and names that are shown but those within `except`, as rectangles of the world that the camera of the
    /// object shows.
    [[nodiscard]] static std::vector<Rect> SignsAndNamesAround(const SceneObject& object, const SceneObject* except);
    /// The one shown at the object: the first under it, the object's own included, else one that stands where it
    /// stands, as a plot's over the quarter built on it; null when none is.
    [[nodiscard]] static Ref<MapShield> ShownAt(const SceneObject& object);
    /// The first side of its face, the right, the left, the top or below, or first the one of the turn to `keep`,
    /// where an arrow of that length and half width, in its units, lies in sight, within the view and under no piece of
    /// the HUD nor, for the `arrow` as drawn, under a town's clouds, and covers no other pin, sign or name that is
    /// shown; only where no side is clear, the first where a shorter one is. Else the first of the right, the left or
    /// the top that lies in sight and covers no other pin, that lies in sight, that covers no other pin; the first side
    /// when none is free. Its tip rests on the face's edge, where a tap on it reaches the pin.
    [[nodiscard]] ArrowSide FreeSideForArrow(float length, float halfWidth, std::optional<float> keep = std::nullopt,
                                             const SceneObject* arrow = nullptr) const;

    /// Its background.
    enum class ShieldType
    {
        None = 0,
        White = 1,
        Red = 2,
    };

    static void Describe(Fields<MapShield>& fields);
    /// A hidden one; null when its template is missing.
    static Ref<MapShield> Create(SceneObject& anchor);

    Event<Ref<MapShield>> OnShieldClick;

    [[nodiscard]] ShieldState State() const { return m_state; }
    /// Whether its state shows it, whatever hides it for the moment, as an open window or the start of the level does.
    [[nodiscard]] bool StateShows() const
    {
        return m_state != ShieldState::Unknown && m_state != ShieldState::Hiden && m_state != ShieldState::Working;
    }
    /// Also redraws it, which is when a new icon or colour shows.
    void SetState(ShieldState state);
    [[nodiscard]] int ResourceTextureId() const { return m_ResourceTextureId; }
    /// Crates have icons by their kind.
    void SetResourceTextureId(int textureId);
    void MoveTo(SceneObject& anchor);
    /// Puts it on its anchor again, on whole pixels, once the anchor has moved.
    void SitOnAnchor();
    /// Whatever its state is; for GUIManager.
    void ForceHide(bool hide);
    void Show() { SetActive(true); }
    void Hide() { SetActive(false); }

    void OnClick() { OnShieldClick(this); }
    void OnHover(bool hover) override;

    /// Marks an object of a high level.
    bool IsGold = false;

private:
    void WhenCreated() override;
    void AfterLateFrame() override { UpdateScale(); }

    void UpdateState();
    void ShowGlow(bool show);
    void PopUp();
    void UpdateScale();

    Ref<Sprite> m_BackgroundNormal, m_Icon, m_IdleIcon, m_AdminIcon, m_CrossLine, m_GlowIcon;
    Ref<SceneObject> m_CogWheel;
    Ref<UIBaseButton> m_GlowIconContainer;

    std::vector<Ref<Sprite>> m_HoverSprites;
    ShieldState m_state = ShieldState::Hiden;
    int m_ResourceTextureId = 0;
    /// From 0 to 1 while it pops up.
    float m_ScaleFactor = 1;
    /// The device's size of shields.
    float m_baseScaleFactor = 1;
    /// What it was last moved by to fall on whole pixels.
    Vec3 m_pixelPerfectCorrection{0};
    bool m_ForceHide = false;
};
