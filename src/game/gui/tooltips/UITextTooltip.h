#pragma once

#include "game/gui/controls/buttons/UIBaseButton.h"

/// A button that shows the text of a key while the pointer rests on it.
class UITextTooltip : public UIBaseButton
{
public:
    static void Describe(Fields<UITextTooltip>& fields);

    void OnTooltip(bool show) override;

    std::string m_LocalizationKey;
};
