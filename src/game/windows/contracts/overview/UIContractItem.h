#pragma once

#include "base/Vectors.h"
#include "game/fleet/contracts/ContractData.h"
#include "game/gui/controls/UIBaseControl.h"

class AdministrationQuarterLogic;
class Contract;
class IdToBuildingTextureMapper;
class ResourceToBuildingTextureMapper;
class UIBaseButton;
class UIBaseImage;
class UILabel;
class UIResourceItem;
class UISprite;
class UITexturePlus;

/// A row of the contracts overview: a contract, running or ended, or a city's tax. Its one button speeds up, collects
/// or restarts. The window binds it anew at every refresh.
class UIContractItem final : public UIBaseControl
{
public:
    static constexpr float UPDATE_DELAY = 1;

    static void Describe(Fields<UIContractItem>& fields);

    // Both with the button, from which the reward flies. The tax has been pulled by then.
    Event<Ref<Contract>, Ref<UIBaseButton>> OnCompleteContract;
    Event<Ref<AdministrationQuarterLogic>, Ref<UIBaseButton>> OnAdministrationCollectTax;

    void Init(AdministrationQuarterLogic& administration);
    void Init(const ContractData& contractData);

private:
    void WhenCreated() override;
    void EachFrame() override;

    /// Null once the contract has been closed.
    [[nodiscard]] Ptr<Contract> LiveContract() const;
    /// The live one, or else one like it that has not been started.
    [[nodiscard]] Ptr<Contract> ShownContract() const;
    [[nodiscard]] std::string BuildingPicture() const;
    void ShowPictures(std::string_view building, int transportItemId);
    void ShowReward();

    void Refresh();
    void ShowContractButton(Contract& contract);
    void ShowButton(std::string_view face, std::string_view textKey);
    void OnButtonClick();
    void Advance(const Ptr<Contract>& contract);

    Ptr<ResourceToBuildingTextureMapper> m_ResourceToImageMapper;
    Ptr<IdToBuildingTextureMapper> m_IdToBuildingTextureMapper;
    Ref<UILabel> m_Timer, m_ButtonLabel;
    Ref<UIBaseButton> m_ContractButton;
    Ref<UISprite> m_ButtonBackground;
    Ref<UIResourceItem> m_ResourceItem;
    Ref<UIBaseImage> m_TransportIcon;
    Ref<UITexturePlus> m_MineImage;

    float m_UpdateCounter = 0;
    /// Null unless the row shows a tax.
    Ref<AdministrationQuarterLogic> m_Administration;
    ContractData m_ContractData;
};
