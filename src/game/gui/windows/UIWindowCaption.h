#pragma once

#include "game/gui/controls/UIBaseControl.h"

class UILabel;
class UIResizer;

/// The title of a window, with the plates that are sized to fit it.
class UIWindowCaption final : public UIBaseControl
{
public:
    static void Describe(Fields<UIWindowCaption>& fields);

    /// Wins over the layout's key.
    void SetText(std::string_view text);

private:
    void WhenCreated() override;
    void WhenFirstRun() override;

    std::string m_stringKey;
    /// The first one below it unless set.
    Ref<UILabel> m_Label;
    std::vector<Ref<UIResizer>> m_Resizers;
};
