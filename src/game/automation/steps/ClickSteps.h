#pragma once

#include "engine/scene/Scenes.h"
#include "game/automation/steps/InstantScriptStep.h"
#include "game/common/ITestScriptEntity.h"

#include <concepts>

class UIBaseWindow;

// The generic clicks through the test hook: on a window, HUD panel or map object of a class, or on the window on top.
// They find their target only when they run, and a click reports only that the control was there, not that the game
// carried out what it stands for.

/// The part of ClickButtonInTestScriptEntity that does not depend on the class.
class EntityClickStep : public AutoTests::AbstractScriptStep
{
public:
    [[nodiscard]] std::string ToString() const override;

protected:
    EntityClickStep(ComponentId componentId, std::string className)
        : m_ComponentId(componentId), m_ClassName(std::move(className))
    {}

    /// An object of the class in the scene, or null.
    [[nodiscard]] virtual Ref<ITestScriptEntity> FindEntity() const = 0;

private:
    Routine Act(TestScriptRunner& runner) final;

    ComponentId m_ComponentId;
    std::string m_ClassName;
};

/// A second after it starts, clicks the component on an object of class T in the scene, and waits a second more. It
/// succeeds whatever the click answers, once the object is there.
template <std::derived_from<ITestScriptEntity> T>
class ClickButtonInTestScriptEntity final : public EntityClickStep
{
public:
    explicit ClickButtonInTestScriptEntity(ComponentId componentId) : EntityClickStep(componentId, ClassNameOf<T>()) {}

private:
    Ref<ITestScriptEntity> FindEntity() const override { return Scenes::Find<T>(); }
};

/// The part of ClickButtonInWindowStep that does not depend on the window's class.
class WindowClickStep : public AutoTests::AbstractScriptStep
{
public:
    /// The context id of no particular item.
    static constexpr int EmptyContractId = 0;

    [[nodiscard]] std::string ToString() const override;
    /// The item whose control it clicks, or EmptyContractId.
    [[nodiscard]] int ComponentContextId() const { return m_ComponentContextId; }

protected:
    WindowClickStep(ComponentId componentId, bool ignore, int componentContextId, std::string windowClass)
        : m_ComponentId(componentId), m_Ignore(ignore), m_ComponentContextId(componentContextId),
          m_WindowClass(std::move(windowClass))
    {}

    /// The window as a window of the class, or null.
    [[nodiscard]] virtual ITestScriptEntity* AsExpected(UIBaseWindow& window) const = 0;

private:
    Routine Act(TestScriptRunner& runner) final;
    void Click();

    ComponentId m_ComponentId;
    bool m_Ignore;
    int m_ComponentContextId;
    std::string m_WindowClass;
};

/// A second after it starts, clicks the component with the context id on the window on top, if that is a T, and
/// waits a second more. Its result is the click's, unless it was told to ignore a missing window or a refused
/// click.
template <std::derived_from<ITestScriptEntity> T>
class ClickButtonInWindowStep final : public WindowClickStep
{
public:
    explicit ClickButtonInWindowStep(ComponentId componentId, bool ignoreIfNotExists = false)
        : WindowClickStep(componentId, ignoreIfNotExists, EmptyContractId, ClassNameOf<T>())
    {}
    ClickButtonInWindowStep(ComponentId componentId, int componentContextId)
        : WindowClickStep(componentId, false, componentContextId, ClassNameOf<T>())
    {}

private:
    ITestScriptEntity* AsExpected(UIBaseWindow& window) const override { return dynamic_cast<T*>(&window); }
};

namespace AutoTests
{
/// Succeeds when an object of class T is in the scene.
template <class T>
class CheckObjectExistsInSceneStep final : public InstantScriptStep
{
public:
    [[nodiscard]] std::string ToString() const override
    {
        return "[CheckObjectExistsInSceneStep<" + ClassNameOf<T>() + ">]";
    }

private:
    bool Apply() override { return static_cast<bool>(Scenes::Find<T>()); }
};
} // namespace AutoTests
