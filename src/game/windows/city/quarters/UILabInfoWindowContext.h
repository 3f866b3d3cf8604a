#pragma once

/// How "UILabInfoWindow" is shown. It may also be opened without a context.
struct UILabInfoWindowContext
{
    /// For the build list, where the player has found a plot already.
    bool m_HideBottomButton = false;
};
