#pragma once

#include "base/Statics.h"

/// The way to the help desk. TODO(help-desk)
class HelpshiftService
{
public:
    [[nodiscard]] static HelpshiftService& GetInstance() { return Static<HelpshiftService>(); }

    void OpenHelpshift() {}
};
