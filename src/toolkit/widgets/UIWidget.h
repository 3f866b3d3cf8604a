#pragma once

#include "engine/scene/Component.h"
#include "toolkit/widgets/Pivot.h"
#include "toolkit/widgets/UIGeometry.h"

#include <optional>

class UIPanel;

/// Something that the atlas shader can brighten (above 0.5) or darken without a change of colour.
class IHighlightable
{
public:
    [[nodiscard]] virtual float Highlight() const = 0;
    virtual void SetHighlight(float highlight) = 0;

protected:
    ~IHighlightable() = default;
};

/// A picture or text of the interface, drawn by the nearest UIPanel above it. Its size is its object's local scale.
/// Every change, also of parent or activity, shows in the same frame; there is nothing to refresh by hand.
class UIWidget : public Component, public IHighlightable
{
public:
    static void Describe(Fields<UIWidget>& fields);

    [[nodiscard]] const Color& GetColor() const { return m_Color; }
    void SetColor(const Color& color) { Change(m_Color, color); }
    [[nodiscard]] float Alpha() const { return m_Color.a; }
    void SetAlpha(float alpha) { SetColor(m_Color.WithAlpha(alpha)); }
    [[nodiscard]] Pivot GetPivot() const { return m_Pivot; }
    void SetPivot(Pivot pivot) { Change(m_Pivot, pivot); }
    /// Orders the widgets of one panel that share a z; among equals the later in the tree is on top.
    [[nodiscard]] int Depth() const { return m_Depth; }
    void SetDepth(int depth) { Change(m_Depth, depth); }
    [[nodiscard]] float Highlight() const override { return m_Highlight; }
    void SetHighlight(float highlight) override;

    /// Its extent in multiples of its scale.
    [[nodiscard]] virtual Vec2 RelativeSize() const { return {1, 1}; }
    /// Its extent in its parent's units.
    [[nodiscard]] Vec2 Size() const;
    /// Gives a picture its natural size, and moves to a whole position.
    virtual void MakePixelPerfect();

    /// Its quads as of the last frame drawn, in its parent's units about the pivot.
    [[nodiscard]] const UIGeometry& Geometry() const { return m_Geometry; }
    /// The rectangle round its quads as of the last frame drawn, in multiples of its scale about the pivot like
    /// RelativeSize(): without the clear margins of a picture and the room that a text leaves empty. None while it
    /// draws nothing.
    [[nodiscard]] std::optional<Rect> DrawnArea() const;

protected:
    /// Adds the quads that cover `area`. The geometry has the widget's colour and highlight.
    virtual void OnFill(UIGeometry& geometry, const Rect& area) {}
    /// Asked in every frame: whether something that the widget does not own has outdated its quads.
    virtual bool NeedsFill(float pixelsPerUnit) { return false; }
    /// How many units of its geometry make one of its object's.
    [[nodiscard]] virtual Vec2 FillScale() const;

    void MarkAsChanged() { m_Changed = true; }
    template <class T>
    void Change(T& field, const std::type_identity_t<T>& value)
    {
        if (field == value)
            return;
        field = value;
        MarkAsChanged();
    }
    /// Keeps a mirrored widget mirrored.
    void SetSize(Vec2 size);

    void WhenShown() override;
    void WhenHidden() override;
    void WhenReparented() override;

private:
    friend class UIPanel;

    void LeavePanel();
    /// Brings placement and quads up to date, and tells whether the panel has to rebuild.
    bool UpdateGeometry(const SceneObject& panel, float pixelsPerPanelUnit);
    bool UpdatePlacement(const SceneObject& panel);

    Color m_Color;
    Pivot m_Pivot = Pivot::Center;
    int m_Depth = 0;
    float m_Highlight = UIGeometry::kRestingHighlight;

    Ref<UIPanel> m_Panel;
    UIGeometry m_Geometry;
    /// From its geometry to its panel.
    Affine m_Placement;
    Vec2 m_FilledScale{0, 0};
    std::optional<unsigned> m_PlacedVersion;
    bool m_Changed = true;
};

/// The box round the active widgets at and below `content`, in the local space of `space`; a point when there is none.
/// Right at any time, also before the first frame.
[[nodiscard]] Bounds RelativeWidgetBounds(const SceneObject& space, const SceneObject& content);
/// The same in the world.
[[nodiscard]] Bounds AbsoluteWidgetBounds(const SceneObject& content);
