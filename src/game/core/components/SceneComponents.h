#pragma once

#include "engine/scene/Component.h"

class GameManager;
class UIFont;

/// Moves its object onto even world coordinates, where half-size pictures stay sharp.
class AlignPosition final : public Component
{
public:
    static void Describe(Fields<AlignPosition>& fields);

    void ForceAlign();

private:
    void WhenFirstRun() override { ForceAlign(); }

    bool m_AlignPosX = false;
    bool m_AlignPosY = false;
};

/// Has each font of one list draw as its counterpart in the other.
class UIFontSwitcher final : public Component
{
public:
    static void Describe(Fields<UIFontSwitcher>& fields);

private:
    void WhenFirstRun() override;

    std::vector<Ptr<UIFont>> m_FontsReferences;
    std::vector<Ptr<UIFont>> m_EuFonts;
};

/// Runs routines for an owner that is no component.
class RoutineHost final : public Component
{};

/// Outlives the level to say whether the next one to start is the map that was asked for, and then goes.
class EventLocationWatcher final : public Component
{
public:
    void Reset(int targetLocationId, Action onLocationLoaded, Action onWrongLocationLoaded);

private:
    void WhenCreated() override { GetSceneObject().KeepAcrossScenes(); }
    void EachFrame() override;
    void OnGameStarted();

    int m_TargetLocationId = 0;
    Action OnTargetLocationLoaded;
    Action OnWrongLocationLoaded;
    Ref<GameManager> m_KnownLevel;
};
