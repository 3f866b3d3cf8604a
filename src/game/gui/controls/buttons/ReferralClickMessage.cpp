#include "engine/scene/Fields.h"

/// Passes a click on its object on to another object. Only layouts name it.
class ReferralClickMessage final : public Component
{
public:
    static void Describe(Fields<ReferralClickMessage>& fields)
    {
        fields.Optional("m_Target", &ReferralClickMessage::m_Target);
        fields.Message("OnClick", &ReferralClickMessage::OnClick);
    }

private:
    void OnClick()
    {
        if (m_Target)
            m_Target->SendMessage("OnClick");
    }

    Ref<SceneObject> m_Target;
};
REGISTER_CLASS(ReferralClickMessage);
