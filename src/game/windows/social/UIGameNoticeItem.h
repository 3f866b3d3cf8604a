#pragma once

#include "engine/scene/Component.h"
#include "game/common/ServerRecords.h"

#include <memory>

class UIAsyncImage;
class UIBaseButton;
class UILabel;
struct IncomeAskRequest;
struct IncomeGiftRequest;
struct IncomeMineHelpRequest;

/// One notice of the notices window: a message and up to three buttons, whose clicks go to the kind of notice. A
/// notice that has been answered for good dismisses itself, and its window destroys it in that very click, so nothing
/// may follow InvokeDismiss() but work on plain values.
class UIGameNoticeItem : public Component
{
public:
    static void Describe(Fields<UIGameNoticeItem>& fields);

    Event<Ref<UIGameNoticeItem>> Dismiss;

protected:
    /// Which buttons show.
    struct Buttons
    {
        bool accept = false, reject = false, answer = false;
    };

    /// "Start": the clicks of the three buttons.
    void WhenCreated() override;
    virtual void OnAcceptButtonClicked() = 0;
    virtual void OnRejectButtonClicked() = 0;
    virtual void OnAnswerButtonClicked() = 0;

    void InvokeDismiss();
    /// A notice answered for good.
    void HideAndDismiss();
    /// {0} is the friend's name and {1} his mine's, each with a plain stand-in when it is not known.
    void SetMessage(std::string_view key, std::string_view name, std::string_view mine = {});
    /// The message without the friend's name until the network tells it, then with that name.
    void SetMessageWithName(std::string_view key, const std::string& facebookUserId);
    /// Empty keys give empty labels.
    void SetLabels(std::string_view accept, std::string_view reject, std::string_view answer);
    void ShowButtons(Buttons shown);
    void Hide() { ShowButtons({}); }
    void ShowPicture(const std::string& facebookUserId);

    Ref<UILabel> m_MessageLabel;
    Ref<UIBaseButton> m_AcceptButton, m_RejectButton, m_AnswerButton;
    Ref<UILabel> m_AcceptLabel, m_RejectLabel, m_AnswerLabel;
    /// The friend's picture, in the notices that show one.
    Ref<UIAsyncImage> m_UserImage;
};

/// A friend's gift: accept it, decline it, or once taken send one back.
class UIIncomeGiftRequestNotice final : public UIGameNoticeItem
{
public:
    static void Describe(Fields<UIIncomeGiftRequestNotice>& fields) {}
    void Init(const IncomeGiftRequest& request);

private:
    void OnAcceptButtonClicked() override;
    void OnRejectButtonClicked() override;
    void OnAnswerButtonClicked() override;

    /// A copy.
    std::shared_ptr<const IncomeGiftRequest> m_Request;
};

/// A friend asks for an engineer: send him one, or decline.
class UIIncomeAskRequestNotice final : public UIGameNoticeItem
{
public:
    static void Describe(Fields<UIIncomeAskRequestNotice>& fields) {}
    void Init(const IncomeAskRequest& request);

private:
    void OnAcceptButtonClicked() override;
    void OnRejectButtonClicked() override;
    void OnAnswerButtonClicked() override {}

    /// A copy.
    std::shared_ptr<const IncomeAskRequest> m_Request;
};

/// A friend has granted the player's ask: take the engineer, dismiss it for now, or once taken send one back.
class UIOutcomeAskRequestNotice final : public UIGameNoticeItem
{
public:
    static void Describe(Fields<UIOutcomeAskRequestNotice>& fields) {}
    void Init(const AcceptedOutcomeAskRequest& request);

private:
    void OnAcceptButtonClicked() override;
    void OnRejectButtonClicked() override;
    void OnAnswerButtonClicked() override;

    AcceptedOutcomeAskRequest m_Request;
};

/// A friend gave today and has not been given back.
class UIGiftReminderNotice final : public UIGameNoticeItem
{
public:
    static void Describe(Fields<UIGiftReminderNotice>& fields) {}
    void Init(const std::string& facebookUserId);

private:
    void OnAcceptButtonClicked() override { InvokeDismiss(); }
    void OnRejectButtonClicked() override { InvokeDismiss(); }
    void OnAnswerButtonClicked() override;

    std::string m_FacebookUserId;
};

/// A friend asks the player to run one of his mines.
class UIIncomeMineRequestNotice final : public UIGameNoticeItem
{
public:
    static void Describe(Fields<UIIncomeMineRequestNotice>& fields) {}
    void Init(const IncomeMineHelpRequest& request);

private:
    void OnAcceptButtonClicked() override;
    void OnRejectButtonClicked() override;
    void OnAnswerButtonClicked() override {}

    /// A copy.
    std::shared_ptr<const IncomeMineHelpRequest> m_Request;
};

/// A friend will run one of the player's mines: the answer leads there.
class UIOutcomeMineRequestNotice final : public UIGameNoticeItem
{
public:
    static void Describe(Fields<UIOutcomeMineRequestNotice>& fields) {}
    void Init(const AcceptedOutcomeMineHelpRequest& request);

private:
    void OnAcceptButtonClicked() override {}
    void OnRejectButtonClicked() override {}
    void OnAnswerButtonClicked() override;

    AcceptedOutcomeMineHelpRequest m_Request;
};
