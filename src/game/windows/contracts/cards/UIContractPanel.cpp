/*
 * Shows a strip of contract cards drawn from a pool. Init puts the shown cards back into the
 * caches, settles on one template for the whole list, takes a card for each contract and asks the
 * grid to lay out. TakeCard makes a card only when its cache is empty, so cards outlive the lists
 * they show. A tap comes back through OnCardClick and leaves as one of three events.
 */
#include "game/windows/contracts/cards/UIContractPanel.h"

#include "base/Format.h"
#include "engine/scene/Fields.h"
#include "game/economy/ItemManager.h"
#include "game/economy/items/CrateItem.h"
#include "game/gui/controls/buttons/UIBaseButton.h"
#include "game/quests/guide/BaseGuide.h"
#include "game/windows/contracts/cards/UIContractPanelItem.h"
#include "toolkit/widgets/layout/UIGrid.h"

REGISTER_CLASS(UIContractPanel);

namespace
{
// One crate without game money passes; a crate with 100 game money does not. A contract with no
// reward items and no game money passes too, since all_of is true for an empty list, and so does
// an item that FindItem does not find.
bool RewardsOnlyACrate(const UIContractPanelItemData& data)
{
    const ContractItem& item = *data.Contract->ItemData();
    if (item.m_rewardItems.size() > 1 || item.m_rewardMoneyGame > 0)
        return false;
    return std::ranges::all_of(item.m_rewardItems, [](ItemPrice reward) {
        return !FindItem(reward.m_ItemId) || FindItem<CrateItem>(reward.m_ItemId);
    });
}
} // namespace

void UIContractPanel::Describe(Fields<UIContractPanel>& fields)
{
    fields.Required("m_CardTemplate", &UIContractPanel::m_CardTemplate);
    fields.Optional("m_AlternativeCardTemplate", &UIContractPanel::m_AlternativeCardTemplate);
    fields.Optional("m_Grid", &UIContractPanel::m_Grid);
    fields.Optional("m_CreateWrapItems", &UIContractPanel::m_CreateWrapItems);
}

void UIContractPanel::Init(const std::vector<UIContractPanelItemData>& contractDataList,
                           Ref<MapObjectStorage> additionalStorage, bool showPlayerResources)
{
    if (!m_Grid)
        m_Grid = GetComponent<CellGrid>();
    // The copies go back first so that the main cards end on top of the cache, from where they are
    // taken first. With main cards A, B and copies c, d the cache holds d, c, B, A and gives out
    // A, B, c, d.
    PutAway(m_contractPanelActiveWrap);
    PutAway(m_contractPanelActive);

    const bool alternative = m_AlternativeCardTemplate && std::ranges::all_of(contractDataList, RewardsOnlyACrate);
    // A grid that sorts by name puts the main cards between the two sets of copies.
    const auto addCards = [&](Cards& shown, std::string_view namePattern) {
        for (const UIContractPanelItemData& data : contractDataList)
        {
            const ContractItem& item = *data.Contract->ItemData();
            const Ref<UIContractPanelItem> card = shown.emplace_back(TakeCard(alternative));
            card->GetSceneObject().SetName(Format(namePattern, item.m_sortIndex, item.m_itemLevel));
            card->Init(data, additionalStorage, showPlayerResources && !alternative);
        }
    };
    addCards(m_contractPanelActive, "02_{0}_{1}-contract");
    if (m_CreateWrapItems)
    {
        addCards(m_contractPanelActiveWrap, "01_{0}_{1}-wrap");
        addCards(m_contractPanelActiveWrap, "03_{0}_{1}-wrap");
    }
    m_Grid->repositionNow = true;
}

void UIContractPanel::PutAway(Cards& shown)
{
    // Last first, so that the same contracts get the same cards again and nothing jumps until the grid lays out.
    for (; !shown.empty(); shown.pop_back())
    {
        UIContractPanelItem& card = *shown.back();
        card.Clean();
        card.SetActive(false);
        (card.m_AlternativePanel ? m_contractPanelCacheAlternative : m_contractPanelCache).emplace_back(&card);
    }
}

Ref<UIContractPanelItem> UIContractPanel::TakeCard(bool alternative)
{
    Cards& cache = alternative ? m_contractPanelCacheAlternative : m_contractPanelCache;
    if (cache.empty())
    {
        UIContractPanelItem& made = *cache.emplace_back(
            Instantiate(alternative ? m_AlternativeCardTemplate : m_CardTemplate, m_Grid->GetSceneObject()));
        // The flag later tells PutAway which cache the card belongs to. The handler is added here,
        // once in a card's life; adding it at each reuse would raise the event several times for
        // one tap.
        made.m_AlternativePanel = alternative;
        made.OnContractButtonClick.Add(this, &UIContractPanel::OnCardClick);
    }
    const Ref<UIContractPanelItem> card = cache.back();
    cache.pop_back();
    card->SetActive(true);
    return card;
}

// The card decides whether the contract counts as running, and the contract's state decides the
// rest: a running one that is not executing goes to collection.
void UIContractPanel::OnCardClick(Ref<UIContractPanelItem> card)
{
    const Ptr<Contract> contract = card->GetContract();
    if (!card->IsRunning())
        OnStartContract(contract);
    else if (contract->State() == ContractState::Executing)
        OnSpeedUpContract(contract);
    else
        OnCollectContract(contract);
}

Ref<UIContractPanelItem> UIContractPanel::FindPanel(int contractItemId) const
{
    for (const Ref<UIContractPanelItem>& card : m_contractPanelActive)
        if (card->GetContract()->ID() == contractItemId)
            return card;
    return nullptr;
}

void UIContractPanel::ShowContractGuide(int contractItemId)
{
    if (const Ref<UIContractPanelItem> card = FindPanel(contractItemId))
        if (const auto guide = card->DefaultButton()->GetComponent<BaseGuide>())
            guide->ShowGuide();
}
