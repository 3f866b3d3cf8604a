#include "engine/scene/Fields.h"
#include "toolkit/widgets/layout/UIViewport.h"

/// Fits a camera between two markers, or on either axis to the whole screen. Only layouts name it.
class UICustomViewport final : public ViewportFitter
{
public:
    static void Describe(Fields<UICustomViewport>& fields)
    {
        fields.Optional("expandWidth", &UICustomViewport::m_ExpandWidth);
        fields.Optional("expandHeight", &UICustomViewport::m_ExpandHeight);
    }

private:
    [[nodiscard]] Rect ViewportFor(const Rect& marked) const override
    {
        return {m_ExpandWidth ? 0 : marked.x, m_ExpandHeight ? 0 : marked.y, m_ExpandWidth ? 1 : marked.width,
                m_ExpandHeight ? 1 : marked.height};
    }

    bool m_ExpandWidth = false;
    bool m_ExpandHeight = false;
};
REGISTER_CLASS(UICustomViewport);
