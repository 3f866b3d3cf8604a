#pragma once

#include "game/gui/controls/lists/UIListView.h"

class UICustomDraggableCamera;
class UIViewport;

/// A list that a camera of its own draws, and scrolls by moving, so that its items may hold anything that can be drawn.
/// It is drawn under its window, which must leave it an opening. The children that its layout gives it stay in place
/// while the items scroll.
class UIComplexListView final : public UIListView
{
public:
    static constexpr float CAMERA_OFFSET = 100;

    void SetWindow(Ref<UIBaseWindow> window) override;
    [[nodiscard]] Ref<Camera> ViewCamera() const override { return m_Camera; }
    [[nodiscard]] Ref<Camera> GetDisplayCamera() const override { return m_Camera; }
    [[nodiscard]] Ref<UICustomDraggableCamera> DraggableCamera() const { return m_DraggableCamera; }
    [[nodiscard]] float LastScrollPosition() const override
    {
        return (GetContentSize() - ContentViewportSize())[Axis()];
    }

private:
    void Initialize() override;
    void EachFrame() override;
    void OnRefreshed() override { FitCamera(); }
    void OnItemAdded(SceneObject& item) override;
    [[nodiscard]] float ReadScrollPosition() const override;
    void WriteScrollPosition(float position) override;

    [[nodiscard]] Ref<Camera> SourceCamera() const;
    void AddCamera(SceneObject& cameraObject);
    void AddViewport(SceneObject& cameraObject);
    void AddDragging(SceneObject& cameraObject);
    /// Draws wherever the window does: into its texture while it appears, and then to the screen.
    void FollowWindowTarget();
    void FitCamera();

    Ref<Camera> m_Camera;
    Ref<UIViewport> m_Viewport;
    Ref<UICustomDraggableCamera> m_DraggableCamera;
};
