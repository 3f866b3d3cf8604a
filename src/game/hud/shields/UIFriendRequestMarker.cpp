/*
 * Keeps the number on the button in step with two managers, whose counts are added up. A change in
 * either redraws the label and shows or hides the button. UIHUDShieldPanel uses the same sum to
 * choose its height.
 */
#include "game/hud/shields/UIFriendRequestMarker.h"

#include "engine/scene/Fields.h"
#include "game/gui/windows/WindowsManager.h"
#include "game/social/FacebookMineAdminManager.h"
#include "game/social/GiftManager.h"
#include "toolkit/widgets/UILabel.h"

REGISTER_CLASS(UIFriendRequestMarker);

void UIFriendRequestMarker::Describe(Fields<UIFriendRequestMarker>& fields)
{
    fields.Required("m_RequestAmountLabel", &UIFriendRequestMarker::m_RequestAmountLabel);
    fields.Message("OnClick", &UIFriendRequestMarker::OnClick);
}

int UIFriendRequestMarker::PendingRequestCount()
{
    return FacebookMineAdminManager::Instance()->PendingRequestCount() + GiftManager::Instance()->PendingRequestCount();
}

void UIFriendRequestMarker::WhenFirstRun()
{
    FacebookMineAdminManager::Instance()->Change.Add(this, &UIFriendRequestMarker::RefreshCounter);
    GiftManager::Instance()->Change.Add(this, &UIFriendRequestMarker::RefreshCounter);
    // The events report only later changes, so the first count is read here.
    RefreshCounter();
}

void UIFriendRequestMarker::RefreshCounter()
{
    const int count = PendingRequestCount();
    // Keeps the label to two characters: 9 reads 9, and 10 already reads 9+.
    m_RequestAmountLabel->SetText(count > 9 ? "9+" : std::to_string(count));
    SetActive(count > 0);
}

void UIFriendRequestMarker::OnClick()
{
    WindowsManager::Instance()->OpenWindow("UIGameNoticeWindow", {}, true);
}
