#pragma once

#include "engine/scene/Component.h"

#include <array>
#include <vector>

class Camera;
class UIBaseButton;
class UIBaseImagePlus;
class UILabel;

/// On every window's camera: wipes the texture that an appearing window is drawn into.
class UIWindowCamera final : public Component
{
public:
    bool m_disableClear = false;

private:
    void WhenCreated() override;
    void Clear();

    Ref<Camera> m_CameraComponent;
};

/// Closes its window on a tap anywhere outside a rectangle about its object.
class UIBaseWindowFrameCloseButton final : public Component
{
public:
    static constexpr float BUTTON_Z_OFFSET = -900;
    static constexpr float BUTTON_SIZE = 3000;

    static void Describe(Fields<UIBaseWindowFrameCloseButton>& fields);

    [[nodiscard]] Vec2 WindowSize() const { return m_WindowSize; }
    /// For a window whose frame has grown since its layout: the rectangle left out, and where its middle stands.
    void SetWindowArea(Vec2 size, Vec2 center);

    /// Above, below, right and left; made when it first runs.
    std::array<Ref<UIBaseButton>, 4> Buttons;

private:
    void WhenFirstRun() override;
    void AddButtons();
    Ref<UIBaseButton> AddButton(Vec2 center, Vec2 size);
    void CloseWindow();

    Vec2 m_WindowSize{800, 600};
    Vec2 m_WindowCenter{0, 0};
};

/// Destroys an object when it is clicked.
class UICloseWindow final : public Component
{
public:
    static void Describe(Fields<UICloseWindow>& fields);

private:
    void OnClick();

    Ref<SceneObject> m_window;
};

// Layouts carry these beside their buttons; they have no behaviour of their own.

class OnClickCloseWindow final : public Component
{
public:
    static void Describe(Fields<OnClickCloseWindow>& fields);

private:
    void OnClick() {}
};

class OnClickToggleWindow final : public Component
{
public:
    static void Describe(Fields<OnClickToggleWindow>& fields);

private:
    void WhenFirstRun() override {}
    void OnClick() {}

    /// A window layout.
    Ref<SceneObject> m_Window;
};

class UIButtonCloseContractWindow final : public Component
{
public:
    static void Describe(Fields<UIButtonCloseContractWindow>& fields);

private:
    void OnClick() {}
};

class UIEventType final : public Component
{
public:
    static void Describe(Fields<UIEventType>& fields);

    std::vector<Ref<UILabel>> Labels;
    std::vector<Ref<UIBaseImagePlus>> Images;
};
