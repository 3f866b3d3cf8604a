#pragma once

#include "game/common/IDefaultButtonContainer.h"
#include "game/common/ITestScriptEntity.h"
#include "game/gui/windows/UIBaseWindow.h"
#include "game/windows/contracts/rapid/RapidParts.h"

class Contract;
class UIBaseButton;
class UIRapidContractCard;
class UITexturePlus;
class UITimer;
class UIWindowCaption;

/// Offers to finish a running contract, which is its context, for a price or a video. The contract pays by itself.
class UIRapidContractWindow final : public UIBaseWindow, public IDefaultButtonContainer, public ITestScriptEntity
{
public:
    static void Describe(Fields<UIRapidContractWindow>& fields);

    [[nodiscard]] Ref<UIBaseButton> DefaultButton() const override;
    bool CallEvent(ComponentId id, UIEventId event, int itemId) override;
    /// The ids are those of contracts or of their items.
    void ShowRapidGuide(const std::vector<int>& ids);

private:
    void OnOpened(const Any& context) override;
    void OnClosed() override;
    void EachFrame() override;
    [[nodiscard]] RapidParts::Offer CurrentOffer() const;

    Ref<UIBaseButton> m_closeButton;
    Ref<UIWindowCaption> m_WindowCaption;
    Ref<UIRapidContractCard> m_Card;

    float m_Cooldown = 0;
    /// False for good once the time has run out.
    bool m_CanRapid = true;
};

/// The same for two contracts of one mine, side by side. The context is a `std::vector<Ref<Contract>>`, of which the
/// first two are shown.
class UIRapidMultiContractWindow final : public UIBaseWindow, public IDefaultButtonContainer
{
public:
    static void Describe(Fields<UIRapidMultiContractWindow>& fields);

    [[nodiscard]] Ref<UIBaseButton> DefaultButton() const override;

private:
    void OnOpened(const Any& context) override;
    void OnClosed() override;
    void EachFrame() override;
    void OpenSide(UIRapidContractCard& card, Ref<UILabel> caption, Ref<Contract> contract);

    Ref<UIBaseButton> m_LeftCloseButton, m_RightCloseButton;
    Ref<UILabel> m_LeftWindowCaptionLabel, m_RightWindowCaptionLabel;
    Ref<UIRapidContractCard> m_LeftCard, m_RightCard;

    float m_Cooldown = 0;
};

/// Offers to finish, for gold, the one contract of a map quarter that builds a vehicle. The context is the Contract.
class UIRapidCollectionTransportWindow final : public UIBaseWindow, public ITestScriptEntity
{
public:
    static void Describe(Fields<UIRapidCollectionTransportWindow>& fields);

    bool CallEvent(ComponentId id, UIEventId event, int itemId) override;
    /// The ids are those of contracts or of their items.
    void ShowRapidGuide(const std::vector<int>& ids);

private:
    void OnOpened(const Any& context) override;
    void OnClosed() override;
    void EachFrame() override;
    void ShowTime();
    void ShowVehicle(int itemId);

    Ref<UIBaseButton> m_CloseButton, m_StartButton;
    Ref<UITimer> m_Timer;
    Ref<UITexturePlus> m_Texture;
    Ref<UILabel> m_WindowCaption, m_WindowLabel, m_ButtonText;

    Ptr<Contract> m_Contract;
};
