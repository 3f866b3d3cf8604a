#pragma once

#include "base/Any.h"
#include "game/gui/windows/UIBaseWindow.h"
#include "game/tutorial/engine/TutorialPhase.h"

#include <functional>
#include <string>
#include <vector>

/// What PhaseWaitForWindow<T> does for every T: succeeds as soon as the top window is one it wants, at the start or
/// when a window is shown, and fails when none has come within the wait. While the system's question holds the windows
/// back, the wait stands still: a window that waits for the answer has not been refused.
class WindowWaitPhase : public TutorialPhase
{
protected:
    explicit WindowWaitPhase(float waitDuration) : m_WaitDuration(waitDuration) {}

    [[nodiscard]] virtual bool IsWanted(const UIBaseWindow& window) const = 0;

private:
    void OnStarted() override;
    void OnCompleted() override;
    void CheckActiveWindow();

    float m_WaitDuration;
};

/// Waits for a window of the class T, or of one derived from it, to come on top.
template <class T>
class PhaseWaitForWindow final : public WindowWaitPhase
{
public:
    static constexpr float DEFAULT_WAIT_DURATION = 5;

    explicit PhaseWaitForWindow(float waitDuration = DEFAULT_WAIT_DURATION) : WindowWaitPhase(waitDuration) {}

private:
    bool IsWanted(const UIBaseWindow& window) const override { return dynamic_cast<const T*>(&window) != nullptr; }
};

/// What PhaseCloseWindow<T> does for every T: closes the top window if it is one it wants, and fails otherwise.
class WindowClosePhase : public TutorialPhase
{
protected:
    WindowClosePhase() = default;

    [[nodiscard]] virtual bool IsWanted(const UIBaseWindow& window) const = 0;

private:
    void OnStarted() override;
};

template <class T>
class PhaseCloseWindow final : public WindowClosePhase
{
private:
    bool IsWanted(const UIBaseWindow& window) const override { return dynamic_cast<const T*>(&window) != nullptr; }
};

/// Asks for a window over a cleared screen and succeeds at once; the window comes a frame later, and only if the
/// tutorial's filter lets it through.
class PhaseOpenWindow final : public TutorialPhase
{
public:
    /// Made when the phase starts, in place of the fixed context.
    using ContextBuilder = std::function<Any()>;

    explicit PhaseOpenWindow(std::string windowName, Any windowContext = {}, ContextBuilder windowContextBuilder = {})
        : m_WindowName(std::move(windowName)), m_WindowContext(std::move(windowContext)),
          m_WindowContextBuilder(std::move(windowContextBuilder))
    {}

    [[nodiscard]] const std::string& WindowName() const { return m_WindowName; }
    [[nodiscard]] const Any& WindowContext() const { return m_WindowContext; }
    [[nodiscard]] const ContextBuilder& WindowContextBuilder() const { return m_WindowContextBuilder; }

private:
    void OnStarted() override;

    std::string m_WindowName;
    Any m_WindowContext;
    ContextBuilder m_WindowContextBuilder;
};

/// Opens the window of a working institute of that item in the city on screen; fails when there is none.
class PhaseOpenScienceQuarterWindow final : public TutorialPhase
{
public:
    explicit PhaseOpenScienceQuarterWindow(int quarterItemId) : m_QuarterItemId(quarterItemId) {}

    [[nodiscard]] int QuarterItemId() const { return m_QuarterItemId; }

private:
    void OnStarted() override;

    int m_QuarterItemId;
};

/// Closes every window and drops the waiting requests.
class PhaseCloseAllWindows final : public TutorialPhase
{
private:
    void OnStarted() override;
};

/// Goes back from a city to the map.
class PhaseCloseCityScreen final : public TutorialPhase
{
private:
    void OnStarted() override;
};

/// From now until the tutorial ends, only windows of these names open.
class PhaseEnableWindowFilter final : public TutorialPhase
{
public:
    explicit PhaseEnableWindowFilter(std::vector<std::string> windowNames) : m_WindowNames(std::move(windowNames)) {}

private:
    void OnStarted() override;

    std::vector<std::string> m_WindowNames;
};

/// Shows or hides the quest list and the side shields; the tutorial's end shows both again.
class PhaseSetQuestAndSocialPanelsVisibility final : public TutorialPhase
{
public:
    PhaseSetQuestAndSocialPanelsVisibility(bool questPanelVisible, bool socialPanelVisible)
        : m_QuestPanelVisible(questPanelVisible), m_SocialPanelVisible(socialPanelVisible)
    {}

private:
    void OnStarted() override;

    bool m_QuestPanelVisible;
    bool m_SocialPanelVisible;
};
