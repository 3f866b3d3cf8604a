#pragma once

#include "engine/scene/Component.h"

class UILabel;

/// A button with the number of friends' requests and gifts that wait. It shows only while there are any.
class UIFriendRequestMarker final : public Component
{
public:
    static void Describe(Fields<UIFriendRequestMarker>& fields);
    [[nodiscard]] static int PendingRequestCount();

    void RefreshCounter();
    void OnClick();

private:
    void WhenFirstRun() override;

    Ref<UILabel> m_RequestAmountLabel;
};
