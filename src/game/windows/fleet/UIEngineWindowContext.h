#pragma once

#include "base/Any.h"
#include "game/gui/windows/WindowContext.h"

enum class EngineWindowSection
{
    None = 0,
    Modifications = 1,
    Wagons = 2,
    Dismantle = 3,
    Resources = 4,
    Repair = 5
};

/// What "UIEngineWindow" is about.
class UIEngineWindowContext final : public WindowContext
{
public:
    explicit UIEngineWindowContext(Any data) : m_Data(std::move(data)) {}

    /// Only for an engine, a wagon, or the catalogue item of either.
    [[nodiscard]] bool IsValid() const override;

    Any m_Data;
    EngineWindowSection m_FocusWindowSection = EngineWindowSection::None;
    /// The modification item that the guide leads to; 0 for none.
    int m_EngineModificationIdToGuideTo = 0;
};
