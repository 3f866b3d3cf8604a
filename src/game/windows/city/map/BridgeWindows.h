#pragma once

#include "game/common/ITestScriptEntity.h"
#include "game/windows/city/map/UIConstructionWindow.h"

class Bridge;
class UILabel;

/// Builds a bridge or tunnel that waits for it. The context is the Bridge.
class UIBridgeBuildWindow final : public UIConstructionWindow, public ITestScriptEntity
{
public:
    static void Describe(Fields<UIBridgeBuildWindow>& fields);
    bool CallEvent(ComponentId id, UIEventId event, int itemId) override;

private:
    void OnOpened(const Any& context) override;
    void Build();
    /// A guide's step: marks the start button when the ids hold this bridge's id.
    void ShowBuildGuide(const std::vector<int>& ids);

    Ref<Bridge> m_Bridge;
};

/// Tells that a railway waits for bridges or tunnels, and points them out. The context is a
/// UIBridgeRequireWindowContext.
class UIBridgeRequireWindow final : public UIBaseWindow
{
public:
    static void Describe(Fields<UIBridgeRequireWindow>& fields);

private:
    void OnOpened(const Any& context) override;
    void Find();

    Ref<UILabel> m_TextLabel;
    Ref<UIBaseButton> m_CloseButton, m_FindButton;
    std::vector<Ref<Bridge>> m_bridges;
};
