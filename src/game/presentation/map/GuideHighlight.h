#pragma once

#include "base/Object.h"
#include "base/Vectors.h"

class SceneObject;

/// A pointer over a place on the map that goes away by itself after some minutes. A member of what it points at.
class GuideHighlight
{
public:
    /// Does nothing while it shows.
    void Show(Vec3 worldPosition);
    void Hide();
    /// For its owner's frame hook.
    void HideWhenDue();
    [[nodiscard]] bool IsShown() const { return m_IsShown; }
    /// Null while it is hidden, or when its template is missing.
    [[nodiscard]] Ref<SceneObject> Shield() const { return m_GuideShield; }

private:
    Ref<SceneObject> m_GuideShield;
    /// In real time.
    float m_GuideTimeThreshold = 0;
    bool m_IsShown = false;
};
