#pragma once

#include "engine/scene/Component.h"

/// Tells whether this is the first run of the installed version. It stands in the first scene and outlives it.
class GameUpdateGuard final : public Component
{
public:
    [[nodiscard]] static Ref<GameUpdateGuard> Instance();

    [[nodiscard]] bool FirstRunAfterUpdateOrInstall() const { return m_FirstRunAfterUpdateOrInstall; }
    /// Stays true until a start of this version has got all the way through.
    [[nodiscard]] bool FirstInitializationAfterUpdateOrInstall() const
    {
        return m_FirstInitializationAfterUpdateOrInstall;
    }
    /// Empty after a fresh install.
    [[nodiscard]] const std::string& PreviousKnownVersion() const { return m_PreviousKnownVersion; }

private:
    void WhenCreated() override;

    bool m_FirstRunAfterUpdateOrInstall = false;
    bool m_FirstInitializationAfterUpdateOrInstall = false;
    std::string m_PreviousKnownVersion;
};
