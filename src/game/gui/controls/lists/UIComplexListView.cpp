/*
 * Builds a list that scrolls by moving a camera over items that stay where the layout put them.
 * Initialize() creates one child object that carries the camera, its viewport and the dragging
 * parts, and hangs the list's original children on it so that they travel along. Scrolling goes
 * through m_DraggableCamera, whose bounds FitCamera() renews after each layout and in each frame.
 * The "ListView" layer ties the parts together: the camera draws and takes events for that layer
 * alone, so items are moved to it as they are added.
 */
#include "game/gui/controls/lists/UIComplexListView.h"

#include "engine/render/Texture.h"
#include "engine/scene/Fields.h"
#include "game/gui/controls/scrolling/UICustomDraggableCamera.h"
#include "game/gui/windows/UIBaseWindow.h"
#include "toolkit/widgets/UIPanel.h"
#include "toolkit/widgets/controls/UICamera.h"
#include "toolkit/widgets/layout/UIViewport.h"

namespace
{
constexpr std::string_view kListLayer = "ListView";
constexpr float kNearPlane = 0.001f;
constexpr float kDepthWithoutSource = 100;
constexpr float kDepthUnderSource = 0.1f;
} // namespace

REGISTER_CLASS(UIComplexListView);

void UIComplexListView::Initialize()
{
    SceneObject& object = GetSceneObject();
    // Taken before anything is created here, so that the item container and the anchors are not
    // hung on the camera with the decorations.
    const std::vector<Ref<SceneObject>> decorations = object.Children();
    UIListView::Initialize();
    object.GetOrAddComponent<UIPanel>();

    const Ref<SceneObject> cameraObject = SceneObject::Create("ViewportCamera", object);
    cameraObject->SetLocalPosition({ContentViewportSize() * Vec2(0.5f, -0.5f), -CAMERA_OFFSET});
    AddCamera(*cameraObject);
    AddViewport(*cameraObject);
    AddDragging(*cameraObject);
    FollowWindowTarget();

    for (const Ref<SceneObject>& decoration : decorations)
        decoration->SetParent(cameraObject);
    object.SetLayerRecursively(Layers::Index(kListLayer));
    FitCamera();
}

Ref<Camera> UIComplexListView::SourceCamera() const
{
    // The base's version is named outright, because the override gives m_Camera, the very camera
    // that is being set up.
    if (const Ref<Camera> windowCamera = UIListView::GetDisplayCamera())
        return windowCamera;
    const Ref<Camera> parentCamera = GetComponentInParents<Camera>();
    return parentCamera ? parentCamera : Camera::Main();
}

void UIComplexListView::AddCamera(SceneObject& cameraObject)
{
    const Ref<Camera> source = SourceCamera();
    m_Camera = cameraObject.AddComponent<Camera>();
    m_Camera->SetClearMode(ClearMode::Depth);
    m_Camera->SetCullingMask(Layers::Mask(kListLayer));
    m_Camera->SetClipPlanes(kNearPlane, m_Camera->Far());
    m_Camera->SetDepth(source ? source->Depth() - kDepthUnderSource : kDepthWithoutSource);
    cameraObject.AddComponent<UICamera>()->SetEventReceiverMask(Layers::Mask(kListLayer));
}

void UIComplexListView::AddViewport(SceneObject& cameraObject)
{
    m_Viewport = cameraObject.AddComponent<UIViewport>();
    // The anchors are children of the list and not of the camera, so they mark the same opening
    // however far the camera scrolls.
    m_Viewport->topLeft = SceneObject::Create("ViewportTopLeftAnchor", GetSceneObject());
    m_Viewport->bottomRight = SceneObject::Create("ViewportBottomRightAnchor", GetSceneObject());
    m_Viewport->bottomRight->SetLocalXY(ContentViewportSize() * Vec2(1, -1));
    m_Viewport->sourceCamera = SourceCamera();
    if (m_Viewport->sourceCamera)
        m_Viewport->fullSize = m_Viewport->sourceCamera->OrthographicSize();
}

void UIComplexListView::AddDragging(SceneObject& cameraObject)
{
    m_DraggableCamera = cameraObject.AddComponent<UICustomDraggableCamera>();
    m_DraggableCamera->scale = ScrollDirection();
    m_DraggableCamera->scrollWheelFactor = 1;
    if (const Ref<UIBaseWindow> window = GetComponentInParents<UIBaseWindow>())
        window->CustomDraggableCamera = m_DraggableCamera;
    cameraObject.AddComponent<UICustomDragCamera>()->SetDraggableCamera(m_DraggableCamera);
    // CAMERA_OFFSET undoes the camera's own, which brings the collider back to the depth of the
    // items. It moves with the camera and so keeps covering the view.
    FitDragCollider(cameraObject, {0, 0, CAMERA_OFFSET}, ContentViewportSize());
}

void UIComplexListView::SetWindow(Ref<UIBaseWindow> window)
{
    UIListView::SetWindow(window);
    if (window)
        window->OnFinishAppear.Add(this, &UIComplexListView::FollowWindowTarget);
    FollowWindowTarget();
}

void UIComplexListView::FollowWindowTarget()
{
    // A window may be set before the list is built; Initialize() calls this again once the camera
    // and the viewport exist.
    if (!m_Camera)
        return;
    m_Camera->SetTargetTexture(m_window ? m_window->RenderTargetTexture() : nullptr);
    m_Viewport->m_disableClear = !m_Camera->TargetTexture();
}

void UIComplexListView::OnItemAdded(SceneObject& item)
{
    for (const Ref<UICustomDragCamera>& forwarder : item.GetComponentsInChildren<UICustomDragCamera>())
        forwarder->SetDraggableCamera(m_DraggableCamera);
    item.SetLayerRecursively(Layers::Index(kListLayer));
}

void UIComplexListView::EachFrame()
{
    UIListView::EachFrame();
    // The bounds are in the world, and a window may be moved or scaled after its list was filled.
    FitCamera();
}

void UIComplexListView::FitCamera()
{
    // The bounds are never smaller than the view. Content of 100 by 480 in a view of 100 by 160
    // gives the corners (0, -480) and (100, 0) before the world transform.
    const Vec2 size = glm::max(GetContentSize(), ContentViewportSize());
    const Affine& world = GetSceneObject().WorldTransform();
    m_DraggableCamera->SetBounds({world.Point({0, -size.y, 0}), world.Point({size.x, 0, 0})});
    m_Viewport->Fit();
}

float UIComplexListView::ReadScrollPosition() const
{
    return m_DraggableCamera->GetOffset()[Axis()];
}

void UIComplexListView::WriteScrollPosition(float position)
{
    m_DraggableCamera->SetOffset(ScrollDirection() * position);
}
