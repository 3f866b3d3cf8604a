#pragma once

#include "game/common/ITestScriptEntity.h"
#include "game/gui/windows/UIBaseWindow.h"

class CellGrid;
class IRepairableItem;
class UIBaseButton;
class UIBaseImage;
class UICheckbox;
class UILabel;
class UIResizer;
struct Pay;

/// The window for one unit, or the one with a choice when others of its kind wait for repair too.
void OpenRepairWindow(Ptr<IRepairableItem> item);

/// What the two repair windows share. The context is the IRepairableItem.
class RepairWindowBase : public UIBaseWindow, public ITestScriptEntity
{
public:
    static void Describe(Fields<RepairWindowBase>& fields);

    bool CallEvent(ComponentId id, UIEventId event, int itemId) override;

protected:
    void OnOpened(const Any& context) override;
    virtual void Repair();
    /// Answers the number of its cells.
    int ShowPrice(const Pay& price);

    Ptr<IRepairableItem> m_RepairableItem;
    Ref<CellGrid> m_ResourceList;

private:
    Ref<UIBaseButton> m_CloseButton, m_RepairButton;
    Ref<SceneObject> m_Time;
    Ref<UIBaseImage> m_Picture;
    Ref<UILabel> m_NameLabel;
};

/// Starts the repair of one engine or wagon.
class UIRepairWindow final : public RepairWindowBase
{
public:
    static void Describe(Fields<UIRepairWindow>& fields);

private:
    void OnOpened(const Any& context) override;

    /// Behind the window; it closes it.
    Ref<UIBaseButton> m_screenPlane;
    /// Grows with the rows of the price, and the resizers with it.
    Ref<SceneObject> m_scaleObject;
    std::vector<Ref<UIResizer>> m_resizers;
};

/// Starts the repair of one engine or wagon, or of all of its kind that are waiting.
class UIRepairWindowEX final : public RepairWindowBase
{
public:
    static void Describe(Fields<UIRepairWindowEX>& fields);

private:
    enum class RepairWindowState
    {
        RepairOne = 0,
        RepairAll = 1
    };

    void OnOpened(const Any& context) override;
    void Repair() override;
    [[nodiscard]] Pay Price() const;

    Ref<UICheckbox> m_RepairOneCheckBox, m_RepairAllCheckBox;
    RepairWindowState m_WindowState = RepairWindowState::RepairOne;
};

/// Sends the player to the airships of the depot.
class UIAirRepairWindow final : public UIBaseWindow
{
public:
    static void Describe(Fields<UIAirRepairWindow>& fields);

private:
    void OnOpened(const Any& context) override;

    Ref<UIBaseButton> m_CloseButton, m_RepairButton;
};
